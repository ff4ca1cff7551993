#include "OuterGeometry.h"

#include <gtest/gtest.h>

#include <ostream>

// Rectangles print as x,y widthxheight in a failure.
inline void PrintTo(const QRect &rect, std::ostream *out)
{
    *out << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
}

namespace {

// The screens the program is tried on, in logical pixels: 1920 x 1080 at scale 2 is 960 x 540.
const QRect kSmall(0, 0, 1024, 768);
const QRect kSquare(0, 0, 1280, 1024);
const QRect kWide(0, 0, 1920, 1080);
const QRect kWideScale2(0, 0, 960, 540);

// The main window as the start-up and the first video place it: 430 x 512 with its bottom 34
// pixels above the screen's bottom (its top on the screen), flush with the right edge.
QRect MainAfterFirstVideo(const QRect &screen)
{
    return FitInside(QRect(screen.right() + 1 - 430, screen.bottom() + 1 - 512 - 34, 430, 512),
                     screen);
}

const QSize kChooser(186, 262);

} // namespace

TEST(Placing, APlaceThatWouldLeaveTheScreenIsMovedOntoIt)
{
    const struct
    {
        const char *what;
        QRect area;
        QRect outer;
        QRect placed;
    } cases[] = {
        {"inside: kept", kSquare, {100, 200, 300, 400}, {100, 200, 300, 400}},
        {"past the right edge by its frame", kSquare, {1096, 300, 186, 262}, {1094, 300, 186, 262}},
        {"above the top", kSmall, {838, -34, 186, 262}, {838, 0, 186, 262}},
        {"below the bottom", kWide, {0, 539, 970, 556}, {0, 524, 970, 556}},
        {"left of the left edge", kSmall, {-20, 10, 100, 100}, {0, 10, 100, 100}},
        {"larger than the screen", kWideScale2, {0, -8, 970, 548}, {0, 0, 960, 540}},
        {"an area that starts below a panel",
         QRect(0, 30, 1280, 994),
         {0, 0, 640, 480},
         {0, 30, 640, 480}},
        {"an area of a second screen",
         QRect(1920, 0, 1280, 1024),
         {3100, 900, 200, 200},
         {3000, 824, 200, 200}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QRect placed = FitInside(c.outer, c.area);
        EXPECT_EQ(placed, c.placed);
        EXPECT_TRUE(c.area.contains(placed));
    }
}

// The gaze chooser sent to the right edge of the screen at the main window's top, as the
// restore after Show/Hide Controls and a minimise sends it, goes where it covers nothing of
// the main window on every screen.
TEST(Placing, TheChooserAtTheRightEdgeLeavesTheMainWindowUncovered)
{
    const struct
    {
        QRect screen;
        QRect placed;
    } cases[] = {
        // Above the main window where the screen has room there, else beside it.
        {kSquare, {1094, 216, 186, 262}},
        {kWide, {1734, 272, 186, 262}},
        {kSmall, {408, 222, 186, 262}},
        {kWideScale2, {344, 0, 186, 262}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.screen.width());
        const QRect main = MainAfterFirstVideo(c.screen);
        const QRect wanted = FitInside(
            QRect(QPoint(c.screen.right() + 1 - kChooser.width(), main.top()), kChooser), c.screen);
        const QRect placed = ClearOf(wanted, {main}, c.screen);
        EXPECT_EQ(placed, c.placed);
        EXPECT_FALSE(placed.intersects(main));
        EXPECT_TRUE(c.screen.contains(placed));
    }
}

TEST(Placing, APlaceClearOfEveryKeptRectangleIsTheNearestOneThatFits)
{
    const QRect main(850, 478, 430, 512);
    // Nothing covered: the place stays, however near.
    EXPECT_EQ(ClearOf({664, 478, 186, 262}, {main}, kSquare), QRect(664, 478, 186, 262));
    EXPECT_EQ(ClearOf({1000, 100, 186, 262}, {}, kSquare), QRect(1000, 100, 186, 262));

    // Left of the main window it would cover the video window's title bar: just below it.
    const QRect titleBar(0, 478, 852, 23);
    const QRect placed = ClearOf({664, 478, 186, 262}, {main, titleBar}, kSquare);
    EXPECT_EQ(placed, QRect(664, 501, 186, 262));

    // A window with no room anywhere stays where it was put.
    const QRect everything(0, 0, 1280, 1024);
    EXPECT_EQ(ClearOf({10, 10, 186, 262}, {everything}, kSquare), QRect(10, 10, 186, 262));

    // A screen a pixel too narrow for a clear place: the place that covers least, the chooser
    // one pixel over the main window's left edge rather than over its controls.
    const QRect wideMain(200, 0, 760, 512);
    EXPECT_EQ(ClearOf({759, 0, 201, 268}, {wideMain}, kWideScale2), QRect(0, 272, 201, 268));
}
