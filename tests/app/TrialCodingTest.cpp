#include "CodingWindowFixture.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

TEST_F(CodingWindow, MotorMarksStoreTheShownFrameAndItsTimeFromTheTrialOnset)
{
    Open("h264-mp4", 120);
    TrialInHand &trial = window.trial();
    TrialRecord &t = trial.G_CurrentTrial;

    MarkAt(30, "cmdMotor_0");
    EXPECT_EQ(t.lTrialOnFr, 30);
    EXPECT_EQ(trial.G_lTrOnFr, 30);
    EXPECT_EQ(trial.G_lTrOnMs, 1000);
    EXPECT_EQ(t.sTrialOnTC, "00:00:00:00");
    EXPECT_EQ(t.Motor[1].lOn, 0);
    EXPECT_EQ(trial.G_arrMotorFr[1].lOn, 30);
    EXPECT_EQ(Text("txtMotorFrame_0"), "30");
    EXPECT_EQ(Text("txtMotorResult_0"), "Preparation");
    EXPECT_EQ(window.frmResults().findChild<QLabel *>("lblTrOn")->text(), "Trial Onset = Frame 30");

    MarkAt(34, "cmdMotor_1");
    EXPECT_EQ(t.Motor[1].lOff, 133);
    EXPECT_EQ(trial.G_arrMotorFr[1].lOff, 34);
    EXPECT_EQ(Text("txtMotorResult_1"), "133");
    EXPECT_EQ(trial.G_arrMotorFr[1].sngDur, 4);
    EXPECT_FALSE(trial.G_bMotorPhasesCoded) << "Release is not coded yet";

    Phase()->setValue(2);
    EXPECT_EQ(Find<QPushButton>("cmdMotor_0")->text(), "ReleaseOn");
    for (const char *box :
         {"txtMotorFrame_0", "txtMotorFrame_1", "txtMotorResult_0", "txtMotorResult_1"})
        EXPECT_EQ(Text(box), "") << box << " of a phase not yet coded";

    MarkAt(34, "cmdMotor_0");
    MarkAt(35, "cmdMotor_1");
    EXPECT_EQ(t.Motor[2].lOn, 133);
    EXPECT_EQ(t.Motor[2].lOff, 167);
    EXPECT_TRUE(trial.G_bMotorPhasesCoded);
    EXPECT_EQ(t.lTrialDuration, 167);
    EXPECT_EQ(trial.G_lTrOffFr, 35);
    EXPECT_EQ(Phase()->value(), 2) << "the moving onto the onset returns to the phase";

    EXPECT_EQ(LiveCells(firstMotor, 8),
              QStringList({"Preparation", "0", "133", "133", "Release", "133", "167", "33"}));
    EXPECT_EQ(LiveCells(10, 3), QStringList({"00:00:00:00", "30", "167"}));
    QListWidget *list = Find<QListWidget>("lstMotorPhases");
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), "1)  0\t133\t133 ms");
    EXPECT_EQ(list->item(1)->text(), "2)  133\t167\t33 ms");
    EXPECT_EQ(list->item(2)->text(), "Trial Duration: \t167 ms");
    EXPECT_EQ(list->currentRow(), 1);

    // A later trial onset moves every phase onto it.
    Phase()->setValue(1);
    MarkAt(31, "cmdMotor_0");
    EXPECT_EQ(trial.G_lTrOnMs, 1033);
    EXPECT_EQ(t.Motor[1].lOn, 0);
    EXPECT_EQ(t.Motor[1].lOff, 100);
    EXPECT_EQ(t.Motor[2].lOn, 100);
    EXPECT_EQ(t.Motor[2].lOff, 133);
    EXPECT_EQ(t.lTrialDuration, 133);

    // Double-clicking a frame box or a line of the phase list goes back to that frame.
    StepTo(80);
    QTest::mouseDClick(Find<QLineEdit>("txtMotorFrame_1"), Qt::LeftButton);
    EXPECT_EQ(window.video().G_dCurrentPositionInFrames, 34);
    EXPECT_EQ(Find<QScrollBar>("HScroll1")->value(), 34);
    list->setCurrentRow(1);
    emit list->itemDoubleClicked(list->item(1));
    EXPECT_EQ(window.video().G_dCurrentPositionInFrames, 34);
    EXPECT_EQ(Phase()->value(), 2);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(CodingWindow, GazeMarksTheChooserTheLiveRowAndTheMeasure)
{
    Open("h264-mp4", 120);
    TrialInHand &trial = window.trial();
    TrialRecord &t = trial.G_CurrentTrial;

    // Before the phases are coded a gaze press shows the chooser and stores nothing.
    MarkAt(20, "cmdGaze_0");
    ASSERT_TRUE(window.chooser().IsLoaded());
    EXPECT_TRUE(Chooser()->isVisible());
    EXPECT_EQ(Chooser()->txtLocations()->text(), "Gaze 1");
    EXPECT_EQ(trial.G_arrGazeFr[1].lOn, 0);
    MarkAt(21, "cmdGaze_1");
    EXPECT_EQ(trial.G_arrGazeFr[1].lOff, 0);
    EXPECT_EQ(GazeNumber()->maximum(), 2) << "the analyst can move on to a new gaze";

    CodePhases(30, 34, 35);
    ASSERT_TRUE(trial.G_bMotorPhasesCoded);

    // Gaze 1 begins before the critical time, the Release onset at 133 ms.
    CodeGaze(1, 31, 40);
    EXPECT_EQ(trial.G_arrGazeFr[1].lOn, 31);
    EXPECT_EQ(trial.G_arrGazeFr[1].lOff, 41) << "the frame after the one on the screen";
    EXPECT_EQ(t.Gaze[1].lOn, 33);
    EXPECT_EQ(t.Gaze[1].lOff, 367);
    EXPECT_EQ(t.Gaze[1].sngDur, 333);
    EXPECT_EQ(Text("txtGazeFrame_1"), "41");
    EXPECT_EQ(Text("txtGazeResult_0"), "333");
    // The press gives the gaze what the chooser shows: "Fixation" and, from its loading, the
    // first location.
    EXPECT_EQ(LiveCells(firstGaze, 5), QStringList({"Fixation", "Rim*", "33", "367", "333"}));

    Chooser()->optGazeType(1)->click();
    EXPECT_EQ(t.Gaze[1].sType, "Tracking");
    ChooseLocation(0);
    EXPECT_EQ(t.Gaze[1].sLocation, "Rim*");
    EXPECT_EQ(LiveCells(firstGaze, 5), QStringList({"Tracking", "Rim*", "33", "367", "333"}));
    EXPECT_EQ(Text("txtGazeResult_1"), "Tracking");
    EXPECT_EQ(Text("txtGazeResult_2"), "Rim*");

    // Gaze 2, reached with the Up key: on at 40 and off pressed at 45.
    QTest::keyClick(Find<QScrollBar>("HScroll1"), Qt::Key_Up);
    ASSERT_EQ(GazeNumber()->value(), 2);
    EXPECT_EQ(Find<QPushButton>("cmdGaze_0")->text(), "Gaze 2 on");
    EXPECT_EQ(Text("txtGazeNum"), "2");
    EXPECT_EQ(Text("txtGazeFrame_0"), "") << "the new gaze shows nothing of gaze 1";
    EXPECT_EQ(Chooser()->cboLocations()->currentText(), "");
    MarkAt(40, "cmdGaze_0");
    MarkAt(45, "cmdGaze_1");
    EXPECT_EQ(window.layout().G_lNumberOfGazes, 2);
    EXPECT_EQ(trial.G_arrGazeFr[2].lOff, 46);
    EXPECT_EQ(t.Gaze[2].lOn, 333);
    EXPECT_EQ(t.Gaze[2].lOff, 533);
    EXPECT_EQ(Text("txtGazeFrame_1"), "46");
    EXPECT_EQ(GazeNumber()->maximum(), 3);
    ChooseLocation(1);
    // The type buttons still show gaze 1's type, which the new gaze takes.
    EXPECT_EQ(LiveCells(firstGaze + 5, 5),
              QStringList({"Tracking", "Backboard", "333", "533", "200"}));
    EXPECT_EQ(LiveCells(firstGaze, 2), QStringList({"Tracking", "Rim*"})) << "gaze 1 stays";

    // Going back shows gaze 1 again, from both of its own frames.
    QTest::keyClick(Find<QScrollBar>("HScroll1"), Qt::Key_Down);
    EXPECT_EQ(Text("txtGazeFrame_0"), "31");
    EXPECT_EQ(Text("txtGazeFrame_1"), "41");
    EXPECT_EQ(t.Gaze[1].sngDur, 333) << "never a duration from gaze 1's onset and gaze 2's offset";
    EXPECT_EQ(Text("txtGazeResult_1"), "Tracking");
    EXPECT_EQ(t.Gaze[1].sType, "Tracking") << "following a coded gaze does not retype it";
    EXPECT_TRUE(Chooser()->optGazeType(1)->isChecked());
    EXPECT_EQ(Chooser()->cboLocations()->currentText(), "Rim*");

    Find<QPushButton>("cmdComputeFV")->click();
    EXPECT_EQ(t.FVGaze.sType, "1");
    EXPECT_EQ(trial.G_lFVGazeIndex, 1);
    EXPECT_EQ(t.lFixCount, 2);
    EXPECT_EQ(t.lGazeCount, 2);
    EXPECT_EQ(Text("txtGazeFrame_4"), "Onset: 33 ms");
    EXPECT_EQ(Text("txtGazeFrame_5"), "Offset: 367 ms");
    EXPECT_EQ(Text("txtGazeFrame_6"), "Duration: 333 ms");
    EXPECT_EQ(Text("txtGazeFrame_7"), "Rim*");
    EXPECT_EQ(LiveCells(13, 6), QStringList({"Rim*", "33", "367", "333", "2", "2"}));
    EXPECT_EQ(Grid().Col(), 12);
    EXPECT_EQ(Grid().ColSel(), 16);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join("|").toStdString();

    // The FV onset box takes the video to the FV gaze's first frame and selects the gaze.
    GazeNumber()->setValue(2);
    StepTo(90);
    QTest::mouseDClick(Find<QLineEdit>("txtGazeFrame_4"), Qt::LeftButton);
    EXPECT_EQ(window.video().G_dCurrentPositionInFrames, 31);
    EXPECT_EQ(GazeNumber()->value(), 1);

    // Pictures for a person to look at, mid-trial.
    const QDir folder(QStringLiteral(FOVELLE_TEST_OUTPUT));
    EXPECT_TRUE(window.grab().save(folder.filePath("coding-main-window.png")));
    EXPECT_TRUE(window.frmResults().grab().save(folder.filePath("coding-data-log.png")));
    EXPECT_TRUE(Chooser()->grab().save(folder.filePath("coding-chooser.png")));
}

