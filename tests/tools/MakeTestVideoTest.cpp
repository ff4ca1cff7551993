/*
 * Runs the make_test_video program and checks the files it writes. A PresetCase row gives both the
 * arguments for the tool and the facts expected of its video, and TestVideoTool makes that video
 * afresh for each parameterised test. One such test decodes the frames and reads the index painted
 * in them, to prove order, count and times; the other compares the container's facts from
 * ReadVideoFacts. Two plain tests cover refused arguments and the presets for damaged or old-style
 * files, where a cut file has to give an unbroken run of indexes but not all of them.
 */
#include "Blend.h"
#include "DecodedFrames.h"
#include "FrameBand.h"
#include "TestHome.h"
#include "VideoFacts.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

// Kept as exact fractions: 30000/1001 is about 29.97 frames a second and 24000/1001 about 23.976.
// With rounded decimals the exact comparison of rates below would fail.
constexpr AVRational kNtsc = {30000, 1001};
constexpr AVRational kFilm = {24000, 1001};
constexpr AVRational kPal = {25, 1};
constexpr AVRational k30 = {30, 1};
constexpr AVRational k15 = {15, 1};
// A numerator of 0 marks a rate that is not set; num is tested before anything is divided by such
// a rate.
constexpr AVRational kNone = {0, 1};
// Major brands are four characters long, hence the two trailing spaces.
constexpr char kQt[] = "qt  ";
constexpr char kMp4[] = "isom";
// FFmpeg has one demuxer for this whole family, so the name is the same for the mp4, mov and qt
// files.
constexpr char kQuickTime[] = "mov,mp4,m4a,3gp,3g2,mj2";

struct PresetCase
{
    // Becomes part of the test's name, where GoogleTest allows letters, digits and underscores but
    // not the hyphens of the preset names.
    const char *name;
    const char *preset;
    long frames;
    // The --size argument, or empty for the preset's own.
    const char *size;
    int width;
    int height;
    const char *file;
    const char *container;
    // The major brand of the QuickTime family.
    const char *brand;
    AVCodecID codec;
    // Even frames last 1/rate, odd frames 1/alternateRate when that is set.
    AVRational rate;
    AVRational alternateRate;
    bool bFrames;
    double startSeconds;
    // When frame 0 shows, which can differ from the container's start time.
    double firstFrameSeconds;
    // Frames at the end the decoder hands out with no time.
    long untimedFrames;
};

// Lets GoogleTest show a case by its name in place of a dump of its bytes.
void PrintTo(const PresetCase &c, std::ostream *out)
{
    *out << c.name;
}

// AVI keeps no presentation times: the writer shifts the whole B-frame stream one frame later so
// its first decoding time is not negative, and frame 0 shows one frame after the start. The
// decoder's times come from packets, so the frame it still holds at the end has none.
constexpr double kAviBFrameDelay = 1001.0 / 30000;

