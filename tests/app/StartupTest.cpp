/*
 * Starts the main window in a fresh test home and checks what it installs, which task it applies,
 * what it stores and how it lays itself out. Settings are written before MainFormLoad, which picks
 * the task, builds the column layout from it and stores the task applied. The home and the
 * scripted dialogs are declared before the window because locals are destroyed in reverse order
 * and the window holds a pointer to the dialogs.
 */
#include "FlexGrid.h"
#include "FrmMain.h"
#include "ScriptedDialogs.h"
#include "SettingsStore.h"
#include "TestHome.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>

#include <gtest/gtest.h>

#include <memory>

TEST(Startup, FirstStartInstallsTheExampleCatalogueAndShowsTask0)
{
    TestHome home;
    ScriptedDialogs dialogs;
    FrmMain window(&dialogs);
    window.MainFormLoad();

    for (const char *sub : {"Data", "Media", "Files", "Support", "sim"})
        EXPECT_TRUE(QFileInfo(home.file(sub)).isDir()) << sub;
    // The example tasks, the last one with the five phases the game fills.
    EXPECT_EQ(window.catalogue().TaskCount(), 4);
    for (const char *shipped : {"Media/Virerarivoz UZ.mov", "sim/Virerarivoz UZ hq.csv",
                                "sim/goal.bmp", "sim/glove.bmp", "bat.bmp"})
        EXPECT_TRUE(QFileInfo(home.file(shipped)).isFile()) << shipped;
    EXPECT_EQ(window.windowTitle(), "Fovelle Solutions - Basketball free throw");
    EXPECT_EQ(window.findChild<QLabel *>("lblCondition")->text(), "Skill");
    EXPECT_EQ(window.findChild<QLabel *>("lblCondition3")->text(), "Cond3");
    EXPECT_EQ(window.findChild<QComboBox *>("cboConditions_4")->currentText(), "Hit");
    EXPECT_EQ(window.findChild<QPushButton *>("cmdMotor_0")->text(), "PreparationOn");
    EXPECT_EQ(window.findChild<QLabel *>("lblDYATimecode")->text(), "00:00:00:00");
    // 19 leading columns, four for each of the task's two motor phases, and 50 for ten gazes of
    // five columns.
    EXPECT_EQ(window.layout().G_sColumnTitles.size(), 19 + 8 + 50);
    EXPECT_EQ(ReadSetting("UserDataFilePathNowOpen"), kDataFileClosed);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_TRUE(window.allGo());
}

TEST(Startup, TheLastTaskAndItsLayoutAreRestored)
{
    TestHome home;
    WriteSetting("LastTask", "Golf putt");
    WriteSetting("LastTaskIndex", "1");
    // Changes the last field of the timecode to three digits, "00:00:00:000", where a first start
    // shows two.
    WriteSetting("TC format", "2");
    ScriptedDialogs dialogs;
    FrmMain window(&dialogs);
    window.MainFormLoad();

    EXPECT_EQ(window.catalogue().G_lTaskIndex, 1);
    EXPECT_EQ(window.catalogue().G_lActiveTaskIndex, 1);
    EXPECT_TRUE(window.layout().G_bGolfTask);
    // The golf task puts two extra columns, 19 and 20, before the motor phases, which therefore
    // start at 21 instead of 19.
    EXPECT_EQ(window.layout().G_lFirstMotorColumn, 21);
    EXPECT_EQ(window.layout().G_sColumnTitles[19], "");
    EXPECT_EQ(window.layout().G_sColumnTitles[20], "FV Dwell");
    EXPECT_EQ(window.layout().G_sColumnTitles[21], "Backswing");
    EXPECT_EQ(window.windowTitle(), "Fovelle Solutions - Golf putt");
    EXPECT_EQ(window.findChild<QLabel *>("lblDYATimecode")->text(), "00:00:00:000");
}

