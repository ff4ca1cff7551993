#pragma once

#include "FileState.h"
#include "TextFile.h"

#include <QString>
#include <QStringList>

#include <optional>

// The data file on disk: a header line and one line per saved trial. It is never held open;
// every change is either one appended line or a whole new file put in the old one's place, so
// the file is always the old version or the new one, complete.

// Appends the trial's line to the end of the file, in the file's own encoding and line end, at a
// cost that does not grow with the file (see AppendFormat.h and FileAppend.h); the file is
// created when missing. A last line without its line end is given one first. A line that holds
// a line break or a character the file's encoding has no code for is refused. before gets the
// state the file was in before the line, nothing for a file this append created or one that
// something else changed while the line was being added.
FileResult AppendTrialLine(const QString &path, const QString &line,
                           std::optional<FileState> *before = nullptr);

// The first fields of a line are those of a data file's header ("Row", "Media").
bool IsDataFileHeader(const QStringList &fields);

// The files of a rewrite, named from the data file's own name: beside it the new version
// ("-1.csv") and the previous one ("Backup-1.csv"), and copies of both in the temporary folder.
struct RewriteNames
{
    QString newVersion; // T
    QString backup;     // B
    QString tempCopy;   // TD
    QString tempBackup; // TB
};
RewriteNames RewriteNamesFor(const QString &dataFile, const QString &tempFolder);

// Replaces the data file by the lines. The new version is written in full and read back line
// by line before anything is renamed; the old file is kept as the backup, then the new version
// is renamed over the data file, so there is never a moment without a data file. The new
// version keeps the data file's encoding, byte-order mark and line end. Any failure leaves the
// data file as it was and says why.
FileResult RewriteDataFile(const QString &dataFile, const QStringList &lines,
                           const RewriteNames &names);
