#pragma once

#include <QByteArray>
#include <QString>

// The files' 8-bit code page, Windows-1252: what the files were always written in and what
// spreadsheets read by default.
bool IsCp1252Representable(const QString &text);
// The first character of text that Windows-1252 can't hold, or a null QChar.
QChar FirstNonCp1252Character(const QString &text);
QByteArray EncodeCp1252(const QString &text); // unrepresentable characters become "?"
QString DecodeCp1252(const QByteArray &bytes);
// Bytes of a file: UTF-8 when they are valid UTF-8 holding non-ASCII (a file edited on Linux),
// Windows-1252 otherwise.
QString DecodeFileText(const QByteArray &bytes);
