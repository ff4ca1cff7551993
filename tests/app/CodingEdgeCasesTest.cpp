#include "CodingWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

// Task 1 of the default catalogue is "Golf putt" (phases Backswing, Foreswing and Follow
// Through, the first critical; locations "Ball*", "Hole"...).
class CodingEdges : public CodingWindow
{
protected:
    void ApplyTask(long task)
    {
        window.catalogue().G_lTaskIndex = task;
        window.taskSetup().ChangeSport(0, false);
    }
};

} // namespace

// The live row mirrors only what was marked: an onset frame of 0 of a later phase or gaze, an
// offset frame of 0 and a gaze duration of 0 leave their cells empty, while a time of 0 ms
// whose frame is not 0 is shown.
TEST_F(CodingEdges, LiveRowEventCellsStayEmptyUntilTheirFramesAreMarked)
{
    Open("h264-mp4", 120);
    struct Step
    {
        char event; // 'm' a motor phase, 'g' a gaze
        int number;
        const char *button; // none: the event is only selected
        long frame;
        int location; // the chooser's location picked after the press, -1 none
        QStringList cells;
    };
    const Step steps[] = {
        // A phase not yet coded shows only its duration, 0.
        {'m', 2, nullptr, 0, -1, {"", "", "", "0"}},
        // The trial onset at frame 0: phase 1's name and onset are shown all the same.
        {'m', 1, "cmdMotor_0", 0, -1, {"Preparation", "0", "", "0"}},
        {'m', 2, "cmdMotor_0", 0, -1, {"", "", "", "0"}},
        {'m', 2, "cmdMotor_1", 45, -1, {"", "", "1500", "1500"}},
        {'m', 1, "cmdMotor_1", 36, -1, {"Preparation", "0", "1200", "1200"}},
        // Every phase is coded: a later trial onset moves them all onto frame 30.
        {'m', 1, "cmdMotor_0", 30, -1, {"Preparation", "0", "200", "200"}},
        {'m', 2, nullptr, 0, -1, {"", "", "500", "1500"}},
        {'m', 2, "cmdMotor_0", 33, -1, {"Release", "100", "500", "400"}},
        // Gaze 1's onset at frame 0 is shown; its duration only once it is not 0.
        // The press gives gaze 1 what the chooser shows since its loading.
        {'g', 1, "cmdGaze_0", 0, -1, {"Fixation", "Rim*", "-1000", "", ""}},
        {'g', 1, "cmdGaze_1", 29, -1, {"Fixation", "Rim*", "-1000", "0", "1000"}},
        {'g', 2, "cmdGaze_0", 0, 2, {"Fixation", "Floor", "", "", ""}},
        {'g', 2, "cmdGaze_0", 30, -1, {"Fixation", "Floor", "0", "", ""}},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(std::string(1, s.event) + std::to_string(s.number) + " " +
                     (s.button ? s.button : "selected") + " at " + std::to_string(s.frame));
        const bool motor = s.event == 'm';
        (motor ? Phase() : GazeNumber())->setValue(s.number);
        if (s.button)
            MarkAt(s.frame, s.button);
        if (s.location >= 0)
            ChooseLocation(s.location);
        if (motor)
            EXPECT_EQ(LiveCells(firstMotor + 4 * (s.number - 1), 4), s.cells);
        else
            EXPECT_EQ(LiveCells(firstGaze + 5 * (s.number - 1), 5), s.cells);
    }
}

// A trial-information box rewrites the fixed cells and the cells of the event the last mark
// was for: the selected phase after a motor mark, the selected gaze after a gaze mark, and no
// event at all while the position after the last gaze is selected.
TEST_F(CodingEdges, ATrialBoxRewritesTheEventOfTheLastKindOfMark)
{
    Open("h264-mp4", 120);
    CodePhases(30, 34, 35);
    CodeGaze(1, 31, 40);
    ChooseLocation(0);
    CodeGaze(2, 42, 45);
    ChooseLocation(1);
    ASSERT_EQ(window.layout().G_lNumberOfGazes, 2);

    const struct
    {
        int gazeAtMark;
        const char *button;
        long frame;
        int gazeAfter;
        long first; // the event cells rewritten
        long count;
    } cases[] = {{2, "cmdMotor_1", 35, 1, firstMotor + 4, 4},
                 {1, "cmdGaze_1", 40, 2, firstGaze + 5, 5},
                 {2, "cmdGaze_1", 45, 3, 0, 0}};
    int name = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.button) + ", then gaze " + std::to_string(c.gazeAfter));
        GazeNumber()->setValue(c.gazeAtMark);
        MarkAt(c.frame, c.button);
        GazeNumber()->setValue(c.gazeAfter);

        // Every cell marked, so that the cells the box rewrites show.
        for (long col = 0; col < Grid().Cols(); ++col)
            Grid().SetTextMatrix(LiveRow(), col, "#");
        Find<QLineEdit>("txtName")->setText(QStringLiteral("Subject %1").arg(++name));

        std::vector<long> rewritten, expected;
        for (long col = 0; col < Grid().Cols(); ++col)
            if (Live(col) != "#")
                rewritten.push_back(col);
        for (long col = 0; col < firstMotor; ++col)
            expected.push_back(col);
        for (long col = c.first; col < c.first + c.count; ++col)
            expected.push_back(col);
        EXPECT_EQ(rewritten, expected);
    }
}

