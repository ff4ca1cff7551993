#pragma once

#include "TimecodeState.h"
#include "VideoState.h"

class QLabel;

// The running timecode of video 1's current frame: the entered timecode advanced by the frames
// since the anchor frame. Each writes sRunningTimecode and lblDYATimecode; one whose video
// standard does not match the video's shows the video's frame rate and " fr / s" instead.
void syncDYA1Timecode_NTSC(TimecodeState &timecode, const VideoState &video,
                           QLabel *lblDYATimecode);
void syncDYA1Timecode_Pal(TimecodeState &timecode, const VideoState &video, QLabel *lblDYATimecode);
void syncDYA2Timecode_NTSC(TimecodeState &timecode, const VideoState &video,
                           QLabel *lblDYATimecode);
void syncDYA2Timecode_PAL(TimecodeState &timecode, const VideoState &video, QLabel *lblDYATimecode);
// The frame-number format, whatever the video's standard.
void syncDYA3(TimecodeState &timecode, const VideoState &video, QLabel *lblDYATimecode);

// The one of the five that the position poll runs for G_lTCFormat and G_lNTSC_PAL; a
// timecode format on a video of neither standard leaves the label as it is.
void ShowRunningTimecode(TimecodeState &timecode, const VideoState &video, QLabel *lblDYATimecode);
