#pragma once

#include "VideoState.h"

// The position in seconds of frame n of video 1, into G_dCurrentPositionInSeconds.
void FramesToSeconds(VideoState &video, long frame);
// The frame a position of video 1 (which 1) or video 2 (which 2) stands for, rounded half to
// even, into G_dCurrentPositionInFrames or G_dCurrentPositionInFrames2. Nothing happens while
// video 1's frame duration or the given one is 0.
void ConvertSecondsToFrames(VideoState &video, long which, double seconds, double frameDuration);
// Moves video 1 to frame n; the frame a mark stores is the one moved to from then on, not the
// one of the last poll.
void SeekToFrame(VideoState &video, long frame);
