#include "TestVideoPresets.h"

namespace {

// One keyframe interval of 250 with no scene-cut keyframes makes long runs of P and B frames
// that only a decoder walking on from the keyframe can show. With adaptive B-frames libx264 may
// drop them for fast motion, so the B-frames are fixed.
const std::vector<std::pair<std::string, std::string>> kX264Options = {
    {"preset", "veryfast"},
    {"crf", "20"},
    {"x264-params", "keyint=250:scenecut=0:b-adapt=0"},
};
// Keyframes every 50 frames, so a cut anywhere leaves a keyframe soon after it.
const std::vector<std::pair<std::string, std::string>> kX264ShortGopOptions = {
    {"preset", "veryfast"},
    {"crf", "20"},
    {"x264-params", "keyint=50:scenecut=0:b-adapt=0"},
};
// A camera's bit rate: 10 Mbit/s, so decoding costs what it costs on real recordings.
const std::vector<std::pair<std::string, std::string>> kX264CameraOptions = {
    {"preset", "veryfast"},
    {"b", "10M"},
    {"x264-params", "keyint=250:scenecut=0:b-adapt=0"},
};
// A 4K camera's HEVC: keyframes every two seconds, open GOPs as libx265 makes them by default.
const std::vector<std::pair<std::string, std::string>> kX265CameraOptions = {
    {"preset", "ultrafast"},
    {"b", "40M"},
    {"x265-params", "keyint=60:min-keyint=60:scenecut=0:log-level=error"},
};
// The camera's bit rate with keyframes every 50 frames: a long recording in a container without
// an index of every frame, most of which is indexed while it is already shown.
const std::vector<std::pair<std::string, std::string>> kX264CameraShortGopOptions = {
    {"preset", "veryfast"},
    {"b", "10M"},
    {"x264-params", "keyint=50:scenecut=0:b-adapt=0"},
};
constexpr int kX264BFrames = 3;
constexpr int kX264Gop = 250;
constexpr int kNativeQuantiser = 3;

constexpr AVRational kNtsc = {30000, 1001};
constexpr AVRational kNtscFrame = {1001, 30000};
constexpr AVRational kFilm = {24000, 1001};
constexpr AVRational kFilmFrame = {1001, 24000};
constexpr AVRational kPal = {25, 1};
constexpr AVRational kPalFrame = {1, 25};
constexpr AVRational kMpegClock = {1, 90000};

} // namespace