// Only vfr_mp4 sets an alternate rate, only h264_mov_offset starts later than 0, and only
// mpeg4_bframes_avi has an untimed frame.
const PresetCase kCases[] = {
    {"h264_mp4", "h264-mp4", 60, "640x360", 640, 360, "v.mp4", kQuickTime, kMp4, AV_CODEC_ID_H264,
     kNtsc, kNone, true, 0, 0, 0},
    {"h264_mp4_1080", "h264-mp4", 30, "", 1920, 1080, "v.mp4", kQuickTime, kMp4, AV_CODEC_ID_H264,
     kNtsc, kNone, true, 0, 0, 0},
    {"mpeg4_avi", "mpeg4-avi", 60, "", 320, 240, "v.avi", "avi", "", AV_CODEC_ID_MPEG4, kPal, kNone,
     false, 0, 0, 0},
    {"mpeg4_bframes_avi", "mpeg4-bframes-avi", 60, "", 320, 240, "v.avi", "avi", "",
     AV_CODEC_ID_MPEG4, kNtsc, kNone, true, 0, kAviBFrameDelay, 1},
    {"h264_mov_offset", "h264-mov-offset", 60, "", 320, 240, "v.mov", kQuickTime, kQt,
     AV_CODEC_ID_H264, kPal, kNone, true, 1.0, 1.0, 0},
    {"mjpeg_avi", "mjpeg-avi", 60, "", 320, 240, "v.avi", "avi", "", AV_CODEC_ID_MJPEG, kPal, kNone,
     false, 0, 0, 0},
    {"wmv2", "wmv2", 60, "", 320, 240, "v.wmv", "asf", "", AV_CODEC_ID_WMV2, kPal, kNone, false, 0,
     0, 0},
    {"qt", "qt", 60, "", 320, 240, "v.qt", kQuickTime, kQt, AV_CODEC_ID_MPEG4, kNtsc, kNone, false,
     0, 0, 0},
    {"vfr_mp4", "vfr-mp4", 60, "", 320, 240, "v.mp4", kQuickTime, kMp4, AV_CODEC_ID_H264, k30, k15,
     true, 0, 0, 0},
    {"h264_23976", "h264-23976", 60, "", 320, 240, "v.mp4", kQuickTime, kMp4, AV_CODEC_ID_H264,
     kFilm, kNone, true, 0, 0, 0},
};

// The band also has to be readable at this reduced width; the pictures in the table are all wider.
constexpr int kSmallWidth = 160;

class TestVideoTool : public testing::TestWithParam<PresetCase>
{
protected:
    // Makes the case's video in the test's home and returns its path.
    QString MakeVideo()
    {
        const PresetCase &c = GetParam();
        const QString path = m_home.file(QString::fromLatin1(c.file));
        QStringList arguments = {"--preset", c.preset, "--frames", QString::number(c.frames),
                                 "--out",    path};
        // An empty text begins with its terminating zero, so --size is left out and the preset
        // uses its own size.
        if (*c.size)
            arguments << "--size" << c.size;
        QProcess tool;
        // QStringLiteral needs a string literal, so the macro has to expand to the tool's path in
        // quotes.
        tool.start(QStringLiteral(MAKE_TEST_VIDEO), arguments);
        // EXPECT, not ASSERT: the fatal form returns without a value, which a function returning
        // QString does not allow. The limit is 60 seconds.
        EXPECT_TRUE(tool.waitForFinished(60000));
        EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        return path;
    }

    static double FrameSeconds(long frame)
    {
        const PresetCase &c = GetParam();
        // Odd frames take the alternate rate if it is set. In the vfr case frame 0 lasts 1/30 s
        // and frame 1 lasts 1/15 s; elsewhere both last the same.
        return 1 / av_q2d(frame % 2 && c.alternateRate.num ? c.alternateRate : c.rate);
    }

private:
    // GoogleTest builds a new fixture for each test, so tests do not share a video through this
    // member.
    TestHome m_home;
};

} // namespace

