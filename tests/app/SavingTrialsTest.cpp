/*
 * Drives the main window through coding a trial, adding it to the CSV data file, resetting it,
 * loading it back and rewriting the file from the grid. The tests trigger buttons and menu
 * actions, then compare three places that must agree: the trial in hand, the grid and the bytes on
 * disk. The scripted dialogs collect the messages shown, and an answer or file choice has to be
 * queued before the action that asks for it. The grid's last row is the live trial, which has no
 * line in the file until it is added.
 */
#include "CodingWindowFixture.h"

#include "DlgSaveTrial.h"
#include "SettingsStore.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>

namespace {

// The whole loop of one trial: coded on the video, added through the save-trial dialog,
// reset, loaded back and saved again.
class SavingTrials : public CodingWindow
{
protected:
    QString DataFile() { return home.file("Data/trials.csv"); }
    QStringList FileLines()
    {
        // A failed read gives a one-line list, so a test expecting two or three lines stops at its
        // size check before it indexes a line that isn't there.
        return ReadTextLines(DataFile()).value_or(QStringList{QStringLiteral("unreadable")});
    }

    // The click returns while the dialog is still open, so the caller can inspect it and then
    // press OK or Cancel itself. The tests use the returned pointer without ever deleting it.
    DlgSaveTrial *AddTrial()
    {
        Find<QPushButton>("cmdAddTrial")->click();
        return window.dataFile().dlgSaveTrial();
    }

    // Reads the colour through the grid's current cell, so it moves the selection to the live row
    // and leaves it there. A test that needs another row selected must set it again afterwards.
    bool Red(long column)
    {
        FlexGrid &grid = Grid();
        grid.SetRow(grid.Rows() - 1);
        grid.SetCol(column);
        return grid.CellBackColor() == QColor(255, 30, 30);
    }
};

// Drops the first field, the row number, which differs between two saves of the same trial:
// "2,clip.mp4,S07" becomes "clip.mp4,S07".
QString WithoutRow(const QString &line)
{
    return line.section(QLatin1Char(','), 1);
}

} // namespace

