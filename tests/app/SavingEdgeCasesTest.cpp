#include "CodingWindowFixture.h"

#include "DlgSaveTrial.h"
#include "SettingsStore.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QRadioButton>

#include <functional>
#include <map>
#include <optional>

namespace {

// Saving, resetting and loading back at their edges, on the first task of the default
// catalogue (phases Preparation and Release: phase columns 19 to 26, gazes from column 27) or
// on the golf task (task 1: columns 19 and 20 before the phases, which start at 21).
class SavingEdges : public CodingWindow
{
protected:
    QString DataFile() { return home.file("Data/trials.csv"); }

    void ApplyTask(long task)
    {
        window.catalogue().G_lTaskIndex = task;
        window.taskSetup().ChangeSport(0, false);
    }

    // A line as the data file holds it: every field followed by ",".
    static QString Line(const QStringList &fields) { return fields.join(',') + ','; }

    // A saved trial of the first task with two phases and three gazes; `cells` replaces
    // single columns.
    static QStringList Trial(const std::map<long, QString> &cells = {})
    {
        QStringList fields = {
            "1",    "clip.avi", "S07",      "3",     "1",        "Expert",      "Low",
            "",     "",         "Hit",      "",      "300",      "167",         "",
            "",     "",         "0",        "1",     "1",        "Preparation", "0",
            "133",  "133",      "Release",  "133",   "167",      "33",          "Fixation",
            "Rim*", "33",       "367",      "333",   "Tracking", "Floor",       "367",
            "700",  "333",      "Fixation", "Other", "700",      "1033",        "333"};
        for (const auto &[column, text] : cells) {
            while (fields.size() <= column)
                fields << QString();
            fields[column] = text;
        }
        return fields;
    }

    // Opens a data file holding the active task's header and these trials.
    void OpenTrials(const QList<QStringList> &trials, const QString &name = "saved.csv")
    {
        QStringList lines = {Line(window.layout().G_sColumnTitles)};
        for (const QStringList &trial : trials)
            lines << Line(trial);
        const QString path = home.file("Data/" + name);
        WriteBytes(path, EncodeLinesCrLf(lines));
        dialogs.ChooseFile(path);
        window.findChild<QAction *>("mnuFileDataOpen")->trigger();
        ASSERT_EQ(ReadSetting("UserDataFilePathNowOpen"), path);
        dialogs.clear();
    }

    // A video of this standard was opened and closed again: its standard is known, yet no
    // video is loaded, so loading asks nothing and moves nothing.
    void KnowStandard(const char *preset)
    {
        Open(preset, 30);
        CloseVideo();
        dialogs.clear();
    }

    void LoadRow(long row)
    {
        Grid().SetRow(row);
        window.findChild<QAction *>("ReadTrial")->trigger();
    }

    QColor CellColour(long row, long column)
    {
        Grid().SetRow(row);
        Grid().SetCol(column);
        return Grid().CellBackColor();
    }
    bool Red(long column) { return CellColour(LiveRow(), column) == QColor(255, 30, 30); }

    bool LiveRowBold()
    {
        FlexGrid &grid = Grid();
        const long row = grid.Row(), col = grid.Col();
        bool bold = true;
        grid.SetRow(LiveRow());
        for (long c = 0; c < grid.Cols(); ++c) {
            grid.SetCol(c);
            bold = bold && grid.CellFontBold();
        }
        grid.SetRow(row);
        grid.SetCol(col);
        return bold;
    }

    // The example trial, numbered 4.
    void CodeTrial()
    {
        CodingWindow::CodeTrial(QStringLiteral("4"));
        ASSERT_EQ(window.trial().G_CurrentTrial.FVGaze.sType, "1");
        dialogs.clear();
    }
};

} // namespace

