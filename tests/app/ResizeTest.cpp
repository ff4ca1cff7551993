/*
 * Drives the main window through minimise, restore, plain resize and maximise, and checks what
 * happens to the data log, the video window and the location chooser. The fixture's tests start
 * from one coded state, then hide windows or set the chooser's flag by hand, so that each
 * expectation depends on the resize alone. The last test builds its own window without the
 * fixture.
 */
#include "CodingWindowFixture.h"

#include "MediaGraph.h"

#include <QScreen>

class Resize : public CodingWindow
{
protected:
    // A video open and gaze 1's chooser up, as while coding.
    void Coding()
    {
        Open("mjpeg-avi", 70);
        CodePhases(30, 34, 35);
        CodeGaze(1, 31, 40);
        ASSERT_TRUE(Chooser()->isVisible());
    }
    QWidget *Video() { return window.video().m_objMediaControl->window(); }
    bool DataLogShown() { return window.frmResults().isVisible(); }
};

TEST_F(Resize, MinimisingTakesTheOtherWindowsAlongAndRestoringBringsThemBack)
{
    Coding();
    window.video().G_bShowFrmChooseLocations = true;
    window.showMinimized();
    EXPECT_FALSE(DataLogShown());
    EXPECT_TRUE(Video()->isMinimized());
    // IsLoaded() comes first so that Chooser() is reached only while loaded; unloaded or hidden
    // both pass.
    EXPECT_FALSE(window.chooser().IsLoaded() && Chooser()->isVisible());

    window.showNormal();
    EXPECT_TRUE(DataLogShown());
    EXPECT_TRUE(Video()->isVisible());
    EXPECT_FALSE(Video()->isMinimized());
    ASSERT_TRUE(Chooser()->isVisible());
    const QRect screen = Chooser()->screen()->availableGeometry();
    EXPECT_EQ(Chooser()->frameGeometry().right(), screen.right());
    // Whole, and clear of the main window: its Close button is not under it.
    EXPECT_TRUE(screen.contains(Chooser()->frameGeometry()));
    EXPECT_FALSE(Chooser()->frameGeometry().intersects(window.frameGeometry()));
}

TEST_F(Resize, EveryResizeInTheNormalStateShowsWhatIsHidden)
{
    Coding();
    Chooser()->CloseChooseLocation();
    window.frmResults().hide();
    // Show/Hide Controls clears the chooser's flag while it resizes, then sets it.
    window.findChild<QAction *>("mnuVideoControls")->trigger();
    EXPECT_TRUE(DataLogShown());
    EXPECT_FALSE(window.chooser().IsLoaded() && Chooser()->isVisible());
    EXPECT_TRUE(window.video().G_bShowFrmChooseLocations);

    // The size must really change, since Qt sends no resize event for an equal one.
    window.resize(window.width() + 10, window.height());
    EXPECT_TRUE(Chooser()->isVisible());
}

TEST_F(Resize, AMaximisedWindowChangesNothing)
{
    Coding();
    // With the flag set, a resize in the normal state would bring the chooser back.
    window.video().G_bShowFrmChooseLocations = true;
    Chooser()->CloseChooseLocation();
    window.frmResults().hide();
    window.showMaximized();
    EXPECT_FALSE(DataLogShown());
    EXPECT_FALSE(window.chooser().IsLoaded() && Chooser()->isVisible());
}

TEST(ResizeBeforeStartUp, DoesNothing)
{
    TestHome home;
    // Declared before the window, which holds its address, and so destroyed after it.
    ScriptedDialogs dialogs;
    FrmMain window(&dialogs);
    window.show();
    window.frmResults().show();
    window.showMinimized();
    EXPECT_TRUE(window.frmResults().isVisible());
    window.frmResults().hide();
    window.showNormal();
    EXPECT_FALSE(window.frmResults().isVisible());
}
