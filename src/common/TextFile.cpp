#include "TextFile.h"

#include "Cp1252.h"
#include "SystemFile.h"
#include "TemporaryFiles.h"
#include "TextFormat.h"
#include "WriteFault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString SystemError()
{
    return SystemErrorText(errno);
}

// Writes the bytes to an open file and forces them to disk; gives the error code, or 0.
int WriteAndSync(int fd, const QByteArray &bytes)
{
    if (const int error = WriteAllBytes(fd, bytes); error != 0)
        return error;
    return ::fsync(fd) == 0 ? 0 : errno;
}

// Writes the bytes to a new file of that name, never through an existing name or link; a write
// that fails leaves no file behind. Gives the error code, or 0.
int CreateNamed(const QString &path, const QByteArray &bytes)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd =
        ::open(name.constData(), O_CREAT | O_EXCL | O_NOFOLLOW | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno;
    int error = WriteAndSync(fd, bytes);
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0)
        ::unlink(name.constData());
    return error;
}

// Writes the bytes to a file that has no name until it is complete and on disk, then gives it
// the name, never replacing what holds it (a dangling link too): a kill at any moment leaves
// nothing behind. Gives the error code, or 0; EOPNOTSUPP where the file system (or a system
// without /proc) can't make such a file.
int CreateUnnamedThenLink(const QString &path, const QByteArray &bytes)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno == EISDIR || errno == EOPNOTSUPP || errno == EINVAL ? EOPNOTSUPP : errno;
    int error = WriteAndSync(fd, bytes);
    if (error == 0) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, QFile::encodeName(path).constData(),
                     AT_SYMLINK_FOLLOW) != 0)
            error = errno == ENOENT && ::access("/proc/self/fd", F_OK) != 0 ? EOPNOTSUPP : errno;
    }
    ::close(fd);
    return error;
}

// Creates the file complete, unnamed until then where the file system allows.
int CreateComplete(const QString &path, const QByteArray &bytes)
{
    const int error = CreateUnnamedThenLink(path, bytes);
    return error == EOPNOTSUPP ? CreateNamed(path, bytes) : error;
}

// Writes the bytes to a new temporary file beside the target and gives its path.
FileResult WriteTemporaryBeside(const QString &target, const QByteArray &bytes, QString *temporary)
{
    const QString folder = QFileInfo(target).absolutePath();
    RemoveLeftoversIn(folder);
    // Another name is drawn only where the one drawn happens to be taken.
    for (int attempt = 0;; ++attempt) {
        *temporary = NewTemporaryPath(folder, QStringLiteral("tmp"));
        if (const auto fault = InjectedWriteFault(*temporary))
            return FileResult::Failed(*fault);
        const int error = CreateComplete(*temporary, bytes);
        if (error == 0)
            return {};
        if (error != EEXIST || attempt == 8)
            return FileResult::Failed(SystemErrorText(error));
    }
}

// The whole of a regular file (see OpenToRead).
std::optional<QByteArray> ReadAll(const QString &path, QString *reason)
{
    QFile file;
    if (!OpenToRead(file, path, reason))
        return std::nullopt;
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

// The backup ends up holding the version being replaced; with no version yet, there is none.
FileResult KeepBackup(const QString &path, const QString &backupPath)
{
    if (const auto fault = InjectedWriteFault(backupPath))
        return FileResult::Failed(*fault);
    if (::unlink(QFile::encodeName(backupPath).constData()) != 0 && errno != ENOENT)
        return FileResult::Failed(QStringLiteral("the old backup ") + backupPath +
                                  QStringLiteral(" can't be removed: ") + SystemError());
    if (!QFileInfo::exists(path))
        return {};
    if (::link(QFile::encodeName(path).constData(), QFile::encodeName(backupPath).constData()) == 0)
        return {};
    QString reason;
    const std::optional<QByteArray> old = ReadAll(path, &reason);
    if (!old)
        return FileResult::Failed(reason);
    const int error = CreateNamed(backupPath, *old);
    return error == 0 ? FileResult() : FileResult::Failed(SystemErrorText(error));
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

} // namespace

bool OpenToRead(QFile &file, const QString &path, QString *reason)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat opened;
    QString refusal;
    if (fd < 0)
        refusal = SystemError();
    else if (::fstat(fd, &opened) != 0)
        refusal = SystemError();
    else if (!S_ISREG(opened.st_mode))
        refusal = NotRegularReason(opened.st_mode);
    else if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        refusal = file.errorString();
    else
        return true;
    if (fd >= 0)
        ::close(fd);
    if (reason)
        *reason = refusal;
    return false;
}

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
    RemoveLeftoversIn(QFileInfo(path).absolutePath());
    if (const int error = CreateUnnamedThenLink(path, bytes); error != EOPNOTSUPP) {
        if (error != 0)
            return FileResult::Failed(SystemErrorText(error));
        SyncFolderOf(path);
        return {};
    }
    // Elsewhere a complete temporary file is linked to the name, which fails where it's taken.
    QString temporary;
    if (FileResult written = WriteTemporaryBeside(path, bytes, &temporary); !written)
        return written;
    const QByteArray from = QFile::encodeName(temporary);
    const QByteArray to = QFile::encodeName(path);
    int error = ::link(from.constData(), to.constData()) == 0 ? 0 : errno;
    // A file system without hard links still gets a file created only where none was.
    if (error == EPERM || error == ENOTSUP || error == EXDEV)
        error = CreateNamed(path, bytes);
    ::unlink(from.constData());
    if (error != 0)
        return FileResult::Failed(SystemErrorText(error));
    SyncFolderOf(path);
    return {};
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
    QFile source;
    QString reason;
    // A file shipped inside the program is no name on disk: Qt reads it, and it is never a FIFO.
    if (from.startsWith(QLatin1Char(':'))) {
        source.setFileName(from);
        if (!source.open(QIODevice::ReadOnly))
            return FileResult::Failed(source.errorString());
    } else if (!OpenToRead(source, from, &reason)) {
        return FileResult::Failed(reason);
    }
    return WriteFileAtomically(to, source.readAll());
}

bool EndsWithoutLineEnd(const QString &path)
{
    // Both line ends a data file is written with end in LF: the last byte alone tells, however
    // long the file.
    QFile file;
    char last = 0;
    return OpenToRead(file, path) && file.size() > 0 && file.seek(file.size() - 1) &&
           file.getChar(&last) && last != '\n';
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
