#pragma once

#include "FfmpegPointers.h"

#include <QString>

#include <climits>
#include <cstdint>
#include <optional>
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

    bool operator==(const IndexedPacket &) const = default;
};

// Every frame of a video in presentation order, made from one scan of its packets: frame n is
// the n-th frame shown, counted from 0, whatever the container's timestamps say. An index of
// the first part of a file holds the packets before a cut and the frames shown before every
// picture from the cut on: a frame it names keeps its place once the rest is read.
struct FrameIndex
{
    std::vector<IndexedPacket> packets; // decode order
    std::vector<long> decodeIndex;      // frame -> its packet
    std::vector<long> startFrame;       // frame -> the first frame a decode from its keyframe gives
    std::vector<long> startPacket;      // frame -> the key packet that decoding it starts from
    double frameDuration = 0;           // seconds
    int width = 0;
    int height = 0;
    bool complete = true; // every frame of the file is in it

    long count() const { return static_cast<long>(decodeIndex.size()); }
    // Whether every frame and packet of this index stands the same in the other.
    bool IsPartOf(const FrameIndex &other) const;
};

// What a look at the packets finds: the packets that carry a picture, and what their bitstream
// tells of the order.
struct FoundPictures
{
    std::vector<long> packets; // decode indexes
    std::vector<char> types;
    std::vector<std::optional<int64_t>> places;
};

// AVI keeps no presentation times; what the demuxer reports as pts is a guess from decode
// order, wrong by a frame around B frames.
bool TimestampsAreDecodeOrder(const AVFormatContext *format);
// Whether the stream's frames may be shown in another order than they are decoded in.
bool MayReorder(const AVStream *stream);

// Orders the pictures found among the packets into frames. With a cut (a packet), the packets
// from the cut on are a look ahead only: the index keeps the packets before it and the
// frames shown before every picture from it on. The reason when the pictures can't be ordered,
// or, without a cut, when there are none that decode.
QString ArrangeFrames(const AVFormatContext *format, int stream, std::vector<IndexedPacket> packets,
                      FoundPictures found, std::optional<long> cut, FrameIndex &index);

// Fills the index from the container's own complete index where it has one (the sample tables of
// an mp4 or QuickTime file, read without a single sample), else from a scan of the stream's
// packets (no decoding), which stops once it holds the given number of frames and has read the
// given number of bytes of the file: then the index holds the first part of the file. The reason
// when it can't. The demuxer may be left anywhere.
QString BuildFrameIndex(AVFormatContext *format, int stream, const QString &path, FrameIndex &index,
                        long frames = LONG_MAX, int64_t bytes = 0);