TEST_F(CodingWindow, AGazeWithAMissingPartIsAskedAboutBeforeTheMeasure)
{
    Open("h264-mp4", 120);
    CodePhases(30, 34, 35);
    CodeGaze(1, 31, 40);
    ChooseLocation(0);
    GazeNumber()->setValue(2);
    MarkAt(50, "cmdGaze_0"); // no offset
    TrialRecord &t = window.trial().G_CurrentTrial;
    const CodedEvent before = t.FVGaze;

    dialogs.Answer(MessageAnswer::Yes);
    Find<QPushButton>("cmdComputeFV")->click();
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_EQ(dialogs.messageTexts()[0],
              "The following information is missing: \r\n\r\nGaze: 2 Location, Offset, "
              "Duration,\r\n\r\n"
              "Failure to fix may result in incorrect \"Fovelle\" or \"Fix Count\" "
              "Calculation\r\n\r\nDo you want to fix missing data?");
    EXPECT_EQ(t.FVGaze, before) << "Yes leaves everything to be fixed";
    EXPECT_EQ(Text("txtGazeFrame_6"), "");

    dialogs.Answer(MessageAnswer::No);
    Find<QPushButton>("cmdComputeFV")->click();
    EXPECT_EQ(t.FVGaze.sType, "1");
    EXPECT_EQ(t.lGazeCount, 2);
}

