#include "AppendFormat.h"

#include "Cp1252.h"
#include "TextFile.h"

#include <QFile>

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

void Remember(const QString &path, const FileState &state, const QByteArray &bytes)
{
    Known()[path] = {state, IsAscii(bytes), TextFormatOf(bytes)};
}

// The whole file; its format is remembered when nothing changed the file while it was read.
std::optional<QByteArray> ReadAndRemember(const QString &path, QString *reason)
{
    QFile file;
    if (!OpenToRead(file, path, reason))
        return std::nullopt;
    const std::optional<FileState> before = FileStateOf(path);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (reason)
            *reason = file.errorString();
        return std::nullopt;
    }
    const std::optional<FileState> after = FileStateOf(path);
    if (before && after && *before == *after && after->size == bytes.size())
        Remember(path, *after, bytes);
    else
        Known().erase(path);
    return bytes;
}

// The file's first line with its line end, or as much of the file as there is: all that the
// line end of a new line depends on.
std::optional<QByteArray> FirstLine(const QString &path, QString *reason)
{
    QFile file;
    if (!OpenToRead(file, path, reason))
        return std::nullopt;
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
    const std::optional<QByteArray> bytes = ReadAndRemember(path, reason);
    if (!bytes)
        return std::nullopt;
    return DecodeFileText(*bytes);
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
    const std::optional<QByteArray> bytes = ReadAndRemember(path, reason);
    if (!bytes)
        return std::nullopt;
    return TextFormatOf(*bytes);
}

void NoteWrittenWhole(const QString &path, const QByteArray &bytes)
{
    if (const std::optional<FileState> state = FileStateOf(path);
        state && state->size == bytes.size())
        Remember(path, *state, bytes);
    else
        Known().erase(path);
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
        file.format.utf8 = TextFormatOf(bytes).utf8;
    }
}
