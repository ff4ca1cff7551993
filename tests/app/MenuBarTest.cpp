/*
 * Checks the menu bar at two levels. MainMenuBar alone on a bare QMenuBar shows how places are
 * kept and when a menu becomes visible; the real main window then runs each row of kCommands as a
 * test of its own. Such a test codes a trial, lets the row prepare the window, finds the action by
 * its object name, compares caption, shortcut and menu, triggers it and asks the row whether the
 * handler left its mark. The marks are read from the scripted dialogs, the visible windows, the
 * settings or the window's state.
 */
#include "CodingWindowFixture.h"

#include "MainMenuBar.h"
#include "SettingsStore.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>

#include <functional>

namespace {

// Reads the visible flag of each menu's action, not what is on the screen, so it also works for a
// bar that is never shown.
QStringList Captions(const QMenuBar *bar, bool shownOnly)
{
    QStringList captions;
    for (const QAction *menu : bar->actions())
        if (!shownOnly || menu->isVisible())
            captions << menu->text();
    return captions;
}

// The items of a menu as the user sees them, separators as "-".
QStringList Items(const QMenu *menu)
{
    QStringList items;
    for (const QAction *item : menu->actions())
        if (item->isVisible())
            items << (item->isSeparator() ? QStringLiteral("-") : item->text());
    return items;
}

} // namespace

