#pragma once

#include "FileResult.h"
#include "TextFormat.h"
#include "WriteFault.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class QFile;

// The lines of a text: a line ends at CR LF, at a lone CR or at a lone LF; text after the last
// line end is a last line of its own, and a text ending in a line end has no empty line after.
QStringList SplitLines(const QString &text);
// Each line encoded in Windows-1252, followed by CR LF.
QByteArray EncodeLinesCrLf(const QStringList &lines);

// The format of the file at path; a missing file is a new one. Nothing when it can't be read.
std::optional<TextFormat> TextFormatOfFile(const QString &path, QString *reason = nullptr);

// Opens the file at path to read it, where it is a regular file: a FIFO or a device planted at
// the name would block the program or never end. False, with the reason, where it can't be.
bool OpenToRead(QFile &file, const QString &path, QString *reason = nullptr);

// The file's text, decoded as DecodeFileText does; nothing when it can't be read.
std::optional<QString> ReadFileText(const QString &path, QString *reason = nullptr);
// The file's lines, decoded as DecodeFileText does; nothing when it can't be read.
std::optional<QStringList> ReadTextLines(const QString &path, QString *reason = nullptr);

// Replaces the file as a whole: the bytes go to a temporary file in the same folder, which is
// flushed to disk and then renamed over the target, so the target is always either the old
// version or the new one. With a backup path, the old target is first linked (or copied) there,
// replacing any older backup. On failure the target is left as it was.
// The temporary file is always created new (never opened through an existing name or link),
// under a name no other running copy of the program uses, and removed on every failure; one
// left by a save that was killed is removed by the next write of the same target.
FileResult WriteFileAtomically(const QString &path, const QByteArray &bytes,
                               const QString &backupPath = QString());

// Creates the file with the bytes, and never replaces anything: where the name exists (a file,
// a folder, a link), the write fails. The file appears complete or not at all, and a failure
// leaves nothing behind.
FileResult WriteNewFile(const QString &path, const QByteArray &bytes);

// Puts a complete file in the target's place by one rename; with a backup path the old target
// is first linked (or copied) there. On failure the target is left as it was.
FileResult RenameOver(const QString &from, const QString &to, const QString &backupPath);

// Adds lines at the end of the file in the file's own encoding and line end, replacing the file
// in one step, so at every moment it has all of them or none, whatever stops the program. A file
// whose last line has no line end is given one first, so the new lines start a line of their
// own. A line that holds a line break or a character the file's encoding has no code for is
// refused.
FileResult AppendLines(const QString &path, const QStringList &lines);
// The last line of the file has no complete line end.
bool EndsWithoutLineEnd(const QString &path);

// Why the lines can't be written to a file of the format: a line holds a line break, or a
// character the encoding has no code for; empty when they can.
QString UnwritableLine(const QStringList &lines, const TextFormat &format);

// Copies a file over another one through the same temporary-file-and-rename; from is a regular
// file or one shipped inside the program.
FileResult CopyFileAtomically(const QString &from, const QString &to);