TEST_F(CodingWindow, PalTimesAndAStandardWithoutAFrameDuration)
{
    Open("mpeg4-avi", 60);
    TrialInHand &trial = window.trial();
    ASSERT_EQ(window.video().G_sNTSC_or_PAL, "PAL");
    Phase()->setValue(1);
    MarkAt(25, "cmdMotor_0");
    MarkAt(27, "cmdMotor_1");
    EXPECT_EQ(trial.G_lTrOnMs, 1000);
    EXPECT_EQ(trial.G_CurrentTrial.Motor[1].lOff, 80);
    EXPECT_EQ(Text("txtMotorResult_1"), "80");

    // A video of another standard: marks store nothing, and the analyst is told once.
    window.findChild<QAction *>("mnuFileVideoClose")->trigger();
    dialogs.clear();
    Open("h264-23976", 48);
    ASSERT_EQ(window.video().G_sNTSC_or_PAL, "ERROR");
    dialogs.clear();
    const TrialInHand before = trial;
    MarkAt(10, "cmdMotor_0");
    MarkAt(12, "cmdMotor_1");
    MarkAt(14, "cmdGaze_0");
    EXPECT_EQ(trial.G_CurrentTrial, before.G_CurrentTrial);
    EXPECT_EQ(trial.G_arrMotorFr, before.G_arrMotorFr);
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_TRUE(dialogs.messageTexts()[0].contains("neither NTSC"))
        << dialogs.messageTexts()[0].toStdString();
}

