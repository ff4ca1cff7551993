#include "SyncMotorToGaze.h"

#include "Rounding.h"

#include <algorithm>

long MotorFrameInStep(const VideoState &video, long offset)
{
    return std::max(0L, RoundToLong(video.G_dCurrentPositionInFrames) + offset);
}

void PlaceMotorVideo(VideoState &video, long offset)
{
    if (MediaGraph *video2 = video.m_objMediaControl2.get())
        video2->SetCurrentPosition(MotorFrameInStep(video, offset) * video2->AvgTimePerFrame());
}

void SyncMotorToGaze(VideoState &video, const TimecodeState &timecode)
{
    if (!video.m_objMediaControl2)
        return;
    // Measured against the frame video 2 can really be at, so a motor video held at frame 0 is
    // not sought again on every tick.
    const long inStep = MotorFrameInStep(video, timecode.G_lSyncVideoOffset);
    if (RoundToLong(video.G_dCurrentPositionInFrames2 - inStep) != 0)
        PlaceMotorVideo(video, timecode.G_lSyncVideoOffset);
}
