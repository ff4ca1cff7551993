/*
 * Paints a frame index into a luma plane as a grid of black and white blocks and reads it back
 * from a decoded image. BlockIsWhite alone defines the pattern: PaintFrameBand asks it for each
 * block's colour, and ReadFrameBand checks the sampled blocks against it, so a change there
 * reaches both sides.
 */
#include "FrameBand.h"

#include <QImage>

#include <cstring>

namespace {

// Block edges are spread over the whole length, so the blocks tile any size without a gap.
int BlockEdge(int block, int blocks, int length)
{
    // Multiplying before dividing puts the last edge exactly at length. With 22 columns over 320
    // pixels the edges run 0, 14, 29 and so on up to 320.
    return block * length / blocks;
}

bool BlockIsWhite(int row, int column, long index)
{
    if (column < kFrameBandGuards)
        return column == 0;
    // Column 2 holds bit 19 and column 21 holds bit 0.
    const int bit = kFrameBandBits - 1 - (column - kFrameBandGuards);
    const bool set = (index >> bit) & 1;
    return row == 0 ? set : !set;
}

// Mean luminance of a grid of points over the middle half of a block, away from the edges that
// coding and scaling smear.
int BlockLuminance(const QImage &image, int row, int column)
{
    const double blockWidth = double(image.width()) / kFrameBandColumns;
    const double blockHeight = double(FrameBandHeight(image.height())) / kFrameBandRows;
    const double centreX = (column + 0.5) * blockWidth;
    const double centreY = (row + 0.5) * blockHeight;
    constexpr int kSteps = 5;
    int sum = 0;
    for (int i = 0; i < kSteps; ++i) {
        for (int j = 0; j < kSteps; ++j) {
            // With five steps u and v run from -0.25 to 0.25 of a block around its centre.
            const double u = (double(i) / (kSteps - 1) - 0.5) / 2;
            const double v = (double(j) / (kSteps - 1) - 0.5) / 2;
            const int x = qBound(0, int(centreX + u * blockWidth), image.width() - 1);
            const int y = qBound(0, int(centreY + v * blockHeight), image.height() - 1);
            sum += qGray(image.pixel(x, y));
        }
    }
    return sum / (kSteps * kSteps);
}

} // namespace

void PaintFrameBand(uint8_t *y, int linesize, int width, int height, long index)
{
    const int bandHeight = FrameBandHeight(height);
    for (int row = 0; row < kFrameBandRows; ++row) {
        const int top = BlockEdge(row, kFrameBandRows, bandHeight);
        const int bottom = BlockEdge(row + 1, kFrameBandRows, bandHeight);
        for (int line = top; line < bottom; ++line) {
            uint8_t *pixels = y + ptrdiff_t(line) * linesize;
            for (int column = 0; column < kFrameBandColumns; ++column) {
                const int left = BlockEdge(column, kFrameBandColumns, width);
                const int right = BlockEdge(column + 1, kFrameBandColumns, width);
                const uint8_t luma =
                    BlockIsWhite(row, column, index) ? kFrameBandWhiteLuma : kFrameBandBlackLuma;
                std::memset(pixels + left, luma, right - left);
            }
        }
    }
}

long ReadFrameBand(const QImage &image)
{
    // A band with less than a pixel per block cannot be read; a null image, whose size is 0 x 0,
    // also ends here.
    if (FrameBandHeight(image.height()) < kFrameBandRows || image.width() < kFrameBandColumns)
        return -1;
    bool bits[kFrameBandRows][kFrameBandColumns];
    for (int row = 0; row < kFrameBandRows; ++row) {
        for (int column = 0; column < kFrameBandColumns; ++column) {
            const int luminance = BlockLuminance(image, row, column);
            if (luminance > kFrameBandDarkLimit && luminance < kFrameBandLightLimit)
                return -1;
            bits[row][column] = luminance >= kFrameBandLightLimit;
        }
    }
    long index = 0;
    for (int column = kFrameBandGuards; column < kFrameBandColumns; ++column)
        index = (index << 1) | long(bits[0][column]);
    // The index came from the upper row's data blocks, so those agree by construction. What this
    // comparison really tests is the guards of both rows and the inverted bits of the lower row.
    for (int row = 0; row < kFrameBandRows; ++row) {
        for (int column = 0; column < kFrameBandColumns; ++column) {
            if (bits[row][column] != BlockIsWhite(row, column, index))
                return -1;
        }
    }
    return index;
}
