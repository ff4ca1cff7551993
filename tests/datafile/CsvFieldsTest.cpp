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
    };
    for (const auto &c : cases)
        EXPECT_EQ(SplitRecords(QString::fromLatin1(c.text)), c.records) << c.text;
}
