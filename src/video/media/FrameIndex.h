#pragma once

#include "FfmpegPointers.h"

#include <QString>

#include <cstdint>
#include <vector>

// One packet of the video stream, in decode order.
struct IndexedPacket
{
    int64_t dts = AV_NOPTS_VALUE;
    int64_t pts = AV_NOPTS_VALUE;
    int64_t pos = -1;
    int size = 0;
    bool key = false;       // decoding can start afresh here
    bool hasData = false;   // sent to the decoder, with a picture of its own or not
    long presentation = -1; // the frame this packet decodes to, or -1 for a packet without one
};

// Every frame of a video in presentation order, made from one scan of its packets: frame n is
// the n-th frame shown, counted from 0, whatever the container's timestamps say.
struct FrameIndex
{
    std::vector<IndexedPacket> packets; // decode order
    std::vector<long> decodeIndex;      // frame -> its packet
    std::vector<long> startFrame;       // frame -> the first frame a decode from its keyframe gives
    std::vector<long> startPacket;      // frame -> the key packet that decoding it starts from
    double frameDuration = 0;           // seconds
    int width = 0;
    int height = 0;

    long count() const { return static_cast<long>(decodeIndex.size()); }
};

// Fills the index from the container's own complete index where it has one (the sample tables of
// an mp4 or QuickTime file, read without a single sample), else from a scan of the stream's
// packets (no decoding); the reason when it can't. The demuxer may be left anywhere.
QString BuildFrameIndex(AVFormatContext *format, int stream, const QString &path,
                        FrameIndex &index);
