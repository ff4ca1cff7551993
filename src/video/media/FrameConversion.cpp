/*
 * Converts between frame numbers and seconds using the frame duration the media graph reports, and
 * stores the results in the shared VideoState. Without an open video 1 nothing is changed.
 */
#include "FrameConversion.h"

#include "Rounding.h"

void FramesToSeconds(VideoState &video, long frame)
{
    if (video.m_objMediaControl)
        video.G_dCurrentPositionInSeconds = frame * video.m_objMediaControl->AvgTimePerFrame();
}

void SeekToFrame(VideoState &video, long frame)
{
    MediaGraph *video1 = video.m_objMediaControl.get();
    if (!video1)
        return;
    const double frameDuration = video1->AvgTimePerFrame();
    video1->SetCurrentPosition(double(frame) * frameDuration);
    // The stored frame comes from the position the graph reports after the seek, not from the
    // requested number.
    ConvertSecondsToFrames(video, 1, video1->CurrentPosition(), frameDuration);
}

void ConvertSecondsToFrames(VideoState &video, long which, double seconds, double frameDuration)
{
    const double first = video.m_objMediaControl ? video.m_objMediaControl->AvgTimePerFrame() : 0;
    if (first == 0 || frameDuration == 0)
        return;
    // With a duration of 0.5, 1.25 seconds gives 2.5 and so frame 2, while 1.75 gives 3.5 and so
    // frame 4.
    const double n = RoundHalfEven(seconds / frameDuration);
    if (which == 1)
        video.G_dCurrentPositionInFrames = n;
    else if (which == 2)
        video.G_dCurrentPositionInFrames2 = n;
}
