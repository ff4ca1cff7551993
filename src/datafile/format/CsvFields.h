#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// Reading comma-separated text as spreadsheets write it (RFC 4180): a field that starts with a
// double quote runs to the next lone double quote, holds commas and line breaks as they are,
// and "" inside it is one quote; the quotes themselves are no part of the field. A quote
// anywhere else is an ordinary character. This program's own files never quote, so for them
// this is a plain split at every ",".

// The fields of one line.
QStringList SplitFields(const QString &line);

// The records of a whole text, each as its fields. A record ends at CR LF, a lone CR or a lone
// LF outside quotes; text after the last line end is a last record, and a text ending in a
// line end has no empty record after it.
QList<QStringList> SplitRecords(const QString &text);

// One record of a text, held as cheaply as it can be: a record none of whose fields is quoted as
// its line and the end of each field in it (field i ends at ends[i], the next one starts one
// character later), any other as its fields.
struct CsvRecord
{
    QString line;
    std::vector<int> ends; // empty for a record held as its fields
    QStringList fields;
};

// The records of a whole text, read as SplitRecords reads them.
std::vector<CsvRecord> SplitRecordLines(const QString &text);