TEST_F(SavingTrials, CodedAddedResetLoadedBackAndSavedAgain)
{
    Open("h264-mp4", 120);
    CodeTrial();
    ASSERT_EQ(window.trial().G_CurrentTrial.FVGaze.sType, "1");
    // Forgets whatever opening and coding showed, so the exact message list checked after OK holds
    // nothing but what saving raised.
    dialogs.clear();

    DlgSaveTrial *dialog = AddTrial();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(window.isEnabled()) << "the main window waits for the dialog";
    EXPECT_EQ(dialog->windowTitle(), "Add Trial");
    EXPECT_EQ(dialog->lblSaveResult(0)->text(), "S07");
    EXPECT_EQ(dialog->lblSaveResult(1)->text(), "Trial #1");
    EXPECT_EQ(dialog->lblSaveResult(3)->text(), "Skill: Expert");
    EXPECT_EQ(dialog->lblSaveResult(7)->text(), DataFile());
    // The task has no third and fourth condition: their cells are empty, and marked.
    for (long column = 1; column <= 18; ++column)
        EXPECT_EQ(Red(column), column == 7 || column == 8) << "column " << column;
    EXPECT_TRUE(dialog->picSaveWarning()->isVisibleTo(dialog));
    EXPECT_TRUE(dialog->grab().save(
        QDir(QStringLiteral(FOVELLE_TEST_OUTPUT)).filePath("save-trial-dialog.png")));

    dialog->OKButton()->click();
    EXPECT_TRUE(window.isEnabled());
    // No answer was queued for this question. The reset follows the save, so the file must already
    // hold the trial by now.
    ASSERT_EQ(dialogs.messageTexts(), QStringList{"Reset Trial?"}) << "answered OK";
    const QStringList saved = FileLines();
    ASSERT_EQ(saved.size(), 2);
    // Times are milliseconds from the onset at frame 30, at 1000/30 ms a frame. Release runs from
    // frame 34 to 35, which gives 4 frames = 133, 5 frames = 167 and a duration of 33. The line
    // stops after the third gaze, with no padding for unused gaze columns.
    EXPECT_EQ(saved[1], "1,h264-mp4-120-320x180.mp4,S07,3,1,Expert,Low,,,Hit,00:00:00:00,30,167,"
                        "Rim*,33,367,333,3,3,Preparation,0,133,133,Release,133,167,33,Fixation,"
                        "Rim*,33,367,333,Tracking,Backboard,367,700,333,Fixation,Floor,700,1033,"
                        "333,");
    FlexGrid &grid = Grid();
    ASSERT_EQ(grid.Rows(), 3) << "titles, the saved trial, a new live row";
    EXPECT_EQ(grid.TextMatrix(1, 13), "Rim*");
    EXPECT_EQ(window.trial().G_CurrentTrial.Gaze.count(), 1) << "the reset's one empty gaze";
    EXPECT_EQ(Text("txtTrialNumber"), "2");
    EXPECT_EQ(Text("txtName"), "S07") << "the subject stays for the next trial";
    EXPECT_EQ(Text("txtGazeFrame_4"), "");

    // Back for editing: the video stands on the trial's onset.
    StepTo(90);
    dialogs.clear();
    // Selects the saved trial as the row to load; the Red() calls above left the selection on the
    // live row.
    grid.SetRow(1);
    window.findChild<QAction *>("ReadTrial")->trigger();
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_TRUE(dialogs.messageTexts()[0].startsWith("Please check that:"));
    EXPECT_EQ(dialogs.messages()[0].caption, "Edit trial");
    EXPECT_EQ(window.video().G_dCurrentPositionInFrames, 30);
    EXPECT_EQ(StepTo(30), 30);
    const TrialInHand &trial = window.trial();
    // The row holds milliseconds, so frames have to be worked back by rounding. The last gaze ends
    // at 1033 ms, which is 30.99 frames: to the nearest that is 31, and 30 + 31 = 61, while
    // cutting off the fraction would give 60.
    EXPECT_EQ(trial.G_arrMotorFr[2].lOff, 35);
    EXPECT_EQ(trial.G_arrGazeFr[3].lOff, 61);
    EXPECT_EQ(window.layout().G_lNumberOfGazes, 3);
    EXPECT_EQ(Text("txtTrialNumber"), "1");
    EXPECT_EQ(Text("txtGazeFrame_0"), "31");

    dialogs.clear();
    dialog = AddTrial();
    ASSERT_TRUE(dialog);
    // The repeated number is a warning and doesn't block the save: OK below still adds the row.
    EXPECT_TRUE(Red(4)) << "the trial number repeats the saved one";
    dialog->OKButton()->click();
    const QStringList again = FileLines();
    // Saving a loaded trial appends a new line and leaves the earlier one in place: titles, first
    // save, second save.
    ASSERT_EQ(again.size(), 3);
    // Milliseconds turned into frames and back must give the same milliseconds, or a trial would
    // drift a little with each edit.
    EXPECT_EQ(WithoutRow(again[2]), WithoutRow(again[1])) << "identical but for the Row column";
    EXPECT_TRUE(again[2].startsWith("2,"));
    EXPECT_EQ(FileBytes(window.paths().G_sWindowsTempBackupPathDataUSER), FileBytes(DataFile()))
        << "the temporary copy follows every save";
}

// Two ways to back out: Cancel in the save dialog writes nothing, and Cancel on the reset question
// keeps the trial. The question is then answered OK to see which values a reset clears and which
// it leaves.
TEST_F(SavingTrials, CancelAndResetQuestions)
{
    Open("h264-mp4", 120);
    CodeTrial();
    // A copy, not a reference: it must keep the coded values while the window's own record goes
    // through the actions below.
    const TrialRecord coded = window.trial().G_CurrentTrial;

    DlgSaveTrial *dialog = AddTrial();
    ASSERT_TRUE(dialog);
    dialog->CancelButton()->click();
    EXPECT_TRUE(window.isEnabled());
    EXPECT_FALSE(Red(7)) << "Cancel takes the marks away";
    // The title line alone; the cancelled trial left no row behind.
    EXPECT_EQ(FileLines().size(), 1);

    dialogs.Answer(MessageAnswer::Cancel);
    window.findChild<QAction *>("mnuViewResetTrial")->trigger();
    EXPECT_EQ(window.trial().G_CurrentTrial, coded) << "Cancel keeps the trial";
    dialogs.Answer(MessageAnswer::Ok);
    Find<QPushButton>("cmdReset")->click();
    const TrialInHand &trial = window.trial();
    EXPECT_FALSE(trial.G_bMotorPhasesCoded);
    // -1 stands for no frame coded, since 0 is itself a possible frame number.
    EXPECT_EQ(trial.G_lTrOnFr, -1);
    EXPECT_EQ(trial.G_CurrentTrial.FVGaze.sType, "1") << "the FV number waits for the measure";
    // The phase names belong to the task, so they outlive the reset although the coded frames
    // don't.
    EXPECT_EQ(trial.G_CurrentTrial.Motor[2].sLocation, "Release");
    EXPECT_EQ(Text("txtCondition"), "");
    EXPECT_EQ(Find<QComboBox>("cboConditions_0")->currentText(), "");
    EXPECT_EQ(Live(firstMotor), "") << "the live row is blank from the first motor column on";
    EXPECT_EQ(Live(2), "S07");
}