TEST_F(CodingWindow, PalGazeOffsetIsTheFrameAfterTheOneOnTheScreen)
{
    Open("mpeg4-avi", 60);
    Phase()->setValue(1);
    MarkAt(25, "cmdMotor_0");
    MarkAt(27, "cmdMotor_1");
    Phase()->setValue(2);
    MarkAt(27, "cmdMotor_0");
    MarkAt(28, "cmdMotor_1");
    CodeGaze(1, 26, 30);
    EXPECT_EQ(window.trial().G_arrGazeFr[1].lOff, 31);
    EXPECT_EQ(window.trial().G_CurrentTrial.Gaze[1].lOff, 240);
}

TEST_F(CodingWindow, ANewOnsetMovesEveryGazeThatHoldsFrames)
{
    Open("h264-mp4", 120);
    CodePhases(30, 34, 35);
    TrialRecord &t = window.trial().G_CurrentTrial;
    // Gaze 1 has no offset, so it is incomplete; gaze 2 after it is complete.
    GazeNumber()->setValue(1);
    MarkAt(31, "cmdGaze_0");
    CodeGaze(2, 40, 45);
    ASSERT_EQ(t.Gaze[2].lOn, 333);

    Phase()->setValue(1);
    MarkAt(33, "cmdMotor_0");
    ASSERT_EQ(window.trial().G_lTrOnMs, 1100);
    EXPECT_EQ(t.Gaze[1].lOn, -67);
    EXPECT_EQ(t.Gaze[2].lOn, 233);
    EXPECT_EQ(t.Gaze[2].lOff, 433);
    EXPECT_EQ(t.Gaze[1].lOff, 0) << "an offset never marked stays unmarked";
}

TEST_F(CodingWindow, SteppingPastTheGridsGazeColumnsWidensItAndTitlesTheNewGaze)
{
    Open("h264-mp4", 120);
    CodePhases(30, 34, 35);
    for (long g = 1; g <= 10; ++g)
        CodeGaze(g, 36 + 2 * g, 37 + 2 * g);
    ASSERT_EQ(window.layout().G_lNumberOfGazes, 10);
    // A grid with columns for ten gazes, as a data file of ten gazes leaves it.
    FlexGrid &grid = Grid();
    grid.SetCols(firstGaze + 50);

    GazeNumber()->setValue(11);
    EXPECT_EQ(grid.Cols(), firstGaze + 56);
    const QStringList titles = {"Gaze (11) Type", "Gaze (11) Location", "Gaze (11) Onset",
                                "Gaze (11) Offset", "Gaze (11) Duration"};
    for (long k = 0; k < 5; ++k) {
        EXPECT_EQ(grid.TextMatrix(0, firstGaze + 50 + k), titles[k]);
        grid.SetRow(grid.Rows() - 1);
        grid.SetCol(firstGaze + 50 + k);
        EXPECT_TRUE(grid.CellFontBold()) << "the new cells belong to the live row";
    }
    GazeNumber()->setValue(10);
    GazeNumber()->setValue(11);
    EXPECT_EQ(grid.Cols(), firstGaze + 56) << "widened once";

    MarkAt(70, "cmdGaze_0");
    MarkAt(72, "cmdGaze_1");
    EXPECT_EQ(window.layout().G_lNumberOfGazes, 11);
    EXPECT_EQ(Live(firstGaze + 52), "1333");
    EXPECT_EQ(Live(firstGaze + 53), "1433");
}

