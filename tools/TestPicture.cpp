#include "TestPicture.h"

#include "FrameBand.h"

extern "C" {
#include <libavutil/frame.h>
}

#include <cstring>

namespace {

// A triangle wave rather than a saw, so the gradient has no hard edge for the encoder to spend
// its bits on.
int Triangle(long position, int span)
{
    const long phase = position % (2L * span);
    return int(phase < span ? phase : 2L * span - phase);
}

constexpr uint8_t kNeutralChroma = 128;
constexpr int kLumaSpan = kFrameBandWhiteLuma - kFrameBandBlackLuma;
// A gentle colour wash, so chroma moves too without reaching the extremes.
constexpr int kChromaLow = 96;
constexpr int kChromaSpan = 64;
// The pattern is laid out for a 320-pixel-wide picture and stretched, so every size moves alike.
constexpr int kLayoutWidth = 320;
constexpr int kStepPerFrame = 4;

} // namespace

void PaintTestPicture(AVFrame *frame, long index)
{
    const int width = frame->width;
    const int height = frame->height;
    const int bandHeight = FrameBandHeight(height);
    const long shift = index * kStepPerFrame;
    for (int y = bandHeight; y < height; ++y) {
        uint8_t *luma = frame->data[0] + ptrdiff_t(y) * frame->linesize[0];
        for (int x = 0; x < width; ++x) {
            const long position = (long(x) + y / 2) * kLayoutWidth / width;
            luma[x] = uint8_t(kFrameBandBlackLuma + Triangle(position + shift, kLumaSpan));
        }
    }
    PaintFrameBand(frame->data[0], frame->linesize[0], width, height, index);

    const int chromaWidth = (width + 1) / 2;
    const int chromaHeight = (height + 1) / 2;
    const int chromaBand = (bandHeight + 1) / 2;
    for (int y = 0; y < chromaHeight; ++y) {
        uint8_t *cb = frame->data[1] + ptrdiff_t(y) * frame->linesize[1];
        uint8_t *cr = frame->data[2] + ptrdiff_t(y) * frame->linesize[2];
        if (y < chromaBand) {
            std::memset(cb, kNeutralChroma, chromaWidth);
            std::memset(cr, kNeutralChroma, chromaWidth);
            continue;
        }
        const long down = long(y) * kLayoutWidth / chromaWidth;
        for (int x = 0; x < chromaWidth; ++x) {
            const long across = long(x) * kLayoutWidth / chromaWidth;
            cb[x] = uint8_t(kChromaLow + Triangle(across + shift, kChromaSpan));
            cr[x] = uint8_t(kChromaLow + Triangle(down + shift, kChromaSpan));
        }
    }
}
