#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <cstddef>

// How many pictures a decoder holds for itself: one for each frame thread at work, and those
// the stream keeps to refer back to or to put in display order. At 4K a picture is 12 MB, so
// sixteen frame threads alone would hold more than a memory budget of a few hundred megabytes.

// The most pictures the stream keeps for reference and reordering, from its codec and, for
// H.264 and HEVC, its level and picture size (16, the most any codec keeps, where they say
// nothing).
int StreamHeldPictures(const AVCodecParameters *stream);

// The most pictures a decoder of the stream with `threads` frame threads at work holds.
int DecoderPictures(const AVCodecParameters *stream, int threads);

// The most memory those pictures take, estimated from the stream's header.
std::size_t DecoderPictureBytes(const AVCodecParameters *stream, int threads);

// One thread a core and one more, at most 16: the most threads a decoder is given.
int MostDecoderThreads();

// The frame threads to decode the stream with: one a core and one more, at most 16, fewer where the
// pictures they and the stream hold would take more than `share` bytes. Never fewer than two,
// which still play 4K at 30 frames a second.
int FrameThreads(const AVCodecParameters *stream, std::size_t share);
