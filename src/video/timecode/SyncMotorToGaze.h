#pragma once

#include "TimecodeState.h"
#include "VideoState.h"

// Video 2's frame in step with video 1's last polled frame at an offset. A motor video that
// starts later than the gaze video waits at its frame 0 until the gaze video catches up.
long MotorFrameInStep(const VideoState &video, long offset);

// Moves video 2 to its frame in step, when there is a video 2.
void PlaceMotorVideo(VideoState &video, long offset);

// Brings video 2 back into step with video 1 once the two are a frame or more apart.
void SyncMotorToGaze(VideoState &video, const TimecodeState &timecode);
