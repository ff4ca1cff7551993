#include "FileAppend.h"

#include "WriteFault.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString SystemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Why a name that is not a regular file is refused, in words the user can act on.
QString NotRegularReason(mode_t mode)
{
    if (S_ISLNK(mode))
        return QStringLiteral("the name is a link, which is never followed");
    if (S_ISDIR(mode))
        return QStringLiteral("the name is a folder");
    return QStringLiteral("the name is not a regular file");
}

// Why an open failed: where something other than a regular file holds the name (a link makes
// O_NOFOLLOW fail, a FIFO without a reader O_NONBLOCK), that, not the system's bare code.
QString OpenFailure(const QByteArray &name, int error)
{
    struct stat held;
    if (::lstat(name.constData(), &held) == 0 && !S_ISREG(held.st_mode))
        return NotRegularReason(held.st_mode);
    return SystemError(error);
}

// Opens the regular file for the append, or creates it where nothing holds the name.
int OpenForAppend(const QByteArray &name, bool *created, QString *reason)
{
    constexpr int flags = O_RDWR | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(name.constData(), flags);
    *created = false;
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(name.constData(), flags | O_CREAT | O_EXCL, 0644);
        *created = fd >= 0;
    }
    if (fd < 0) {
        *reason = OpenFailure(name, errno);
        return -1;
    }
    struct stat opened;
    if (::fstat(fd, &opened) != 0) {
        *reason = SystemError(errno);
    } else if (!S_ISREG(opened.st_mode)) {
        *reason = NotRegularReason(opened.st_mode);
    } else {
        return fd;
    }
    ::close(fd);
    return -1;
}

// What the file's last line lacks of its line end: a line written by another program, or by
// hand, can stop anywhere, also between the CR and the LF.
QByteArray MissingLineEnd(int fd, off_t length, const QByteArray &lineEnd)
{
    if (length == 0 || lineEnd.isEmpty())
        return {};
    char last = 0;
    if (::pread(fd, &last, 1, length - 1) != 1 || last == lineEnd.back())
        return {};
    if (lineEnd.size() == 2 && last == lineEnd.front())
        return lineEnd.right(1);
    return lineEnd;
}

// Writes the bytes and forces them to disk; gives the system's error code, 0 on success.
int WriteAndSync(int fd, const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n =
            ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return ENOSPC;
        written += n;
    }
    return ::fdatasync(fd) == 0 ? 0 : errno;
}

void SyncFolderOf(const QString &path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

FileResult AppendToFile(const QString &path, const QByteArray &bytes, const QByteArray &lineEnd)
{
    if (const auto fault = InjectedWriteFault(path))
        return FileResult::Failed(*fault);
    const QByteArray name = QFile::encodeName(path);
    bool created = false;
    QString reason;
    const int fd = OpenForAppend(name, &created, &reason);
    if (fd < 0)
        return FileResult::Failed(reason);
    const off_t oldLength = ::lseek(fd, 0, SEEK_END);
    const int error =
        oldLength < 0 ? errno : WriteAndSync(fd, MissingLineEnd(fd, oldLength, lineEnd) + bytes);
    if (error != 0) {
        if (created) {
            ::unlink(name.constData());
        } else if (::ftruncate(fd, oldLength) == 0) {
            ::fdatasync(fd);
        }
        ::close(fd);
        return FileResult::Failed(SystemError(error));
    }
    ::close(fd);
    if (created)
        SyncFolderOf(path);
    return {};
}
