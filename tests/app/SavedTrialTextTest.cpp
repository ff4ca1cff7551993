#include "CodingWindowFixture.h"

#include "DlgSaveTrial.h"
#include "TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

// What a saved trial's line holds, whatever the boxes, the file names and the catalogue hold.
class SavedTrialText : public CodingWindow
{
protected:
    QString DataFile() { return home.file("Data/trials.csv"); }

    void AddTrial()
    {
        Find<QPushButton>("cmdAddTrial")->click();
        ASSERT_TRUE(window.dataFile().dlgSaveTrial());
        window.dataFile().dlgSaveTrial()->OKButton()->click();
    }

    // The data file as a spreadsheet saved it: the same header, re-encoded, then opened.
    void ReopenAs(const QByteArray &start, const QByteArray &lineEnd, bool utf8,
                  const QString &earlierTrial)
    {
        QStringList lines = *ReadTextLines(DataFile());
        lines << earlierTrial;
        QByteArray bytes = start;
        for (const QString &line : lines)
            bytes += (utf8 ? line.toUtf8() : line.toLatin1()) + lineEnd;
        WriteBytes(DataFile(), bytes);
        dialogs.ChooseFile(DataFile());
        window.findChild<QAction *>("mnuFileDataOpen")->trigger();
    }
};

} // namespace

// A field holding "," or a line break, or a character the file's encoding has no code for, is
// refused where the line is built, whatever it came from; the message names the field, its
// value and its own reason, and the trial stays in hand.
TEST_F(SavedTrialText, AFieldThatWouldNotReadBackIsRefusedWithItsNameValueAndReason)
{
    const struct
    {
        const char *what;
        std::function<void()> set;
        const char *refusal;
    } cases[] = {
        {"a video named with a line break",
         [this] { Find<QLineEdit>("txtFileName")->setText("a\nb.mp4"); },
         "Media \"a\\nb.mp4\" holds a line break, which would split the line in two"},
        {"a subject the code page can't hold",
         [this] { Find<QLineEdit>("txtName")->setText("\u0141ukasz"); },
         "Subject \"\u0141ukasz\" holds the character \"\u0141\", which has no code in the file's "
         "encoding (Windows-1252)"},
        {"a phase name with a comma",
         [this] { window.trial().G_CurrentTrial.Motor[1].sLocation = "Prep,aration"; },
         "Preparation \"Prep,aration\" holds a comma (,), which would add a column to the line"},
    };
    Open("h264-mp4", 120);
    const QString media = Text("txtFileName");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Find<QLineEdit>("txtFileName")->setText(media);
        CodeTrial();
        const QByteArray before = FileBytes(DataFile());
        c.set();
        dialogs.clear();
        AddTrial();
        ASSERT_EQ(dialogs.messageTexts().size(), 1);
        EXPECT_TRUE(dialogs.messageTexts()[0].contains(QString::fromUtf8(c.refusal)))
            << dialogs.messageTexts()[0].toStdString();
        EXPECT_EQ(FileBytes(DataFile()), before);
        EXPECT_EQ(window.trial().G_CurrentTrial.FVGaze.sType, "1") << "the trial is in hand";
        EXPECT_TRUE(window.isEnabled());
    }
}

