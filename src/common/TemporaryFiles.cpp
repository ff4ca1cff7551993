#include "TemporaryFiles.h"

#include "SystemFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kPrefix = QStringLiteral(".fovelle-");
const QString kAppendKind = QStringLiteral("append");

bool ProcessIsRunning(qint64 pid)
{
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

// The process that made one of the program's own files, or 0 for a name that isn't one.
qint64 OwnerOf(const QString &name, QString *kind)
{
    const QStringList parts = name.mid(kPrefix.size()).split(QLatin1Char('-'));
    if (parts.size() != 2)
        return 0;
    const QStringList randomAndKind = parts[1].split(QLatin1Char('.'));
    if (randomAndKind.size() != 2)
        return 0;
    *kind = randomAndKind[1];
    bool isNumber = false;
    const qint64 pid = parts[0].toLongLong(&isNumber);
    return isNumber ? pid : 0;
}

// The record an append marker holds: "<old length> <block length> <device> <inode> <file
// name>", the old length -1 for a file the append created.
QByteArray MarkerRecord(const QString &path, const struct stat &file, off_t oldLength,
                        qint64 blockLength)
{
    return QByteArray::number(qint64(oldLength)) + ' ' + QByteArray::number(blockLength) + ' ' +
           QByteArray::number(quint64(file.st_dev)) + ' ' +
           QByteArray::number(quint64(file.st_ino)) + ' ' +
           QFile::encodeName(QFileInfo(path).fileName());
}

// Cuts the file an append was writing when it was killed back to its old length, or removes
// the file it was creating, if it is still the same file. False while another copy of the
// program is appending to the file: its end is then on the move, so the marker waits for the
// next writer.
bool TakeBackKilledAppend(const QDir &folder, const QString &marker)
{
    // Only a regular file is read: a FIFO planted under such a name would block.
    const int markerFd = ::open(QFile::encodeName(folder.filePath(marker)).constData(),
                                O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (markerFd < 0)
        return true;
    struct stat held;
    QByteArray record(4096, '\0');
    const ssize_t n = ::fstat(markerFd, &held) == 0 && S_ISREG(held.st_mode)
                          ? ::read(markerFd, record.data(), size_t(record.size()))
                          : -1;
    ::close(markerFd);
    if (n <= 0)
        return true;
    record.truncate(n);
    const QList<QByteArray> fields = record.split(' ');
    if (fields.size() < 5)
        return true;
    bool lengthOk = false, blockOk = false, deviceOk = false, inodeOk = false;
    const qint64 oldLength = fields[0].toLongLong(&lengthOk);
    const qint64 blockLength = fields[1].toLongLong(&blockOk);
    const quint64 device = fields[2].toULongLong(&deviceOk);
    const quint64 inode = fields[3].toULongLong(&inodeOk);
    const QByteArray name = fields.mid(4).join(' ');
    if (!lengthOk || !blockOk || blockLength <= 0 || !deviceOk || !inodeOk || name.contains('/'))
        return true;
    const QByteArray path = QFile::encodeName(folder.absolutePath()) + '/' + name;
    const int fd = ::open(path.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return !busy;
    }
    struct stat now;
    const bool same = ::fstat(fd, &now) == 0 && S_ISREG(now.st_mode) &&
                      quint64(now.st_dev) == device && quint64(now.st_ino) == inode;
    // Only a block cut part way is taken back. A file that holds the whole block, or has grown
    // past it, is left as it is: the marker may have outlived a finished append (a kill between
    // the flush and its removal), or have waited behind a reused process id while later blocks
    // were written and reported saved.
    const bool cut =
        same && (oldLength < 0 ? now.st_size < blockLength
                               : now.st_size > oldLength && now.st_size < oldLength + blockLength);
    if (cut && oldLength < 0)
        ::unlink(path.constData());
    else if (cut && ::ftruncate(fd, off_t(oldLength)) == 0)
        ::fdatasync(fd);
    ::close(fd);
    return true;
}

} // namespace

QString NewTemporaryPath(const QString &folder, const QString &kind)
{
    return QDir(folder).filePath(
        kPrefix +
        QStringLiteral("%1-%2.")
            .arg(::getpid())
            .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')) +
        kind);
}

void RemoveLeftoversIn(const QString &folderPath)
{
    const QDir folder(folderPath);
    const QStringList names =
        folder.entryList({kPrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        QString kind;
        const qint64 pid = OwnerOf(name, &kind);
        if (pid == 0 || ProcessIsRunning(pid))
            continue;
        if (kind == kAppendKind && !TakeBackKilledAppend(folder, name))
            continue;
        ::unlink(QFile::encodeName(folder.filePath(name)).constData());
    }
}

AppendMarker::AppendMarker(const QString &path, int fd, off_t oldLength, qint64 blockLength,
                           bool created)
{
    struct stat file;
    if (::fstat(fd, &file) != 0)
        return;
    const QByteArray marker =
        QFile::encodeName(NewTemporaryPath(QFileInfo(path).absolutePath(), kAppendKind));
    const int markerFd =
        ::open(marker.constData(), O_CREAT | O_EXCL | O_NOFOLLOW | O_WRONLY | O_CLOEXEC, 0600);
    if (markerFd < 0)
        return;
    const bool written = WriteAllBytes(markerFd, MarkerRecord(path, file, created ? -1 : oldLength,
                                                              blockLength)) == 0;
    ::close(markerFd);
    if (written)
        m_marker = marker;
    else
        ::unlink(marker.constData());
}

AppendMarker::~AppendMarker()
{
    if (!m_marker.isEmpty())
        ::unlink(m_marker.constData());
}