// The durations come from the frames typed into the boxes: a motor phase keeps a negative
// duration, a gaze never goes below 0, and a box without a number changes nothing.
TEST_F(CodingEdges, FrameBoxesGiveTheDurationOfTheirFrames)
{
    struct Case
    {
        const char *preset; // none: no video open
        bool motor;
        const char *on;
        const char *off;
        const char *shown; // none: the result box and the stored duration stay as they were
        float stored;
    };
    const Case cases[] = {
        {"h264-mp4", true, "30", "34", "133", 133},  {"h264-mp4", true, "30", "32", "67", 67},
        {"h264-mp4", true, "30", "31", "33", 33},    {"h264-mp4", true, "34", "30", "-133", -133},
        {"h264-mp4", false, "40", "46", "200", 200}, {"h264-mp4", false, "40", "", nullptr, 0},
        {"h264-mp4", false, "46", "40", "0", 0},     {"mpeg4-avi", true, "25", "28", "120", 120},
        {nullptr, true, "30", "34", nullptr, 0},
    };
    QString opened;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.preset ? c.preset : "no video") +
                     (c.motor ? " motor " : " gaze ") + c.on + " to " + c.off);
        const QString preset = c.preset ? QString::fromLatin1(c.preset) : QString();
        if (preset != opened) {
            if (!opened.isEmpty())
                CloseVideo();
            if (!preset.isEmpty()) {
                Open(c.preset, preset == "h264-mp4" ? 120 : 60);
                // With the phases coded a gaze's duration is stored as well as shown.
                CodePhases(preset == "h264-mp4" ? 30 : 25, 34, 35);
                Phase()->setValue(1);
                GazeNumber()->setValue(1);
            }
            opened = preset;
        }
        const char *frames = c.motor ? "txtMotorFrame_%1" : "txtGazeFrame_%1";
        QLineEdit *onBox = Find<QLineEdit>(qPrintable(QString::fromLatin1(frames).arg(0)));
        QLineEdit *offBox = Find<QLineEdit>(qPrintable(QString::fromLatin1(frames).arg(1)));
        QLineEdit *result = Find<QLineEdit>(c.motor ? "txtMotorResult_1" : "txtGazeResult_0");
        TrialInHand &trial = window.trial();
        float &stored =
            c.motor ? trial.G_CurrentTrial.Motor[1].sngDur : trial.G_CurrentTrial.Gaze[1].sngDur;
        onBox->clear();
        offBox->clear();
        const QString shownBefore = result->text();
        const float storedBefore = stored;

        onBox->setText(c.on);
        offBox->setText(c.off);
        EXPECT_EQ(result->text(), c.shown ? QString::fromLatin1(c.shown) : shownBefore);
        EXPECT_EQ(stored, c.shown ? c.stored : storedBefore);
        if (c.motor && c.shown) {
            EXPECT_EQ(trial.G_arrMotorFr[1].sngDur,
                      QString(c.off).toFloat() - QString(c.on).toFloat())
                << "the frame twin holds the frame count";
        }
    }
}

