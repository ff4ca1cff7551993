#pragma once

#include "FfmpegPointers.h"

#include <cstdint>
#include <optional>

struct AVCodecParserContext;

// Where a picture stands among the pictures shown, read from its own bitstream for containers
// that keep only the decoding order: a number that sorts the pictures of the whole stream into
// the order they are shown.
class PictureOrder
{
public:
    // Nothing for a codec whose pictures carry no order of their own.
    static std::unique_ptr<PictureOrder> For(const AVCodecParameters *codec);
    ~PictureOrder();

    // The place of the packet's picture; nothing when it has none this reader can tell.
    std::optional<int64_t> Place(const AVPacket *packet);

private:
    explicit PictureOrder(AVCodecID codec);
    std::optional<int64_t> H264Place(const AVPacket *packet);
    std::optional<int64_t> Mpeg2Place(const AVPacket *packet);

    AVCodecID m_codec;
    CodecContextPtr m_context;
    AVCodecParserContext *m_parser = nullptr;
    // Pictures are counted in runs that start again at 0: a run of H.264 pictures between two
    // IDR pictures, a group of MPEG-2 pictures.
    int64_t m_run = -1;
    int64_t m_runHighest = -1;
};
