#include "AppendFormat.h"

#include "Cp1252.h"
#include "TextFile.h"

#include <QFile>
#include <QStringDecoder>

#include <cstring>
#include <map>

namespace {

// What is known of a file's bytes as this program last left it.
struct KnownFormat
{
    FileState state;
    bool ascii = true;
    TextFormat format;
};

std::map<QString, KnownFormat> &Known()
{
    static std::map<QString, KnownFormat> known;
    return known;
}

bool IsAscii(const char *bytes, qsizetype size)
{
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, bytes + i, 8);
        if (word & 0x8080808080808080ULL)
            return false;
    }
    for (; i < size; ++i)
        if (static_cast<unsigned char>(bytes[i]) >= 0x80)
            return false;
    return true;
}

bool IsAscii(const QByteArray &bytes)
{
    return IsAscii(bytes.constData(), bytes.size());
}

bool IsAscii(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

bool IsUtf8(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(bytes);
    return !utf8.hasError();
}

// Remembered only when nothing changed the file while it was read.
void Remember(const QString &path, const std::optional<FileState> &before, const QByteArray &bytes)
{
    const std::optional<FileState> after = FileStateOf(path);
    if (before && after && *before == *after && after->size == bytes.size())
        Known()[path] = {*after, IsAscii(bytes), TextFormatOf(bytes)};
    else
        Known().erase(path);
}

// The file's first line with its line end, or as much of the file as there is: all that the
// line end of a new line depends on.
std::optional<QByteArray> FirstLine(const QString &path, QString *reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (reason)
            *reason = file.errorString();
        return std::nullopt;
    }
    QByteArray head;
    while (!head.contains('\n')) {
        const QByteArray more = file.read(64 * 1024);
        if (file.error() != QFileDevice::NoError) {
            if (reason)
                *reason = file.errorString();
            return std::nullopt;
        }
        if (more.isEmpty())
            break;
        head += more;
    }
    return head;
}

} // namespace

std::optional<QString> ReadDataFileText(const QString &path, QString *reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (reason)
            *reason = file.errorString();
        return std::nullopt;
    }
    const std::optional<FileState> before = FileStateOf(path);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (reason)
            *reason = file.errorString();
        return std::nullopt;
    }
    Remember(path, before, bytes);
    return DecodeFileText(bytes);
}

std::optional<TextFormat> AppendFormatFor(const QString &path, const QString &line, QString *reason)
{
    const std::optional<FileState> state = FileStateOf(path);
    if (!state)
        return TextFormat();
    if (const auto known = Known().find(path);
        known != Known().end() && known->second.state == *state)
        return known->second.format;
    // Plain ASCII is the same bytes in either encoding, and every character of it fits both.
    if (IsAscii(line)) {
        const std::optional<QByteArray> head = FirstLine(path, reason);
        if (!head)
            return std::nullopt;
        return TextFormatOf(*head);
    }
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
    Remember(path, state, bytes);
    return TextFormatOf(bytes);
}

void NoteWrittenWhole(const QString &path, const QByteArray &bytes)
{
    Remember(path, FileStateOf(path), bytes);
}

void NoteAppended(const QString &path, const FileState &before, const QByteArray &bytes)
{
    const auto known = Known().find(path);
    if (known == Known().end())
        return;
    const std::optional<FileState> after = FileStateOf(path);
    if (known->second.state != before || !after) {
        Known().erase(known);
        return;
    }
    KnownFormat &file = known->second;
    file.state = *after;
    // An ASCII file takes the encoding of the first bytes that are not: valid UTF-8 or not.
    if (file.ascii && !IsAscii(bytes)) {
        file.ascii = false;
        file.format.utf8 = IsUtf8(bytes);
    }
}
