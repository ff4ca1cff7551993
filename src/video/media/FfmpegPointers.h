/*
 * Ties FFmpeg's C objects to unique_ptr, so leaving a scope early still releases them, and turns
 * FFmpeg's error numbers into text.
 */
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <QString>

#include <memory>

// Owning pointers for the FFmpeg objects, each released with its own free function.
struct FormatContextDeleter
{
    // Closes the input as well as freeing the context. The call nulls only this local parameter,
    // and unique_ptr never runs a deleter on null.
    void operator()(AVFormatContext *context) const { avformat_close_input(&context); }
};
struct CodecContextDeleter
{
    void operator()(AVCodecContext *context) const { avcodec_free_context(&context); }
};
struct PacketDeleter
{
    void operator()(AVPacket *packet) const { av_packet_free(&packet); }
};
struct FrameDeleter
{
    void operator()(AVFrame *frame) const { av_frame_free(&frame); }
};

using FormatContextPtr = std::unique_ptr<AVFormatContext, FormatContextDeleter>;
using CodecContextPtr = std::unique_ptr<AVCodecContext, CodecContextDeleter>;
using PacketPtr = std::unique_ptr<AVPacket, PacketDeleter>;
using FramePtr = std::unique_ptr<AVFrame, FrameDeleter>;

// FFmpeg's text for an error code.
inline QString AvErrorText(int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    // An unknown code still leaves a generic message in the buffer, so the result needs no check.
    av_strerror(error, text, sizeof text);
    return QString::fromUtf8(text);
}
