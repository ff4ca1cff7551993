/*
 * Checks clsSprite on small pictures made by the test: cutting and cycling frames, rounding
 * positions, building masks, drawing, restoring the background, collisions and the log entry for a
 * missing frame. LoadFrames must come first wherever frames are needed, and its last argument asks
 * for the masks that transparent drawing uses. The colours tell frames and areas apart, so a wrong
 * cut shows as a wrong pixel.
 */
#include "ErrorLog.h"
#include "Pictures.h"
#include "TestHome.h"
#include "clsSprite.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// A strip of three 4 x 3 frames: black, grey and white.
QString Strip(const TestHome &home)
{
    // Frame f has the level f * 120, so a pixel of 0, 120 or 240 tells which frame it was cut
    // from.
    QImage strip(12, 3, QImage::Format_RGB32);
    for (int f = 0; f < 3; ++f)
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                strip.setPixel(f * 4 + x, y, qRgb(f * 120, f * 120, f * 120));
    return SavePicture(strip, home.file("strip.bmp"));
}

// A glove-like picture: black all round, a coloured block in the middle.
QString Glove(const TestHome &home)
{
    QImage glove(6, 6, QImage::Format_RGB32);
    glove.fill(Qt::black);
    // The block covers columns 1 to 4 and rows 2 to 3; the mask and drawing tests rely on these
    // places.
    for (int y = 2; y < 4; ++y)
        for (int x = 1; x < 5; ++x)
            glove.setPixel(x, y, qRgb(200, 100, 50));
    return SavePicture(glove, home.file("glove.bmp"));
}

} // namespace

TEST(Sprite, FramesCycleForwardAndBackAtTheAnimationRate)
{
    TestHome home;
    clsSprite sprite;
    ASSERT_TRUE(sprite.LoadFrames(Strip(home), 0, 0, 4, 3, 3, false));
    EXPECT_EQ(sprite.FrameCount(), 3);
    EXPECT_EQ(sprite.CurrentFrame(), 2) << "the last frame added is current";
    sprite.SetCurrentFrame(0);
    std::vector<long> seen = {sprite.CurrentFrame()};
    for (int i = 0; i < 3; ++i) {
        sprite.NextFrame();
        seen.push_back(sprite.CurrentFrame());
    }
    EXPECT_EQ(seen, (std::vector<long>{0, 1, 2, 0}));
    seen = {sprite.CurrentFrame()};
    for (int i = 0; i < 3; ++i) {
        sprite.PrevFrame();
        seen.push_back(sprite.CurrentFrame());
    }
    EXPECT_EQ(seen, (std::vector<long>{0, 2, 1, 0}));

    // At rate 2 two calls pass without a change and the third moves on, so from frame 0 the
    // changes come at calls three and six.
    sprite.SetAnimRate(2);
    seen.clear();
    for (int i = 0; i < 6; ++i) {
        sprite.NextFrame();
        seen.push_back(sprite.CurrentFrame());
    }
    EXPECT_EQ(seen, (std::vector<long>{0, 0, 1, 1, 1, 2}));

    // With three frames 3 is the first number past the end. Both bad numbers leave frame 2
    // current.
    for (long bad : {3L, -1L}) {
        sprite.SetCurrentFrame(bad);
        EXPECT_EQ(sprite.CurrentFrame(), 2) << bad;
    }
    // Each strip frame is cut from its own place.
    EXPECT_EQ(sprite.hdc(1)->pixel(0, 0), qRgb(120, 120, 120));
    EXPECT_EQ(sprite.hdc(2)->pixel(3, 2), qRgb(240, 240, 240));
}

TEST(Sprite, LoadingAgainAppendsAndAMissingFileAddsNothing)
{
    TestHome home;
    const QString glove = Glove(home);
    clsSprite sprite;
    ASSERT_TRUE(sprite.LoadFrames(glove, 0, 0, 6, 6, 1, false));
    ASSERT_TRUE(sprite.LoadFrames(glove, 0, 0, 6, 6, 1, false));
    EXPECT_EQ(sprite.FrameCount(), 2);
    EXPECT_EQ(sprite.CurrentFrame(), 1);
    EXPECT_FALSE(sprite.LoadFrames(home.file("none.bmp"), 0, 0, 6, 6, 1, false));
    EXPECT_EQ(sprite.FrameCount(), 2);
    // Asking for no frames counts as success, unlike a missing file, though neither adds anything.
    EXPECT_TRUE(sprite.LoadFrames(glove, 0, 0, 6, 6, 0, false));
    EXPECT_EQ(sprite.FrameCount(), 2);
}

TEST(Sprite, PositionsRoundHalvesToEven)
{
    clsSprite sprite;
    // The halves tell the rule apart from rounding up: 178.5 goes down to 178 and -1.5 to -2,
    // where rounding up would give 179 and -1.
    const std::pair<float, float> cases[] = {
        {179.5f, 180}, {178.5f, 178}, {179.4f, 179}, {-0.5f, 0}, {-1.5f, -2}};
    for (const auto &[written, read] : cases) {
        sprite.SetX(written);
        sprite.SetY(written);
        EXPECT_EQ(sprite.X(), read) << written;
        EXPECT_EQ(sprite.Y(), read) << written;
    }
}

