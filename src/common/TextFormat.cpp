/*
 * Works out from a file's bytes how it stores its text, and encodes lines back the same way. The
 * format TextFormatOf returns drives the rest: FirstUnencodable is the check to make before
 * EncodeLines, and FileStart gives the bytes that go ahead of the encoded lines when a file is
 * written whole.
 */
#include "TextFormat.h"

#include "Cp1252.h"

#include <QStringDecoder>

namespace {

const QByteArray kByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

bool IsAscii(const QByteArray &bytes)
{
    for (char ch : bytes) {
        if (static_cast<unsigned char>(ch) >= 0x80)
            return false;
    }
    return true;
}

bool IsUtf8(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(bytes);
    return !utf8.hasError();
}

// The line end of the first line: a lone LF, else CR LF (also for a file of one line).
QByteArray FirstLineEnd(const QByteArray &bytes)
{
    const qsizetype lf = bytes.indexOf('\n');
    // An LF at 0 has no byte before it, so that case is tested first. "a\nb" gives LF, "a\r\nb"
    // gives CR LF; with no LF, indexOf gives -1 and CR LF is taken.
    if (lf == 0 || (lf > 0 && bytes.at(lf - 1) != '\r'))
        return QByteArrayLiteral("\n");
    return QByteArrayLiteral("\r\n");
}

} // namespace

QString TextFormat::EncodingName() const
{
    return utf8 ? QStringLiteral("UTF-8") : QStringLiteral("Windows-1252");
}

TextFormat TextFormatOf(const QByteArray &bytes)
{
    TextFormat format;
    // ASCII bytes read the same in both encodings, so such a file counts as Windows-1252. The mark
    // is itself non-ASCII, so a mark followed by plain ASCII is UTF-8.
    format.utf8 = !IsAscii(bytes) && IsUtf8(bytes);
    format.byteOrderMark = format.utf8 && bytes.startsWith(kByteOrderMark);
    format.lineEnd = FirstLineEnd(bytes);
    return format;
}

QChar FirstUnencodable(const QString &text, const TextFormat &format)
{
    if (!format.utf8)
        return FirstNonCp1252Character(text);
    // UTF-8 holds every character; only half of a surrogate pair has no encoding.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return c;
    }
    return QChar();
}

QByteArray EncodeLines(const QStringList &lines, const TextFormat &format)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes.append(format.utf8 ? line.toUtf8() : EncodeCp1252(line));
        bytes.append(format.lineEnd);
    }
    return bytes;
}

QByteArray FileStart(const TextFormat &format)
{
    return format.byteOrderMark ? kByteOrderMark : QByteArray();
}
