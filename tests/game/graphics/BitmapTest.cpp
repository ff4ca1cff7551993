/*
 * Checks clsBitmap and the clipped copy BitBlt pixel by pixel. The pictures come from Gradient,
 * where neighbouring pixels differ, so a copy that is off by one row or column does not pass.
 */
#include "Pictures.h"
#include "TestHome.h"
#include "clsBitmap.h"

#include <gtest/gtest.h>

TEST(Bitmap, ANewObjectHoldsNothing)
{
    clsBitmap bitmap;
    EXPECT_EQ(bitmap.Width(), 0);
    EXPECT_EQ(bitmap.Height(), 0);
    EXPECT_EQ(bitmap.BitsPerPixel(), 0);
    EXPECT_EQ(bitmap.Planes(), 0);
    EXPECT_EQ(bitmap.WidthBytes(), 0);
    EXPECT_EQ(bitmap.hdc(), nullptr);
    QImage target = Gradient(10, 10);
    const QImage before = target;
    bitmap.Draw(0, 0, &target);
    EXPECT_EQ(target, before) << "drawing nothing changes nothing";
}

TEST(Bitmap, LoadsAPictureFileAtItsOwnSizeAndRefusesOthers)
{
    TestHome home;
    clsBitmap bitmap;
    EXPECT_TRUE(bitmap.Load(SavePicture(Gradient(37, 21), home.file("a.bmp"))));
    EXPECT_EQ(bitmap.Width(), 37);
    EXPECT_EQ(bitmap.Height(), 21);
    EXPECT_EQ(bitmap.BitsPerPixel(), 32);
    // A pixel of 32 bits takes 4 bytes, so a row of 37 takes 148.
    EXPECT_EQ(bitmap.WidthBytes(), 37 * 4);
    EXPECT_EQ(bitmap.hdc()->pixel(5, 7), Gradient(37, 21).pixel(5, 7));

    // A file that exists but holds no picture must leave the object as empty as a missing one
    // does.
    WriteBytes(home.file("text.bmp"), "not a picture");
    for (const char *name : {"missing.bmp", "text.bmp"}) {
        clsBitmap other;
        EXPECT_FALSE(other.Load(home.file(name))) << name;
        EXPECT_EQ(other.hdc(), nullptr) << name;
        EXPECT_EQ(other.Width(), 0) << name;
    }
}

TEST(Bitmap, BltCopiesOneRectangleToTheSamePlace)
{
    clsBitmap bitmap;
    ASSERT_TRUE(bitmap.Create(64, 48));
    *bitmap.hdc() = Gradient(64, 48);
    QImage target(64, 48, QImage::Format_RGB32);
    target.fill(Qt::white);
    // The last two numbers are the right and bottom edges, not a size, and are not copied
    // themselves: columns 10 to 29 and rows 20 to 24 change.
    bitmap.Blt(&target, 10, 20, 30, 25);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            const bool inside = x >= 10 && x < 30 && y >= 20 && y < 25;
            ASSERT_EQ(target.pixel(x, y), inside ? bitmap.hdc()->pixel(x, y) : qRgb(255, 255, 255))
                << x << ", " << y;
        }
    }
}

TEST(Bitmap, TransfersAreClippedToBothPictures)
{
    const QImage source = Gradient(20, 20);
    QImage target(10, 10, QImage::Format_RGB32);
    target.fill(Qt::white);
    // Five source columns fall off the left, so target column 0 shows source column 3 + 5 = 8, and
    // target row 9 shows source row 9 - 6 = 3.
    BitBlt(&target, -5, 6, 20, 20, &source, 3, 0, RasterOp::SrcCopy);
    EXPECT_EQ(target.pixel(0, 6), source.pixel(8, 0));
    EXPECT_EQ(target.pixel(9, 9), source.pixel(17, 3));
    EXPECT_EQ(target.pixel(0, 5), qRgb(255, 255, 255));

    // A source area partly off its picture copies what there is, at the matching place.
    target.fill(Qt::white);
    // Source rows -4 to -1 do not exist, so target rows 0 to 3 stay white. Source columns 15 to 19
    // fill target columns 0 to 4.
    BitBlt(&target, 0, 0, 10, 10, &source, 15, -4, RasterOp::SrcCopy);
    EXPECT_EQ(target.pixel(0, 3), qRgb(255, 255, 255));
    EXPECT_EQ(target.pixel(0, 4), source.pixel(15, 0));
    EXPECT_EQ(target.pixel(4, 9), source.pixel(19, 5));
    EXPECT_EQ(target.pixel(5, 9), qRgb(255, 255, 255));
}
