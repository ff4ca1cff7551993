/*
 * Checks the timecode calculations without the dialog: counting on from an entered timecode,
 * turning milliseconds into frames, choosing the format from the setting, checking typed parts,
 * and keeping the motor video in step with the gaze video. The running timecode is the entered one
 * plus the frames between the anchor and the current position, counted at a whole 30 or 25 frames
 * a second. Most tests are tables of inputs and expected texts, with marker texts set beforehand
 * so that an untouched label or field can be told from a written one. The last fixture opens real
 * videos, since its subject is whether a seek happens.
 */
#include "RunningTimecode.h"
#include "SettingsStore.h"
#include "SyncMotorToGaze.h"
#include "TestHome.h"
#include "TestVideos.h"
#include "TimecodeArithmetic.h"
#include "TimecodeEntry.h"
#include "TimecodeFormat.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

using Procedure = void (*)(TimecodeState &, const VideoState &, QLabel *);

// What the state holds about the opened video's standard. kError stands for a video that is
// neither NTSC nor PAL.
struct Standard
{
    long G_lNTSC_PAL;
    const char *G_sNTSC_or_PAL;
    float G_siFrameRate;
};

const Standard kNtsc{0, "NTSC", 29.97f};
const Standard kPal{1, "PAL", 25.0f};
const Standard kError{-1, "ERROR", 23.98f};

// The last part is frames, milliseconds or a frame number, depending on the procedure that reads
// it.
struct Entered
{
    long hours, minutes, seconds, last;
};

// The running timecode of one frame: the timecode entered at the anchor frame and the frame
// video 1 is on.
struct TimecodeAtFrame
{
    TimecodeState timecode;
    VideoState video;
    QLabel label{QStringLiteral("untouched")};

    // The format is not set here: tests that call a procedure directly do not need it, and the
    // poll test sets it itself. The text "before" marks a running timecode that nobody has
    // written.
    TimecodeAtFrame(const Standard &standard, Entered entered, long anchor, long current)
    {
        video.G_lNTSC_PAL = standard.G_lNTSC_PAL;
        video.G_sNTSC_or_PAL = QString::fromLatin1(standard.G_sNTSC_or_PAL);
        video.G_siFrameRate = standard.G_siFrameRate;
        video.G_dCurrentPositionInFrames = current;
        timecode.G_lTCHoursEntered = entered.hours;
        timecode.G_lTCMinutesEntered = entered.minutes;
        timecode.G_lTCSecondsEntered = entered.seconds;
        timecode.G_lTCFramesEntered = entered.last;
        timecode.G_lTCAnchorFrame = anchor;
        timecode.sRunningTimecode = QStringLiteral("before");
    }
};

} // namespace