// A stored time becomes a frame again from the trial's onset frame, halves to even, in the
// standard of the last video opened; a duration is a number of frames without the onset. An
// empty cell keeps the reset's 0: a phase's live cell shows it, a gaze's stays empty.
TEST_F(SavingEdges, StoredMillisecondsBecomeTheFramesTheyWereCodedAt)
{
    const struct
    {
        const char *preset; // h264-mp4 is NTSC, mpeg4-avi PAL
        QString onMs, offMs, durMs;
        long onFr, offFr;
        float durFr;
    } cases[] = {
        {"h264-mp4", "0", "33", "100", 300, 301, 3},  {"h264-mp4", "67", "1000", "34", 302, 330, 1},
        {"h264-mp4", "-67", "100", "0", 298, 303, 0}, {"h264-mp4", "", "", "", 0, 0, 0},
        {"mpeg4-avi", "20", "60", "20", 300, 302, 0}, {"mpeg4-avi", "0", "0", "60", 300, 300, 2},
    };
    QList<QStringList> trials;
    for (const auto &c : cases)
        trials << Trial({{20, c.onMs},
                         {21, c.offMs},
                         {22, c.durMs},
                         {29, c.onMs},
                         {30, c.offMs},
                         {31, c.durMs}});
    QString standard;
    for (long i = 0; i < long(std::size(cases)); ++i) {
        const auto &c = cases[i];
        SCOPED_TRACE(std::string(c.preset) + " " + c.onMs.toStdString() + " " +
                     c.offMs.toStdString() + " " + c.durMs.toStdString());
        if (standard != c.preset) {
            standard = c.preset;
            KnowStandard(c.preset);
            OpenTrials(trials);
        }
        LoadRow(i + 1);
        EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << "no video: no question";
        const TrialInHand &trial = window.trial();
        for (const CodedEvent &frames : {trial.G_arrMotorFr[1], trial.G_arrGazeFr[1]}) {
            EXPECT_EQ(frames.lOn, c.onFr);
            EXPECT_EQ(frames.lOff, c.offFr);
            EXPECT_EQ(frames.sngDur, c.durFr);
        }
        EXPECT_EQ(Text("txtMotorFrame_0"), QString::number(c.onFr));
        EXPECT_EQ(Text("txtMotorFrame_1"), QString::number(c.offFr));
        EXPECT_EQ(Text("txtGazeFrame_0"), QString::number(c.onFr));
        // The live row's update at the end of the load blanks an offset at frame 0.
        EXPECT_EQ(LiveCells(20, 3),
                  QStringList({c.onMs.isEmpty() ? "0" : c.onMs, c.offFr == 0 ? "" : c.offMs,
                               c.durMs.isEmpty() ? "0" : c.durMs}));
        EXPECT_EQ(LiveCells(29, 3), QStringList({c.onMs, c.offMs, c.durMs}));
        EXPECT_EQ(trial.G_lTrOnFr, 300);
        EXPECT_EQ(Find<QLabel>("lblPositionFrames")->text(), "fr: 300");
        EXPECT_EQ(CellColour(i + 1, 1), QColor(200, 200, 255)) << "the loaded row is blue";
    }
}

// A phase duration is rounded to whole milliseconds, a gaze duration keeps its decimals and
// its frame twin counts the frames of the rounded value.
TEST_F(SavingEdges, PhaseDurationsAreRoundedAndGazeDurationsKeepTheirDecimals)
{
    KnowStandard("h264-mp4");
    const struct
    {
        QString cell;
        float phaseMs, gazeMs, gazeFrames;
    } cases[] = {{"33.5", 34, 33.5f, 1}, {"32.5", 32, 32.5f, 1}, {"100.5", 100, 100.5f, 3}};
    QList<QStringList> trials;
    for (const auto &c : cases)
        trials << Trial({{22, c.cell}, {31, c.cell}});
    OpenTrials(trials);
    for (long i = 0; i < long(std::size(cases)); ++i) {
        const auto &c = cases[i];
        SCOPED_TRACE(c.cell.toStdString());
        LoadRow(i + 1);
        const TrialInHand &trial = window.trial();
        EXPECT_EQ(trial.G_CurrentTrial.Motor[1].sngDur, c.phaseMs);
        EXPECT_EQ(trial.G_CurrentTrial.Gaze[1].sngDur, c.gazeMs);
        EXPECT_EQ(trial.G_arrGazeFr[1].sngDur, c.gazeFrames);
        EXPECT_EQ(Live(22), QString::number(c.phaseMs));
        EXPECT_EQ(Live(31), c.cell);
    }
}

// The stored onset timecode becomes the entered timecode, anchored at the onset frame; a text
// that is no timecode of either format switches the running timecode off.
TEST_F(SavingEdges, TheOnsetTimecodeCellSetsOrClearsTheRunningTimecode)
{
    KnowStandard("h264-mp4");
    const struct
    {
        QString cell;
        bool entered;
        long h, m, s, f;
        QString enteredText;
    } cases[] = {
        {"01:02:03:04", true, 1, 2, 3, 4, "01:02:03:04"},
        {"01:02:03:045", true, 1, 2, 3, 45, "01:02:03:045"},
        {"1234", true, 0, 0, 0, 1234, "1234"},
        {"-5", false, 0, 0, 0, 0, "0"},
        {"1:2:3:4", false, 0, 0, 0, 0, "00:00:00:00"},
    };
    QList<QStringList> trials;
    for (const auto &c : cases)
        trials << Trial({{10, c.cell}, {11, "250"}});
    OpenTrials(trials);
    for (long i = 0; i < long(std::size(cases)); ++i) {
        const auto &c = cases[i];
        SCOPED_TRACE(c.cell.toStdString());
        // An earlier load must not leave its parts behind.
        window.timecode() = TimecodeState{};
        window.timecode().G_lTCFramesEntered = 99;
        LoadRow(i + 1);
        const TimecodeState &tc = window.timecode();
        EXPECT_EQ(tc.bGTimecodeEntered, c.entered);
        EXPECT_EQ(tc.G_lTCHoursEntered, c.h);
        EXPECT_EQ(tc.G_lTCMinutesEntered, c.m);
        EXPECT_EQ(tc.G_lTCSecondsEntered, c.s);
        EXPECT_EQ(tc.G_lTCFramesEntered, c.f);
        EXPECT_EQ(tc.G_sTCEntered, c.enteredText);
        if (c.entered) {
            EXPECT_EQ(tc.G_lTCAnchorFrame, 250);
        }
        EXPECT_EQ(Find<QLabel>("lblDYATimecode")->text(), c.cell);
        EXPECT_EQ(Find<QLabel>("lblPositionFrames")->text(), "fr: 250");
        EXPECT_EQ(Live(10), c.cell);
    }
}

