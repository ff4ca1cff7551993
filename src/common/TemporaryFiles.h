#pragma once

#include <QString>

#include <sys/types.h>

// The program's own short-lived files beside the files it writes, hidden and named
// ".fovelle-<process id>-<random>.<kind>": the name fits the folder however long the target's
// name is (up to NAME_MAX), no two running copies of the program ever share one, and a
// leftover tells whose it was.
QString NewTemporaryPath(const QString &folder, const QString &kind);

// Removes what a copy of the program that was killed part way left in the folder: its
// temporary files, and the part of a block its append had written (see AppendMarker). What a
// copy that is still running writes is left alone. Every writer calls it before it writes into
// the folder, so a kill leaves nothing beyond the next write.
void RemoveLeftoversIn(const QString &folder);

// An append in progress, recorded beside the file: while the marker exists, the file's old
// length, the block's length and the file's identity are on record, so a kill between the
// block's first and last byte is taken back by the next writer into the folder (a file the
// append created is removed); a file holding the whole block or more is never cut. Where the
// marker can't be made, the append still goes on, without that record.
class AppendMarker
{
public:
    AppendMarker(const QString &path, int fd, off_t oldLength, qint64 blockLength, bool created);
    ~AppendMarker();
    AppendMarker(const AppendMarker &) = delete;
    AppendMarker &operator=(const AppendMarker &) = delete;

private:
    QByteArray m_marker;
};