TEST(RunningTimecode, CountsOnFromTheEnteredTimecode)
{
    // NTSC counts 30 frames a second and skips no numbers at the minute: 00:00:59:00 plus 30
    // frames is 00:01:00:00, although the video's rate is 29.97. For PAL, 90000 frames are one
    // hour and 1501 are a minute and one frame, so 02:00:00:00 becomes 03:01:00:01.
    const struct
    {
        const char *what;
        Procedure procedure;
        Standard standard;
        // Entered milliseconds become frames before counting: at NTSC 500 ms is frame 15, one
        // frame on is 16, and 16 / 30 s shows as 533. A part of 967 is frame 29, so the next frame
        // carries into the second.
        Entered entered;
        // The current frame may lie before the anchor. A timecode then wraps at midnight: frame 5
        // less 10 is 23:59:59:25. A plain frame number does not wrap and goes negative: 5 + 10 -
        // 20 = -5.
        long anchor, current;
        // The frame number procedure ignores hours, minutes and seconds and takes any standard:
        // {9, 9, 9, 7} three frames on shows 10.
        const char *shown;
    } cases[] = {
        {"at the anchor", syncDYA1Timecode_NTSC, kNtsc, {1, 2, 3, 4}, 50, 50, "01:02:03:04"},
        {"NTSC into the hour",
         syncDYA1Timecode_NTSC,
         kNtsc,
         {0, 59, 59, 29},
         100,
         101,
         "01:00:00:00"},
        {"NTSC a minute on", syncDYA1Timecode_NTSC, kNtsc, {0, 0, 59, 0}, 0, 30, "00:01:00:00"},
        {"NTSC counts to 30", syncDYA1Timecode_NTSC, kNtsc, {0, 0, 0, 0}, 0, 29, "00:00:00:29"},
        {"PAL into the second", syncDYA1Timecode_Pal, kPal, {0, 0, 0, 24}, 7, 8, "00:00:01:00"},
        {"PAL a long way on",
         syncDYA1Timecode_Pal,
         kPal,
         {2, 0, 0, 0},
         0,
         90000 + 1501,
         "03:01:00:01"},
        {"NTSC before the anchor",
         syncDYA1Timecode_NTSC,
         kNtsc,
         {0, 1, 0, 0},
         40,
         10,
         "00:00:59:00"},
        {"PAL before the anchor",
         syncDYA1Timecode_Pal,
         kPal,
         {10, 0, 0, 0},
         200,
         199,
         "09:59:59:24"},
        {"before midnight", syncDYA1Timecode_NTSC, kNtsc, {0, 0, 0, 5}, 10, 0, "23:59:59:25"},
        {"NTSC milliseconds", syncDYA2Timecode_NTSC, kNtsc, {1, 2, 3, 500}, 0, 1, "01:02:03:533"},
        {"NTSC milliseconds read back",
         syncDYA2Timecode_NTSC,
         kNtsc,
         {0, 0, 0, 33},
         9,
         9,
         "00:00:00:033"},
        {"NTSC milliseconds of the last frame",
         syncDYA2Timecode_NTSC,
         kNtsc,
         {0, 0, 0, 967},
         0,
         0,
         "00:00:00:967"},
        {"NTSC milliseconds into the second",
         syncDYA2Timecode_NTSC,
         kNtsc,
         {0, 0, 0, 967},
         0,
         1,
         "00:00:01:000"},
        {"PAL milliseconds", syncDYA2Timecode_PAL, kPal, {0, 0, 5, 40}, 3, 5, "00:00:05:120"},
        {"PAL milliseconds into the second",
         syncDYA2Timecode_PAL,
         kPal,
         {0, 0, 0, 960},
         0,
         1,
         "00:00:01:000"},
        {"PAL milliseconds before the anchor",
         syncDYA2Timecode_PAL,
         kPal,
         {0, 1, 0, 0},
         1,
         0,
         "00:00:59:960"},
        {"frame number", syncDYA3, kNtsc, {0, 0, 0, 1000}, 20, 35, "1015"},
        {"frame number before the anchor", syncDYA3, kPal, {0, 0, 0, 5}, 20, 10, "-5"},
        {"frame number on a video of neither standard", syncDYA3, kError, {9, 9, 9, 7}, 0, 3, "10"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TimecodeAtFrame at(c.standard, c.entered, c.anchor, c.current);
        c.procedure(at.timecode, at.video, &at.label);
        EXPECT_EQ(at.label.text(), QLatin1String(c.shown));
        // The label and the state must carry the same text.
        EXPECT_EQ(at.timecode.sRunningTimecode, QLatin1String(c.shown));
    }
}

TEST(RunningTimecode, AVideoOfAnotherStandardShowsItsFrameRate)
{
    // The standard's text decides, not its number: the last row has number 0, as kNtsc does, but
    // an empty text, and gets the frame rate instead of a timecode.
    const struct
    {
        const char *what;
        Procedure procedure;
        Standard standard;
        // The rates are floats, and 29.97f is not exactly 29.97, so the text must be rounded to
        // come out this short.
        const char *shown;
    } cases[] = {
        {"NTSC timecode on a video of neither", syncDYA1Timecode_NTSC, kError, "23.98 fr / s"},
        {"PAL timecode on an NTSC video", syncDYA1Timecode_Pal, kNtsc, "29.97 fr / s"},
        {"PAL milliseconds on an NTSC video", syncDYA2Timecode_PAL, kNtsc, "29.97 fr / s"},
        {"NTSC milliseconds on a PAL video", syncDYA2Timecode_NTSC, kPal, "25 fr / s"},
        {"before any video", syncDYA1Timecode_NTSC, Standard{0, "", 0.0f}, "0 fr / s"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TimecodeAtFrame at(c.standard, {1, 2, 3, 4}, 0, 10);
        c.procedure(at.timecode, at.video, &at.label);
        EXPECT_EQ(at.label.text(), QLatin1String(c.shown));
        // The frame rate goes to the label alone; the running timecode keeps its earlier value.
        EXPECT_EQ(at.timecode.sRunningTimecode, QStringLiteral("before"));
    }
}

TEST(RunningTimecode, ThePollRunsTheProcedureOfTheFormatAndStandard)
{
    // Entered 00:00:01:10, 20 frames on: each procedure leaves a text of its own.
    const struct
    {
        // Formats 1 and 2 on a video of neither standard leave the label alone, while format 3
        // still counts. The unknown formats 0, 4 and 7 give what the NTSC frames procedure gives:
        // a timecode on an NTSC video, the frame rate on others.
        long format;
        Standard standard;
        // In format 2 the entered 10 is milliseconds, less than half a frame, and so counts as
        // frame 0: 20 frames on is 667 ms for NTSC and 800 ms for PAL. In format 3 it is a frame
        // number, and 10 + 20 = 30.
        const char *shown;
    } cases[] = {
        {1, kNtsc, "00:00:02:00"},  {1, kPal, "00:00:02:05"},  {1, kError, "untouched"},
        {2, kNtsc, "00:00:01:667"}, {2, kPal, "00:00:01:800"}, {2, kError, "untouched"},
        {3, kNtsc, "30"},           {3, kPal, "30"},           {3, kError, "30"},
        {0, kNtsc, "00:00:02:00"},  {4, kPal, "25 fr / s"},    {7, kError, "23.98 fr / s"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "format " << c.format << ", " << c.standard.G_sNTSC_or_PAL);
        TimecodeAtFrame at(c.standard, {0, 0, 1, 10}, 0, 20);
        at.timecode.G_lTCFormat = c.format;
        ShowRunningTimecode(at.timecode, at.video, &at.label);
        EXPECT_EQ(at.label.text(), QLatin1String(c.shown));
    }
}

TEST(TimecodeArithmetic, MillisecondsGoToTheNearestFrameAndBack)
{
    // The frame is milliseconds * rate / 1000, rounded: 16 ms at 30 is 0.48 and gives 0, 17 ms is
    // 0.51 and gives 1. Exact halves go to the even frame: 1.5 gives 2, but 20 ms at 25 is 0.5 and
    // gives 0. The result may reach the rate itself, as 990 ms does with 30.
    const struct
    {
        long long milliseconds;
        int rate;
        long long frames;
    } cases[] = {
        {0, 30, 0},    {16, 30, 0},   {17, 30, 1}, {33, 30, 1}, {50, 30, 2},
        {967, 30, 29}, {990, 30, 30}, {20, 25, 0}, {60, 25, 2}, {960, 25, 24},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.milliseconds << " ms at " << c.rate);
        EXPECT_EQ(MillisecondsToFrames(c.milliseconds, c.rate), c.frames);
    }
    // Every millisecond part the running timecode shows enters as the frame it was shown for.
    for (int rate : {kNtscTimecodeRate, kPalTimecodeRate}) {
        // Rounding to a whole millisecond shifts a time by half a millisecond at most, far less
        // than half a frame, so the way back finds the same frame: frame 1 at 30 shows 33 ms,
        // which is 0.99 of a frame.
        for (long long frame = 0; frame < rate; ++frame)
            EXPECT_EQ(MillisecondsToFrames(FramesToMilliseconds(frame, rate), rate), frame)
                << "frame " << frame << " at " << rate;
    }
}

TEST(TimecodeFormat, TheSettingChoosesTheFormatAndTheZeroTimecode)
{
    TestHome home;
    // An empty or unreadable setting gives format 1. The caller's name matters for the label
    // alone: the last row still reads format 2 but leaves the text as it was.
    const struct
    {
        const char *stored;
        const char *caller;
        long format;
        const char *shown;
    } cases[] = {
        {"1", "Place_lbls_frmMain", 1, "00:00:00:00"},
        {"2", "frmMain.OpenVideoDialog", 2, "00:00:00:000"},
        {"3", "Place_lbls_frmMain", 3, "0"},
        {"", "Place_lbls_frmMain", 1, "00:00:00:00"},
        {"abc", "frmMain.OpenVideoDialog", 1, "00:00:00:00"},
        {"2", "frmTimecode", 2, "untouched"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.caller << " with \"" << c.stored << "\"");
        WriteSetting(QStringLiteral("TC format"), QLatin1String(c.stored));
        TimecodeState timecode;
        // No row expects 9, so a format that was not set cannot pass.
        timecode.G_lTCFormat = 9;
        QLabel label(QStringLiteral("untouched"));
        ApplyTimecodeFormat(QLatin1String(c.caller), timecode, &label);
        EXPECT_EQ(timecode.G_lTCFormat, c.format);
        EXPECT_EQ(label.text(), QLatin1String(c.shown));
    }
}

TEST(TimecodeEntry, EachPartIsCheckedAndTheBadOneNamed)
{
    // In formats 1 and 2 each row has one bad part, so the table does not fix which is named when
    // several are bad. An unknown standard gets the NTSC limit of 29 frames.
    const struct
    {
        long format;
        const char *standard;
        // In format 3 the first three parts are not checked: with "x" in all of them the last is
        // still the one named. A frame number too large for 32 bits is refused with the same
        // message as a negative one.
        std::array<const char *, 4> typed;
        TimecodePart bad;
        const char *message;
    } cases[] = {
        {1,
         "NTSC",
         {"24", "0", "0", "0"},
         TimecodePart::Hours,
         "Hours must be a whole number from 0 to 23."},
        {1,
         "NTSC",
         {"", "0", "0", "0"},
         TimecodePart::Hours,
         "Hours must be a whole number from 0 to 23."},
        {1,
         "NTSC",
         {"-1", "0", "0", "0"},
         TimecodePart::Hours,
         "Hours must be a whole number from 0 to 23."},
        {1,
         "NTSC",
         {"1", "60", "0", "0"},
         TimecodePart::Minutes,
         "Minutes must be a whole number from 0 to 59."},
        {1,
         "NTSC",
         {"1", "1.5", "0", "0"},
         TimecodePart::Minutes,
         "Minutes must be a whole number from 0 to 59."},
        {1,
         "NTSC",
         {"1", "2", "60", "0"},
         TimecodePart::Seconds,
         "Seconds must be a whole number from 0 to 59."},
        {1,
         "NTSC",
         {"1", "2", "x", "0"},
         TimecodePart::Seconds,
         "Seconds must be a whole number from 0 to 59."},
        {1,
         "NTSC",
         {"1", "2", "3", "30"},
         TimecodePart::Last,
         "Frames must be a whole number from 0 to 29."},
        {1,
         "PAL",
         {"1", "2", "3", "25"},
         TimecodePart::Last,
         "Frames must be a whole number from 0 to 24."},
        {1,
         "ERROR",
         {"1", "2", "3", "30"},
         TimecodePart::Last,
         "Frames must be a whole number from 0 to 29."},
        {2,
         "PAL",
         {"1", "2", "3", "1000"},
         TimecodePart::Last,
         "Milliseconds must be a whole number from 0 to 999."},
        {3,
         "NTSC",
         {"x", "x", "x", "-5"},
         TimecodePart::Last,
         "Frame number must be a whole number of 0 or more."},
        {3,
         "NTSC",
         {"0", "0", "0", "99999999999"},
         TimecodePart::Last,
         "Frame number must be a whole number of 0 or more."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        const TimecodeEntryCheck check =
            CheckTimecodeEntry(c.format, QLatin1String(c.standard),
                               {QLatin1String(c.typed[0]), QLatin1String(c.typed[1]),
                                QLatin1String(c.typed[2]), QLatin1String(c.typed[3])});
        EXPECT_FALSE(check.entry.has_value());
        EXPECT_EQ(check.badPart, c.bad);
        EXPECT_EQ(check.message, QLatin1String(c.message));
    }
}

TEST(TimecodeEntry, AGoodEntryGivesItsPartsAndText)
{
    // Spaces around a number and leading zeros are accepted. Milliseconds are kept as typed, not
    // moved to a frame: 45 stays 45 and is just padded to 045. In format 3 the empty parts come
    // out as 0.
    const struct
    {
        long format;
        const char *standard;
        std::array<const char *, 4> typed;
        TimecodeEntry entry;
        const char *text;
    } cases[] = {
        {1, "NTSC", {"1", "2", "3", "4"}, {1, 2, 3, 4}, "01:02:03:04"},
        {1, "NTSC", {" 23 ", "59", "59", "29"}, {23, 59, 59, 29}, "23:59:59:29"},
        {1, "PAL", {"0", "0", "0", "24"}, {0, 0, 0, 24}, "00:00:00:24"},
        {2, "NTSC", {"01", "02", "03", "45"}, {1, 2, 3, 45}, "01:02:03:045"},
        {2, "PAL", {"0", "0", "5", "999"}, {0, 0, 5, 999}, "00:00:05:999"},
        {3, "PAL", {"", "", "", "1234"}, {0, 0, 0, 1234}, "1234"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const TimecodeEntryCheck check =
            CheckTimecodeEntry(c.format, QLatin1String(c.standard),
                               {QLatin1String(c.typed[0]), QLatin1String(c.typed[1]),
                                QLatin1String(c.typed[2]), QLatin1String(c.typed[3])});
        // Must stop the test on failure, since the lines below read through the optional.
        ASSERT_TRUE(check.entry.has_value()) << check.message.toStdString();
        EXPECT_EQ(check.entry->hours, c.entry.hours);
        EXPECT_EQ(check.entry->minutes, c.entry.minutes);
        EXPECT_EQ(check.entry->seconds, c.entry.seconds);
        EXPECT_EQ(check.entry->frames, c.entry.frames);
        EXPECT_EQ(EnteredTimecodeText(c.format, *check.entry), QLatin1String(c.text));
    }
}

namespace {

// A gaze video and a motor video of 60 frames each (0.04 s a frame), both paused.
class MotorSync : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString path = TestVideo(QStringLiteral("mpeg4-avi"), 60, {});
        video.m_objMediaControl = std::make_unique<MediaGraph>();
        video.m_objMediaControl2 = std::make_unique<MediaGraph>();
        QString reason;
        ASSERT_TRUE(video.m_objMediaControl->RenderFile(path, &reason)) << reason.toStdString();
        ASSERT_TRUE(video.m_objMediaControl2->RenderFile(path, &reason)) << reason.toStdString();
        // The seeks multiply by the frame time and MotorFrame divides by it, so a test video with
        // another rate should fail here, plainly, before any sync is judged.
        ASSERT_DOUBLE_EQ(Motor().AvgTimePerFrame(), 0.04);
    }

    MediaGraph &Motor() { return *video.m_objMediaControl2; }

    // Puts video 2 on frame n without the poll having seen it.
    void MotorOn(long n)
    {
        Motor().SetCurrentPosition(n * Motor().AvgTimePerFrame());
        // A failed ASSERT in a helper leaves the helper, not the test, so the calling test still
        // runs on with the failure recorded.
        ASSERT_TRUE(Motor().WaitForFrame(n, 20000));
    }

    // Rounds to the nearest frame because seconds divided by the frame time may land just beside a
    // whole number.
    long MotorFrame() { return std::lround(Motor().CurrentPosition() / Motor().AvgTimePerFrame()); }

    // motorFrameSeen is the position the state has on record, which may differ from where the
    // motor video really is; the tests use that difference.
    void Sync(double gazeFrame, double motorFrameSeen, long offset)
    {
        video.G_dCurrentPositionInFrames = gazeFrame;
        video.G_dCurrentPositionInFrames2 = motorFrameSeen;
        timecode.G_lSyncVideoOffset = offset;
        SyncMotorToGaze(video, timecode);
    }

    VideoState video;
    TimecodeState timecode;
};

} // namespace

TEST_F(MotorSync, AMotorVideoOutOfStepMovesToTheGazeFramePlusTheOffset)
{
    // The target is gaze plus offset, not below 0: 10 + 12 = 22, and 5 - 12 = -7 gives 0. A single
    // frame out of step is enough to seek, as from 43 to 42. No row starts on its target, so a
    // missing seek fails.
    const struct
    {
        double gaze, motorSeen;
        long offset;
        long motorAfter;
    } cases[] = {
        {10, 10, 12, 22},
        {20, 20, -12, 8},
        {30, 43, 12, 42},
        {5, 30, -12, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "gaze " << c.gaze << ", offset " << c.offset);
        MotorOn(long(c.motorSeen));
        Sync(c.gaze, c.motorSeen, c.offset);
        EXPECT_EQ(MotorFrame(), c.motorAfter);
        EXPECT_TRUE(Motor().WaitForFrame(c.motorAfter, 20000));
    }
}

TEST_F(MotorSync, AMotorVideoInStepIsLeftWhereItIs)
{
    // Each recorded motor frame is already the target: 10 + 12 = 22, 20 - 12 = 8, and 5 - 12 held
    // at 0. The third row would seek again on each call if the recorded 0 were compared with -7.
    const struct
    {
        const char *what;
        double gaze, motorSeen;
        long offset;
    } cases[] = {
        {"ahead", 10, 22, 12},
        {"behind", 20, 8, -12},
        {"held at frame 0 until the gaze video catches up", 5, 0, -12},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Where the poll last saw it matters, not where it is now: no seek moves it from 40.
        MotorOn(40);
        Sync(c.gaze, c.motorSeen, c.offset);
        EXPECT_EQ(MotorFrame(), 40);
    }
}

TEST(MotorSyncWithoutMotorVideo, NothingHappens)
{
    VideoState video;
    TimecodeState timecode;
    timecode.G_lSyncVideoOffset = 12;
    // Gaze 10 and offset 12 call for frame 22 while 0 is on record, so the pair is out of step and
    // a move would be due if a motor video were open. The position must stay 0, with no crash on
    // the empty pointer.
    video.G_dCurrentPositionInFrames = 10;
    SyncMotorToGaze(video, timecode);
    PlaceMotorVideo(video, 12);
    EXPECT_EQ(video.G_dCurrentPositionInFrames2, 0);
}
