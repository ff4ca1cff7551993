/*
 * Works out the timecode at video 1's current frame and puts it in the label and the state.
 * ShowRunningTimecode picks a variant by format and video standard. The NTSC and PAL variants turn
 * the entered timecode into a frame total, add the frames since the anchor and format the sum;
 * syncDYA3 adds the frames to a plain number.
 */
#include "RunningTimecode.h"

#include "NumberText.h"
#include "Rounding.h"
#include "TimecodeArithmetic.h"

#include <QLabel>

namespace {

// Negative when video 1 stands before the anchor: frame 40 with anchor 100 gives -60. The position
// is rounded just as the anchor was, so the result is 0 at the frame of entry.
long long FramesSinceAnchor(const TimecodeState &timecode, const VideoState &video)
{
    return RoundToLong(video.G_dCurrentPositionInFrames) - timecode.G_lTCAnchorFrame;
}

void Show(TimecodeState &timecode, QLabel *lblDYATimecode, const QString &text)
{
    timecode.sRunningTimecode = text;
    lblDYATimecode->setText(text);
}

// False, with the video's frame rate shown, when the video is not of the standard named.
bool VideoIs(const QString &standard, const VideoState &video, QLabel *lblDYATimecode)
{
    if (video.G_sNTSC_or_PAL == standard)
        return true;
    // Only the label changes here; sRunningTimecode keeps its last text.
    lblDYATimecode->setText(SingleToText(video.G_siFrameRate) + QStringLiteral(" fr / s"));
    return false;
}

// At 25 frames per second, an entry of 00:00:10:05 is 255 frames; 20 frames after the anchor the
// total is 275, shown as 00:00:11:00.
void FramesFormat(const QString &standard, int framesPerSecond, TimecodeState &timecode,
                  const VideoState &video, QLabel *lblDYATimecode)
{
    if (!VideoIs(standard, video, lblDYATimecode))
        return;
    const long long total =
        TimecodeToFrames(timecode.G_lTCHoursEntered, timecode.G_lTCMinutesEntered,
                         timecode.G_lTCSecondsEntered, timecode.G_lTCFramesEntered,
                         framesPerSecond) +
        FramesSinceAnchor(timecode, video);
    Show(timecode, lblDYATimecode, FramesTimecodeText(total, framesPerSecond));
}

// The entered milliseconds are first rounded to a whole frame, so the display moves in frame
// steps. At 25 frames per second, 410 ms become 10 frames, which show as 400 at the anchor.
void MillisecondsFormat(const QString &standard, int framesPerSecond, TimecodeState &timecode,
                        const VideoState &video, QLabel *lblDYATimecode)
{
    if (!VideoIs(standard, video, lblDYATimecode))
        return;
    const long long total =
        TimecodeToFrames(
            timecode.G_lTCHoursEntered, timecode.G_lTCMinutesEntered, timecode.G_lTCSecondsEntered,
            MillisecondsToFrames(timecode.G_lTCFramesEntered, framesPerSecond), framesPerSecond) +
        FramesSinceAnchor(timecode, video);
    Show(timecode, lblDYATimecode, MillisecondsTimecodeText(total, framesPerSecond));
}

// These must match G_sNTSC_or_PAL exactly, including upper case.
const QString kNtsc = QStringLiteral("NTSC");
const QString kPal = QStringLiteral("PAL");

} // namespace

void syncDYA1Timecode_NTSC(TimecodeState &timecode, const VideoState &video, QLabel *lblDYATimecode)
{
    FramesFormat(kNtsc, kNtscTimecodeRate, timecode, video, lblDYATimecode);
}

void syncDYA1Timecode_Pal(TimecodeState &timecode, const VideoState &video, QLabel *lblDYATimecode)
{
    FramesFormat(kPal, kPalTimecodeRate, timecode, video, lblDYATimecode);
}

void syncDYA2Timecode_NTSC(TimecodeState &timecode, const VideoState &video, QLabel *lblDYATimecode)
{
    MillisecondsFormat(kNtsc, kNtscTimecodeRate, timecode, video, lblDYATimecode);
}

void syncDYA2Timecode_PAL(TimecodeState &timecode, const VideoState &video, QLabel *lblDYATimecode)
{
    MillisecondsFormat(kPal, kPalTimecodeRate, timecode, video, lblDYATimecode);
}

// There is no wrap at a day or at zero: an entry of 50 shows -10 at 60 frames before the anchor.
void syncDYA3(TimecodeState &timecode, const VideoState &video, QLabel *lblDYATimecode)
{
    Show(timecode, lblDYATimecode,
         WholeToText(timecode.G_lTCFramesEntered + FramesSinceAnchor(timecode, video)));
}

// The number G_lNTSC_PAL picks the variant, which then checks the text G_sNTSC_or_PAL itself, so
// the two have to agree for a timecode to appear.
void ShowRunningTimecode(TimecodeState &timecode, const VideoState &video, QLabel *lblDYATimecode)
{
    const bool ntsc = video.G_lNTSC_PAL == 0;
    const bool pal = video.G_lNTSC_PAL == 1;
    switch (timecode.G_lTCFormat) {
    case 1:
        if (ntsc)
            syncDYA1Timecode_NTSC(timecode, video, lblDYATimecode);
        else if (pal)
            syncDYA1Timecode_Pal(timecode, video, lblDYATimecode);
        break;
    case 2:
        if (ntsc)
            syncDYA2Timecode_NTSC(timecode, video, lblDYATimecode);
        else if (pal)
            syncDYA2Timecode_PAL(timecode, video, lblDYATimecode);
        break;
    case 3:
        syncDYA3(timecode, video, lblDYATimecode);
        break;
    default:
        // A format outside 1 to 3 takes the NTSC variant without looking at G_lNTSC_PAL, so a PAL
        // video shows its frame rate.
        syncDYA1Timecode_NTSC(timecode, video, lblDYATimecode);
        break;
    }
}
