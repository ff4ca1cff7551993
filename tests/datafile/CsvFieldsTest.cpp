#include "QStringPrinter.h"

#include "CsvFields.h"

#include <gtest/gtest.h>

TEST(CsvFields, QuotedFieldsAreOneFieldWithoutTheirQuotes)
{
    const struct
    {
        const char *line;
        QStringList fields;
    } cases[] = {
        {"", {""}},
        {"1,clip.avi,S01,", {"1", "clip.avi", "S01", ""}},
        {"1,\"S01, retake\",2,", {"1", "S01, retake", "2", ""}},
        {"\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
        {"\"\",\"\"", {"", ""}},
        {"\"a,b\"", {"a,b"}},
        // A quote inside an unquoted field is an ordinary character.
        {"5\" ball,x", {"5\" ball", "x"}},
        // What follows a closing quote up to the separator stays in the field.
        {"\"a\"b,c", {"ab", "c"}},
        // A quote never closed runs to the end of the line.
        {"1,\"open,2", {"1", "open,2"}},
        // Reading one line, a line break is an ordinary character.
        {"a\nb,c", {"a\nb", "c"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SplitFields(QString::fromLatin1(c.line)), c.fields) << c.line;
}

namespace {

// A record as its fields, however it is held.
QStringList FieldsOf(const CsvRecord &record)
{
    if (record.ends.empty())
        return record.fields;
    QStringList fields;
    int start = 0;
    for (int end : record.ends) {
        fields.append(record.line.mid(start, end - start));
        start = end + 1;
    }
    return fields;
}

} // namespace

// Records held as their lines read as the same fields as records read field by field.
TEST(CsvFields, RecordsEndAtLineEndsOutsideQuotes)
{
    const struct
    {
        const char *text;
        QList<QStringList> records;
    } cases[] = {
        {"", {}},
        {"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"a\nb", {{"a"}, {"b"}}},
        {"a\rb\r", {{"a"}, {"b"}}},
        {"a\r\n\r\nb", {{"a"}, {""}, {"b"}}},
        {"1,\"two\r\nlines\",3\r\n4", {{"1", "two\r\nlines", "3"}, {"4"}}},
        {"\"x,\"\"y\"\"\"\n", {{"x,\"y\""}}},
        {"\n\n,\r\r\n", {{""}, {""}, {"", ""}, {""}}},
        {"1,2,\r\n3,\"a,b\",\r\n5\" ball,\"\r\n",
         {{"1", "2", ""}, {"3", "a,b", ""}, {"5\" ball", "\r\n"}}},
        {"a,\"b\nc\"\nd,e", {{"a", "b\nc"}, {"d", "e"}}},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(SplitRecords(text), c.records) << c.text;
        QList<QStringList> lines;
        for (const CsvRecord &record : SplitRecordLines(text))
            lines.append(FieldsOf(record));
        EXPECT_EQ(lines, c.records) << c.text;
    }
}