TEST_P(TestVideoTool, EveryFrameShowsItsIndexInPresentationOrder)
{
    const PresetCase &c = GetParam();
    const QString path = MakeVideo();
    long count = 0;
    bool sawBFrame = false;
    // Summed up frame by frame, since durations can vary: the vfr case expects 0, 0.033, 0.1,
    // 0.133 and so on.
    double expectedSeconds = c.firstFrameSeconds;
    std::vector<QImage> firstPictures;
    const QString error = DecodeFrames(path, [&](const DecodedFrame &frame) {
        EXPECT_EQ(frame.picture.size(), QSize(c.width, c.height)) << count;
        // The running count is also the index expected, so a lost, repeated or swapped frame shows
        // at once.
        EXPECT_EQ(ReadFrameBand(frame.picture), count);
        EXPECT_EQ(ReadFrameBand(frame.picture.scaledToWidth(kSmallWidth, Qt::SmoothTransformation)),
                  count);
        // With 60 frames and one untimed, frames 0 to 58 need a time, and frame 59 must have the
        // -1 that DecodeFrames gives for none.
        if (count < c.frames - c.untimedFrames)
            EXPECT_NEAR(frame.seconds, expectedSeconds, 0.002) << count;
        else
            EXPECT_LT(frame.seconds, 0) << count;
        sawBFrame = sawBFrame || frame.type == AV_PICTURE_TYPE_B;
        if (firstPictures.size() < 3)
            firstPictures.push_back(frame.picture);
        expectedSeconds += FrameSeconds(count);
        ++count;
    });
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(count, c.frames);
    // Equality works both ways: a preset without B-frames must not contain one.
    EXPECT_EQ(sawBFrame, c.bFrames);
    ASSERT_EQ(firstPictures.size(), 3u);
    // Neighbouring frames mixed half and half carry two indexes, so the band must read as none.
    // One pair is tried at full size and one scaled down.
    EXPECT_EQ(ReadFrameBand(HalfBlend(firstPictures[1], firstPictures[2])), -1);
    EXPECT_EQ(
        ReadFrameBand(HalfBlend(firstPictures[0], firstPictures[1]).scaledToWidth(kSmallWidth)),
        -1);
}

TEST_P(TestVideoTool, ContainerSaysWhatThePresetPromises)
{
    const PresetCase &c = GetParam();
    const VideoFacts facts = ReadVideoFacts(MakeVideo());
    ASSERT_TRUE(facts.error.isEmpty()) << facts.error.toStdString();
    EXPECT_EQ(facts.container, c.container);
    EXPECT_EQ(facts.brand, c.brand);
    EXPECT_EQ(facts.codec, c.codec);
    EXPECT_EQ(facts.width, c.width);
    EXPECT_EQ(facts.height, c.height);
    EXPECT_EQ(facts.packets, c.frames);
    EXPECT_EQ(facts.videoDelay > 0, c.bFrames) << facts.videoDelay;
    EXPECT_NEAR(facts.startSeconds, c.startSeconds, 0.001);

    const bool variable = c.alternateRate.num > 0;
    // Durations in whole microseconds: 25 frames a second give 40000, 30000/1001 gives 33367. The
    // vfr case expects exactly the two values 33333 and 66667.
    std::set<long> steps = {std::lround(1e6 / av_q2d(c.rate))};
    if (variable)
        steps.insert(std::lround(1e6 / av_q2d(c.alternateRate)));
    EXPECT_EQ(facts.packetSteps, steps);
    if (variable) {
        // Long and short frames alternate, so the average goes by duration: 2 / (1/30 + 1/15) is
        // 20 frames a second, where the mean of the two rates would be 22.5.
        const double average = 2 / (1 / av_q2d(c.rate) + 1 / av_q2d(c.alternateRate));
        EXPECT_NEAR(av_q2d(facts.averageRate), average, 0.05 * average);
    } else {
        // av_cmp_q compares by value, so 50/2 would equal 25/1. No tolerance is given where the
        // rate is constant.
        EXPECT_EQ(av_cmp_q(facts.averageRate, c.rate), 0)
            << facts.averageRate.num << "/" << facts.averageRate.den;
        EXPECT_EQ(av_cmp_q(facts.realRate, c.rate), 0)
            << facts.realRate.num << "/" << facts.realRate.den;
    }
}

INSTANTIATE_TEST_SUITE_P(Presets, TestVideoTool, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<PresetCase> &info) {
                             return std::string(info.param.name);
                         });