TEST(MenuBar, KeepsItsOrderAndShowsOnlyMenusWithCommands)
{
    QMenuBar bar;
    MainMenuBar menus(&bar);
    const QStringList all = {"&File", "&Edit", "&View", "&Data", "&Movie", "&Task", "&Help"};
    EXPECT_EQ(Captions(&bar, false), all);
    // All seven menus are on the bar from the start but hidden, as none has a command yet.
    EXPECT_TRUE(Captions(&bar, true).isEmpty());

    menus.Add(MainMenu::File, "mnuFileOpenVideo1", "DYA Video &Open");
    // Reserves a spot between Open and Close. The game item is added only after Close, yet has to
    // come out between the two and not at the end.
    menus.KeepPlace(MenuPlace::FileGameVideo, MainMenu::File);
    menus.Add(MainMenu::File, "mnuFileVideoClose", "Video &Close");
    menus.AddSeparator(MainMenu::Help);
    EXPECT_EQ(Captions(&bar, true), QStringList{"&File"}) << "a separator is no command";

    // Added in the reverse of their order on the bar, each lands at its own place.
    menus.AddAt(MenuPlace::TaskVROptions, "mnuSportVROptions", "&VR Options");
    // VR Options is already in the menu when Manage arrives, and Manage still has to land above
    // it.
    menus.AddAt(MenuPlace::TaskManage, "mnuSportManage", "&Manage");
    QAction *game = menus.AddAt(MenuPlace::FileGameVideo, "mnuFileOpenGame", "Video Open VR",
                                QKeySequence(Qt::CTRL | Qt::Key_G));
    // The Data menu was empty and hidden until now; its first command is what makes it appear.
    menus.AddAt(MenuPlace::DataExport, "mnuDataExport", "Export Data");

    // Edit, View and Movie got nothing and Help only a separator, so these four stay hidden.
    EXPECT_EQ(Captions(&bar, true), (QStringList{"&File", "&Data", "&Task"}));
    EXPECT_EQ(Items(menus.Menu(MainMenu::Task)), (QStringList{"&Manage", "&VR Options"}));
    EXPECT_EQ(Items(menus.Menu(MainMenu::File)),
              (QStringList{"DYA Video &Open", "Video Open VR", "Video &Close"}));
    EXPECT_EQ(Items(menus.Menu(MainMenu::Data)), QStringList{"Export Data"});
    EXPECT_EQ(game->objectName(), "mnuFileOpenGame");
    EXPECT_EQ(game->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
}

// Every command of the menu bar and the toolbar on a coded trial with a video and a data file
// open: its caption, its shortcut, and a sign that its own handler ran.
class MenuCommand;

// One row of the table. prepare may be empty; it brings the window into a state in which the
// handler leaves a mark, and reached looks for that mark after the trigger. Both get the fixture
// as an argument because the table is built before any fixture exists.
struct Command
{
    const char *name;
    const char *menu; // empty for a toolbar button
    const char *caption;
    QKeySequence shortcut;
    std::function<void(MenuCommand &)> prepare;
    std::function<bool(MenuCommand &)> reached;
};

// GoogleTest finds this function through the type of its argument and prints the name in its
// messages, where it would otherwise dump the bytes of the row.
void PrintTo(const Command &command, std::ostream *out)
{
    *out << command.name;
}

// The using declarations make these members public here, since the helpers and the lambdas of the
// table stand outside the class.
class MenuCommand : public CodingWindow, public ::testing::WithParamInterface<Command>
{
public:
    using CodingWindow::dialogs;
    using CodingWindow::GazeNumber;
    using CodingWindow::window;
};

namespace {

// Only the latest request counts. The check for an empty list comes first, as last() may not be
// called on one; with no request the answer is false.
bool LastFileDialog(MenuCommand &w, const char *title)
{
    return !w.dialogs.fileRequests().isEmpty() && w.dialogs.fileRequests().last().title == title;
}

bool MessageStarting(MenuCommand &w, const QString &start)
{
    // Held in a local so that begin and end belong to the same list.
    const QStringList texts = w.dialogs.messageTexts();
    return std::any_of(texts.begin(), texts.end(),
                       [&start](const QString &text) { return text.startsWith(start); });
}

bool Shown(const char *window)
{
    // Looks through all top-level widgets of the application, so a window is found by its object
    // name whoever owns it. One that exists but is hidden does not count.
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [window](const QWidget *widget) {
        return widget->objectName() == window && widget->isVisible();
    });
}

// The video window's outer size, its frame included, as the sizes are meant.
QSize VideoSize(MenuCommand &w)
{
    return w.window.video().m_objMediaControl->window()->frameGeometry().size();
}

// Saving with no data file open says so.
// The coded trial is dropped with it, after its question.
void CloseDataFile(MenuCommand &w)
{
    w.window.findChild<QAction *>("mnuFileDataClose")->trigger();
    // Drops the messages of the closing itself, so that a row can compare the whole list with the
    // single text "File Closed".
    w.dialogs.clear();
}

// Both gaze rows start from three gazes: removing one leaves 2, inserting one makes 4. A change to
// the coded trial has to change these numbers too.
long Gazes(MenuCommand &w)
{
    return w.window.trial().G_CurrentTrial.Gaze.count();
}

// Captions are compared exactly, with their ampersands. Empty braces in the shortcut's place mean
// that the command must have none, so giving it one fails the row until the table follows.
const Command kCommands[] = {
    {"mnuFileOpenVideo1",
     "&File",
     "DYA Video &Open",
     QKeySequence(Qt::CTRL | Qt::Key_O),
     {},
     [](MenuCommand &w) {
         return LastFileDialog(w, "Select DYA Dyadra video");
     }},
    {"mnuFileOpenVideo2",
     "&File",
     "DYA Video Sync",
     {},
     {},
     [](MenuCommand &) {
         return Shown("frmOpenMultipleVideos");
     }},
    {"mnuFileOpenGame",
     "&File",
     "Video Open VR",
     QKeySequence(Qt::CTRL | Qt::Key_G),
     {},
     [](MenuCommand &w) {
         return LastFileDialog(w, "Select GAME Video");
     }},
    {"mnuFileVideoClose",
     "&File",
     "Video &Close",
     {},
     {},
     [](MenuCommand &w) {
         return !w.window.video().G_VideoIsOpen;
     }},
    {"mnuFileDataNew",
     "&File",
     "Data New",
     {},
     {},
     [](MenuCommand &w) {
         return LastFileDialog(w, "New FVL Data File");
     }},
    {"mnuFileDataOpen",
     "&File",
     "Data Open",
     QKeySequence(Qt::CTRL | Qt::Key_D),
     {},
     [](MenuCommand &w) {
         return LastFileDialog(w, "Open Data");
     }},
    {"mnuFileDataSaveAs",
     "&File",
     "Data Save As",
     {},
     {},
     [](MenuCommand &w) {
         return LastFileDialog(w, "Save Data As");
     }},
    {"mnuFileDataClose",
     "&File",
     "Data Close",
     {},
     {},
     [](MenuCommand &) {
         return ReadSetting("UserDataFilePathNowOpen") == kDataFileClosed;
     }},
    {"mnuFileSave", "&File", "&Save Data", QKeySequence(Qt::CTRL | Qt::Key_S), CloseDataFile,
     [](MenuCommand &w) {
         // The whole list is compared, so a second message would fail the row as well.
         return w.dialogs.messageTexts() == QStringList{"File Closed"};
     }},
    {"mnuFileAdd",
     "&File",
     "&Add Trial",
     {},
     {},
     [](MenuCommand &) {
         return Shown("dlgSaveTrial");
     }},
    {"mnuFileExit",
     "&File",
     "E&xit",
     {},
     [](MenuCommand &w) { w.dialogs.Answer(MessageAnswer::Cancel); },
     [](MenuCommand &w) {
         // The question alone is not enough: the scripted answer is Cancel, so the window has to
         // be still visible afterwards.
         return MessageStarting(w, "Exit Fovelle Software?") && w.window.isVisible();
     }},
    {"ReadTrial",
     "&Edit",
     "&Load Trial",
     {},
     {},
     [](MenuCommand &w) {
         return MessageStarting(w, "Please check that:");
     }},
    {"mnuEditRemoveGaze",
     "&Edit",
     "&Remove Gaze",
     {},
     [](MenuCommand &w) { w.GazeNumber()->setValue(2); },
     [](MenuCommand &w) {
         return Gazes(w) == 2;
     }},
    {"mnuEditInsertGaze",
     "&Edit",
     "&Insert Gaze",
     {},
     [](MenuCommand &w) { w.GazeNumber()->setValue(2); },
     [](MenuCommand &w) {
         return Gazes(w) == 4;
     }},
    {"mnuViewResetTrial",
     "&View",
     "&Reset Trial",
     {},
     [](MenuCommand &w) { w.dialogs.Answer(MessageAnswer::No); },
     [](MenuCommand &w) {
         return MessageStarting(w, "Reset Trial?");
     }},
    {"mnuDataExport",
     "&Data",
     "Export Data",
     {},
     {},
     [](MenuCommand &) {
         return Shown("frmOptionsExport");
     }},
    {"mnuVideoSz1",
     "&Movie",
     "&640 x 480",
     {},
     {},
     [](MenuCommand &w) {
         return VideoSize(w) == QSize(640, 480);
     }},
    {"mnuVideoSz2",
     "&Movie",
     "&720 x 480",
     {},
     {},
     [](MenuCommand &w) {
         return VideoSize(w) == QSize(720, 480);
     }},
    {"mnuVideoSz3",
     "&Movie",
     "&1080 x 720",
     {},
     {},
     [](MenuCommand &w) {
         return VideoSize(w) == QSize(1080, 720);
     }},
    {"mnuVideoSz4",
     "&Movie",
     "&Full Screen",
     {},
     {},
     [](MenuCommand &w) {
         return VideoSize(w) ==
                w.window.video().m_objMediaControl->window()->GetMaxIdealImageSize();
     }},
    {"mnuLoop",
     "&Movie",
     "&Loop",
     {},
     {},
     [](MenuCommand &w) {
         return w.window.video().bLoop;
     }},
    {"mnuVideoControls",
     "&Movie",
     "Show/&Hide Controls",
     {},
     {},
     [](MenuCommand &w) {
         return w.window.height() != 512;
     }},
    {"mnuVideoGetInfo",
     "&Movie",
     "&Get Info",
     {},
     {},
     [](MenuCommand &w) {
         return MessageStarting(w, w.window.video().G_sMediaWithPathRegularUSER);
     }},
    {"mnuSportGeneric",
     "&Task",
     "&Manage",
     {},
     {},
     [](MenuCommand &) {
         return Shown("frmUserEntered");
     }},
    {"mnuHelpAbout",
     "&Help",
     "&About",
     {},
     {},
     [](MenuCommand &w) {
         // Looked up as a child of the main window and not through Shown(), because the dialog
         // must also be modal, which Shown() does not tell.
         const auto *about = w.window.findChild<QDialog *>("frmAbout");
         return about && about->isVisible() && about->isModal();
     }},
    {"tbToolBar_Open",
     "",
     "Open",
     {},
     {},
     [](MenuCommand &w) {
         return LastFileDialog(w, "Select DYA Dyadra video");
     }},
    {"tbToolBar_Save",
     "",
     "Save",
     {},
     CloseDataFile,
     [](MenuCommand &w) {
         return w.dialogs.messageTexts() == QStringList{"File Closed"};
     }},
};

} // namespace