// The title row, the live row and a line of titles inside the data are no trials: nothing is
// reset or loaded, and every cell of the live row is bold all the same.
TEST_F(SavingEdges, RowsThatAreNoTrialAreNotLoaded)
{
    KnowStandard("h264-mp4");
    QStringList titlesInside = Trial();
    titlesInside[0] = "Row";
    OpenTrials({Trial(), titlesInside});
    Find<QLineEdit>("txtName")->setText("S99");
    Find<QLineEdit>("txtTrialNumber")->setText("7");
    const TrialRecord before = window.trial().G_CurrentTrial;

    const struct
    {
        const char *what;
        long row;
    } rows[] = {{"the title row", 0}, {"a line of titles", 2}, {"the live row", 3}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.what);
        ASSERT_EQ(LiveRow(), 3);
        Grid().SetRow(LiveRow());
        Grid().SetCol(1);
        Grid().SetCellFontBold(false);
        LoadRow(r.row);
        EXPECT_EQ(window.trial().G_CurrentTrial, before);
        EXPECT_EQ(Text("txtName"), "S99");
        EXPECT_EQ(Text("txtTrialNumber"), "7") << "no reset advanced it";
        EXPECT_NE(CellColour(r.row, 1), QColor(200, 200, 255));
        EXPECT_TRUE(LiveRowBold());
        EXPECT_TRUE(dialogs.messageTexts().isEmpty());
    }
}

// Gazes come back up to the last one that holds coded data, a gap in the middle included;
// the header titles grow to the loaded gazes and are never cut below the ten of the header.
TEST_F(SavingEdges, TheLoadedGazesAreThoseUpToTheLastCodedOne)
{
    KnowStandard("h264-mp4");
    std::map<long, QString> noGaze,
        gapInTheMiddle = {{32, ""}, {33, ""}, {34, ""}, {35, ""}, {36, ""}};
    for (long c = 27; c < 42; ++c)
        noGaze[c] = "";
    const struct
    {
        const char *what;
        std::map<long, QString> cells;
        long gazes;
    } cases[] = {{"three complete gazes", {}, 3},
                 {"an empty gaze 2 between two complete ones", gapInTheMiddle, 3},
                 {"no gaze", noGaze, 0}};
    QList<QStringList> trials;
    for (const auto &c : cases)
        trials << Trial(c.cells);
    OpenTrials(trials);
    const qsizetype titles = window.layout().G_sColumnTitles.size();
    for (long i = 0; i < long(std::size(cases)); ++i) {
        const auto &c = cases[i];
        SCOPED_TRACE(c.what);
        LoadRow(i + 1);
        const TrialInHand &trial = window.trial();
        EXPECT_EQ(window.layout().G_lNumberOfGazes, c.gazes);
        EXPECT_EQ(trial.G_CurrentTrial.Gaze.count(), c.gazes);
        EXPECT_EQ(GazeNumber()->maximum(), c.gazes + 1);
        EXPECT_EQ(GazeNumber()->value(), 1);
        if (c.gazes == 3) {
            EXPECT_EQ(trial.G_CurrentTrial.Gaze[3],
                      (CodedEvent{"Fixation", "Other", 700, 1033, 333}));
            EXPECT_EQ(trial.G_arrGazeFr[3].lOff, 331);
            EXPECT_EQ(LiveCells(37, 5), QStringList({"Fixation", "Other", "700", "1033", "333"}));
        }
        EXPECT_EQ(window.layout().G_sColumnTitles.size(), titles);
        EXPECT_EQ(window.layout().G_sColumnTitles[firstGaze + 10], "Gaze (3) Type");
        // A trial without an FV gaze: its FV boxes show the zeros it was saved with.
        EXPECT_EQ(Text("txtGazeFrame_4"), "Onset: 0");
        EXPECT_EQ(Text("txtGazeFrame_5"), "");
        EXPECT_EQ(Text("txtGazeFrame_6"), "Duration: 0");
        EXPECT_EQ(Text("txtGazeFrame_7"), "");
        EXPECT_TRUE(trial.G_bMotorPhasesCoded);
    }
}

