#pragma once

#include <QString>

#include <set>

extern "C" {
#include <libavcodec/codec_id.h>
#include <libavutil/rational.h>
}

// What libavformat tells of the video stream of a file.
struct VideoFacts
{
    QString error;
    QString container;
    // The major brand of a file of the QuickTime family, else empty.
    QString brand;
    AVCodecID codec = AV_CODEC_ID_NONE;
    int width = 0;
    int height = 0;
    AVRational averageRate = {0, 1};
    AVRational realRate = {0, 1};
    // Frames a decoder holds back to reorder them: above 0 when the stream has B-frames.
    int videoDelay = 0;
    double startSeconds = 0;
    long packets = 0;
    // The distinct steps between decoding times of successive packets, in microseconds.
    std::set<long> packetSteps;
};

VideoFacts ReadVideoFacts(const QString &path);
