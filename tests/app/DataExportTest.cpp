#include "QStringPrinter.h"

#include "FlexGrid.h"
#include "FrmMain.h"
#include "ScriptedDialogs.h"
#include "SettingsStore.h"
#include "TestHome.h"
#include "TextFile.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Two trials of the example task "Basketball free throw" (phases Preparation and Release, FV
// location "Rim*"), written as the program writes them, after the header the program wrote.
const char *const kBasketballTrials[] = {
    "1,clip.avi,S07,3,1,Expert,Low,,,Hit,00:00:01:00,30,1200,Rim,100,300,200,2,3,Preparation,0,"
    "400,400,Release,400,600,200,Fixation,Rim,100,300,200,Saccade,Backboard,300,333,33,Other,"
    "Floor,333,400,67,Tracking,Rim,400,550,150,",
    "2,clip.avi,S07,3,2,Novice,High,,,Miss,00:00:03:00,90,1000,,,,0,1,2,Preparation,0,300,300,"
    "Release,300,500,200,Blink,,0,100,100,Fixation,Floor,-40,80,120,",
};

// One trial of "Golf putt" (three phases, FV dwell in column 20).
const char *const kGolfTrials[] = {
    "1,putt.avi,S02,1,1,Expert,2 m,,,Holed,00:00:01:00,30,2000,Ball,0,480,480,1,2,,80,Backswing,"
    "0,400,400,Foreswing,400,800,400,Follow Through,800,1000,200,Fixation,Ball,0,480,480,Saccade,"
    "Hole,480,520,40,",
};

class DataExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.MainFormLoad();
        window.show();
    }

    // Applies the task and makes a new data file holding the trial lines.
    void NewDataFile(long task, const char *const *trials, int count,
                     const QString &name = QStringLiteral("Pilot.csv"))
    {
        window.catalogue().G_lTaskIndex = task;
        window.taskSetup().ChangeSport(0, false);
        dataFile = home.file(QStringLiteral("Data/") + name);
        dialogs.ChooseFile(dataFile);
        window.findChild<QAction *>("mnuFileDataNew")->trigger();
        QByteArray bytes = FileBytes(dataFile);
        for (int i = 0; i < count; ++i)
            bytes += QByteArray(trials[i]) + "\r\n";
        WriteBytes(dataFile, bytes);
        dialogs.clear();
    }

    FrmOptionsExport *OpenOptions()
    {
        window.findChild<QAction *>("mnuDataExport")->trigger();
        return window.dataExport().frmOptionsExport();
    }

    // Exports through the dialog with the option (1 Format 4, 2 Format 3, 3 Format 2) into the
    // file chosen in the file dialog.
    void Export(int option, const QString &target)
    {
        FrmOptionsExport *dialog = OpenOptions();
        ASSERT_TRUE(dialog);
        dialog->findChild<QRadioButton *>(QStringLiteral("OptionFormat_%1").arg(option))->click();
        dialogs.ChooseFile(target);
        dialog->findChild<QPushButton *>("cmdOK")->click();
    }

    TestHome home;
    ScriptedDialogs dialogs;
    FrmMain window{&dialogs};
    QString dataFile;
};

TEST_F(DataExportTest, WithNoDataFileOpenTheMenuSaysSo)
{
    window.findChild<QAction *>("mnuDataExport")->trigger();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{"No Data File Open "});
    EXPECT_FALSE(window.dataExport().frmOptionsExport());
}

TEST_F(DataExportTest, TheDialogOffersThreeLayoutsAndTheCriticalPhase)
{
    NewDataFile(0, kBasketballTrials, 2);
    window.dataExport().choice().G_lExportCode = 7;
    FrmOptionsExport *dialog = OpenOptions();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), "Export Options");
    EXPECT_FALSE(dialog->findChild<QRadioButton *>("OptionFormat_0")->isVisibleTo(dialog));
    EXPECT_TRUE(dialog->findChild<QRadioButton *>("OptionFormat_3")->isChecked());
    EXPECT_FALSE(dialog->findChild<QPushButton *>("cmdApply")->isVisibleTo(dialog));
    EXPECT_TRUE(dialog->findChild<QLabel *>("lblFormatInfo")->text().endsWith("Stat program. "));
    QComboBox *phases = dialog->findChild<QComboBox *>("Combo1_phases");
    EXPECT_EQ(phases->count(), 2);
    EXPECT_EQ(phases->currentText(), "Release");
    // Format 3 hides the phase combo and shows its own description.
    dialog->findChild<QRadioButton *>("OptionFormat_2")->click();
    EXPECT_FALSE(phases->isVisibleTo(dialog));
    EXPECT_TRUE(
        dialog->findChild<QLabel *>("lblFormatInfo")->text().startsWith("New file format."));

    // Esc is Cancel: the phase stays the critical one, the code as it was.
    QPointer<FrmOptionsExport> open = dialog;
    QTest::keyClick(dialog, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(open);
    EXPECT_EQ(window.dataExport().choice().G_lExportPhase, 2);
    EXPECT_EQ(window.dataExport().choice().G_lExportCode, 7);
}

