#include "TextFile.h"

#include "Cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

WriteFaultHook &FaultHook()
{
    static WriteFaultHook hook;
    return hook;
}

std::optional<QString> InjectedFault(const QString &path)
{
    return FaultHook() ? FaultHook()(path) : std::nullopt;
}

QString SystemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Writes bytes to a file opened with the given flags and forces them to disk.
FileResult WriteAndSync(const QString &path, const QByteArray &bytes, int flags)
{
    if (const auto fault = InjectedFault(path))
        return FileResult::Failed(*fault);
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), flags | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0)
        return FileResult::Failed(SystemError());
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n =
            ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const FileResult failure = FileResult::Failed(SystemError());
            ::close(fd);
            return failure;
        }
        written += n;
    }
    if (::fsync(fd) != 0) {
        const FileResult failure = FileResult::Failed(SystemError());
        ::close(fd);
        return failure;
    }
    if (::close(fd) != 0)
        return FileResult::Failed(SystemError());
    return {};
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

QString TemporaryNameFor(const QString &path)
{
    const QFileInfo info(path);
    return info.absoluteDir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".tmp"));
}

// The backup ends up holding the version being replaced; with no version yet, there is none.
FileResult KeepBackup(const QString &path, const QString &backupPath)
{
    if (const auto fault = InjectedFault(backupPath))
        return FileResult::Failed(*fault);
    QFile::remove(backupPath);
    if (QFileInfo::exists(backupPath))
        return FileResult::Failed(QStringLiteral("the old backup can't be removed"));
    if (!QFileInfo::exists(path))
        return {};
    if (::link(QFile::encodeName(path).constData(), QFile::encodeName(backupPath).constData()) == 0)
        return {};
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return FileResult::Failed(source.errorString());
    return WriteAndSync(backupPath, source.readAll(), O_CREAT | O_TRUNC);
}

} // namespace

QStringList SplitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QByteArray EncodeLinesCrLf(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes.append(EncodeCp1252(line));
        bytes.append("\r\n");
    }
    return bytes;
}

std::optional<QStringList> ReadTextLines(const QString &path, QString *reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (reason)
            *reason = file.errorString();
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (reason)
            *reason = file.errorString();
        return std::nullopt;
    }
    return SplitLines(DecodeFileText(bytes));
}

FileResult WriteFileAtomically(const QString &path, const QByteArray &bytes,
                               const QString &backupPath)
{
    const QString temporary = TemporaryNameFor(path);
    FileResult result = WriteAndSync(temporary, bytes, O_CREAT | O_TRUNC);
    if (result && !backupPath.isEmpty())
        result = KeepBackup(path, backupPath);
    if (result && ::rename(QFile::encodeName(temporary).constData(),
                           QFile::encodeName(path).constData()) != 0)
        result = FileResult::Failed(SystemError());
    if (!result) {
        QFile::remove(temporary);
        return result;
    }
    SyncFolderOf(path);
    return {};
}

FileResult RenameOver(const QString &from, const QString &to, const QString &backupPath)
{
    if (const auto fault = InjectedFault(to))
        return FileResult::Failed(*fault);
    if (FileResult kept = KeepBackup(to, backupPath); !kept)
        return kept;
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return FileResult::Failed(SystemError());
    SyncFolderOf(to);
    return {};
}

FileResult AppendToFile(const QString &path, const QByteArray &bytes)
{
    return WriteAndSync(path, bytes, O_CREAT | O_APPEND);
}

FileResult CopyFileAtomically(const QString &from, const QString &to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return FileResult::Failed(source.errorString());
    return WriteFileAtomically(to, source.readAll());
}

void SetWriteFaultHook(WriteFaultHook hook)
{
    FaultHook() = std::move(hook);
}