const std::vector<TestVideoPreset> &TestVideoPresets()
{
    static const std::vector<TestVideoPreset> presets = {
        {.name = "h264-mp4",
         .muxer = "mp4",
         .encoder = "libx264",
         .frameRate = kNtsc,
         .timeBase = kNtscFrame,
         .maxBFrames = kX264BFrames,
         .gopSize = kX264Gop,
         .encoderOptions = kX264Options,
         .defaultWidth = 1920,
         .defaultHeight = 1080},
        {.name = "h264-mp4-10mbit",
         .muxer = "mp4",
         .encoder = "libx264",
         .frameRate = kNtsc,
         .timeBase = kNtscFrame,
         .maxBFrames = kX264BFrames,
         .gopSize = kX264Gop,
         .encoderOptions = kX264CameraOptions,
         .defaultWidth = 1920,
         .defaultHeight = 1080,
         .grain = true},
        {.name = "hevc-mp4-4k",
         .muxer = "mp4",
         .encoder = "libx265",
         .frameRate = kNtsc,
         .timeBase = kNtscFrame,
         .maxBFrames = kX264BFrames,
         .gopSize = 60,
         .encoderOptions = kX265CameraOptions,
         .defaultWidth = 3840,
         .defaultHeight = 2160,
         .grain = true},
        {.name = "h264-mp4-60fps",
         .muxer = "mp4",
         .encoder = "libx264",
         .frameRate = {60, 1},
         .timeBase = {1, 60},
         .maxBFrames = kX264BFrames,
         .gopSize = kX264Gop,
         .encoderOptions = kX264Options,
         .defaultWidth = 1920,
         .defaultHeight = 1080},
        // Cut the way a stream copy cuts: the first frames decode only as references, before
        // the edit list's start, and frame 0 of the file is the source's frame 39.
        {.name = "h264-mp4-cut",
         .muxer = "mp4",
         .encoder = "libx264",
         .frameRate = kNtsc,
         .timeBase = kNtscFrame,
         .startPts = -39,
         .maxBFrames = kX264BFrames,
         .gopSize = kX264Gop,
         .encoderOptions = kX264Options},
        {.name = "mpeg4-avi",
         .muxer = "avi",
         .encoder = "mpeg4",
         .frameRate = kPal,
         .timeBase = kPalFrame,
         .quantiser = kNativeQuantiser},
        {.name = "mpeg4-bframes-avi",
         .muxer = "avi",
         .encoder = "mpeg4",
         .frameRate = kNtsc,
         .timeBase = kNtscFrame,
         .maxBFrames = 2,
         .quantiser = kNativeQuantiser},
        // The first frame shows at 1 s because the container delays the track; no frames are
        // added in front.
        {.name = "h264-mov-offset",
         .muxer = "mov",
         .encoder = "libx264",
         .frameRate = kPal,
         .timeBase = kPalFrame,
         .startPts = 25,
         .maxBFrames = kX264BFrames,
         .gopSize = kX264Gop,
         .encoderOptions = kX264Options},
        {.name = "mjpeg-avi",
         .muxer = "avi",
         .encoder = "mjpeg",
         .pixelFormat = AV_PIX_FMT_YUVJ420P,
         .frameRate = kPal,
         .timeBase = kPalFrame,
         .gopSize = 1,
         .quantiser = kNativeQuantiser},
        {.name = "wmv2",
         .muxer = "asf",
         .encoder = "wmv2",
         .frameRate = kPal,
         .timeBase = kPalFrame,
         .quantiser = kNativeQuantiser},
        {.name = "qt",
         .muxer = "mov",
         .encoder = "mpeg4",
         .frameRate = kNtsc,
         .timeBase = kNtscFrame,
         .quantiser = kNativeQuantiser},
        // Frames alternate between 1/30 s and 1/15 s on the 90 kHz clock; no rate is declared.
        {.name = "vfr-mp4",
         .muxer = "mp4",
         .encoder = "libx264",
         .timeBase = kMpegClock,
         .frameDurations = {3000, 6000},
         .maxBFrames = kX264BFrames,
         .gopSize = kX264Gop,
         .encoderOptions = kX264Options},
        {.name = "h264-23976",
         .muxer = "mp4",
         .encoder = "libx264",
         .frameRate = kFilm,
         .timeBase = kFilmFrame,
         .maxBFrames = kX264BFrames,
         .gopSize = kX264Gop,
         .encoderOptions = kX264Options},
        {.name = "mpeg4-packed-avi",
         .muxer = "avi",
         .encoder = "mpeg4",
         .frameRate = kPal,
         .timeBase = kPalFrame,
         .maxBFrames = 2,
         .quantiser = kNativeQuantiser,
         .packedBFrames = true},
        // AVI keeps only the decoding order; the pictures' own order counts are all there is.
        {.name = "h264-avi",
         .muxer = "avi",
         .encoder = "libx264",
         .frameRate = kPal,
         .timeBase = kPalFrame,
         .maxBFrames = kX264BFrames,
         .gopSize = kX264Gop,
         .encoderOptions = kX264Options},
        {.name = "mpeg2-ps",
         .muxer = "vob",
         .encoder = "mpeg2video",
         .frameRate = kPal,
         .timeBase = kPalFrame,
         .maxBFrames = 2,
         .quantiser = kNativeQuantiser,
         .muxerOptions = {{"muxrate", "10080000"}}},
        // Its index comes first, so what is left of the frames still opens.
        {.name = "h264-mp4-truncated",
         .muxer = "mp4",
         .encoder = "libx264",
         .frameRate = kPal,
         .timeBase = kPalFrame,
         .maxBFrames = kX264BFrames,
         .gopSize = 50,
         .encoderOptions = kX264ShortGopOptions,
         .muxerOptions = {{"movflags", "+faststart"}},
         .keepTo = 0.6},
        {.name = "h264-ts-cut",
         .muxer = "mpegts",
         .encoder = "libx264",
         .frameRate = kPal,
         .timeBase = kPalFrame,
         .maxBFrames = kX264BFrames,
         .gopSize = 50,
         .encoderOptions = kX264ShortGopOptions,
         .keepFrom = 0.08},
        // Containers without an index of every frame: opened from their first frames.
        {.name = "h264-mkv",
         .muxer = "matroska",
         .encoder = "libx264",
         .frameRate = kPal,
         .timeBase = kPalFrame,
         .maxBFrames = kX264BFrames,
         .gopSize = 50,
         .encoderOptions = kX264ShortGopOptions},
        {.name = "h264-ts",
         .muxer = "mpegts",
         .encoder = "libx264",
         .frameRate = kPal,
         .timeBase = kPalFrame,
         .maxBFrames = kX264BFrames,
         .gopSize = 50,
         .encoderOptions = kX264ShortGopOptions},
        {.name = "h264-mkv-10mbit",
         .muxer = "matroska",
         .encoder = "libx264",
         .frameRate = kPal,
         .timeBase = kPalFrame,
         .maxBFrames = kX264BFrames,
         .gopSize = 50,
         .encoderOptions = kX264CameraShortGopOptions,
         .grain = true},
        {.name = "h264-ts-10mbit",
         .muxer = "mpegts",
         .encoder = "libx264",
         .frameRate = kPal,
         .timeBase = kPalFrame,
         .maxBFrames = kX264BFrames,
         .gopSize = 50,
         .encoderOptions = kX264CameraShortGopOptions,
         .grain = true},
        {.name = "h264-avi-10mbit",
         .muxer = "avi",
         .encoder = "libx264",
         .frameRate = kPal,
         .timeBase = kPalFrame,
         .maxBFrames = kX264BFrames,
         .gopSize = 50,
         .encoderOptions = kX264CameraShortGopOptions,
         .grain = true},
        // A phone held upright: the frames are coded lying on their side.
        {.name = "h264-mp4-rotated",
         .muxer = "mp4",
         .encoder = "libx264",
         .frameRate = kNtsc,
         .timeBase = kNtscFrame,
         .maxBFrames = kX264BFrames,
         .gopSize = kX264Gop,
         .encoderOptions = kX264Options,
         .defaultWidth = 240,
         .defaultHeight = 320,
         .rotation = 90},
    };
    return presets;
}

const TestVideoPreset *FindTestVideoPreset(const std::string &name)
{
    for (const TestVideoPreset &preset : TestVideoPresets()) {
        if (preset.name == name)
            return &preset;
    }
    return nullptr;
}
