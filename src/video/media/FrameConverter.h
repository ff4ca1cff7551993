#pragma once

#include "FfmpegPointers.h"

#include <QImage>
#include <QSize>

// Turns a decoded frame into the picture a window shows: scaled to fit the window's size,
// its shape kept (the sample aspect ratio included).
class FrameConverter
{
public:
    FrameConverter() = default;
    FrameConverter(const FrameConverter &) = delete;
    FrameConverter &operator=(const FrameConverter &) = delete;
    ~FrameConverter() { sws_freeContext(m_context); }

    QImage Convert(const AVFrame *frame, AVRational sampleAspect, QSize area);

private:
    SwsContext *m_context = nullptr; // reused while the sizes stay the same
};

// The largest size of the frame's shape that fits the area.
QSize FittedSize(QSize frame, AVRational sampleAspect, QSize area);
