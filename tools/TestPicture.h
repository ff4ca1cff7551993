#pragma once

struct AVFrame;

// Paints the picture of frame index on a planar 4:2:0 frame: the frame band on top, and below it
// a gradient that moves from frame to frame, so encoders code real motion.
void PaintTestPicture(AVFrame *frame, long index);