// Selecting a gaze shows its own frames, an offset of frame 0 as an empty box, and its
// duration, type and location only while its duration is not 0; the chooser still shows where
// the gaze was looked at.
TEST_F(CodingEdges, SelectingAGazeShowsItsFramesAndOnlyADurationThatIsNotZero)
{
    Open("h264-mp4", 150);
    CodePhases(30, 34, 35);
    CodeGaze(1, 40, 45);
    ChooseLocation(0);
    // Only an offset press lets the analyst step past the last gaze: gaze 1's is pressed again
    // after each gaze that has an onset only.
    const auto stepPastTheLastGaze = [&] {
        GazeNumber()->setValue(1);
        MarkAt(45, "cmdGaze_1");
    };
    GazeNumber()->setValue(2); // an onset only, before gaze 1's offset
    MarkAt(20, "cmdGaze_0");
    ChooseLocation(1);
    stepPastTheLastGaze();
    GazeNumber()->setValue(3); // an onset only, at frame 120
    MarkAt(120, "cmdGaze_0");
    ChooseLocation(2);
    stepPastTheLastGaze();
    CodeGaze(4, 60, 59); // off pressed a frame before the onset: a duration of 0
    ChooseLocation(1);
    GazeNumber()->setValue(5); // no frames: only its type was chosen
    Chooser()->optGazeType(2)->click();
    ASSERT_EQ(window.layout().G_lNumberOfGazes, 5);

    const struct
    {
        int gaze;
        QStringList frames;
        QStringList results; // duration, type, location
        float sngDur;
        QString chooserLocation;
    } cases[] = {
        {1, {"40", "46"}, {"200", "Fixation", "Rim*"}, 200, "Rim*"},
        // Never a duration from gaze 2's onset and the offset gaze 1 left in the box.
        {2, {"20", ""}, {"", "", ""}, 0, "Backboard"},
        {3, {"120", ""}, {"", "", ""}, 0, "Floor"},
        {4, {"60", "60"}, {"", "", ""}, 0, "Backboard"},
        {5, {"0", ""}, {"", "", ""}, 0, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("gaze " + std::to_string(c.gaze));
        GazeNumber()->setValue(c.gaze);
        EXPECT_EQ(QStringList({Text("txtGazeFrame_0"), Text("txtGazeFrame_1")}), c.frames);
        EXPECT_EQ(QStringList(
                      {Text("txtGazeResult_0"), Text("txtGazeResult_1"), Text("txtGazeResult_2")}),
                  c.results);
        EXPECT_EQ(window.trial().G_CurrentTrial.Gaze[c.gaze].sngDur, c.sngDur);
        EXPECT_EQ(Find<QPushButton>("cmdGaze_0")->text(), QStringLiteral("Gaze %1 on").arg(c.gaze));
        EXPECT_EQ(Find<QPushButton>("cmdGaze_1")->text(),
                  QStringLiteral("Gaze %1 off").arg(c.gaze));
        EXPECT_EQ(Chooser()->txtLocations()->text(), QStringLiteral("Gaze %1").arg(c.gaze));
        EXPECT_EQ(Chooser()->cboLocations()->currentText(), c.chooserLocation);
    }
    EXPECT_EQ(window.trial().G_CurrentTrial.Gaze[5].sType, "Saccade");
}

// An offset at the trial onset leaves the phases uncoded: a selected gaze, stored or new,
// then shows nothing, the chooser keeps what it showed, no title is added, and a gaze press
// stores nothing.
TEST_F(CodingEdges, WithThePhasesUncodedSelectingAGazeShowsNothingAndLeavesTheChooser)
{
    Open("h264-mp4", 120);
    CodePhases(30, 34, 35);
    CodeGaze(1, 31, 40);
    ChooseLocation(0);
    CodeGaze(2, 42, 45);
    ChooseLocation(1);
    CodeGaze(3, 50, 55);
    ChooseLocation(2);
    Phase()->setValue(2);
    MarkAt(30, "cmdMotor_1");
    ASSERT_FALSE(window.trial().G_bMotorPhasesCoded);
    ASSERT_EQ(GazeNumber()->maximum(), 4);

    const long cols = Grid().Cols();
    const auto header = [&] {
        QStringList titles;
        for (long col = firstGaze + 15; col < firstGaze + 20; ++col)
            titles << Grid().TextMatrix(0, col);
        return titles;
    };
    const QStringList gaze4Titles = header();
    for (int gaze : {2, 4}) {
        SCOPED_TRACE("gaze " + std::to_string(gaze));
        FrmChooseLocation *chooser = Chooser();
        const QString chooserGaze = chooser->txtLocations()->text();
        const QString chooserLocation = chooser->cboLocations()->currentText();
        const bool chooserTracking = chooser->optGazeType(1)->isChecked();
        const bool chooserFixation = chooser->optGazeType(0)->isChecked();

        GazeNumber()->setValue(gaze);
        for (const char *box : {"txtGazeFrame_0", "txtGazeFrame_1", "txtGazeResult_0",
                                "txtGazeResult_1", "txtGazeResult_2"})
            EXPECT_EQ(Text(box), "") << box;
        EXPECT_EQ(Find<QPushButton>("cmdGaze_0")->text(), QStringLiteral("Gaze %1 on").arg(gaze));
        EXPECT_EQ(Find<QPushButton>("cmdGaze_1")->text(), QStringLiteral("Gaze %1 off").arg(gaze));
        ASSERT_TRUE(window.chooser().IsLoaded());
        EXPECT_EQ(Chooser(), chooser);
        EXPECT_EQ(chooser->txtLocations()->text(), chooserGaze);
        EXPECT_EQ(chooser->cboLocations()->currentText(), chooserLocation);
        EXPECT_EQ(chooser->optGazeType(0)->isChecked(), chooserFixation);
        EXPECT_EQ(chooser->optGazeType(1)->isChecked(), chooserTracking);
        EXPECT_EQ(Grid().Cols(), cols);
        EXPECT_EQ(header(), gaze4Titles);

        const OneBasedList<CodedEvent> frames = window.trial().G_arrGazeFr;
        MarkAt(60, "cmdGaze_0");
        MarkAt(62, "cmdGaze_1");
        EXPECT_EQ(window.trial().G_arrGazeFr, frames);
        EXPECT_EQ(window.layout().G_lNumberOfGazes, 3);
    }
}

// The mark buttons store nothing while no video is open or while the data log holds the
// game's data: not before the first video, not after closing one, not on a game file.
TEST_F(CodingEdges, APressWithoutAVideoOrOnGameDataChangesNothing)
{
    const struct
    {
        const char *situation;
        std::function<void()> prepare;
    } situations[] = {
        {"before any video",
         [&] {
             window.video().G_dCurrentPositionInFrames = 12;
         }},
        {"after closing the video",
         [&] {
             Open("h264-mp4", 120);
             CodePhases(30, 34, 35); // so that a gaze mark would be stored
             StepTo(50);
             CloseVideo();
         }},
        {"on game data",
         [&] {
             Open("h264-mp4", 120);
             StepTo(50);
             window.paths().G_sAppPathDataFilenameUSER = home.file("game.csv");
             WriteBytes(window.paths().G_sAppPathDataFilenameUSER,
                        "Row,Media,Subject,\r\n1,a.avi,Ann,\r\nTrials 10 Saves 6 Percent 60,\r\n");
             window.frmResults().ReadData();
             ASSERT_TRUE(window.dataLog().G_bIsGameData);
         }},
    };
    for (const auto &s : situations) {
        SCOPED_TRACE(s.situation);
        s.prepare();
        dialogs.clear();
        const TrialInHand &trial = window.trial();
        const TrialRecord record = trial.G_CurrentTrial;
        const OneBasedList<CodedEvent> motorFrames = trial.G_arrMotorFr;
        const OneBasedList<CodedEvent> gazeFrames = trial.G_arrGazeFr;
        const long onsetMs = trial.G_lTrOnMs;
        const long onsetFrame = trial.G_lTrOnFr;
        const int gazeMax = GazeNumber()->maximum();
        const QStringList boxes = {Text("txtMotorFrame_0"), Text("txtMotorFrame_1"),
                                   Text("txtGazeFrame_0"), Text("txtGazeFrame_1")};
        const bool chooserShown = window.chooser().IsLoaded() && Chooser()->isVisible();

        for (short index : {0, 1}) {
            window.coding().cmdMotor_Click(index);
            window.coding().cmdGaze_Click(index);
        }
        EXPECT_EQ(trial.G_CurrentTrial, record);
        EXPECT_EQ(trial.G_arrMotorFr, motorFrames);
        EXPECT_EQ(trial.G_arrGazeFr, gazeFrames);
        EXPECT_EQ(trial.G_lTrOnMs, onsetMs);
        EXPECT_EQ(trial.G_lTrOnFr, onsetFrame);
        EXPECT_EQ(GazeNumber()->maximum(), gazeMax);
        EXPECT_EQ(QStringList({Text("txtMotorFrame_0"), Text("txtMotorFrame_1"),
                               Text("txtGazeFrame_0"), Text("txtGazeFrame_1")}),
                  boxes);
        EXPECT_EQ(window.chooser().IsLoaded() && Chooser()->isVisible(), chooserShown)
            << "the chooser is not shown";
        EXPECT_TRUE(dialogs.messageTexts().isEmpty())
            << dialogs.messageTexts().join("|").toStdString();
    }
}

// A golf task's row has two more fixed columns: 19 always empty, 20 the FV dwell time, the
// time the FV gaze lasts past the last phase's offset (0 when it ends before).
TEST_F(CodingEdges, AGolfTaskHasItsTwoColumnsBeforeThePhasesAndTheDwellInColumn20)
{
    Open("h264-mp4", 120);
    const struct
    {
        long task;
        long firstPhaseColumn;
        QString firstPhase;
        QString column19;
    } layouts[] = {{0, 19, "Preparation", "Preparation"}, {1, 21, "Backswing", ""}};
    for (const auto &l : layouts) {
        SCOPED_TRACE("task " + std::to_string(l.task));
        ApplyTask(l.task);
        ASSERT_EQ(window.layout().G_lFirstMotorColumn, l.firstPhaseColumn);
        Phase()->setValue(1);
        MarkAt(30, "cmdMotor_0");
        EXPECT_EQ(Live(19), l.column19);
        EXPECT_EQ(LiveCells(l.firstPhaseColumn, 2), QStringList({l.firstPhase, "0"}));
    }
    ASSERT_TRUE(window.layout().G_bGolfTask);
    EXPECT_EQ(Live(20), "0") << "no dwell before the measure";

    MarkAt(40, "cmdMotor_1");
    for (int phase : {2, 3}) {
        Phase()->setValue(phase);
        MarkAt(30 + 10 * (phase - 1), "cmdMotor_0");
        MarkAt(30 + 10 * phase, "cmdMotor_1");
    }
    ASSERT_TRUE(window.trial().G_bMotorPhasesCoded);
    ASSERT_EQ(window.trial().G_CurrentTrial.Motor[3].lOff, 1000);
    // The critical time is the Backswing onset, 0 ms: the gaze begins before it, at -333 ms.
    CodeGaze(1, 20, 69);
    ChooseLocation(0);
    const struct
    {
        long shownAtOff;
        QString dwell;
    } dwells[] = {{69, "333"}, {44, "0"}};
    for (const auto &d : dwells) {
        SCOPED_TRACE("off pressed at " + std::to_string(d.shownAtOff));
        MarkAt(d.shownAtOff, "cmdGaze_1");
        Find<QPushButton>("cmdComputeFV")->click();
        ASSERT_EQ(window.trial().G_CurrentTrial.FVGaze.sType, "1");
        EXPECT_EQ(Live(20), d.dwell);
        EXPECT_EQ(Live(19), "");
        EXPECT_EQ(LiveCells(21, 4), QStringList({"Backswing", "0", "333", "333"}));
    }
    // Applying a task closed the data file: the first mark said, once, where trials go.
    const QStringList texts = dialogs.messageTexts();
    ASSERT_EQ(texts.size(), 1) << texts.join("|").toStdString();
    EXPECT_TRUE(texts[0].startsWith("No data file is open.")) << texts[0].toStdString();
}

// A frame that the position bar can't show (the bar stops at 32767 frames, a long video goes
// on) sends the video and the bar back to the start and says so.
TEST_F(CodingEdges, AJumpPastTheEndOfThePositionBarGoesBackToTheStartAndSaysSo)
{
    Open("h264-mp4", 120);
    CodePhases(30, 34, 35);
    CodeGaze(1, 31, 40);
    ChooseLocation(0);
    CodeGaze(2, 42, 45);
    ChooseLocation(1);
    Find<QPushButton>("cmdComputeFV")->click();
    ASSERT_EQ(window.trial().G_CurrentTrial.FVGaze.sType, "1");
    QScrollBar *bar = Find<QScrollBar>("HScroll1");
    bar->setMaximum(20);

    const struct
    {
        const char *box;
        int gazeBefore;
        const char *message;
        int gazeAfter;
    } cases[] = {{"txtMotorFrame_0", 1, "Motor frame value out of range", 1},
                 {"txtGazeFrame_1", 1, "Gaze frame value out of range", 1},
                 // The FV onset box also selects the FV gaze.
                 {"txtGazeFrame_4", 2, "Gaze frame value out of range", 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        GazeNumber()->setValue(c.gazeBefore);
        ASSERT_EQ(StepTo(10), 10);
        dialogs.clear();
        QTest::mouseDClick(Find<QLineEdit>(c.box), Qt::LeftButton);
        EXPECT_EQ(dialogs.messageTexts(), QStringList{c.message});
        EXPECT_EQ(bar->value(), 0);
        EXPECT_EQ(window.video().G_dCurrentPositionInFrames, 0);
        EXPECT_EQ(Shown(0), 0);
        EXPECT_EQ(GazeNumber()->value(), c.gazeAfter);
    }
}

// A line of the phase list takes the video to the phase's onset, wherever the bar ends.
TEST_F(CodingEdges, APhaseLineGoesToItsOnsetAlsoPastTheEndOfThePositionBar)
{
    Open("h264-mp4", 120);
    CodePhases(30, 34, 35);
    Find<QScrollBar>("HScroll1")->setMaximum(20);
    StepTo(10);
    dialogs.clear();
    QListWidget *list = Find<QListWidget>("lstMotorPhases");
    list->setCurrentRow(1);
    emit list->itemDoubleClicked(list->item(1));
    EXPECT_EQ(Shown(34), 34);
    EXPECT_EQ(Phase()->value(), 2);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join("|").toStdString();
}

// A typed trial information clears the red mark of a missing value in its own cell only,
// leaves that cell selected and brings the row's start back into view.
TEST_F(CodingEdges, TypingAMissingValueWhitensItsCellAndScrollsBackToTheStart)
{
    Open("h264-mp4", 120);
    const QColor red(255, 30, 30);
    const struct
    {
        const char *box;
        long column;
        const char *text;
    } cases[] = {{"txtTrialNumber", 4, "9"}, {"txtName", 2, "Ann"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        FlexGrid &grid = Grid();
        grid.SetRow(LiveRow());
        for (long col : {c.column, 9L}) {
            grid.SetCol(col);
            grid.SetCellBackColor(red);
        }
        grid.SetLeftCol(40);
        ASSERT_EQ(grid.LeftCol(), 40);

        Find<QLineEdit>(c.box)->setText(c.text);
        EXPECT_EQ(Live(c.column), c.text);
        EXPECT_EQ(grid.Row(), LiveRow());
        EXPECT_EQ(grid.Col(), c.column);
        EXPECT_EQ(grid.CellBackColor(), QColor(255, 255, 255));
        grid.SetCol(9);
        EXPECT_EQ(grid.CellBackColor(), red) << "another missing value stays marked";
        EXPECT_EQ(grid.LeftCol(), 1);
    }
}

// Every box whose text becomes a field of the data file's line refuses what would break the
// line (a comma) or can't be written in the file's code page, where it is typed.
TEST_F(CodingEdges, ALocationOrNameThatTheDataFileCantHoldIsRefusedWhereItIsTyped)
{
    Open("h264-mp4", 120);
    CodePhases(30, 34, 35);
    CodeGaze(1, 31, 40);
    const struct
    {
        std::function<QLineEdit *()> box;
        QString typed;
        QChar refused;
    } cases[] = {
        {[&] { return Chooser()->cboLocations()->lineEdit(); }, "Door,Left", u','},
        {[&] { return Chooser()->cboLocations()->lineEdit(); }, QString::fromUtf8("Łuk"), u'Ł'},
        {[&] { return Find<QLineEdit>("txtName"); }, QString::fromUtf8("Łukasz"), u'Ł'},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        QLineEdit *box = c.box();
        box->clear();
        dialogs.clear();
        // Typed one key at a time, letters outside ASCII included.
        for (const QChar ch : c.typed) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(box, &press);
        }
        EXPECT_FALSE(box->text().contains(c.refused)) << box->text().toStdString();
        EXPECT_EQ(dialogs.messageTexts().size(), 1);
    }
    // What the chooser stores is what the box kept.
    Chooser()->optGazeType(0)->click();
    EXPECT_FALSE(window.trial().G_CurrentTrial.Gaze[1].sLocation.contains(u','));
}

// Loading the data file leaves the live row's last cell current, whatever the live row's
// update selected.
TEST_F(CodingEdges, LoadingTheDataFileLeavesTheLiveRowsLastCellCurrent)
{
    Open("h264-mp4", 120);
    window.paths().G_sAppPathDataFilenameUSER = home.file("trials.csv");
    WriteBytes(window.paths().G_sAppPathDataFilenameUSER,
               "Row,Media,Subject,\r\n1,a.avi,Ann,\r\n2,b.avi,Bo,\r\n");
    window.frmResults().ReadData();
    ASSERT_EQ(Grid().Rows(), 4);
    EXPECT_EQ(Grid().Row(), 3);
    EXPECT_EQ(Grid().Col(), Grid().Cols() - 1);
}
