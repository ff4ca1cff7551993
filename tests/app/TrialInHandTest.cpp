/*
 * Drives the main window through its menu actions, save dialog and trial grid, and checks when the
 * question about unsaved marks comes up and what each answer leaves behind. Answers and file
 * choices are queued in the scripted dialogs before the action that needs them, because the action
 * runs its dialogs before it returns. Each check on the question counts its text among the
 * messages recorded since the last clear. The later tests follow a trial into the data file and
 * back, watching the trial number and the progress display.
 */
#include "CodingWindowFixture.h"

#include "DlgSaveTrial.h"
#include "SettingsStore.h"
#include "TextFile.h"
#include "TrialMarks.h"

#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>

#include <vector>

namespace {

const QString kDiscard = QStringLiteral(
    "The trial being coded holds marks that are not saved in the data file. Discard them?");

// The trial in hand between its coding and the data file: what drops it asks first, and its
// number moves on past a saved trial only.
class TrialInHandTest : public CodingWindow
{
protected:
    QString DataFile() { return home.file("Data/trials.csv"); }
    QString NowOpen() { return ReadSetting(QStringLiteral("UserDataFilePathNowOpen")); }
    void Trigger(const char *action) { window.findChild<QAction *>(action)->trigger(); }

    // Through the save-trial dialog; the reset question that follows gets `reset`.
    void Save(MessageAnswer reset)
    {
        // Queued first, since the reset question arrives during the clicks below.
        dialogs.Answer(reset);
        Find<QPushButton>("cmdAddTrial")->click();
        // A failed ASSERT leaves only this helper, so the calling test runs on; it also needs the
        // helper to return void.
        ASSERT_TRUE(window.dataFile().dlgSaveTrial());
        window.dataFile().dlgSaveTrial()->OKButton()->click();
    }

    // Counts whole-text matches only, so the question Exit asks on its own account is not
    // included.
    int Asked() { return int(dialogs.messageTexts().count(kDiscard)); }
};

} // namespace

TEST_F(TrialInHandTest, WhatDropsUnsavedMarksAsksAndCancelChangesNothing)
{
    Open("h264-mp4", 120);
    CodePhases(30, 34, 35);
    CodeGaze(1, 31, 40);
    const CodedMarks coded = MarksOf(window.trial());
    // Kept for its address: the same pointer after a command means the open video was not closed
    // and opened anew.
    const MediaGraph *video = window.video().m_objMediaControl.get();
    ASSERT_EQ(NowOpen(), DataFile());

    const struct
    {
        const char *action;
        std::vector<MessageAnswer> answers; // Exit asks its own question first
    } commands[] = {{"mnuFileDataNew", {MessageAnswer::Cancel}},
                    {"mnuFileDataOpen", {MessageAnswer::Cancel}},
                    {"mnuFileDataClose", {MessageAnswer::Cancel}},
                    {"mnuFileOpenVideo1", {MessageAnswer::Cancel}},
                    {"mnuFileOpenGame", {MessageAnswer::Cancel}},
                    {"mnuFileExit", {MessageAnswer::Ok, MessageAnswer::Cancel}}};
    for (const auto &c : commands) {
        SCOPED_TRACE(c.action);
        // Starts the count afresh, so that one question per command is expected and not a running
        // total.
        dialogs.clear();
        for (MessageAnswer answer : c.answers)
            dialogs.Answer(answer);
        // A file chosen would be opened if nothing asked.
        dialogs.ChooseFile(home.file("Data/other.csv"));
        Trigger(c.action);
        EXPECT_EQ(Asked(), 1) << dialogs.messageTexts().join('|').toStdString();
        EXPECT_EQ(MarksOf(window.trial()), coded);
        EXPECT_EQ(window.video().m_objMediaControl.get(), video);
        EXPECT_TRUE(window.video().G_VideoIsOpen);
        EXPECT_EQ(window.video().G_lState, 1);
        EXPECT_EQ(NowOpen(), DataFile());
        EXPECT_TRUE(window.isVisible());
        // The file would appear if the New command had gone on to create it despite the cancel.
        EXPECT_FALSE(QFileInfo::exists(home.file("Data/other.csv")));
    }

    dialogs.clear();
    // The same command with the question accepted: now the marks go and the setting records the
    // closed state.
    dialogs.Answer(MessageAnswer::Ok);
    Trigger("mnuFileDataClose");
    EXPECT_EQ(Asked(), 1);
    EXPECT_FALSE(HoldsCodedMarks(window.trial()));
    EXPECT_EQ(NowOpen(), "Data File Closed");
}

