#pragma once

#include "FfmpegPointers.h"

#include <QImage>
#include <QSize>

// Turns a decoded frame into the picture a window shows: scaled to fit the window's size,
// its shape kept (the sample aspect ratio included), turned upright. The scaling runs on several
// threads: a 1080p frame converts in a fraction of the time one thread takes.
class FrameConverter
{
public:
    FrameConverter() = default;
    FrameConverter(const FrameConverter &) = delete;
    FrameConverter &operator=(const FrameConverter &) = delete;
    ~FrameConverter() { sws_freeContext(m_context); }

    // rotation: the degrees clockwise the picture turns to stand upright, a quarter turn's
    // multiple.
    QImage Convert(const AVFrame *frame, AVRational sampleAspect, QSize area, int rotation = 0);

private:
    bool Prepare(const AVFrame *frame, QSize size);

    SwsContext *m_context = nullptr; // kept while the sizes and format stay the same
    int m_format = -1;
    QSize m_source;
    QSize m_target;
};

// The largest size of the frame's shape that fits the area, the frame turned by rotation degrees.
QSize FittedSize(QSize frame, AVRational sampleAspect, QSize area, int rotation = 0);