TEST_F(DataExportTest, PlainOkExportsFormat2FromTheCriticalPhaseUnderTheProposedName)
{
    NewDataFile(0, kBasketballTrials, 2);
    FrmOptionsExport *dialog = OpenOptions();
    dialog->findChild<QPushButton *>("cmdOK")->click();
    ASSERT_EQ(dialogs.fileRequests().size(), 1);
    const FileDialogRequest &request = dialogs.fileRequests().front();
    EXPECT_EQ(request.fileName, home.file("Data/Pilot_f2_ph2.csv"));
    EXPECT_EQ(request.title, "Export FVL data to new format");
    EXPECT_EQ(request.folder, window.paths().G_sAppPathData);
    EXPECT_EQ(window.dataExport().choice().G_lExportFormatNumber, 2);
    EXPECT_EQ(window.dataExport().choice().G_lExportCode, 0);
    // The file dialog was cancelled: nothing written, nothing said.
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
    EXPECT_FALSE(QFile::exists(home.file("Data/Pilot_f2_ph2.csv")));

    for (const auto &[option, name] :
         {std::pair{2, "Data/Pilot_f3.csv"}, std::pair{1, "Data/Pilot_f4.csv"}}) {
        Export(option, QString());
        EXPECT_EQ(dialogs.fileRequests().last().fileName, home.file(name));
    }
}

// The golden files were checked cell by cell; LibreOffice reads each as one row per trial.
TEST_F(DataExportTest, EachLayoutIsWrittenByteForByteAndLeavesTheCodingAlone)
{
    const struct
    {
        long task;
        int option;
        const char *golden;
    } cases[] = {{0, 1, "basketball_f4.csv"},     {0, 2, "basketball_f3.csv"},
                 {0, 3, "basketball_f2_ph2.csv"}, {1, 1, "golf_f4.csv"},
                 {1, 2, "golf_f3.csv"},           {1, 3, "golf_f2_ph1.csv"}};
    for (const auto &c : cases) {
        if (c.task == 0)
            NewDataFile(0, kBasketballTrials, 2, QString::fromLatin1(c.golden));
        else
            NewDataFile(1, kGolfTrials, 1, QString::fromLatin1(c.golden));
        for (QLineEdit *box :
             {window.controls().coding.txtGazeFrame[4], window.controls().coding.txtGazeFrame[7]})
            box->setText("kept");
        const TrialInHand before = window.trial();
        const QString live =
            window.frmResults().grid()->TextMatrix(window.frmResults().grid()->Rows() - 1, 13);

        const QString target = home.file(QStringLiteral("Data/out_") + c.golden);
        Export(c.option, target);
        EXPECT_EQ(dialogs.messageTexts(), QStringList{"Data exported to " + target}) << c.golden;
        const QByteArray written = FileBytes(target);
        QFile::remove(QDir(FOVELLE_TEST_OUTPUT).filePath(c.golden));
        QFile::copy(target, QDir(FOVELLE_TEST_OUTPUT).filePath(c.golden));
        EXPECT_EQ(written, FileBytes(QDir(FOVELLE_GOLDEN).filePath(c.golden))) << c.golden;

        EXPECT_EQ(window.trial().G_CurrentTrial, before.G_CurrentTrial) << c.golden;
        EXPECT_EQ(window.trial().G_bMotorPhasesCoded, before.G_bMotorPhasesCoded);
        EXPECT_EQ(window.trial().G_lFVDwell, before.G_lFVDwell);
        EXPECT_EQ(window.controls().coding.txtGazeFrame[4]->text(), "kept");
        EXPECT_EQ(window.controls().coding.txtGazeFrame[7]->text(), "kept");
        EXPECT_EQ(
            window.frmResults().grid()->TextMatrix(window.frmResults().grid()->Rows() - 1, 13),
            live);
    }
}