TEST(Sprite, MaskIsWhiteWhereTheFrameIsBlack)
{
    TestHome home;
    clsSprite sprite;
    ASSERT_TRUE(sprite.LoadFrames(Glove(home), 0, 0, 6, 6, 1, true));
    // No frame has the number -1, yet it is accepted and gives the mask of the one frame loaded.
    const QImage *mask = sprite.MaskDC(-1);
    ASSERT_TRUE(mask);
    const auto *corner = mask->constScanLine(0);
    // The raw bytes are compared because QImage::pixel reports a 32-bit RGB pixel as opaque and
    // would hide the fourth byte, which must be 0 here.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(corner), 4),
              QByteArray("\xff\xff\xff\x00", 4));
    // Four bytes per pixel lead to column 2 of row 2, inside the coloured block.
    const auto *middle = mask->constScanLine(2) + 4 * 2;
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(middle), 4), QByteArray(4, '\0'));
}

TEST(Sprite, DrawsOpaqueOrThroughItsMask)
{
    TestHome home;
    const QImage background = Gradient(30, 30);
    for (bool transparent : {false, true}) {
        clsSprite sprite;
        ASSERT_TRUE(sprite.LoadFrames(Glove(home), 0, 0, 6, 6, 1, true));
        sprite.SetTransparent(transparent);
        QImage target = background;
        sprite.Draw(&target, 10, 12);
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 30; ++x) {
                const bool inside = x >= 10 && x < 16 && y >= 12 && y < 18;
                // The block starts at (1, 2) in the picture, so drawn at (10, 12) it covers
                // columns 11 to 14 and rows 14 to 15.
                const bool glove = x >= 11 && x < 15 && y >= 14 && y < 16;
                const QRgb expected = glove                    ? qRgb(200, 100, 50)
                                      : inside && !transparent ? qRgb(0, 0, 0)
                                                               : background.pixel(x, y);
                ASSERT_EQ(target.pixel(x, y), expected) << transparent << " " << x << ", " << y;
            }
        }
    }
}

TEST(Sprite, SaveUnderAndRestoreUnderPutTheTargetBack)
{
    TestHome home;
    clsSprite sprite;
    ASSERT_TRUE(sprite.LoadFrames(Glove(home), 0, 0, 6, 6, 1, true));
    sprite.SetTransparent(true);
    const QImage background = Gradient(30, 30);
    QImage target = background;
    sprite.RestoreUnder(&target, 3, 3);
    EXPECT_EQ(target, background) << "nothing saved yet: nothing restored";
    // Saving has to come before drawing, or the sprite itself would be kept as background.
    sprite.SaveUnder(&target, 7, 8);
    sprite.Draw(&target, 7, 8);
    // Makes sure that the drawing left a mark; otherwise the last comparison would hold without
    // any restoring.
    EXPECT_NE(target, background);
    sprite.RestoreUnder(&target, 7, 8);
    EXPECT_EQ(target, background);
}

TEST(Sprite, OnlyOverlappingRectanglesCollide)
{
    TestHome home;
    const QString glove = Glove(home);
    clsSprite a;
    clsSprite b;
    a.LoadFrames(glove, 0, 0, 6, 6, 1, false);
    b.LoadFrames(glove, 0, 0, 6, 6, 1, false);
    a.SetX(10);
    a.SetY(10);
    // The first sprite covers 10 to 15 both ways. At 16 the other only touches its edge, at 15
    // they share a column, and from (5, 5) it reaches the single pixel (10, 10).
    const std::tuple<float, float, bool> cases[] = {
        {16, 10, false}, {15, 10, true}, {10, 16, false}, {4, 4, false}, {5, 5, true}};
    for (const auto &[x, y, collide] : cases) {
        b.SetX(x);
        b.SetY(y);
        EXPECT_EQ(a.Collided(b), collide) << x << ", " << y;
    }
}

TEST(Sprite, AMissingFrameIsLoggedWithTheLookupCount)
{
    TestHome home;
    clsSprite sprite;
    sprite.LoadFrames(Glove(home), 0, 0, 6, 6, 1, false);
    const QString log = home.file("dbg.fvl");
    // ErrorLog() hands out settings shared by the whole program, so they are copied here and put
    // back before the file is read.
    ErrorLogSettings saved = ErrorLog();
    ErrorLog().G_sAppPathDebugFilename = log;
    ErrorLog().G_b_SAVE_ERROR_MESSAGES_TO_FILE = false;
    // This lookup succeeds but still counts, which is why the failing one after it is logged as
    // call 2.
    EXPECT_TRUE(sprite.hdc(-1));
    EXPECT_EQ(sprite.hdc(4), nullptr);
    ErrorLog() = saved;
    EXPECT_EQ(sprite.LookupCount(), 2);
    EXPECT_TRUE(QString::fromLatin1(FileBytes(log)).startsWith("Error Sprite hdc. Calls = 2. "))
        << "written whatever the switch says";
}