TEST(TestVideoTool, BadArgumentsFailWithAMessageAndNoFile)
{
    const TestHome home;
    // The rows that name this path share it, so a file left behind by a refused run fails the
    // check at the end of the loop.
    const QString out = home.file("bad.mp4");
    // 5x has to be refused as a whole, not read as 5. Indexes start at 0, so limit + 1 frames
    // would need the limit itself as an index, one more than the band can hold.
    const struct
    {
        const char *what;
        QStringList arguments;
    } cases[] = {
        {"no arguments", {}},
        {"unknown preset", {"--preset", "h265-mkv", "--frames", "5", "--out", out}},
        {"no frames", {"--preset", "h264-mp4", "--out", out}},
        {"zero frames", {"--preset", "h264-mp4", "--frames", "0", "--out", out}},
        {"frames not a number", {"--preset", "h264-mp4", "--frames", "5x", "--out", out}},
        {"more frames than the band counts",
         {"--preset", "h264-mp4", "--frames", QString::number(kFrameBandIndexLimit + 1), "--out",
          out}},
        {"no output", {"--preset", "h264-mp4", "--frames", "5"}},
        {"odd size", {"--preset", "h264-mp4", "--frames", "5", "--out", out, "--size", "641x360"}},
        {"size without a cross",
         {"--preset", "h264-mp4", "--frames", "5", "--out", out, "--size", "640"}},
        {"unknown argument", {"--preset", "h264-mp4", "--frames", "5", "--out", out, "--fast"}},
        {"folder that does not exist",
         {"--preset", "mpeg4-avi", "--frames", "5", "--out", home.file("none/bad.avi")}},
    };
    for (const auto &c : cases) {
        QProcess tool;
        tool.start(QStringLiteral(MAKE_TEST_VIDEO), c.arguments);
        // Fatal, since the exit code and the message mean nothing before the tool has ended.
        ASSERT_TRUE(tool.waitForFinished(60000)) << c.what;
        EXPECT_NE(tool.exitCode(), 0) << c.what;
        EXPECT_TRUE(tool.readAllStandardError().startsWith("make_test_video: ")) << c.what;
        EXPECT_FALSE(QFile::exists(out)) << c.what;
    }
}

// The presets of files as cameras and archives leave them: what libavcodec decodes of each, from
// start to end, is a run of consecutive frames.
TEST(TestVideoTool, DamagedAndOldStyleFilesDecodeToConsecutiveFrames)
{
    const TestHome home;
    const struct
    {
        const char *preset;
        const char *file;
        bool complete; // every frame written decodes, from frame 0 on
    } cases[] = {
        {"mpeg4-packed-avi", "packed.avi", true},
        {"h264-avi", "h264.avi", true},
        {"mpeg2-ps", "ps.mpg", true},
        {"h264-mp4-truncated", "truncated.mp4", false},
        {"h264-ts-cut", "cut.ts", false},
    };
    constexpr long kFrames = 150;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.preset);
        const QString path = home.file(c.file);
        QProcess tool;
        tool.start(QStringLiteral(MAKE_TEST_VIDEO),
                   {"--preset", c.preset, "--frames", QString::number(kFrames), "--out", path});
        ASSERT_TRUE(tool.waitForFinished(60000));
        ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        std::vector<long> bands;
        DecodeFrames(path, [&](const DecodedFrame &frame) {
            bands.push_back(ReadFrameBand(frame.picture));
        });
        // A cut file may end in a picture the decoder makes of what little is left.
        if (!c.complete && !bands.empty() && bands.back() < 0)
            bands.pop_back();
        // The checks below read bands[0] and front(), which need at least one element.
        ASSERT_FALSE(bands.empty());
        // Compared with the first band and not with i, because a cut file may begin later: 12, 13,
        // 14 passes, 12, 14 fails.
        for (std::size_t i = 1; i < bands.size(); ++i)
            EXPECT_EQ(bands[i], bands[0] + long(i)) << i;
        if (c.complete) {
            EXPECT_EQ(bands.front(), 0);
            EXPECT_EQ(long(bands.size()), kFrames);
        } else {
            // Fewer than 135 of the 150 frames, so a file that was not really cut fails here.
            EXPECT_LT(long(bands.size()), kFrames * 9 / 10);
        }
    }
}
