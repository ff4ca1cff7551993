/*
 * Drives the main window's exit action and its close box, then checks the stored settings, the
 * video and which windows stay visible. TriggerExit sets the answer before it triggers the action,
 * because the exit question comes up inside that call. Where closing order matters, an event
 * filter on the opened windows notes their names as their close events arrive.
 */
#include "CodingWindowFixture.h"

#include "SettingsStore.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

namespace {

// Records the order in which windows are closed.
class CloseOrder : public QObject
{
public:
    // Qt drops the filter when this object is destroyed, so a test can keep it on its stack while
    // the windows live on.
    void Watch(QWidget *window) { window->installEventFilter(this); }
    QStringList closed;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            closed << watched->objectName();
        // The base class returns false, so the close event still reaches the window and recording
        // it changes nothing.
        return QObject::eventFilter(watched, event);
    }
};

QStringList ShownWindows()
{
    QStringList shown;
    // A closed window can still exist as a hidden widget, so visibility is what counts here.
    for (const QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            shown << window->objectName();
    return shown;
}

} // namespace

class Exit : public CodingWindow
{
protected:
    void TriggerExit(MessageAnswer answer)
    {
        dialogs.Answer(answer);
        window.findChild<QAction *>("mnuFileExit")->trigger();
    }

    // The data log from the start, then the chooser of gaze 1, the two-video dialog and the
    // timecode dialog.
    void OpenEveryWindow()
    {
        Open("mjpeg-avi", 70);
        CodePhases(30, 34, 35);
        CodeGaze(1, 31, 40);
        ASSERT_TRUE(Chooser()->isVisible());
        window.findChild<QAction *>("mnuFileOpenVideo2")->trigger();
        QTest::mouseDClick(Find<QLabel>("lblDYATimecode"), Qt::LeftButton);
        ASSERT_TRUE(window.twoVideoDialog() && window.timecodeDialog());
    }
};

TEST_F(Exit, CancelKeepsEverythingAndALaterCloseBoxStillSaves)
{
    Open("mjpeg-avi", 70);
    // Still reading this marker after Cancel shows that nothing was saved; the task name replacing
    // it after close() shows that the save ran.
    WriteSetting("LastTask", "stale");
    TriggerExit(MessageAnswer::Cancel);
    EXPECT_EQ(dialogs.messageTexts(), QStringList{"Exit Fovelle Software?"});
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.frmResults().isVisible());
    EXPECT_TRUE(window.video().G_VideoIsOpen);
    EXPECT_EQ(ReadSetting("LastTask"), "stale");

    window.close();
    EXPECT_EQ(ReadSetting("LastTask"), "Basketball free throw");
    EXPECT_FALSE(window.video().G_VideoIsOpen);
    EXPECT_TRUE(ShownWindows().isEmpty()) << ShownWindows().join(", ").toStdString();
}

TEST_F(Exit, OkSavesAndClosesTheWindowsNewestFirst)
{
    OpenEveryWindow();
    CloseOrder order;
    for (QWidget *opened : window.openedWindows().Windows())
        order.Watch(opened);
    WriteSetting("LastTask", "stale");
    WriteSetting("UserDataFilePathLastOpened", "");

    TriggerExit(MessageAnswer::Ok);
    // The exact reverse of the order in which OpenEveryWindow brought them up.
    EXPECT_EQ(order.closed, (QStringList{"frmTimecode", "frmOpenMultipleVideos",
                                         "frmChooseLocation", "frmResults"}));
    EXPECT_EQ(ReadSetting("LastTask"), "Basketball free throw");
    EXPECT_EQ(ReadSetting("LastTaskIndex"), "0");
    EXPECT_EQ(ReadSetting("UserDataFilePathLastOpened"), home.file("Data/trials.csv"));
    EXPECT_FALSE(window.video().G_VideoIsOpen);
    // With no window left on the screen the event loop ends, and with it the process.
    EXPECT_TRUE(ShownWindows().isEmpty()) << ShownWindows().join(", ").toStdString();
}

TEST_F(Exit, AWindowShownAgainClosesAsTheNewest)
{
    OpenEveryWindow();
    // Showing it again moves it behind the timecode dialog in the opening order, so it now closes
    // first and frmTimecode second.
    window.twoVideoDialog()->hide();
    window.twoVideoDialog()->show();
    CloseOrder order;
    for (QWidget *opened : window.openedWindows().Windows())
        order.Watch(opened);
    TriggerExit(MessageAnswer::Ok);
    EXPECT_EQ(order.closed, (QStringList{"frmOpenMultipleVideos", "frmTimecode",
                                         "frmChooseLocation", "frmResults"}));
}

TEST_F(Exit, TheShutdownRunsOnce)
{
    Open("mjpeg-avi", 70);
    TriggerExit(MessageAnswer::Ok);
    EXPECT_EQ(ReadSetting("LastTask"), "Basketball free throw");
    // A second shutdown would overwrite this with the task name again, so finding it unchanged
    // after close() proves the save was skipped.
    WriteSetting("LastTask", "after the exit");
    window.close();
    EXPECT_EQ(ReadSetting("LastTask"), "after the exit");
}
