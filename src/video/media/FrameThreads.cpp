#include "FrameThreads.h"

extern "C" {
#include <libavutil/imgutils.h>
}

#include <algorithm>
#include <thread>

namespace {

constexpr int kMostHeld = 16;

// H.264's decoded picture buffer: the macroblocks a level lets it hold (MaxDpbMbs).
int H264HeldPictures(int level, int width, int height)
{
    static constexpr struct
    {
        int level;
        long macroblocks;
    } kLevels[] = {{9, 396},     {10, 396},    {11, 900},    {12, 2376},   {13, 2376},
                   {20, 2376},   {21, 4752},   {22, 8100},   {30, 8100},   {31, 18000},
                   {32, 20480},  {40, 32768},  {41, 32768},  {42, 34816},  {50, 110400},
                   {51, 184320}, {52, 184320}, {60, 696320}, {61, 696320}, {62, 696320}};
    const long picture = long((width + 15) / 16) * ((height + 15) / 16);
    for (const auto &entry : kLevels) {
        // A stream whose pictures are too large for its level doesn't keep to the level.
        if (entry.level == level && picture > 0 && entry.macroblocks >= 2 * picture)
            return int(std::min<long>(entry.macroblocks / picture, kMostHeld));
    }
    return kMostHeld;
}

// HEVC's: six pictures of the level's largest size, more for smaller ones (general_level_idc
// is thirty times the level).
int HevcHeldPictures(int level, int width, int height)
{
    static constexpr struct
    {
        int level;
        long luma;
    } kLevels[] = {{30, 36864},     {60, 122880},    {63, 245760},   {90, 552960},   {93, 983040},
                   {120, 2228224},  {123, 2228224},  {150, 8912896}, {153, 8912896}, {156, 8912896},
                   {180, 35651584}, {183, 35651584}, {186, 35651584}};
    const long picture = long(width) * height;
    for (const auto &entry : kLevels) {
        if (entry.level != level || picture <= 0 || picture > entry.luma)
            continue;
        if (picture <= entry.luma / 4)
            return 16;
        if (picture <= entry.luma / 2)
            return 12;
        return picture <= entry.luma / 4 * 3 ? 8 : 6;
    }
    return kMostHeld;
}

std::size_t PictureBytes(const AVCodecParameters *stream)
{
    // Decoders round a picture up to whole blocks.
    const int bytes = av_image_get_buffer_size(
        AVPixelFormat(stream->format), FFALIGN(stream->width, 64), FFALIGN(stream->height, 64), 1);
    return bytes > 0 ? std::size_t(bytes) : 0;
}

} // namespace

int StreamHeldPictures(const AVCodecParameters *stream)
{
    const AVCodecDescriptor *codec = avcodec_descriptor_get(stream->codec_id);
    if (codec && (codec->props & AV_CODEC_PROP_INTRA_ONLY))
        return 0;
    switch (stream->codec_id) {
    case AV_CODEC_ID_H264:
        return H264HeldPictures(stream->level, stream->width, stream->height);
    case AV_CODEC_ID_HEVC:
        return HevcHeldPictures(stream->level, stream->width, stream->height);
    case AV_CODEC_ID_MPEG1VIDEO:
    case AV_CODEC_ID_MPEG2VIDEO:
    case AV_CODEC_ID_MPEG4:
    case AV_CODEC_ID_H263:
    case AV_CODEC_ID_H263P:
    case AV_CODEC_ID_MSMPEG4V1:
    case AV_CODEC_ID_MSMPEG4V2:
    case AV_CODEC_ID_MSMPEG4V3:
    case AV_CODEC_ID_WMV1:
    case AV_CODEC_ID_WMV2:
    case AV_CODEC_ID_WMV3:
    case AV_CODEC_ID_VC1:
    case AV_CODEC_ID_FLV1:
        return 2; // the pictures before and after a B-picture
    case AV_CODEC_ID_VP8:
        return 3; // the last, golden and alternate pictures
    case AV_CODEC_ID_VP9:
    case AV_CODEC_ID_AV1:
        return 8; // their reference slots
    default:
        return kMostHeld;
    }
}

int DecoderPictures(const AVCodecParameters *stream, int threads)
{
    return threads + StreamHeldPictures(stream);
}

std::size_t DecoderPictureBytes(const AVCodecParameters *stream, int threads)
{
    return std::size_t(DecoderPictures(stream, threads)) * PictureBytes(stream);
}

// One more than the cores: a frame thread often waits for rows of the picture it refers to.
int MostDecoderThreads()
{
    return int(std::clamp(std::thread::hardware_concurrency() + 1, 2u, 16u));
}

int FrameThreads(const AVCodecParameters *stream, std::size_t share)
{
    const int threads = MostDecoderThreads();
    const std::size_t picture = PictureBytes(stream);
    if (picture == 0)
        return threads; // the size comes with the first picture: nothing to weigh yet
    const std::size_t fits = share / picture;
    const std::size_t held = std::size_t(StreamHeldPictures(stream));
    return std::clamp(int(fits > held ? fits - held : 0), 2, threads);
}
