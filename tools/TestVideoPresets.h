#pragma once

extern "C" {
#include <libavutil/pixfmt.h>
#include <libavutil/rational.h>
}

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// One kind of test video: the container, the encoder and the timing of its frames.
struct TestVideoPreset
{
    std::string name;
    std::string muxer;
    std::string encoder;
    AVPixelFormat pixelFormat = AV_PIX_FMT_YUV420P;
    // Frames per second the video declares; 0/1 for a variable rate.
    AVRational frameRate = {0, 1};
    AVRational timeBase = {0, 1};
    // Frame k lasts frameDurations[k % size] time-base units.
    std::vector<int64_t> frameDurations = {1};
    // Presentation time of frame 0, in time-base units.
    int64_t startPts = 0;
    int maxBFrames = 0;
    int gopSize = 12;
    // A fixed quantiser for the FFmpeg-native encoders, so the band stays crisp; 0 for none.
    int quantiser = 0;
    // Encoder private options, such as libx264's preset.
    std::vector<std::pair<std::string, std::string>> encoderOptions = {};
    int defaultWidth = 320;
    int defaultHeight = 240;
    // Muxer options, such as the mp4 muxer's movflags.
    std::vector<std::pair<std::string, std::string>> muxerOptions = {};
    // MPEG-4 part 2 the way old DivX and Xvid files store B-frames: a reference picture and the
    // first B-frame after it in one chunk, each further B-frame in a chunk of its own, then a
    // chunk with an empty picture in the place of the reference.
    bool packedBFrames = false;
    // Fine noise over the picture below the band, new in every frame, as a camera's sensor
    // makes it: it costs the encoder the bit rate real recordings have.
    bool grain = false;
    // Degrees the picture turns clockwise for display; the frames are painted so that the picture
    // stands upright once turned.
    int rotation = 0;
    // The part of the written file that is kept, as fractions of its bytes: a recording that began
    // late or never finished. A cut at the start falls on a transport stream packet's boundary.
    double keepFrom = 0;
    double keepTo = 1;
};

const std::vector<TestVideoPreset> &TestVideoPresets();
// The preset called name, or nullptr.
const TestVideoPreset *FindTestVideoPreset(const std::string &name);
