#pragma once

#include <cstdint>

class QImage;

// Every picture of a test video names its own frame index in a band of large black and white
// blocks across the top third, big enough to survive lossy coding and scaling down to about
// 160 pixels wide. The band has two rows of blocks. Each row starts with a white and a black
// guard block, so a reader can tell a band from any picture; the upper row then holds the index
// in binary, most significant bit first, and the lower row holds the same bits inverted, so a
// blend of two pictures or a damaged band reads as no index at all.
inline constexpr int kFrameBandBits = 20;
inline constexpr int kFrameBandGuards = 2;
inline constexpr int kFrameBandColumns = kFrameBandGuards + kFrameBandBits;
inline constexpr int kFrameBandRows = 2;
inline constexpr long kFrameBandIndexLimit = 1L << kFrameBandBits;

// Studio-range black and white; full-range video shows them as near-black and near-white, still
// far from the reader's limits.
inline constexpr uint8_t kFrameBandBlackLuma = 16;
inline constexpr uint8_t kFrameBandWhiteLuma = 235;

// Decoded luminance (0..255) at or below the dark limit is a 0 bit, at or above the light limit
// a 1 bit. Anything between is a grey no clean band has: a 50/50 blend lands near the middle.
inline constexpr int kFrameBandDarkLimit = 80;
inline constexpr int kFrameBandLightLimit = 176;

// The band covers picture rows [0, FrameBandHeight(height)).
inline int FrameBandHeight(int pictureHeight)
{
    return pictureHeight / 3;
}

// Paints the band for index (its low kFrameBandBits bits) on a luma plane; the caller keeps the
// chroma under the band neutral.
void PaintFrameBand(uint8_t *y, int linesize, int width, int height, long index);

// The index the band in image shows, or -1 when image holds no clean band.
long ReadFrameBand(const QImage &image);
