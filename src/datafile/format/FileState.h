#pragma once

#include <QString>

#include <optional>

// What tells one version of a file from another without reading it: which file the name holds,
// its length and when it was last changed. A file this program knows to be as it left it can
// be trusted without being read again.
struct FileState
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;

    bool operator==(const FileState &) const = default;
};

// The state of what the name holds itself (a link is not followed); nothing when nothing does or
// it can't be looked at.
std::optional<FileState> FileStateOf(const QString &path);