TEST_F(TrialInHandTest, MarksTheFileHoldsAsTheyAreAskNothing)
{
    Open("h264-mp4", 120);
    CodeTrial();
    Save(MessageAnswer::Cancel);
    // One heading line and one trial.
    ASSERT_EQ(ReadTextLines(DataFile()).value_or(QStringList{}).size(), 2);
    ASSERT_TRUE(HoldsCodedMarks(window.trial())) << "kept after the reset was cancelled";

    // Saved and kept in hand: nothing to lose.
    dialogs.clear();
    Trigger("mnuFileDataClose");
    EXPECT_EQ(Asked(), 0);

    // Loaded back: the file holds it as it is, until a mark changes.
    dialogs.ChooseFile(DataFile());
    Trigger("mnuFileDataOpen");
    Grid().SetRow(1);
    Trigger("ReadTrial");
    ASSERT_TRUE(HoldsCodedMarks(window.trial()));
    // Cleared after the trial is loaded, so only the second opening is counted.
    dialogs.clear();
    dialogs.ChooseFile(DataFile());
    Trigger("mnuFileDataOpen");
    EXPECT_EQ(Asked(), 0);
    ASSERT_EQ(Grid().Rows(), 3);

    Grid().SetRow(1);
    Trigger("ReadTrial");
    // One more gaze mark makes the trial in hand differ from its saved row, so closing has
    // something to lose again.
    CodeGaze(3, 52, 60);
    dialogs.clear();
    dialogs.Answer(MessageAnswer::Cancel);
    Trigger("mnuFileDataClose");
    EXPECT_EQ(Asked(), 1);
    EXPECT_EQ(NowOpen(), DataFile());
}

TEST_F(TrialInHandTest, CancellingTheVideoChoiceKeepsTheOpenVideo)
{
    Open("h264-mp4", 120);
    ASSERT_EQ(StepTo(40), 40);
    const MediaGraph *video = window.video().m_objMediaControl.get();
    // No file is queued, which the scripted dialog treats as a cancelled choice.
    Trigger("mnuFileOpenVideo1");
    EXPECT_EQ(window.video().m_objMediaControl.get(), video);
    EXPECT_TRUE(window.video().G_VideoIsOpen);
    EXPECT_EQ(window.video().G_lState, 1);
    EXPECT_EQ(StepTo(41), 41);
}

TEST_F(TrialInHandTest, TheTrialNumberMovesOnPastASavedTrialOnly)
{
    const QString first = Text("txtTrialNumber");
    Trigger("mnuFileDataClose");
    dialogs.ChooseFile(home.file("Data/study.csv"));
    Trigger("mnuFileDataNew");
    EXPECT_EQ(Text("txtTrialNumber"), first) << "nothing was saved";

    Open("h264-mp4", 120);
    for (const char *number : {"3", "4"}) {
        CodeTrial(QString::fromLatin1(number));
        Save(MessageAnswer::Ok);
    }
    // Trial 4 was saved and the reset accepted, so the number stands one higher.
    EXPECT_EQ(Text("txtTrialNumber"), "5");
    dialogs.Answer(MessageAnswer::Ok);
    Trigger("mnuViewResetTrial");
    EXPECT_EQ(Text("txtTrialNumber"), "5") << "a reset with no save since the last one";
    Trigger("mnuFileDataClose");
    dialogs.ChooseFile(home.file("Data/study.csv"));
    Trigger("mnuFileDataOpen");
    EXPECT_EQ(Text("txtTrialNumber"), "5");
    const QStringList lines = ReadTextLines(home.file("Data/study.csv")).value_or(QStringList{});
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1].section(',', 4, 4), "3");
    EXPECT_EQ(lines[2].section(',', 4, 4), "4");
}

// A trial loaded back while the video stood past its offset: the display names the onset frame,
// where the video now stands.
TEST_F(TrialInHandTest, TheProgressDisplayAfterALoadFollowsTheFrameShown)
{
    Open("h264-mp4", 120);
    CodeTrial();
    Save(MessageAnswer::Ok);
    // Frame 90 lies well past the offset at 35, so a display left over from that position would
    // differ from the one expected below.
    ASSERT_EQ(StepTo(90), 90);
    Grid().SetRow(1);
    Trigger("ReadTrial");
    ASSERT_EQ(window.video().G_dCurrentPositionInFrames, 30);

    const QWidget *log = &window.frmResults();
    const auto label = [&](const char *name) {
        return log->findChild<QLabel *>(name);
    };
    // Read from the log itself, so the check holds under whatever colours the platform uses.
    const QColor plain = log->palette().color(QPalette::Window);
    EXPECT_EQ(label("lblTrOn")->text(), "Trial Onset = Frame 30");
    EXPECT_EQ(label("lblTrOn")->palette().color(QPalette::Window), QColor(255, 255, 0));
    EXPECT_EQ(label("lblTrOff")->text(), "Trial Offset = Frame 35");
    EXPECT_EQ(label("lblTrOff")->palette().color(QPalette::Window), plain);
    const QProgressBar *bar = log->findChild<QProgressBar *>("ProgressBar1");
    // The bar spans onset to offset, 35 - 30 = 5 frames, and at frame 30 none of them has passed.
    EXPECT_EQ(bar->maximum(), 5);
    EXPECT_EQ(bar->value(), 0);
}