TEST_F(CodingWindow, TrialInformationBoxesFillTheLiveRow)
{
    Open("h264-mp4", 120);
    const struct
    {
        const char *box;
        QString text;
        long column;
        QString cell;
    } cases[] = {{"txtName", "Ann", 2, "Ann"},       {"txtSubjectNum", "12.5", 3, "12"},
                 {"txtSubjectNum", "13.5", 3, "14"}, {"txtSubjectNum", "abc", 3, "14"},
                 {"txtSubjectNum", "", 3, "14"},     {"txtTrialNumber", "7", 4, "7"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box + (" = " + c.text.toStdString()));
        Find<QLineEdit>(c.box)->setText(c.text);
        EXPECT_EQ(Live(c.column), c.cell);
    }
    QComboBox *pressure = Find<QComboBox>("cboConditions_1");
    pressure->setCurrentText("High");
    EXPECT_EQ(Text("txtCondition2"), "High");
    EXPECT_EQ(Live(6), "High");
    EXPECT_EQ(window.trial().G_CurrentTrial.sCond2, "High");
    Find<UpDown>("ud1")->stepBy(1);
    EXPECT_EQ(Text("txtTrialNumber"), "8") << "the up-down steps on from the typed number";
    EXPECT_EQ(Live(4), "8");

    // A comma or a line break would split the trial's line in the data file.
    QLineEdit *name = Find<QLineEdit>("txtName");
    name->clear();
    QTest::keyClicks(name, "Jo,e");
    EXPECT_EQ(name->text(), "Joe");
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_TRUE(dialogs.messageTexts()[0].contains("a comma (,)"));
    QTest::keyClicks(pressure->lineEdit(), ",");
    EXPECT_EQ(pressure->currentText(), "High");
    EXPECT_EQ(dialogs.messageTexts().size(), 2);

    window.trial().G_bSuspendUpdates = true;
    Find<QLineEdit>("txtName")->setText("Bob");
    EXPECT_EQ(Live(2), "Joe");
    EXPECT_EQ(window.trial().G_CurrentTrial.sSubject, "Joe");
}

TEST_F(CodingWindow, TheFVOnsetBoxGoesToAnOnsetBeforeTheTrialOnset)
{
    Open("h264-mp4", 120);
    CodePhases(30, 34, 35);
    CodeGaze(1, 28, 33);
    ChooseLocation(0);
    TrialRecord &t = window.trial().G_CurrentTrial;
    ASSERT_EQ(t.Gaze[1].lOn, -67);
    Find<QPushButton>("cmdComputeFV")->click();
    ASSERT_EQ(t.FVGaze.sType, "1");
    EXPECT_EQ(Text("txtGazeFrame_4"), "Onset: -67 ms");

    StepTo(90);
    QTest::mouseDClick(Find<QLineEdit>("txtGazeFrame_4"), Qt::LeftButton);
    EXPECT_EQ(window.video().G_dCurrentPositionInFrames, 28);
    EXPECT_EQ(StepTo(28), 28);
}

TEST_F(CodingWindow, TheDataLogAndTheChooserGoDownWithTheMainWindow)
{
    Open("h264-mp4", 120);
    MarkAt(10, "cmdGaze_0");
    ASSERT_TRUE(Chooser()->isVisible());
    window.video().G_bShowFrmChooseLocations = true;

    window.showMinimized();
    EXPECT_FALSE(window.frmResults().isVisible());
    EXPECT_FALSE(window.chooser().IsLoaded());

    window.showNormal();
    EXPECT_TRUE(window.frmResults().isVisible());
    ASSERT_TRUE(window.chooser().IsLoaded());
    EXPECT_TRUE(Chooser()->isVisible());
}

