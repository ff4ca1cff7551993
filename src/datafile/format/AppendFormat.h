#pragma once

#include "FileState.h"
#include "TextFormat.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The format a line appended to a data file must take, found without reading the whole file at
// every save. The line end is that of the file's first line. The encoding depends on every byte
// of the file, but only a line that is not plain ASCII depends on it: the file's encoding is
// read once and then remembered for as long as the file is as this program left it, through
// its own appends.

// The whole file's text, read as ReadFileText reads it; its format is remembered.
std::optional<QString> ReadDataFileText(const QString &path, QString *reason = nullptr);

// The format of the file at path for appending line to it; a missing file is a new one.
// Nothing when the file can't be read.
std::optional<TextFormat> AppendFormatFor(const QString &path, const QString &line,
                                          QString *reason = nullptr);

// The file was just written whole with the bytes.
void NoteWrittenWhole(const QString &path, const QByteArray &bytes);

// The bytes were appended to the file, which was in the state before; what is remembered of
// its format follows them.
void NoteAppended(const QString &path, const FileState &before, const QByteArray &bytes);