// Golf: column 20 holds the dwell and is taken over when it is a number; column 19 never is.
TEST_F(SavingEdges, AGolfRowGivesItsDwellFromColumn20)
{
    KnowStandard("h264-mp4");
    ApplyTask(1);
    ASSERT_TRUE(window.layout().G_bGolfTask);
    const auto golf = [](const QString &column19, const QString &column20) {
        QStringList fields = Trial();
        fields.insert(19, column20);
        fields.insert(19, column19);
        fields[21] = "Backswing";
        return fields;
    };
    const struct
    {
        QString column19, column20;
        long dwell;
    } cases[] = {{"7", "250", 250}, {"", "-40", -40}, {"7", "", 0}, {"", "n/a", 0}};
    QList<QStringList> trials;
    for (const auto &c : cases)
        trials << golf(c.column19, c.column20);
    OpenTrials(trials, "golf.csv");
    for (long i = 0; i < long(std::size(cases)); ++i) {
        const auto &c = cases[i];
        SCOPED_TRACE(c.column20.toStdString());
        window.trial().G_lFVDwell = 0;
        LoadRow(i + 1);
        EXPECT_EQ(window.trial().G_lFVDwell, c.dwell);
        EXPECT_EQ(Live(20), QString::number(c.dwell));
        EXPECT_EQ(Live(19), "");
        EXPECT_EQ(window.trial().G_CurrentTrial.Motor[1].sLocation, "Backswing");
    }
}

// The check of the save-trial dialog: every empty cell of columns 1 to 18 is red, a blank is
// a value, the golf columns are never looked at, and the trial number must be the saved
// one's plus one (halves to even, a text counting as 0). It only warns.
TEST_F(SavingEdges, TheSaveTrialCheckMarksEmptyCellsAndATrialNumberGap)
{
    const struct
    {
        const char *what;
        long task;
        std::optional<QString> savedNumber; // none: a new data file
        QString number, condition3, condition4;
        bool red4, red7, red8;
    } cases[] = {
        {"a new file's trial 1", 0, {}, "1", "A", "B", false, false, false},
        {"a new file's trial 2", 0, {}, "2", "A", "B", true, false, false},
        {"the next number", 0, "4", "5", "A", "B", false, false, false},
        {"a repeated number", 0, "5", "5", "A", "B", true, false, false},
        {"2.5 is 2", 0, "1", "2.5", "A", "B", false, false, false},
        {"3.5 is 4", 0, "3", "3.5", "A", "B", false, false, false},
        {"a text after -1", 0, "-1", "x", "A", "B", false, false, false},
        {"a text after 0", 0, "0", "x", "A", "B", true, false, false},
        {"a blank is a value", 0, {}, "1", " ", "", false, false, true},
        {"golf", 1, {}, "1", "A", "B", false, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ApplyTask(c.task);
        QList<QStringList> saved;
        if (c.savedNumber)
            saved << Trial({{4, *c.savedNumber}});
        OpenTrials(saved, QString("check-%1.csv").arg(&c - cases));
        for (long column = 1; column <= 18; ++column)
            Grid().SetTextMatrix(LiveRow(), column, "v");
        Grid().SetTextMatrix(LiveRow(), 4, c.number);
        Grid().SetTextMatrix(LiveRow(), 7, c.condition3);
        Grid().SetTextMatrix(LiveRow(), 8, c.condition4);
        if (c.task == 1) {
            Grid().SetTextMatrix(LiveRow(), 19, "");
            Grid().SetTextMatrix(LiveRow(), 20, "");
        }

        Find<QPushButton>("cmdAddTrial")->click();
        DlgSaveTrial *dialog = window.dataFile().dlgSaveTrial();
        ASSERT_TRUE(dialog);
        for (long column = 1; column <= 20; ++column) {
            const bool red =
                (column == 4 && c.red4) || (column == 7 && c.red7) || (column == 8 && c.red8);
            EXPECT_EQ(Red(column), red) << "column " << column;
        }
        EXPECT_EQ(dialog->picSaveWarning()->isVisibleTo(dialog), c.red4 || c.red7 || c.red8);
        EXPECT_FALSE(window.isEnabled());
        dialog->CancelButton()->click();
        EXPECT_TRUE(window.isEnabled());
        EXPECT_TRUE(dialogs.messageTexts().isEmpty());
    }
}

// "Add" without an open data file: the command says so and keeps the trial; the dialog's
// "Add" after the file was closed under it does nothing, and its "Cancel" still works.
TEST_F(SavingEdges, AddingWithoutAnOpenDataFileSavesNothing)
{
    Open("h264-mp4", 120);
    CodeTrial();
    window.findChild<QAction *>("mnuFileDataClose")->trigger();
    CodeTrial();
    const TrialRecord coded = window.trial().G_CurrentTrial;
    const QByteArray file = FileBytes(DataFile());

    Find<QPushButton>("cmdAddTrial")->click();
    ASSERT_EQ(dialogs.messageTexts(), QStringList{"Data File Closed"});
    EXPECT_EQ(dialogs.messages()[0].buttons, MessageButtons::Ok);
    EXPECT_FALSE(window.dataFile().dlgSaveTrial());
    EXPECT_TRUE(window.isEnabled());
    EXPECT_EQ(window.trial().G_CurrentTrial, coded);

    OpenTrials({});
    CodeTrial();
    Find<QPushButton>("cmdAddTrial")->click();
    const QPointer<DlgSaveTrial> dialog = window.dataFile().dlgSaveTrial();
    ASSERT_TRUE(dialog);
    const QByteArray opened = FileBytes(home.file("Data/saved.csv"));
    WriteSetting("UserDataFilePathNowOpen", "Data File Closed");
    dialogs.clear();
    dialog->OKButton()->click();
    EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";
    EXPECT_FALSE(window.isEnabled());
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
    EXPECT_EQ(FileBytes(home.file("Data/saved.csv")), opened);
    EXPECT_EQ(FileBytes(DataFile()), file);
    dialog->CancelButton()->click();
    EXPECT_TRUE(!dialog || !dialog->isVisible());
    EXPECT_TRUE(window.isEnabled());
}

// A cancelled "Data New" or "Data Open" leaves the data file closed and the data log empty;
// each dialog is set up as its command says.
TEST_F(SavingEdges, CancellingTheNewOrOpenDialogLeavesTheDataFileClosed)
{
    const QString lastOpened = home.file("Data/last.csv");
    const struct
    {
        const char *action, *title, *filter;
        QString fileName, pathAfter;
    } cases[] = {
        {"mnuFileDataOpen", "Open Data", "Fovelle Software - Data Files |*.csv", DataFile(),
         DataFile()},
        {"mnuFileDataNew", "New FVL Data File", "Fovelle Software - Data Files (*.csv)|*.csv",
         lastOpened, lastOpened},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.action);
        OpenTrials({Trial()});
        window.paths().G_sAppPathDataFilenameUSER = DataFile();
        WriteSetting("UserDataFilePathLastOpened", lastOpened);
        window.findChild<QAction *>(c.action)->trigger();
        ASSERT_EQ(dialogs.fileRequests().size(), 1);
        const FileDialogRequest &request = dialogs.fileRequests()[0];
        EXPECT_EQ(request.title, c.title);
        EXPECT_EQ(request.filter, c.filter);
        EXPECT_EQ(request.folder, window.paths().G_sAppPathData);
        EXPECT_EQ(request.fileName, c.fileName);
        EXPECT_EQ(ReadSetting("UserDataFilePathNowOpen"), "Data File Closed");
        EXPECT_EQ(window.paths().G_sAppPathDataFilenameUSER, c.pathAfter);
        EXPECT_EQ(Grid().Rows(), 2);
        EXPECT_EQ(Grid().TextMatrix(0, 1), "") << "the data log is empty";
        EXPECT_EQ(window.frmResults().findChild<QLabel *>("lblFilePath")->text(),
                  "Data File: Closed");
        EXPECT_TRUE(dialogs.messageTexts().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(lastOpened));
        dialogs.clear();
    }
}