TEST_P(MenuCommand, HasItsCaptionAndShortcutAndRunsItsHandler)
{
    const Command &command = GetParam();
    Open("mjpeg-avi", 70);
    CodeTrial();
    // Forgets the dialogs of opening and coding, so that what reached finds comes from the
    // command. It runs before prepare and so cannot touch an answer queued there.
    dialogs.clear();
    if (command.prepare)
        command.prepare(*this);

    QAction *item = window.findChild<QAction *>(command.name);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text(), command.caption);
    EXPECT_EQ(item->shortcut(), command.shortcut);
    EXPECT_TRUE(item->isVisible() && item->isEnabled());
    // A toolbar action has no QMenu as its parent, so the cast gives null and an empty title is
    // compared with the row's empty menu.
    const auto *menu = qobject_cast<QMenu *>(item->parent());
    EXPECT_EQ(menu ? menu->title() : QString(), command.menu);
    // trigger() runs the connected handler before it returns, and does nothing on a disabled
    // action, which is why isEnabled() is checked first.
    item->trigger();
    EXPECT_TRUE(command.reached(*this)) << dialogs.messageTexts().join(" / ").toStdString();
}

// The object name becomes part of the test's name. GoogleTest wants these names unique and without
// spaces or punctuation, so a new row needs a distinct name of that form.
INSTANTIATE_TEST_SUITE_P(EveryCommand, MenuCommand, ::testing::ValuesIn(kCommands),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(MenuBar, MainWindowShowsItsMenusInOrder)
{
    // Locals are destroyed in reverse order: the window goes first, while the dialogs it points to
    // and the test home still exist.
    TestHome home;
    ScriptedDialogs dialogs;
    FrmMain window(&dialogs);
    const QStringList all = {"&File", "&Edit", "&View", "&Data", "&Movie", "&Task", "&Help"};
    // In the real window every menu has a command, so the shown captions and the full list are the
    // same.
    EXPECT_EQ(Captions(window.menuBar(), true), all);
    EXPECT_EQ(Captions(window.menuBar(), false), all);
    EXPECT_EQ(Items(window.menus().Menu(MainMenu::File)),
              (QStringList{"DYA Video &Open", "DYA Video Sync", "Video Open VR", "Video &Close",
                           "-", "Data New", "Data Open", "Data Save As", "Data Close", "-",
                           "&Save Data", "&Add Trial", "-", "E&xit"}));
}