// The stored index is trusted only where the task there carries the stored name; a name found
// elsewhere is that task, and a name found nowhere applies task 0, said once. The layout and
// the store follow the task applied, never the stale name or index.
TEST(Startup, TheLastTaskIsFoundByItsName)
{
    const struct
    {
        const char *lastTask;
        const char *lastTaskIndex;
        const char *applied;
        // Whether a message is expected. An empty name with an index out of range also falls back
        // to task 0, but silently, as there is no missing name to report.
        bool told;
        // The index expected in the store after loading. "Golf putt" stored with 2, 9, -1 or
        // "golf" is found by name at 1, so 1 replaces the stale value.
        const char *storedIndex;
    } cases[] = {
        {"Golf putt", "1", "Golf putt", false, "1"},
        {"Golf putt", "2", "Golf putt", false, "1"}, // the catalogue changed since
        {"Golf putt", "9", "Golf putt", false, "1"},
        {"Golf putt", "-1", "Golf putt", false, "1"},
        {"Golf putt", "golf", "Golf putt", false, "1"},
        {"Ice hockey goaltending", "", "Ice hockey goaltending", false, "2"},
        {"Tennis serve", "1", "Basketball free throw", true, "0"},
        {"", "2", "Ice hockey goaltending", false, "2"}, // no name to check the index against
        {"", "9", "Basketball free throw", false, "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.lastTask) + " at " + c.lastTaskIndex);
        // A new home and window for each case, with both settings written again, so no case sees
        // the task applied by the one before.
        TestHome home;
        WriteSetting("LastTask", c.lastTask);
        WriteSetting("LastTaskIndex", c.lastTaskIndex);
        ScriptedDialogs dialogs;
        FrmMain window(&dialogs);
        window.MainFormLoad();

        const long active = window.catalogue().G_lActiveTaskIndex;
        EXPECT_EQ(window.catalogue().G_lTaskIndex, active);
        EXPECT_EQ(window.catalogue().Task(active).Name, c.applied);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Fovelle Solutions - ") + c.applied);
        const bool golf = QString(c.applied).contains("Golf");
        EXPECT_EQ(window.layout().G_bGolfTask, golf);
        EXPECT_EQ(window.layout().G_lFirstMotorColumn, golf ? 21 : 19);
        ASSERT_EQ(dialogs.messages().size(), c.told ? 1 : 0);
        if (c.told) {
            // The text can be fixed because the one case that expects a message is the one storing
            // "Tennis serve".
            EXPECT_EQ(dialogs.messageTexts()[0],
                      "The last task, \"Tennis serve\", is not in Info.fvl; the first task, "
                      "\"Basketball free throw\", is applied.");
        }
        // Read while the window is still open: loading itself corrects the store, without waiting
        // for the program to close.
        EXPECT_EQ(ReadSetting("LastTask"), c.applied);
        EXPECT_EQ(ReadSetting("LastTaskIndex"), c.storedIndex);
    }
}

// Every write of a settings file that can't be written fails: told once, logged each time.
TEST(Startup, ASettingsFileThatCantBeWrittenIsToldOnce)
{
    TestHome home;
    // A folder where the file should be, for this test only: the tests share one settings file.
    const QString settings = QSettings(kApplicationTitle, kApplicationTitle).fileName();
    // A folder can't be made where a file already stands, so any settings file left by an earlier
    // test goes first.
    QFile::remove(settings);
    ASSERT_TRUE(QDir().mkpath(settings)) << settings.toStdString();
    // Used as a scope guard: the deleter removes the folder when the test ends, also when an
    // ASSERT leaves it early, and frees nothing itself. It is declared before the window, so the
    // folder is still in the way while the window is destroyed.
    const std::unique_ptr<const QString, void (*)(const QString *)> restore(
        &settings, [](const QString *folder) { QDir(*folder).removeRecursively(); });
    ScriptedDialogs dialogs;
    FrmMain window(&dialogs);
    window.MainFormLoad();
    // Closing the data file stores a setting again, so another write fails after the one already
    // reported. The message count must stay at one while the log gains a line.
    window.findChild<QAction *>("mnuFileDataClose")->trigger();

    ASSERT_EQ(dialogs.messages().size(), 1) << dialogs.messageTexts().join('|').toStdString();
    const QString told = dialogs.messageTexts()[0];
    EXPECT_TRUE(told.startsWith("The settings can't be written to " + settings))
        << told.toStdString();
    EXPECT_TRUE(told.endsWith("\"UserDataFilePathNowOpen\" is not stored.")) << told.toStdString();
    QFile log(home.file("dbg.fvl"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_GE(log.readAll().count("The settings can't be written to "), 2);
}

TEST(Startup, ClosingSavesTheSettings)
{
    TestHome home;
    // An index without a name: the task at 2 is applied, and its name must be in the store at the
    // end.
    WriteSetting("LastTaskIndex", "2");
    {
        ScriptedDialogs dialogs;
        FrmMain window(&dialogs);
        window.MainFormLoad();
        window.show();
        window.close();
    }
    EXPECT_EQ(ReadSetting("LastTask"), "Ice hockey goaltending");
    EXPECT_EQ(ReadSetting("LastTaskIndex"), "2");
    EXPECT_EQ(ReadSetting("UserDataFilePathLastOpened"), home.file("Data/data.csv"));
    EXPECT_EQ(ReadSetting("UserDataFilePathGame"), home.file("Data/DataVR.csv"));
}

TEST(Startup, MainWindowPicture)
{
    TestHome home;
    ScriptedDialogs dialogs;
    FrmMain window(&dialogs);
    window.MainFormLoad();
    window.show();
    const QRect screen = window.screen()->availableGeometry();
    // The position checks below need a screen with room for the window; on a smaller one this line
    // shows why they fail.
    EXPECT_GE(screen.height(), 1024);
    const QRect outer = window.frameGeometry();
    EXPECT_EQ(outer.height(), 512);
    EXPECT_EQ(outer.x(), (screen.width() - outer.width()) / 2);
    // QRect::bottom() is the last row inside the rectangle, so + 1 gives the true edge. The frame
    // must end 34 pixels above the bottom of the available area.
    EXPECT_EQ(outer.bottom() + 1, screen.bottom() + 1 - 34);
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(185, 185, 187));
    // Every control lies wholly inside the window, none cut off at an edge.
    QWidget *central = window.centralWidget();
    for (QWidget *control : central->findChildren<QWidget *>()) {
        // Separate windows have their own place on the screen, and hidden controls can't be seen
        // cut off, so neither is measured.
        if (control->isWindow() || !control->isVisibleTo(central))
            continue;
        // Controls may be nested in other widgets, so their position is mapped to the central
        // widget before comparing.
        const QRect place(control->mapTo(central, QPoint(0, 0)), control->size());
        EXPECT_TRUE(central->rect().contains(place)) << control->objectName().toStdString();
    }
    const QString picture = QDir(QStringLiteral(FOVELLE_TEST_OUTPUT)).filePath("main-window.png");
    ASSERT_TRUE(window.grab().save(picture));
    window.close();
}

TEST(Startup, TheDataLogIsShownWithColumnsForTheTask)
{
    TestHome home;
    ScriptedDialogs dialogs;
    FrmMain window(&dialogs);
    window.MainFormLoad();
    EXPECT_TRUE(window.frmResults().isVisible());
    FlexGrid *grid = window.frmResults().grid();
    // Two phases from column 19, so the gazes start at 27 and the grid reaches 27 + 50.
    EXPECT_GE(grid->Cols(), 78);
    // Samples the repeating pattern: a phase is one wide column and narrow ones, starting again at
    // 19 + 4 = 23, and a gaze starts again at 27 + 5 = 32 with the width of column 27.
    const struct
    {
        long column;
        int width;
    } widths[] = {{19, 90}, {20, 40}, {22, 40}, {23, 90}, {27, 70}, {28, 90}, {29, 45}, {32, 70}};
    for (const auto &w : widths)
        EXPECT_EQ(grid->ColWidth(w.column), w.width) << w.column;
    window.close();
}