// With no data file open, the data log's Refresh shows the active task's titles in row 0 and
// leaves the grid's size alone.
TEST_F(SavingEdges, RefreshWithoutADataFileShowsTheTitles)
{
    window.findChild<QAction *>("mnuFileDataClose")->trigger();
    FlexGrid &grid = Grid();
    ASSERT_EQ(grid.TextMatrix(0, 1), "");
    const long rows = grid.Rows(), cols = grid.Cols();
    dialogs.clear();
    window.frmResults().findChild<QPushButton *>("cmdUpdate")->click();
    const QStringList &titles = window.layout().G_sColumnTitles;
    ASSERT_GE(titles.size(), 2);
    for (long c = 0; c < std::min<long>(titles.size(), cols); ++c)
        EXPECT_EQ(grid.TextMatrix(0, c), titles[c]) << "column " << c;
    EXPECT_EQ(grid.TextMatrix(0, firstGaze), "Gaze (1) Type");
    EXPECT_EQ(grid.Rows(), rows);
    EXPECT_EQ(grid.Cols(), cols);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << "no data file is read";
}

// Removing the last gaze moves nothing and drops it; removing every gaze leaves none, never
// fewer, and the next trial line ends after the phases.
TEST_F(SavingEdges, RemovingTheLastGazeAndThenEveryGaze)
{
    Open("h264-mp4", 120);
    CodeTrial();
    const TrialInHand &trial = window.trial();
    const CodedEvent first = trial.G_CurrentTrial.Gaze[1], second = trial.G_CurrentTrial.Gaze[2];
    const QStringList secondCells = LiveCells(firstGaze + 5, 5);

    GazeNumber()->setValue(3);
    window.findChild<QAction *>("mnuEditRemoveGaze")->trigger();
    ASSERT_EQ(window.layout().G_lNumberOfGazes, 2);
    ASSERT_EQ(trial.G_CurrentTrial.Gaze.count(), 2);
    EXPECT_EQ(trial.G_CurrentTrial.Gaze[1], first);
    EXPECT_EQ(trial.G_CurrentTrial.Gaze[2], second);
    EXPECT_EQ(GazeNumber()->maximum(), 3);
    EXPECT_EQ(LiveCells(firstGaze + 5, 5), secondCells);
    EXPECT_EQ(LiveCells(firstGaze + 10, 5), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(trial.G_CurrentTrial.FVGaze, (CodedEvent{"No FV", "", 0, 0, 0}));
    for (const char *box : {"txtGazeFrame_4", "txtGazeFrame_5", "txtGazeFrame_6", "txtGazeFrame_7"})
        EXPECT_EQ(Text(box), "") << box;

    for (long left : {1, 0, 0}) {
        GazeNumber()->setValue(1);
        window.findChild<QAction *>("mnuEditRemoveGaze")->trigger();
        EXPECT_EQ(window.layout().G_lNumberOfGazes, left);
        EXPECT_EQ(trial.G_CurrentTrial.Gaze.count(), left);
        EXPECT_EQ(GazeNumber()->maximum(), left + 1);
    }
    EXPECT_EQ(LiveCells(firstGaze, 5), QStringList({"", "", "", "", ""}));

    Find<QPushButton>("cmdAddTrial")->click();
    ASSERT_TRUE(window.dataFile().dlgSaveTrial());
    window.dataFile().dlgSaveTrial()->OKButton()->click();
    const QStringList lines = ReadTextLines(DataFile()).value_or(QStringList{});
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1].count(','), firstGaze) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith(",Release,133,167,33,")) << lines[1].toStdString();
}