// With the open data file deleted behind the program's back, adding must fail with a message.
// Creating the file anew, or falling back to another path, would scatter the trials over several
// files.
TEST_F(SavingTrials, ATrialIsNeverAddedToAnotherFileThanTheOpenOne)
{
    Open("h264-mp4", 120);
    CodeTrial();
    QFile::remove(DataFile());
    dialogs.clear();
    DlgSaveTrial *dialog = AddTrial();
    ASSERT_TRUE(dialog);
    dialog->OKButton()->click();
    // One message means the error alone: the reset question isn't asked, because a reset now would
    // lose a trial that was never stored.
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_TRUE(dialogs.messageTexts()[0].contains("does not exist any more"));
    EXPECT_FALSE(QFileInfo::exists(DataFile()));
    EXPECT_FALSE(QFileInfo::exists(window.paths().G_sAppPathDataFilename)) << "no other file";
    EXPECT_EQ(window.trial().G_CurrentTrial.FVGaze.sType, "1") << "the trial is still in hand";
    EXPECT_TRUE(window.isEnabled());
}

TEST_F(SavingTrials, AFullDiskReportsTheFailureAndLeavesTheFile)
{
    Open("h264-mp4", 120);
    CodeTrial();
    const QByteArray before = FileBytes(DataFile());
    // The hook's text stands in for the system's error, and a non-empty text makes the write fail.
    SetWriteFaultHook([](const QString &) { return QStringLiteral("No space left on device"); });
    dialogs.clear();
    AddTrial()->OKButton()->click();
    // Taken away before the first ASSERT, which would leave the test early and let the fault spill
    // over into later tests.
    SetWriteFaultHook({});
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_TRUE(dialogs.messageTexts()[0].contains("No space left on device"));
    EXPECT_EQ(FileBytes(DataFile()), before);
    // Titles and the live row. Had the grid moved on as after a good save, there would be three
    // rows and the grid would show a trial the file lacks.
    EXPECT_EQ(Grid().Rows(), 2) << "the live row is still the live row";
}

TEST_F(SavingTrials, RewritingFromTheDataLogKeepsEveryTrial)
{
    Open("h264-mp4", 120);
    CodeTrial();
    AddTrial()->OKButton()->click();
    ASSERT_EQ(FileLines().size(), 2);
    FlexGrid &grid = Grid();
    // Changes the grid alone; the file still says S07 until the save action rewrites it from the
    // grid.
    grid.SetTextMatrix(1, 2, "S08");
    window.findChild<QAction *>("mnuFileSave")->trigger();
    const QStringList lines = FileLines();
    ASSERT_EQ(lines.size(), 2) << "the live row is never written";
    EXPECT_EQ(lines[1].section(',', 2, 2), "S08");
    // A line of n cells has n - 1 commas, so both lines must match the grid's full width. A line
    // just added by the dialog is shorter, because it ends after its last gaze.
    EXPECT_EQ(lines[0].count(','), grid.Cols() - 1);
    EXPECT_EQ(lines[1].count(','), grid.Cols() - 1) << "padded to the grid's width";

    // The file read back by the data log holds every cell as it was.
    const QStringList cells = lines[1].split(',');
    window.frmResults().ReadData();
    for (long c = 0; c < long(cells.size()); ++c)
        EXPECT_EQ(grid.TextMatrix(1, c), cells[c]) << "column " << c;
    // The temporary copy keeps the data file's own name in the backup folder, also after the file
    // is read again.
    EXPECT_EQ(window.paths().G_sWindowsTempBackupPathDataUSER,
              QDir(window.paths().G_sWindowsTempBackupPath).filePath("trials.csv"));

    // A grid holding less than the file is never written over it.
    window.dataLog().bDataLoadIncomplete = true;
    const QByteArray before = FileBytes(DataFile());
    dialogs.clear();
    window.findChild<QAction *>("mnuFileSave")->trigger();
    EXPECT_EQ(FileBytes(DataFile()), before);
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_TRUE(dialogs.messageTexts()[0].contains("was not rewritten"));
}