TEST_F(DataExportTest, AnExistingNameIsNeverReplaced)
{
    NewDataFile(0, kBasketballTrials, 2);
    const QString target = home.file("Data/Pilot_f4.csv");
    Export(1, target);
    const QByteArray first = FileBytes(target);
    ASSERT_FALSE(first.isEmpty());
    dialogs.clear();
    Export(1, target);
    EXPECT_EQ(dialogs.messageTexts(), QStringList{"File Exists, Choose New Name."});
    EXPECT_EQ(FileBytes(target), first);

    // A file that appears between the check and the write survives as it was.
    dialogs.clear();
    const QString racing = home.file("Data/racing.csv");
    SetWriteFaultHook([racing](const QString &path) -> std::optional<QString> {
        if (path == racing)
            WriteBytes(racing, "theirs");
        return std::nullopt;
    });
    Export(1, racing);
    SetWriteFaultHook(nullptr);
    EXPECT_EQ(dialogs.messageTexts(), QStringList{"File Exists, Choose New Name."});
    EXPECT_EQ(FileBytes(racing), "theirs");
}

// A gaze count beyond the row's cells would size the gaze list by a number anyone can type:
// 2147483647 ended the program. It is named with its row, before the file dialog.
TEST_F(DataExportTest, AnImpossibleGazeCountIsNamedWithItsRow)
{
    NewDataFile(0, kBasketballTrials, 2);
    QByteArray bytes = FileBytes(dataFile);
    bytes.replace(",2,3,Preparation,", ",2,2147483647,Preparation,");
    WriteBytes(dataFile, bytes);
    Export(1, home.file("Data/x.csv"));
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList("Row 1 of the data file " + dataFile +
                          " gives a gaze count of 2147483647, but its cells hold only 4 gazes. "
                          "Nothing was exported."));
    EXPECT_TRUE(dialogs.fileRequests().isEmpty());
    EXPECT_FALSE(QFile::exists(home.file("Data/x.csv")));
}

// A name of 255 bytes, the most the file system takes, is a name like any other: the temporary
// name beside it is no longer.
TEST_F(DataExportTest, ANameOfTheLongestLengthIsExportedTo)
{
    const QString longest = QString(251, QLatin1Char('x')) + QStringLiteral(".csv");
    NewDataFile(0, kBasketballTrials, 2, longest);
    const QString target = home.file("Data/" + QString(251, QLatin1Char('e')) + ".csv");
    Export(1, target);
    EXPECT_EQ(dialogs.messageTexts(), QStringList{"Data exported to " + target});
    EXPECT_EQ(FileBytes(target).count("\r\n"), 3);
}

TEST_F(DataExportTest, AFailedWriteNamesTheFileAndLeavesNothing)
{
    NewDataFile(0, kBasketballTrials, 2);
    const QString target = home.file("Data/full.csv");
    SetWriteFaultHook([](const QString &) -> std::optional<QString> {
        return QStringLiteral("No space left on device");
    });
    Export(1, target);
    SetWriteFaultHook(nullptr);
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_TRUE(dialogs.messageTexts()[0].contains(target));
    EXPECT_TRUE(dialogs.messageTexts()[0].contains("No space left on device"));
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(QDir(home.file("Data")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"Pilot.csv"});
}

TEST_F(DataExportTest, AFileThatCantBeReadStopsBeforeTheFileDialog)
{
    NewDataFile(0, kBasketballTrials, 2);
    QFile::remove(dataFile);
    Export(1, home.file("Data/x.csv"));
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_TRUE(dialogs.messageTexts()[0].contains(dataFile));
    EXPECT_TRUE(dialogs.fileRequests().isEmpty());

    // An empty file has no header line.
    dialogs.clear();
    WriteBytes(dataFile, "");
    Export(1, home.file("Data/x.csv"));
    EXPECT_TRUE(dialogs.messageTexts().value(0).contains("no header line"));
    EXPECT_TRUE(dialogs.fileRequests().isEmpty());

    // A text the export file's code page can't hold names its row.
    dialogs.clear();
    NewDataFile(0, kBasketballTrials, 2, QStringLiteral("Utf8.csv"));
    QByteArray bytes = FileBytes(dataFile);
    bytes.replace("S07", "S\xc4\x80");
    WriteBytes(dataFile, bytes);
    Export(1, home.file("Data/x.csv"));
    // The UTF-8 data file holds the character: the export's code page is what can't, said once.
    EXPECT_EQ(dialogs.messageTexts().value(0),
              QStringLiteral("Row 1 of the data file ") + dataFile +
                  QStringLiteral(" holds the character \"\u0100\", which the export's code page, "
                                 "Windows-1252, can't hold. Nothing was exported."));
    EXPECT_TRUE(dialogs.fileRequests().isEmpty());
}

