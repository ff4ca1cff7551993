#pragma once

#include <QString>

// The recorder's timecode as the analyst entered it (the anchor), the format it is shown in,
// and the frame offset that keeps the motor video in step with the gaze video.
struct TimecodeState
{
    long G_lTCFormat = 1; // 1 "HR:MIN:SEC:FR", 2 "HR:MIN:SEC:MS", 3 a frame number
    bool bGTimecodeEntered = false;
    QString G_sTCEntered = QStringLiteral("00:00:00:00");
    long G_lTCHoursEntered = 0;
    long G_lTCMinutesEntered = 0;
    long G_lTCSecondsEntered = 0;
    long G_lTCFramesEntered = 0; // frames, milliseconds or a frame number, by format
    long G_lTCAnchorFrame = 0;   // the frame of video 1 at which the entered timecode holds
    long G_lSyncVideoOffset = 0; // video 2's frame = video 1's frame + offset
    QString sRunningTimecode;
};
