#include "TextFile.h"
#include "Cp1252.h"
#include "TestHome.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

TEST(TextFile, LinesEndAtCrLfLoneCrAndLoneLf)
{
    const struct
    {
        const char *text;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"\r\n", {""}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SplitLines(QString::fromLatin1(c.text)), c.lines) << c.text;
}

TEST(TextFile, WindowsCodePageIsWrittenAndBothEncodingsAreRead)
{
    const QString text = QStringLiteral("Caf\u00e9 \u20ac5 \u2013 na\u00efve");
    const QByteArray cp1252 = EncodeCp1252(text);
    EXPECT_EQ(cp1252, QByteArray("Caf\xe9 \x80"
                                 "5 \x96 na\xefve"));
    EXPECT_EQ(DecodeFileText(cp1252), text);
    EXPECT_EQ(DecodeFileText(text.toUtf8()), text);
    EXPECT_FALSE(IsCp1252Representable(QStringLiteral("\u0416ump")));
    EXPECT_EQ(FirstNonCp1252Character(QStringLiteral("ab\u0416c")), QChar(0x0416));
    EXPECT_EQ(EncodeLinesCrLf({"x", "", "y"}), QByteArray("x\r\n\r\ny\r\n"));
}

TEST(TextFile, AtomicWriteKeepsTheBackupAndReplacesTheTarget)
{
    TestHome home;
    const QString target = home.file("f.txt");
    const QString backup = home.file("f-bak.txt");

    ASSERT_TRUE(WriteFileAtomically(target, "one", backup));
    EXPECT_FALSE(QFileInfo::exists(backup)) << "a first write has nothing to back up";
    ASSERT_TRUE(WriteFileAtomically(target, "two", backup));
    ASSERT_TRUE(WriteFileAtomically(target, "three", backup));
    EXPECT_EQ(FileBytes(target), "three");
    EXPECT_EQ(FileBytes(backup), "two");
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::Hidden).size(), 2)
        << "no temporary file is left behind";
}

TEST(TextFile, FailedWritesLeaveTheTargetByteForByte)
{
    TestHome home;
    const QString target = home.file("f.txt");
    WriteBytes(target, "old\r\n");

    // A folder where the temporary file should go makes the write itself fail.
    QDir(home.path()).mkdir(".f.txt.tmp");
    FileResult result = WriteFileAtomically(target, "new", home.file("bak.txt"));
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.reason.isEmpty());
    EXPECT_EQ(FileBytes(target), "old\r\n");
    QDir(home.path()).rmdir(".f.txt.tmp");

    SetWriteFaultHook([&](const QString &path) -> std::optional<QString> {
        if (path.endsWith("bak.txt"))
            return QStringLiteral("disk full");
        return std::nullopt;
    });
    result = WriteFileAtomically(target, "new", home.file("bak.txt"));
    EXPECT_FALSE(result);
    EXPECT_EQ(result.reason, "disk full");
    EXPECT_EQ(FileBytes(target), "old\r\n");

    SetWriteFaultHook([](const QString &) { return std::optional<QString>("disk full"); });
    EXPECT_FALSE(AppendToFile(target, "more"));
    EXPECT_EQ(FileBytes(target), "old\r\n");
}

TEST(TextFile, AppendCreatesAndExtends)
{
    TestHome home;
    const QString target = home.file("log.txt");
    ASSERT_TRUE(AppendToFile(target, "a\r\n"));
    ASSERT_TRUE(AppendToFile(target, "b\r\n"));
    EXPECT_EQ(FileBytes(target), "a\r\nb\r\n");
    EXPECT_EQ(*ReadTextLines(target), QStringList({"a", "b"}));
    EXPECT_FALSE(ReadTextLines(home.file("missing.txt")));
}
