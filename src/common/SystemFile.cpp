/*
 * Wraps the system calls shared by the file writers, handing errors back as codes or text.
 */
#include "SystemFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString SystemErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

int WriteAllBytes(int fd, const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n =
            ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        // A signal arrived before anything was written, so the same bytes are tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        // Without this exit, a write that makes no progress would loop forever.
        if (n == 0)
            return ENOSPC;
        // A write may be partial: if 4 of 10 bytes go out, the next starts at offset 4 with 6
        // left.
        written += n;
    }
    return 0;
}

void SyncFolderOf(const QString &path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that can't be opened is skipped silently; the caller gets no result.
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

QString NotRegularReason(mode_t mode)
{
    if (S_ISLNK(mode))
        return QStringLiteral("the name is a link, which is never followed");
    if (S_ISDIR(mode))
        return QStringLiteral("the name is a folder");
    return QStringLiteral("the name is not a regular file");
}
