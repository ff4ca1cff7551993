/*
 * Opens a 1920 by 1080 video through the menu action and compares the frames of the video window
 * and the main window, decorations included, with each other and with the usable screen area.
 */
#include "CodingWindowFixture.h"

#include "MediaGraph.h"

#include <QScreen>

// A video larger than the room left of the main window opens beside it, never over it.
class WindowFit : public CodingWindow
{};

TEST_F(WindowFit, ABigVideoOpensLeftOfTheMainWindowWithItsAspectKept)
{
    dialogs.ChooseFile(TestVideo("h264-mp4", 5, QSize(1920, 1080)));
    window.findChild<QAction *>("mnuFileOpenVideo1")->trigger();
    ASSERT_TRUE(window.video().G_VideoIsOpen);
    QWidget *video = window.video().m_objMediaControl->window();
    const QRect screen = window.screen()->availableGeometry();
    const QRect main = window.frameGeometry();
    const QRect picture = video->frameGeometry();
    EXPECT_TRUE(screen.contains(main)) << main.x() << "," << main.y();
    EXPECT_TRUE(screen.contains(picture)) << picture.x() << "," << picture.y();
    EXPECT_FALSE(picture.intersects(main));
    // QRect::right() is the last column inside the rectangle, so adding 1 gives the main window's
    // left edge when the frames touch without a gap.
    EXPECT_EQ(picture.right() + 1, main.left());
    EXPECT_NEAR(double(video->width()) / video->height(), 1920.0 / 1080.0, 0.02);
    EXPECT_TRUE(dialogs.messageTexts().filter("Best viewed").isEmpty());
}