// A subject typed on a Central European or Cyrillic system can hold a byte Windows-1252 leaves
// undefined: it is exported as that byte.
TEST_F(DataExportTest, TheUndefinedBytesOfTheCodePageAreExportedAsThemselves)
{
    NewDataFile(0, kBasketballTrials, 2);
    QByteArray bytes = FileBytes(dataFile);
    bytes.replace("S07", "S\x81\x8d\x8f\x90\x9d");
    WriteBytes(dataFile, bytes);
    const QString target = home.file("Data/bytes.csv");
    Export(3, target);
    EXPECT_EQ(dialogs.messageTexts(), QStringList{"Data exported to " + target});
    EXPECT_EQ(FileBytes(target).count("S\x81\x8d\x8f\x90\x9d"), 2);
}

TEST_F(DataExportTest, AHeaderOnlyFileExportsItsHeader)
{
    NewDataFile(0, kBasketballTrials, 0);
    const QString target = home.file("Data/header.csv");
    Export(3, target);
    EXPECT_EQ(dialogs.messageTexts(), QStringList{"Data exported to " + target});
    EXPECT_EQ(FileBytes(target), FileBytes(dataFile).trimmed() + ",\r\n");
}

TEST_F(DataExportTest, AFileOfAnotherTaskIsExportedOnlyWhenTheAnalystSaysSo)
{
    NewDataFile(1, kGolfTrials, 1);
    window.catalogue().G_lTaskIndex = 0;
    window.taskSetup().ChangeSport(0, false);
    // Applying a task closes the data file: open the golf file again.
    dialogs.ChooseFile(dataFile);
    window.findChild<QAction *>("mnuFileDataOpen")->trigger();
    dialogs.clear();
    dialogs.Answer(MessageAnswer::Cancel);
    Export(1, home.file("Data/other.csv"));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].buttons, MessageButtons::OkCancel);
    EXPECT_TRUE(dialogs.fileRequests().isEmpty());
}

TEST_F(DataExportTest, OkChecksAgainWhatTheModelessDialogWasOpenedFor)
{
    NewDataFile(0, kBasketballTrials, 2);
    FrmOptionsExport *dialog = OpenOptions();
    dialog->findChild<QComboBox *>("Combo1_phases")->setCurrentIndex(-1);
    dialog->findChild<QPushButton *>("cmdOK")->click();
    EXPECT_TRUE(dialogs.messageTexts().value(0).startsWith("Choose the motor phase"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialogs.fileRequests().isEmpty());

    dialogs.clear();
    window.catalogue().G_lTaskIndex = 1;
    window.taskSetup().ChangeSport(0, false);
    dialogs.ChooseFile(dataFile);
    window.findChild<QAction *>("mnuFileDataOpen")->trigger();
    dialogs.clear();
    dialog->findChild<QPushButton *>("cmdOK")->click();
    EXPECT_TRUE(dialogs.messageTexts().value(0).startsWith("Another task was applied"));
    EXPECT_TRUE(dialogs.fileRequests().isEmpty());

    dialogs.clear();
    dialog = OpenOptions();
    window.findChild<QAction *>("mnuFileDataClose")->trigger();
    dialogs.clear();
    dialog->findChild<QPushButton *>("cmdOK")->click();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{"No Data File Open "});
}

} // namespace

namespace {

// Runs out of memory where the export asks for its file's name, once told to.
class OutOfMemoryDialogs : public ScriptedDialogs
{
public:
    QString SaveFileName(const FileDialogRequest &request) override
    {
        if (outOfMemory)
            throw std::bad_alloc();
        return ScriptedDialogs::SaveFileName(request);
    }
    bool outOfMemory = false;
};

} // namespace

// Memory that runs out anywhere in an export is a message, not the end of the program: the
// trial in hand and the data file stay as they were.
TEST(DataExportMemory, MemoryThatRunsOutIsAMessageAndTheTrialStaysInHand)
{
    TestHome home;
    OutOfMemoryDialogs dialogs;
    FrmMain window{&dialogs};
    window.MainFormLoad();
    const QString dataFile = home.file("Data/Pilot.csv");
    dialogs.ChooseFile(dataFile);
    window.findChild<QAction *>("mnuFileDataNew")->trigger();
    WriteBytes(dataFile, FileBytes(dataFile) + kBasketballTrials[0] + "\r\n");
    const QByteArray bytes = FileBytes(dataFile);
    window.findChild<QLineEdit *>("txtName")->setText("S08");
    const TrialRecord before = window.trial().G_CurrentTrial;
    dialogs.clear();

    dialogs.outOfMemory = true;
    window.dataExport().choice().G_lExportCode = 5;
    window.dataExport().ExportData();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList("The data file " + dataFile +
                          " is too large to export with the memory left. Nothing was exported."));
    EXPECT_EQ(window.trial().G_CurrentTrial, before);
    EXPECT_EQ(FileBytes(dataFile), bytes);
    EXPECT_EQ(QDir(home.file("Data")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"Pilot.csv"});
}