// A file changed since the data log read it may hold trials the grid lacks: another copy of
// the program saved one, or a spreadsheet saved the file again. The rewrite from the grid would
// drop them, so it refuses until the file is read again; a save of this program's own keeps
// the grid in step.
TEST_F(SavingTrials, AFileChangedSinceTheDataLogReadItIsNotWrittenOver)
{
    Open("h264-mp4", 120);
    CodeTrial();
    AddTrial()->OKButton()->click();
    ASSERT_EQ(FileLines().size(), 2);
    const struct
    {
        const char *what;
        // False appends to the file in place; true puts a new file at the same path. The change
        // must be noticed either way.
        bool replaced;
    } cases[] = {{"a trial saved by another copy", false}, {"the file saved again whole", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The bytes expected after the refused save. Both branches below must produce exactly
        // these, so the row text is the same in each.
        const QByteArray theirs = FileBytes(DataFile()) + "9,other.mp4,S99,\r\n";
        if (c.replaced) {
            WriteBytes(DataFile() + ".new", theirs);
            // QFile::rename doesn't replace an existing file, so the old one has to go first.
            ASSERT_TRUE(QFile::remove(DataFile()));
            ASSERT_TRUE(QFile::rename(DataFile() + ".new", DataFile()));
        } else {
            // The QFile closes at the end of this block, which flushes the appended row to disk
            // before the save action looks at the file.
            QFile file(DataFile());
            ASSERT_TRUE(file.open(QIODevice::Append));
            file.write("9,other.mp4,S99,\r\n");
        }
        dialogs.clear();
        window.findChild<QAction *>("mnuFileSave")->trigger();
        EXPECT_EQ(FileBytes(DataFile()), theirs);
        ASSERT_EQ(dialogs.messageTexts().size(), 1);
        EXPECT_TRUE(dialogs.messageTexts()[0].contains("was not rewritten"));

        // Reading the file again brings the foreign row into the grid, which lifts the refusal.
        window.frmResults().ReadData();
        dialogs.clear();
        window.findChild<QAction *>("mnuFileSave")->trigger();
        EXPECT_TRUE(dialogs.messageTexts().isEmpty())
            << dialogs.messageTexts().join('\n').toStdString();
        // Compares the start of the line, as the rewrite pads the short row with commas to the
        // grid's width.
        EXPECT_TRUE(FileLines().last().startsWith("9,other.mp4,S99,")) << "once read, it is kept";
        ASSERT_TRUE(QFile::remove(DataFile()));
        // Cuts the foreign row off again and rereads, so the next case starts with the grid and
        // file in step. Without the reread its save would be refused because of this case's
        // change.
        WriteBytes(DataFile(), theirs.left(theirs.indexOf("9,other")));
        window.frmResults().ReadData();
    }
}

TEST_F(SavingTrials, DataFileCommands)
{
    const QString other = home.file("Data/other.csv");
    // The last row deliberately has no line end, the sign of a file cut short.
    WriteBytes(other, "Row,Media,\r\n1,a.avi,\r\n2,b.avi");
    dialogs.clear();

    // Open: a missing file is refused; a file cut short is opened and said so.
    dialogs.ChooseFile(home.file("Data/none.csv"));
    window.findChild<QAction *>("mnuFileDataOpen")->trigger();
    EXPECT_EQ(ReadSetting("UserDataFilePathNowOpen"), "Data File Closed");
    dialogs.ChooseFile(other);
    window.findChild<QAction *>("mnuFileDataOpen")->trigger();
    EXPECT_EQ(ReadSetting("UserDataFilePathNowOpen"), other);
    // Titles, the two rows and the live row: the unfinished last line is still loaded.
    EXPECT_EQ(Grid().Rows(), 4);
    ASSERT_EQ(dialogs.messageTexts().size(), 2);
    EXPECT_TRUE(dialogs.messageTexts()[1].contains("has no line end"));

    // Save As onto an existing file: Cancel keeps the open file as it was.
    const QString copy = home.file("Data/copy.csv");
    // Known contents show whether Save As touched the file after Cancel.
    WriteBytes(copy, "keep me\r\n");
    dialogs.clear();
    dialogs.ChooseFile(copy);
    dialogs.Answer(MessageAnswer::Cancel);
    window.findChild<QAction *>("mnuFileDataSaveAs")->trigger();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{"File Exists. Replace?"});
    EXPECT_EQ(window.paths().G_sAppPathDataFilenameUSER, other);
    EXPECT_EQ(FileBytes(copy), "keep me\r\n");
    dialogs.ChooseFile(copy);
    dialogs.Answer(MessageAnswer::Ok);
    window.findChild<QAction *>("mnuFileDataSaveAs")->trigger();
    EXPECT_EQ(window.paths().G_sAppPathDataFilenameUSER, copy);
    // Save As copies the bytes, missing line end included. Writing from the grid would have padded
    // the rows instead.
    EXPECT_EQ(FileBytes(copy), FileBytes(other)) << "the file's own bytes";

    // New on an existing name leaves it alone and the data file closed.
    dialogs.clear();
    dialogs.ChooseFile(copy);
    window.findChild<QAction *>("mnuFileDataNew")->trigger();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{"File Exists, Choose New Name."});
    EXPECT_EQ(ReadSetting("UserDataFilePathNowOpen"), "Data File Closed");
    // New whose header can't be written stays closed.
    SetWriteFaultHook([](const QString &) { return QStringLiteral("Read-only file system"); });
    dialogs.ChooseFile(home.file("Data/fresh.csv"));
    window.findChild<QAction *>("mnuFileDataNew")->trigger();
    SetWriteFaultHook({});
    EXPECT_EQ(ReadSetting("UserDataFilePathNowOpen"), "Data File Closed");
    // Close is triggered with the data file already closed, and the data log's label must still
    // say so.
    window.findChild<QAction *>("mnuFileDataClose")->trigger();
    EXPECT_EQ(window.frmResults().findChild<QLabel *>("lblFilePath")->text(), "Data File: Closed");
}

