/*
 * Opens a media file with libavformat, copies the header values of its best video stream, then
 * reads on to the end to count that stream's packets and gather the steps between their decoding
 * times. When opening or finding a stream fails, error is set and the other fields keep their
 * defaults.
 */
#include "VideoFacts.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <QFile>

#include <cmath>

VideoFacts ReadVideoFacts(const QString &path)
{
    VideoFacts facts;
    AVFormatContext *format = nullptr;
    if (avformat_open_input(&format, QFile::encodeName(path).constData(), nullptr, nullptr) < 0) {
        facts.error = QStringLiteral("can't open");
        return facts;
    }
    // A failed probe becomes -1 too, so both failures leave through the one exit that closes the
    // input.
    const int index = avformat_find_stream_info(format, nullptr) < 0
                          ? -1
                          : av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0) {
        facts.error = QStringLiteral("no video stream");
        avformat_close_input(&format);
        return facts;
    }
    const AVStream *stream = format->streams[index];
    facts.container = QString::fromLatin1(format->iformat->name);
    if (const AVDictionaryEntry *brand = av_dict_get(format->metadata, "major_brand", nullptr, 0))
        facts.brand = QString::fromLatin1(brand->value);
    facts.codec = stream->codecpar->codec_id;
    facts.width = stream->codecpar->width;
    facts.height = stream->codecpar->height;
    facts.averageRate = stream->avg_frame_rate;
    facts.realRate = stream->r_frame_rate;
    facts.videoDelay = stream->codecpar->video_delay;
    facts.startSeconds =
        stream->start_time == AV_NOPTS_VALUE ? -1 : stream->start_time * av_q2d(stream->time_base);

    AVPacket *packet = av_packet_alloc();
    int64_t lastDts = AV_NOPTS_VALUE;
    while (av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == index) {
            ++facts.packets;
            // A packet without a decoding time gives no step, nor does the one after it. Steps are
            // rounded to whole microseconds: 3003 ticks of 1/90000 s give 33367.
            if (lastDts != AV_NOPTS_VALUE && packet->dts != AV_NOPTS_VALUE)
                facts.packetSteps.insert(
                    std::lround((packet->dts - lastDts) * av_q2d(stream->time_base) * 1e6));
            lastDts = packet->dts;
        }
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    avformat_close_input(&format);
    return facts;
}
