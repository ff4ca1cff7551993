#include "CodingWindowFixture.h"

#include "SettingsStore.h"

// Coding begun before a data file is open: the first mark says where trials go and how to get
// there, once, and keeps the mark.
class NoDataFile : public CodingWindow
{};

TEST_F(NoDataFile, TheFirstMarkTellsOnceHowToCreateOrOpenADataFile)
{
    window.findChild<QAction *>("mnuFileDataClose")->trigger();
    ASSERT_EQ(ReadSetting("UserDataFilePathNowOpen"), "Data File Closed");
    Open("mpeg4-avi", 40);
    dialogs.clear();

    MarkAt(5, "cmdMotor_0");
    EXPECT_EQ(Text("txtMotorFrame_0"), "5") << "the mark is kept";
    ASSERT_EQ(dialogs.messages().size(), 1);
    const QString told = dialogs.messages()[0].text;
    EXPECT_TRUE(told.startsWith("No data file is open. A trial can be saved only into a data "
                                "file"))
        << told.toStdString();
    EXPECT_TRUE(told.contains("File > Data New")) << told.toStdString();
    EXPECT_TRUE(told.contains("File > Data Open")) << told.toStdString();

    MarkAt(9, "cmdMotor_1");
    MarkAt(12, "cmdGaze_0");
    MarkAt(15, "cmdGaze_1");
    EXPECT_EQ(dialogs.messages().size(), 1) << "told once";
}

TEST_F(NoDataFile, MarksCodedIntoAnOpenDataFileTellNothing)
{
    Open("mpeg4-avi", 40);
    dialogs.clear();
    MarkAt(5, "cmdMotor_0");
    MarkAt(9, "cmdMotor_1");
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join("\n").toStdString();
}
