/*
 * Checks that a frame index painted as a band of dark and light blocks can be read back from the
 * picture, and that a doubtful band gives -1 instead of a wrong number. BandPicture paints the
 * index with PaintFrameBand into a grey picture; the tests then scale, convert, compress, disturb
 * or blend it before calling ReadFrameBand. ChangeBlock and Flipped damage one chosen block, so
 * that guards, data bits and check bits can be tested singly.
 */
#include "FrameBand.h"
#include "Blend.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

constexpr uint8_t kMidGrey = 128;

// A grey picture with the band of index, painted straight into the grey levels as luma.
QImage BandPicture(int width, int height, long index)
{
    QImage picture(width, height, QImage::Format_Grayscale8);
    picture.fill(QColor(kMidGrey, kMidGrey, kMidGrey));
    PaintFrameBand(picture.bits(), int(picture.bytesPerLine()), width, height, index);
    return picture;
}

// The round trip through memory leaves the losses of JPEG coding in the picture; a lower quality
// loses more.
QImage Jpeg(const QImage &picture, int quality)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", quality);
    return QImage::fromData(buffer.data(), "JPG");
}

// Changes every pixel of one band block of a grey-level picture.
QImage ChangeBlock(QImage picture, int row, int column, const std::function<uchar(uchar)> &change)
{
    const int bandHeight = FrameBandHeight(picture.height());
    // Both edges come from the same formula, so the bottom of one row is the top of the next and
    // rounding leaves no gap or overlap. The columns work the same way.
    const int top = row * bandHeight / kFrameBandRows;
    const int bottom = (row + 1) * bandHeight / kFrameBandRows;
    const int left = column * picture.width() / kFrameBandColumns;
    const int right = (column + 1) * picture.width() / kFrameBandColumns;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x)
            picture.scanLine(y)[x] = change(picture.scanLine(y)[x]);
    }
    return picture;
}

QImage Flipped(const QImage &picture, int row, int column)
{
    // Mirrors a level between the two: black becomes white and white becomes black, at full
    // contrast.
    return ChangeBlock(picture, row, column, [](uchar luma) {
        return uchar(kFrameBandBlackLuma + kFrameBandWhiteLuma - luma);
    });
}

// 0x55555 and 0xAAAAA alternate their bits in opposite phase; the last entry is the highest index
// below the limit.
const long kIndices[] = {0, 1, 2, 3, 0x55555, 0xAAAAA, 123456, kFrameBandIndexLimit - 1};

} // namespace

TEST(FrameBandTool, EveryIndexReadsBackAtEverySizeAndAfterScalingDown)
{
    const QSize sizes[] = {{320, 240}, {1920, 1080}, {640, 360}, {161, 121}, {88, 48}};
    for (const QSize size : sizes) {
        for (const long index : kIndices) {
            const QImage picture = BandPicture(size.width(), size.height(), index);
            EXPECT_EQ(ReadFrameBand(picture), index) << size.width() << "x" << size.height();
            // For the width of 88 this enlarges the picture; the other sizes shrink to 160.
            for (const auto mode : {Qt::SmoothTransformation, Qt::FastTransformation})
                EXPECT_EQ(ReadFrameBand(picture.scaledToWidth(160, mode)), index)
                    << size.width() << "x" << size.height() << " mode " << mode;
        }
    }
}

TEST(FrameBandTool, AnyPictureFormatReads)
{
    const QImage picture = BandPicture(320, 240, 0xAAAAA);
    // Indexed8 stores palette positions and Mono single bits, so their stored bytes cannot be
    // taken as grey levels directly.
    for (const QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888,
          QImage::Format_RGB16, QImage::Format_Indexed8, QImage::Format_Mono})
        EXPECT_EQ(ReadFrameBand(picture.convertToFormat(format)), 0xAAAAA) << format;
}