// Inserting adds an empty gaze after the current one and shifts the later ones up; removing takes
// out the current one and shifts them back. The record, the frame array and the live row must all
// shift together.
TEST_F(SavingTrials, InsertingAndRemovingGazes)
{
    Open("h264-mp4", 120);
    CodeTrial();
    // Copied before the insert, because the element at index 3 is about to become the empty gaze.
    const CodedEvent third = window.trial().G_CurrentTrial.Gaze[3];
    GazeNumber()->setValue(2);
    window.findChild<QAction *>("mnuEditInsertGaze")->trigger();
    const TrialInHand &trial = window.trial();
    ASSERT_EQ(window.layout().G_lNumberOfGazes, 4);
    EXPECT_EQ(trial.G_CurrentTrial.Gaze[4], third);
    EXPECT_EQ(trial.G_arrGazeFr[4].lOn, 51);
    EXPECT_EQ(trial.G_CurrentTrial.Gaze[3].lOn, -1);
    EXPECT_EQ(GazeNumber()->value(), 3);
    // One more than the four gazes, so the next gaze to code can be selected.
    EXPECT_EQ(GazeNumber()->maximum(), 5);
    EXPECT_EQ(Text("txtGazeFrame_0"), "-1");
    // Gazes take five columns each, so gaze 4 starts at (4 - 1) * 5 = 15 past the first gaze
    // column.
    EXPECT_EQ(LiveCells(firstGaze + 15, 5),
              QStringList({"Fixation", "Floor", "700", "1033", "333"}));
    EXPECT_EQ(trial.G_CurrentTrial.FVGaze.sType, "No FV");

    // The insert left the current number on the new gaze 3, so this removes the empty gaze and not
    // a coded one.
    window.findChild<QAction *>("mnuEditRemoveGaze")->trigger();
    ASSERT_EQ(window.layout().G_lNumberOfGazes, 3);
    EXPECT_EQ(trial.G_CurrentTrial.Gaze[3], third);
    EXPECT_EQ(LiveCells(firstGaze + 10, 5),
              QStringList({"Fixation", "Floor", "700", "1033", "333"}));
    // The columns that gaze 4 left must be blanked, or the live row would show the third gaze
    // twice.
    EXPECT_EQ(LiveCells(firstGaze + 15, 5), QStringList({"", "", "", "", ""}));

    // The position after the last gaze holds no gaze to remove.
    GazeNumber()->setValue(4);
    window.findChild<QAction *>("mnuEditRemoveGaze")->trigger();
    EXPECT_EQ(window.layout().G_lNumberOfGazes, 3);
}
