#pragma once

#include <QImage>
#include <QString>

#include <functional>

extern "C" {
#include <libavutil/avutil.h>
}

struct DecodedFrame
{
    QImage picture;
    AVPictureType type;
    // Best-effort presentation time.
    double seconds;
};

// Decodes the video of path from start to end with plain libavcodec, handing each frame to visit
// in presentation order. Returns what went wrong, or an empty text.
QString DecodeFrames(const QString &path, const std::function<void(const DecodedFrame &)> &visit);
