/*
 * Builds a file's state from a single lstat call, without opening the file.
 */
#include "FileState.h"

#include <QFile>

#include <sys/stat.h>

std::optional<FileState> FileStateOf(const QString &path)
{
    struct stat held;
    if (::lstat(QFile::encodeName(path).constData(), &held) != 0)
        return std::nullopt;
    // Joins both parts into one count: 2 s and 5 ns give 2000000005.
    const auto ns = [](const timespec &t) {
        return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
    };
    return FileState{quint64(held.st_dev), quint64(held.st_ino), qint64(held.st_size),
                     ns(held.st_mtim), ns(held.st_ctim)};
}