// Whatever left the chooser showing a choice (an earlier trial, its loading before the phases
// were coded, the gaze before), a gaze press never leaves the trial holding something else.
TEST_F(CodingWindow, TheChoiceTheChooserShowsIsTheChoiceTheGazeHolds)
{
    Open("h264-mp4", 120);
    TrialRecord &t = window.trial().G_CurrentTrial;
    const auto expectShownIsHeld = [&](long k, const char *type, const char *location) {
        SCOPED_TRACE(k);
        EXPECT_EQ(t.Gaze[k].sType, type);
        EXPECT_EQ(t.Gaze[k].sLocation, location);
        EXPECT_TRUE(Chooser()->optGazeType(GazeTypeIndex(t.Gaze[k].sType))->isChecked());
        EXPECT_EQ(Chooser()->cboLocations()->currentText(), t.Gaze[k].sLocation);
    };

    // Loaded by a press before the phases are coded, it shows "Fixation" and the first
    // location, and applies neither.
    MarkAt(20, "cmdGaze_0");
    CodePhases(30, 34, 35);
    CodeGaze(1, 31, 40);
    expectShownIsHeld(1, "Fixation", "Rim*");

    // The next gaze starts with no location and the type still set.
    Chooser()->optGazeType(1)->click();
    ChooseLocation(1);
    GazeNumber()->setValue(2);
    CodeGaze(2, 41, 50);
    expectShownIsHeld(2, "Tracking", "");

    // A coded gaze keeps what it holds.
    ChooseLocation(2);
    GazeNumber()->setValue(1);
    MarkAt(42, "cmdGaze_1");
    expectShownIsHeld(1, "Tracking", "Backboard");

    // The reset empties the trial, not the chooser: the next trial's first gaze takes what it
    // shows, and the measure finds nothing missing.
    dialogs.Answer(MessageAnswer::Ok);
    Find<QPushButton>("cmdReset")->click();
    ASSERT_EQ(t.Gaze[1].sLocation, "");
    CodePhases(30, 34, 35);
    CodeGaze(1, 31, 40);
    expectShownIsHeld(1, "Tracking", "Backboard");
    Find<QPushButton>("cmdComputeFV")->click();
    for (const QString &text : dialogs.messageTexts())
        EXPECT_FALSE(text.contains("missing")) << text.toStdString();
}

// A frame box names a frame the index of a long video has not reached yet, at once after the
// video is opened: the video goes to that frame once it is indexed, the position names it
// from the first, and the bar follows. A frame past the end goes to the last frame and says so.
TEST_F(CodingWindow, AFrameBoxReachesAFrameAheadOfTheIndex)
{
    for (const long frame : {590L, 700L}) {
        SCOPED_TRACE(frame);
        dialogs.clear();
        Open("h264-mkv-10mbit", 600);
        MediaGraph &video = *window.video().m_objMediaControl;
        // On a loaded machine the open can take as long as the scan: the box must reach its
        // frame then too.
        if (video.Indexing()) {
            EXPECT_LT(video.FrameCount(), 590);
        }
        Find<QLineEdit>("txtGazeFrame_0")->setText(QString::number(frame));
        QTest::mouseDClick(Find<QLineEdit>("txtGazeFrame_0"), Qt::LeftButton);
        EXPECT_EQ(window.video().G_dCurrentPositionInFrames, frame);
        const long shown = std::min(frame, 599L);
        EXPECT_EQ(Shown(shown), shown);
        ASSERT_TRUE(video.WaitForIndex(20000));
        QCoreApplication::processEvents();
        EXPECT_EQ(window.video().G_dCurrentPositionInFrames, shown);
        EXPECT_EQ(Find<QScrollBar>("HScroll1")->value(), shown);
        const QStringList told = dialogs.messageTexts();
        if (frame == shown)
            EXPECT_TRUE(told.isEmpty()) << told.join("|").toStdString();
        else
            EXPECT_EQ(told, QStringList({"Frame 700 is past the end of the video: it stands on "
                                         "its last frame, 599."}));
        CloseVideo();
    }
}