// Reset with OK: the trial's own boxes, selectors and cells empty, the subject, its number
// and the media stay, the trial number stays for a trial never saved, and the live row is
// rewritten from them.
TEST_F(SavingEdges, ResetWithOkKeepsTheSubjectAndMediaAndStartsTheNextTrial)
{
    Open("h264-mp4", 120);
    CodeTrial();
    const QString media = Text("txtFileName");
    ASSERT_FALSE(media.isEmpty());
    Find<QLineEdit>("txtCondition3")->setText("C3");
    GazeNumber()->setValue(2);
    Phase()->setValue(2);

    dialogs.Answer(MessageAnswer::Ok);
    window.findChild<QAction *>("mnuViewResetTrial")->trigger();
    ASSERT_EQ(dialogs.messageTexts(), QStringList{"Reset Trial?"});
    EXPECT_EQ(dialogs.messages()[0].buttons, MessageButtons::OkCancel);

    const struct
    {
        const char *box;
        QString text;
    } boxes[] = {{"txtName", "S07"},       {"txtSubjectNum", "3"},  {"txtFileName", media},
                 {"txtTrialNumber", "4"},  {"txtCondition", ""},    {"txtCondition2", ""},
                 {"txtCondition3", ""},    {"txtCondition4", ""},   {"txtAccuracy", ""},
                 {"txtMotorFrame_0", ""},  {"txtMotorFrame_1", ""}, {"txtMotorResult_0", ""},
                 {"txtMotorResult_1", ""}, {"txtGazeFrame_0", ""},  {"txtGazeFrame_1", ""},
                 {"txtGazeFrame_4", ""},   {"txtGazeFrame_5", ""},  {"txtGazeFrame_6", ""},
                 {"txtGazeFrame_7", ""},   {"txtGazeResult_0", ""}, {"txtGazeResult_1", ""},
                 {"txtGazeResult_2", ""}};
    for (const auto &b : boxes)
        EXPECT_EQ(Text(b.box), b.text) << b.box;
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(Find<QComboBox>(qPrintable(QString("cboConditions_%1").arg(k)))->currentText(),
                  "");
    EXPECT_EQ(GazeNumber()->value(), 1);
    EXPECT_EQ(Phase()->value(), 1);

    EXPECT_EQ(LiveCells(1, 5), QStringList({media, "S07", "3", "4", ""}));
    EXPECT_EQ(Live(11), "0");
    const CodedEvent &gaze = window.trial().G_CurrentTrial.Gaze[1];
    EXPECT_EQ(gaze.sLocation, "");
    EXPECT_EQ(gaze.lOn, 0);
    EXPECT_EQ(gaze.lOff, 0);
    EXPECT_EQ(gaze.sngDur, 0);
    for (long c = firstMotor; c < Grid().Cols(); ++c)
        EXPECT_EQ(Live(c), "") << "column " << c;
    EXPECT_TRUE(LiveRowBold());
    EXPECT_TRUE(window.isEnabled());

    FrmResults &log = window.frmResults();
    EXPECT_EQ(log.findChild<QLabel *>("lblTrOn")->text(), "Trial Onset");
    EXPECT_EQ(log.findChild<QLabel *>("lblTrOff")->text(), "Trial Offset");
    const QProgressBar *bar = log.findChild<QProgressBar *>("ProgressBar1");
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->value(), 0);

    // Gaze coding and the measure wait for the phases again.
    const TrialInHand &trial = window.trial();
    EXPECT_EQ(trial.G_CurrentTrial.lTrialOnFr, 0);
    EXPECT_EQ(trial.G_lTrOnFr, -1);
    MarkAt(70, "cmdGaze_0");
    MarkAt(80, "cmdGaze_1");
    EXPECT_EQ(trial.G_CurrentTrial.Gaze[1].lOn, 0);
    EXPECT_EQ(trial.G_CurrentTrial.Gaze[1].lOff, 0);
    EXPECT_EQ(trial.G_arrGazeFr[1].lOn, 0);
    Find<QPushButton>("cmdComputeFV")->click();
    EXPECT_EQ(trial.G_CurrentTrial.FVGaze.sType, "1") << "the previous trial's FV number";
    EXPECT_EQ(trial.G_CurrentTrial.lFixCount, 0);
}