TEST(FrameBandTool, BandSurvivesLossyCodingAndNoise)
{
    for (const long index : kIndices) {
        const QImage picture = BandPicture(320, 240, index);
        EXPECT_EQ(ReadFrameBand(Jpeg(picture, 10)), index);
        EXPECT_EQ(ReadFrameBand(Jpeg(picture.scaledToWidth(160, Qt::SmoothTransformation), 20)),
                  index);

        QImage noisy = picture;
        // Seeded with the index, so a failing case can be repeated with the same noise.
        std::mt19937 random{uint32_t(index)};
        std::uniform_int_distribution<int> noise(-40, 40);
        for (int y = 0; y < noisy.height(); ++y) {
            for (int x = 0; x < noisy.width(); ++x) {
                uchar &pixel = noisy.scanLine(y)[x];
                // Clamped before the narrowing: 240 + 40 is 280, which would otherwise wrap round
                // to 24 and turn a light pixel dark.
                pixel = uchar(qBound(0, pixel + noise(random), 255));
            }
        }
        EXPECT_EQ(ReadFrameBand(noisy), index);
    }
}

TEST(FrameBandTool, OnlyTheLowBitsOfAnIndexArePainted)
{
    // An index past the limit wraps round: limit + 5 reads back as 5.
    EXPECT_EQ(ReadFrameBand(BandPicture(320, 240, kFrameBandIndexLimit + 5)), 5);
}

TEST(FrameBandTool, PaintingStaysInTheBand)
{
    const QImage picture = BandPicture(320, 240, 0xFFFFF);
    // Starts at the first row below the band; from there down the background grey must be
    // untouched.
    for (int y = FrameBandHeight(240); y < 240; ++y) {
        for (int x = 0; x < 320; ++x)
            ASSERT_EQ(picture.scanLine(y)[x], kMidGrey) << x << "," << y;
    }
}

TEST(FrameBandTool, PictureWithoutACleanBandReadsAsNoIndex)
{
    const QImage band = BandPicture(320, 240, 0x12345);
    auto plain = [](uint8_t luma) {
        QImage picture(320, 240, QImage::Format_Grayscale8);
        picture.fill(QColor(luma, luma, luma));
        return picture;
    };
    // Blending greys the blocks in which two indexes differ: 6 and 7 differ in the lowest data
    // bit, while 1 and 0xFFFFE are opposite in all 20 bits. A flipped block keeps full contrast,
    // so its level cannot betray it and the guards or check bits have to. The levels 100 and 150
    // lie on the proper sides of 128, but too near to it to be accepted.
    const struct
    {
        const char *what;
        QImage picture;
    } cases[] = {
        {"null", QImage()},
        {"grey", plain(kMidGrey)},
        {"white", plain(255)},
        {"black", plain(0)},
        {"too narrow for the blocks", BandPicture(kFrameBandColumns - 1, 240, 0x12345)},
        {"blend of neighbours", HalfBlend(BandPicture(320, 240, 6), BandPicture(320, 240, 7))},
        {"blend of far frames",
         HalfBlend(BandPicture(320, 240, 1), BandPicture(320, 240, 0xFFFFE))},
        {"scaled blend",
         HalfBlend(BandPicture(320, 240, 41), BandPicture(320, 240, 42)).scaledToWidth(160)},
        {"lowest data bit flipped", Flipped(band, 0, kFrameBandColumns - 1)},
        {"highest check bit flipped", Flipped(band, 1, kFrameBandGuards)},
        {"white guard flipped", Flipped(band, 0, 0)},
        {"black guard flipped", Flipped(band, 1, 1)},
        {"a bit too grey to tell", ChangeBlock(band, 0, 5, [](uchar) { return uchar(140); })},
        {"a bit of low contrast",
         ChangeBlock(band, 1, 9, [](uchar luma) { return uchar(luma < kMidGrey ? 100 : 150); })},
        {"upside down", band.mirrored(false, true)},
        {"mirrored", band.mirrored(true, false)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ReadFrameBand(c.picture), -1) << c.what;
}
