#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// How a text file stores its lines. A new file is Windows-1252 with CR LF; a file that is valid
// UTF-8 holding non-ASCII (a spreadsheet or a script saved it so) is UTF-8, with its byte-order
// mark if it had one; a file whose lines end in a lone LF keeps LF. Every write to an existing
// file keeps its format, so the file always reads back as one text.
struct TextFormat
{
    bool utf8 = false;
    bool byteOrderMark = false;
    QByteArray lineEnd = QByteArrayLiteral("\r\n");

    // What the file is called by, for messages.
    QString EncodingName() const;
};

TextFormat TextFormatOf(const QByteArray &bytes);

// The first character of text that the format's encoding can't hold, or a null QChar.
QChar FirstUnencodable(const QString &text, const TextFormat &format);
// The lines in the format's encoding, each followed by its line end; no byte-order mark.
// Every character must be encodable (see FirstUnencodable).
QByteArray EncodeLines(const QStringList &lines, const TextFormat &format);
// The byte-order mark a whole new version of the file starts with, if any.
QByteArray FileStart(const TextFormat &format);