// "Data Save As" copies the data file; a text that the copy would not hold as it was (a
// file written elsewhere in UTF-8) must not change silently.
TEST_F(SavingEdges, SaveAsKeepsEveryTextOrSaysWhy)
{
    const QString utf8 = home.file("Data/utf8.csv");
    WriteBytes(utf8, QString("Row,Subject,\r\n1,Łukasz,\r\n").toUtf8());
    dialogs.ChooseFile(utf8);
    window.findChild<QAction *>("mnuFileDataOpen")->trigger();
    ASSERT_EQ(Grid().TextMatrix(1, 1), "Łukasz");
    dialogs.clear();

    const QString copy = home.file("Data/copy.csv");
    dialogs.ChooseFile(copy);
    window.findChild<QAction *>("mnuFileDataSaveAs")->trigger();
    const QStringList lines = ReadTextLines(copy).value_or(QStringList{});
    const bool kept = lines == QStringList({"Row,Subject,", "1,Łukasz,"});
    EXPECT_TRUE(kept || !dialogs.messageTexts().isEmpty())
        << "the copy holds " << lines.join('|').toStdString() << " and nothing was said";
}

// With a video loaded the load asks first, for a row that is no trial as well; Cancel keeps the
// trial in hand, OK loads the row and moves the video to its onset frame.
TEST_F(SavingEdges, WithAVideoLoadedTheLoadAsksFirst)
{
    OpenTrials({Trial({{11, "60"}})});
    Open("h264-mp4", 120);
    Find<QLineEdit>("txtName")->setText("S99");
    StepTo(90);
    const TrialRecord before = window.trial().G_CurrentTrial;
    const struct
    {
        const char *what;
        long row;
        MessageAnswer answer;
        bool loads;
    } cases[] = {{"Cancel", 1, MessageAnswer::Cancel, false},
                 {"the title row", 0, MessageAnswer::Ok, false},
                 {"OK", 1, MessageAnswer::Ok, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.clear();
        dialogs.Answer(c.answer);
        LoadRow(c.row);
        ASSERT_EQ(dialogs.messages().size(), 1);
        const ScriptedDialogs::Shown &question = dialogs.messages()[0];
        EXPECT_EQ(question.text, "Please check that:\r\n\r\n1. Correct trial is selected.\r\n\r\n"
                                 "2. Previous trial is saved.\r\n");
        EXPECT_EQ(question.caption, "Edit trial");
        EXPECT_EQ(question.buttons, MessageButtons::OkCancel);
        EXPECT_EQ(question.icon, MessageIcon::None);
        EXPECT_TRUE(LiveRowBold());
        if (!c.loads) {
            EXPECT_EQ(window.trial().G_CurrentTrial, before);
            EXPECT_EQ(Text("txtName"), "S99");
            EXPECT_EQ(window.video().G_dCurrentPositionInFrames, 90);
        }
    }
    EXPECT_EQ(Text("txtName"), "S07");
    EXPECT_EQ(window.video().G_dCurrentPositionInFrames, 60);
    EXPECT_EQ(Shown(60), 60);
}

// "Data Save As" needs an open data file that exists; onto itself it asks and, with OK, the
// file keeps its own lines.
TEST_F(SavingEdges, SaveAsWithoutAFileAndOntoItself)
{
    const QString path = home.file("Data/saved.csv");
    const struct
    {
        const char *what;
        std::function<void()> before;
        QStringList messages;
        bool dialogShown;
    } cases[] = {
        {"closed",
         [&] { window.findChild<QAction *>("mnuFileDataClose")->trigger(); },
         {"File Closed"},
         false},
        {"deleted meanwhile", [&] { QFile::remove(path); }, {"File Closed"}, false},
        {"onto itself", [&] { dialogs.ChooseFile(path); }, {"File Exists. Replace?"}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        OpenTrials({Trial(), Trial({{0, "2"}})});
        const QByteArray bytes = FileBytes(path);
        c.before();
        window.findChild<QAction *>("mnuFileDataSaveAs")->trigger();
        EXPECT_EQ(dialogs.messageTexts(), c.messages);
        EXPECT_EQ(dialogs.fileRequests().size(), c.dialogShown ? 1 : 0);
        if (c.dialogShown) {
            EXPECT_EQ(dialogs.fileRequests()[0].title, "Save Data As");
            EXPECT_EQ(dialogs.fileRequests()[0].fileName, path);
            EXPECT_EQ(FileBytes(path), bytes);
            EXPECT_EQ(ReadSetting("UserDataFilePathNowOpen"), path);
            EXPECT_EQ(Grid().Rows(), 4) << "the data log shows the file";
        }
        dialogs.clear();
    }
}

// A game trial goes to the game's own file, "VRData.csv" in the Data folder when that file is
// missing, and to nothing else: no temporary copy, no grid row, no question.
TEST_F(SavingEdges, AGameTrialGoesToTheGamesFileOnly)
{
    OpenTrials({});
    window.video().G_lState = 3;
    const QString fallback = QDir(window.paths().G_sAppPathData).filePath("VRData.csv");
    const QString game = home.file("Data/S07 1VR.csv");
    WriteBytes(game, "Row,\r\n");
    const QString tempCopy = window.paths().G_sWindowsTempBackupPathDataUSER;
    const QByteArray copied = FileBytes(tempCopy);
    const struct
    {
        QString path, target;
        int lines;
    } cases[] = {{"", fallback, 1}, {home.file("Data/missing.csv"), fallback, 2}, {game, game, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        window.paths().G_sAppPathDataFileGameUSER = c.path;
        window.dataFile().SaveTrialToData();
        EXPECT_EQ(window.paths().G_sAppPathDataFileGameUSER, c.target);
        EXPECT_EQ(ReadTextLines(c.target).value_or(QStringList{}).size(), c.lines);
        EXPECT_TRUE(dialogs.messageTexts().isEmpty());
        EXPECT_EQ(Grid().Rows(), 2);
        EXPECT_EQ(FileBytes(tempCopy), copied);
    }
    EXPECT_EQ(ReadTextLines(home.file("Data/saved.csv")).value_or(QStringList{}).size(), 1);
}

// A game trial that can't be written goes to the error log and to the game, which names it at
// the session's end: the game goes on, no message box waits for the player.
TEST_F(SavingEdges, AGameTrialThatCantBeWrittenIsLoggedNotShown)
{
    window.video().G_lState = 3;
    const QString game = home.file("Data/S07 1VR.csv");
    WriteBytes(game, "Row,\r\n");
    window.paths().G_sAppPathDataFileGameUSER = game;
    SetWriteFaultHook([game](const QString &path) -> std::optional<QString> {
        if (path == game)
            return QStringLiteral("No space left on device");
        return std::nullopt;
    });
    window.dataFile().SaveTrialToData();
    SetWriteFaultHook({});
    EXPECT_EQ(FileBytes(game), "Row,\r\n");
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join('|').toStdString();
    EXPECT_TRUE(FileBytes(home.file("dbg.fvl")).contains("Error SaveTrialToData"));
    EXPECT_EQ(window.dataFile().TakeGameSaveFailure(), game + ": No space left on device");
    EXPECT_EQ(window.dataFile().TakeGameSaveFailure(), "") << "told once";
    window.dataFile().SaveTrialToData();
    EXPECT_EQ(window.dataFile().TakeGameSaveFailure(), "");
}

// A load and "Data New" leave the live row's last cell current, where the next procedure
// that acts on the current cell starts.
TEST_F(SavingEdges, LoadAndDataNewLeaveTheLiveRowsLastCellCurrent)
{
    KnowStandard("h264-mp4");
    OpenTrials({Trial()});
    const struct
    {
        const char *what;
        std::function<void()> command;
    } commands[] = {
        {"a load",
         [&] {
             LoadRow(1);
         }},
        {"a refused load",
         [&] {
             LoadRow(0);
         }},
        {"Data New",
         [&] {
             dialogs.ChooseFile(home.file("Data/new.csv"));
             window.findChild<QAction *>("mnuFileDataNew")->trigger();
         }},
    };
    for (const auto &c : commands) {
        SCOPED_TRACE(c.what);
        Grid().SetCol(2);
        c.command();
        EXPECT_EQ(Grid().Row(), LiveRow());
        EXPECT_EQ(Grid().Col(), Grid().Cols() - 1);
    }
}
