#include "FileAppend.h"

#include "SystemFile.h"
#include "TemporaryFiles.h"
#include "WriteFault.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Why an open failed: where something other than a regular file holds the name (a link makes
// O_NOFOLLOW fail, a FIFO without a reader O_NONBLOCK), that, not the system's bare code.
QString OpenFailure(const QByteArray &name, int error)
{
    struct stat held;
    if (::lstat(name.constData(), &held) == 0 && !S_ISREG(held.st_mode))
        return NotRegularReason(held.st_mode);
    return SystemErrorText(error);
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
        *reason = SystemErrorText(errno);
    } else if (!S_ISREG(opened.st_mode)) {
        *reason = NotRegularReason(opened.st_mode);
    } else {
        return fd;
    }
    ::close(fd);
    return -1;
}

// Another copy of the program appending to the same file at the same moment would move its end
// between this append's look at it and its write: a block cut short would then be taken back
// to a length that drops the other copy's block, and the line end added would go on a line that
// is no longer the last. Each append has the file to itself, waiting a little for another to
// finish, never for good. Gives the error code, or 0.
int LockForAppend(int fd)
{
    QDeadlineTimer deadline(std::chrono::seconds(3));
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            return errno;
        if (deadline.hasExpired())
            return EWOULDBLOCK;
        QThread::msleep(10);
    }
    return 0;
}

// The file's name still holds the open file: a rewrite renames a new version over it, or a
// killed append's file is removed, while this append waits for the file.
bool StillNamed(int fd, const QByteArray &name)
{
    struct stat opened, named;
    return ::fstat(fd, &opened) == 0 && opened.st_nlink > 0 &&
           ::lstat(name.constData(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

// Opens the file as OpenForAppend does and has it to itself; the block then goes to the file
// the name holds, never to a version already replaced or removed, which would lose it.
int OpenAlone(const QByteArray &name, bool *created, QString *reason)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = OpenForAppend(name, created, reason);
        if (fd < 0)
            return -1;
        if (const int error = LockForAppend(fd); error != 0) {
            // A file this append created and another copy holds is that copy's now.
            ::close(fd);
            *reason = error == EWOULDBLOCK ? QStringLiteral("another program is writing to it")
                                           : SystemErrorText(error);
            return -1;
        }
        if (StillNamed(fd, name))
            return fd;
        ::close(fd);
    }
    *reason = QStringLiteral("it is being replaced by another program");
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

// Writes the bytes and forces them to disk; gives the error code, or 0.
int WriteAndSync(int fd, const QByteArray &bytes)
{
    if (const int error = WriteAllBytes(fd, bytes); error != 0)
        return error;
    return ::fdatasync(fd) == 0 ? 0 : errno;
}

} // namespace

FileResult AppendToFile(const QString &path, const QByteArray &bytes, const QByteArray &lineEnd,
                        qint64 *lengthBefore)
{
    if (const auto fault = InjectedWriteFault(path))
        return FileResult::Failed(*fault);
    RemoveLeftoversIn(QFileInfo(path).absolutePath());
    const QByteArray name = QFile::encodeName(path);
    bool created = false;
    QString reason;
    const int fd = OpenAlone(name, &created, &reason);
    if (fd < 0)
        return FileResult::Failed(reason);
    const off_t oldLength = ::lseek(fd, 0, SEEK_END);
    if (oldLength < 0) {
        const int error = errno;
        ::close(fd);
        return FileResult::Failed(SystemErrorText(error));
    }
    if (lengthBefore)
        *lengthBefore = created ? -1 : qint64(oldLength);
    int error = 0;
    {
        // Linux writes a block page by page and a kill stops it between two pages: until the
        // block is whole or taken back, the marker lets the next writer take such a part back.
        const QByteArray block = MissingLineEnd(fd, oldLength, lineEnd) + bytes;
        const AppendMarker marker(path, fd, oldLength, block.size(), created);
        error = WriteAndSync(fd, block);
        if (error != 0 && created)
            ::unlink(name.constData());
        else if (error != 0 && ::ftruncate(fd, oldLength) == 0)
            ::fdatasync(fd);
    }
    ::close(fd);
    if (error != 0)
        return FileResult::Failed(SystemErrorText(error));
    if (created)
        SyncFolderOf(path);
    return {};
}