// A file a spreadsheet saved as UTF-8 takes the trial as UTF-8, with its own byte-order mark
// and line end; one in Windows-1252 takes what the code page holds and refuses the rest.
TEST_F(SavedTrialText, ASavedTrialGoesInTheFilesOwnEncoding)
{
    const struct
    {
        const char *what;
        QByteArray start, lineEnd;
        bool utf8;
        const char *subject;
        QByteArray subjectBytes; // empty: refused
    } cases[] = {
        {"UTF-8 with BOM, CR LF", "\xEF\xBB\xBF", "\r\n", true, "\u0141ukasz", "\xC5\x81ukasz"},
        {"UTF-8, LF", "", "\n", true, "\u0141ukasz", "\xC5\x81ukasz"},
        {"Windows-1252, LF", "", "\n", false, "M\u00fcller", "M\xFCller"},
        {"Windows-1252, no \u0141", "", "\r\n", false, "\u0141ukasz", ""},
    };
    Open("h264-mp4", 120);
    const QByteArray header = FileBytes(DataFile());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(DataFile(), header);
        ReopenAs(c.start, c.lineEnd, c.utf8, QString::fromUtf8("1,x.avi,M\u00fcller,"));
        CodeTrial();
        Find<QLineEdit>("txtName")->setText(QString::fromUtf8(c.subject));
        const QByteArray before = FileBytes(DataFile());
        dialogs.clear();
        AddTrial();
        const QByteArray after = FileBytes(DataFile());
        if (c.subjectBytes.isEmpty()) {
            EXPECT_EQ(after, before);
            continue;
        }
        ASSERT_TRUE(after.startsWith(before));
        const QByteArray added = after.mid(before.size());
        EXPECT_TRUE(
            added.startsWith(QByteArray("2,h264-mp4-120-320x180.mp4,") + c.subjectBytes + ",3,"))
            << added.toStdString();
        EXPECT_TRUE(added.endsWith("," + c.lineEnd));
        EXPECT_EQ(added.count('\n'), 1);
        EXPECT_EQ(ReadTextLines(DataFile())->at(1), QString::fromUtf8("1,x.avi,M\u00fcller,"))
            << "the earlier trial reads as it was";
    }
}

// Each refusal where a name is typed gives its own reason.
TEST_F(SavedTrialText, ATypedCharacterIsRefusedWithItsOwnReason)
{
    const struct
    {
        const char *typed;
        const char *reason;
    } cases[] = {
        {",", "a comma (,): it would split the trial's line in the data file."},
        {"\u0141", "the character \"\u0141\", which the data file's code page can't hold."},
    };
    QLineEdit *name = Find<QLineEdit>("txtName");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        name->setText("Jo");
        dialogs.clear();
        QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, QString::fromUtf8(c.typed),
                            Qt::NoModifier);
        EXPECT_EQ(name->text(), "Jo");
        ASSERT_EQ(dialogs.messageTexts().size(), 1);
        EXPECT_EQ(dialogs.messageTexts()[0],
                  QStringLiteral("This box can't hold ") + QString::fromUtf8(c.reason));
    }
}

// A full disk fails every backup copy: the analyst is told once per data file, the error log
// has every failure, and every trial is saved.
TEST_F(SavedTrialText, AFailedBackupCopyIsToldOncePerDataFile)
{
    Open("h264-mp4", 120);
    const QString copy = window.paths().G_sWindowsTempBackupPathDataUSER;
    SetWriteFaultHook([&](const QString &path) -> std::optional<QString> {
        if (path.startsWith(QFileInfo(copy).absolutePath()))
            return QStringLiteral("No space left on device");
        return std::nullopt;
    });
    int told = 0;
    for (int trial = 1; trial <= 3; ++trial) {
        CodeTrial(QString::number(trial));
        dialogs.clear();
        AddTrial();
        for (const QString &text : dialogs.messageTexts())
            told += text.startsWith("The trial is saved, but its backup copy ") ? 1 : 0;
    }
    SetWriteFaultHook(nullptr);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(ReadTextLines(DataFile())->size(), 4) << "every trial is saved";
    EXPECT_EQ(FileBytes(home.file("dbg.fvl")).count("its backup copy"), 3);
}

// Another file's columns would load back as zeros and empty names without a word.
TEST_F(SavedTrialText, AFileWithoutADataFilesHeaderIsReportedWhenOpened)
{
    const struct
    {
        const char *what;
        QByteArray bytes;
        bool reported;
    } cases[] = {
        {"semicolons", "Row;Media;Subject;\r\n1;a.avi;S01;\r\n", true},
        {"another layout", "Name,Score,\r\nAnn,3,\r\n", true},
        {"a data file", "Row,Media,Subject,\r\n1,a.avi,S01,\r\n", false},
        {"a quoted data file", "\"Row\",\"Media\",\"Subject\"\r\n", false},
        {"an empty file", "", false},
    };
    const QString other = home.file("Data/other.csv");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(other, c.bytes);
        dialogs.clear();
        dialogs.ChooseFile(other);
        window.findChild<QAction *>("mnuFileDataOpen")->trigger();
        const QStringList texts = dialogs.messageTexts();
        const bool reported = !texts.isEmpty() && texts.last().contains("data file's header");
        EXPECT_EQ(reported, c.reported) << texts.join('|').toStdString();
    }
}
