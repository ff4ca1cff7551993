#include "TextFile.h"

#include "Cp1252.h"
#include "TextFormat.h"
#include "WriteFault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString SystemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Writes bytes to an open file and forces them to disk; closes it either way.
FileResult WriteAllAndSync(int fd, const QByteArray &bytes)
{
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

// Opens a file that did not exist before, never through an existing name or link.
int CreateExclusively(const QString &path)
{
    return ::open(QFile::encodeName(path).constData(),
                  O_CREAT | O_EXCL | O_NOFOLLOW | O_WRONLY | O_CLOEXEC, 0644);
}

// Writes bytes to a new file of its own; a write that fails leaves no file behind.
FileResult WriteNewAndSync(const QString &path, const QByteArray &bytes)
{
    if (const auto fault = InjectedWriteFault(path))
        return FileResult::Failed(*fault);
    const int fd = CreateExclusively(path);
    if (fd < 0)
        return FileResult::Failed(SystemError());
    const FileResult written = WriteAllAndSync(fd, bytes);
    if (!written)
        ::unlink(QFile::encodeName(path).constData());
    return written;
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

// Temporary files are named ".<target>.<process id>.<random>.tmp" beside their target, so two
// running copies of the program never share one and a leftover tells whose it was.
QString TemporaryPrefixFor(const QFileInfo &target)
{
    return QLatin1Char('.') + target.fileName() + QLatin1Char('.');
}

bool ProcessIsRunning(qint64 pid)
{
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

// A save killed part way leaves its temporary file; the next save of the same target removes
// it, once no running process owns it.
void RemoveLeftoverTemporaries(const QFileInfo &target)
{
    const QString prefix = TemporaryPrefixFor(target);
    const QDir folder = target.absoluteDir();
    const QStringList leftovers = folder.entryList({prefix + QStringLiteral("*.tmp")},
                                                   QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : leftovers) {
        const QStringList parts = name.mid(prefix.size()).chopped(4).split(QLatin1Char('.'));
        bool isNumber = false;
        const qint64 pid = parts.size() == 2 ? parts[0].toLongLong(&isNumber) : 0;
        if (isNumber && (pid == ::getpid() || !ProcessIsRunning(pid)))
            ::unlink(QFile::encodeName(folder.filePath(name)).constData());
    }
}

// Writes the bytes to a new temporary file beside the target and gives its path.
FileResult WriteTemporaryBeside(const QString &target, const QByteArray &bytes, QString *temporary)
{
    const QFileInfo info(target);
    RemoveLeftoverTemporaries(info);
    int fd = -1;
    // Another name is drawn only where the one drawn happens to be taken.
    for (int attempt = 0; fd < 0; ++attempt) {
        *temporary = info.absoluteDir().filePath(
            TemporaryPrefixFor(info) +
            QStringLiteral("%1.%2.tmp")
                .arg(::getpid())
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        if (const auto fault = InjectedWriteFault(*temporary))
            return FileResult::Failed(*fault);
        fd = CreateExclusively(*temporary);
        if (fd < 0 && (errno != EEXIST || attempt == 8))
            return FileResult::Failed(SystemError());
    }
    const FileResult written = WriteAllAndSync(fd, bytes);
    if (!written)
        ::unlink(QFile::encodeName(*temporary).constData());
    return written;
}

// The backup ends up holding the version being replaced; with no version yet, there is none.
FileResult KeepBackup(const QString &path, const QString &backupPath)
{
    if (const auto fault = InjectedWriteFault(backupPath))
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
    return WriteNewAndSync(backupPath, source.readAll());
}

// What the file's last line lacks of its line end: an append cut short can stop anywhere, also
// between the CR and the LF.
QByteArray MissingLineEnd(const QByteArray &bytes, const TextFormat &format)
{
    if (bytes.isEmpty() || bytes.endsWith('\n'))
        return {};
    if (bytes.endsWith('\r') && format.lineEnd == "\r\n")
        return QByteArrayLiteral("\n");
    return format.lineEnd;
}

std::optional<QByteArray> ReadAll(const QString &path, QString *reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (reason)
            *reason = file.errorString();
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (reason)
            *reason = file.errorString();
        return std::nullopt;
    }
    return bytes;
}

// A file that does not exist yet holds nothing.
std::optional<QByteArray> ReadBytes(const QString &path, QString *reason)
{
    if (!QFileInfo::exists(path))
        return QByteArray();
    return ReadAll(path, reason);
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
    // One byte per character: the whole text in one allocation.
    qsizetype length = 0;
    for (const QString &line : lines)
        length += line.size() + 2;
    bytes.reserve(length);
    for (const QString &line : lines) {
        bytes.append(EncodeCp1252(line));
        bytes.append("\r\n");
    }
    return bytes;
}

std::optional<TextFormat> TextFormatOfFile(const QString &path, QString *reason)
{
    const std::optional<QByteArray> bytes = ReadBytes(path, reason);
    if (!bytes)
        return std::nullopt;
    return TextFormatOf(*bytes);
}

std::optional<QString> ReadFileText(const QString &path, QString *reason)
{
    const std::optional<QByteArray> bytes = ReadAll(path, reason);
    if (!bytes)
        return std::nullopt;
    return DecodeFileText(*bytes);
}

std::optional<QStringList> ReadTextLines(const QString &path, QString *reason)
{
    const std::optional<QString> text = ReadFileText(path, reason);
    if (!text)
        return std::nullopt;
    return SplitLines(*text);
}

FileResult WriteFileAtomically(const QString &path, const QByteArray &bytes,
                               const QString &backupPath)
{
    QString temporary;
    FileResult result = WriteTemporaryBeside(path, bytes, &temporary);
    if (!result)
        return result;
    if (!backupPath.isEmpty())
        result = KeepBackup(path, backupPath);
    if (result && ::rename(QFile::encodeName(temporary).constData(),
                           QFile::encodeName(path).constData()) != 0)
        result = FileResult::Failed(SystemError());
    if (!result) {
        ::unlink(QFile::encodeName(temporary).constData());
        return result;
    }
    SyncFolderOf(path);
    return {};
}

FileResult WriteNewFile(const QString &path, const QByteArray &bytes)
{
    if (const auto fault = InjectedWriteFault(path))
        return FileResult::Failed(*fault);
    QString temporary;
    if (FileResult written = WriteTemporaryBeside(path, bytes, &temporary); !written)
        return written;
    const QByteArray from = QFile::encodeName(temporary);
    const QByteArray to = QFile::encodeName(path);
    FileResult result;
    if (::link(from.constData(), to.constData()) != 0) {
        // A file system without hard links still gets a file created only where none was.
        result = errno == EPERM || errno == ENOTSUP || errno == EXDEV
                     ? WriteNewAndSync(path, bytes)
                     : FileResult::Failed(SystemError());
    }
    ::unlink(from.constData());
    if (result)
        SyncFolderOf(path);
    return result;
}

FileResult RenameOver(const QString &from, const QString &to, const QString &backupPath)
{
    if (const auto fault = InjectedWriteFault(to))
        return FileResult::Failed(*fault);
    if (FileResult kept = KeepBackup(to, backupPath); !kept)
        return kept;
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return FileResult::Failed(SystemError());
    SyncFolderOf(to);
    return {};
}

FileResult CopyFileAtomically(const QString &from, const QString &to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return FileResult::Failed(source.errorString());
    return WriteFileAtomically(to, source.readAll());
}

bool EndsWithoutLineEnd(const QString &path)
{
    const std::optional<QByteArray> bytes = ReadBytes(path, nullptr);
    return bytes && !MissingLineEnd(*bytes, TextFormatOf(*bytes)).isEmpty();
}

FileResult AppendLines(const QString &path, const QStringList &lines)
{
    QString reason;
    const std::optional<QByteArray> old = ReadBytes(path, &reason);
    if (!old)
        return FileResult::Failed(reason);
    const TextFormat format = TextFormatOf(*old);
    if (const QString unwritable = UnwritableLine(lines, format); !unwritable.isEmpty())
        return FileResult::Failed(unwritable);
    // The whole file is replaced rather than appended to: Linux carries out a write page by
    // page and a killed process stops it between two pages, so one write of a line that crosses
    // a page of the file could leave half a trial at its end. A full disk leaves it as it was.
    if (const auto fault = InjectedWriteFault(path))
        return FileResult::Failed(*fault);
    return WriteFileAtomically(path,
                               *old + MissingLineEnd(*old, format) + EncodeLines(lines, format));
}

// No line may hold a line break of its own or a character the file can't hold: it would come
// back as other lines or as "?".
QString UnwritableLine(const QStringList &lines, const TextFormat &format)
{
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString &line = lines[n];
        if (line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r')))
            return QStringLiteral("line %1 holds a line break").arg(n);
        if (const QChar c = FirstUnencodable(line, format); !c.isNull())
            return QStringLiteral("line %1 holds the character \"%2\", which has no code in the "
                                  "file's encoding (%3)")
                .arg(n)
                .arg(c)
                .arg(format.EncodingName());
    }
    return QString();
}
