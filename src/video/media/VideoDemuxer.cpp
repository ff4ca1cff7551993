#include "VideoDemuxer.h"

extern "C" {
#include <libavutil/avstring.h>
}

#include <QFile>
#include <QFileInfo>

#include <string_view>

namespace {

// Demuxers of the containers a video can come in. Playlists, concat lists and HLS are not
// among them: nothing a file names is ever followed.
constexpr const char *kFormatWhitelist =
    "avi,mov,mp4,m4a,3gp,3g2,mj2,asf,matroska,webm,mpeg,mpegts,flv,m4v,h264,hevc,mjpeg,ogg,dv";

// Whether a file that can't be opened still starts like a container libavformat knows: then it
// is most likely a recording that was never finished (an mp4 without its index).
bool LooksLikeAVideo(const QByteArray &url)
{
    AVIOContext *io = nullptr;
    if (avio_open(&io, url.constData(), AVIO_FLAG_READ) < 0)
        return false;
    const AVInputFormat *format = nullptr;
    const int score = av_probe_input_buffer2(io, &format, url.constData(), nullptr, 0, 0);
    avio_closep(&io);
    return format && score > AVPROBE_SCORE_EXTENSION &&
           av_match_list(format->name, kFormatWhitelist, ',');
}

} // namespace

FormatContextPtr OpenVideoDemuxer(const QString &path, int *stream, const AVCodec **codec,
                                  QString *reason, const AVIOInterruptCB *interrupt)
{
    auto fail = [&](const QString &why) {
        if (reason)
            *reason = why;
        return FormatContextPtr();
    };
    AVFormatContext *format = avformat_alloc_context();
    if (!format)
        return fail(AvErrorText(AVERROR(ENOMEM)));
    if (interrupt)
        format->interrupt_callback = *interrupt;
    AVDictionary *options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", kFormatWhitelist, 0);
    // "file:" keeps a name such as "http:x" a local file; the whitelist refuses every protocol
    // but the local file.
    const QByteArray url = "file:" + QFile::encodeName(QFileInfo(path).absoluteFilePath());
    int result = avformat_open_input(&format, url.constData(), nullptr, &options);
    av_dict_free(&options);
    if (result == AVERROR_INVALIDDATA && LooksLikeAVideo(url))
        return fail(QStringLiteral("the file looks incomplete: it holds no index of its frames, "
                                   "as when a recording was never finished"));
    if (result < 0)
        return fail(AvErrorText(result));
    FormatContextPtr opened(format);
    // An mp4's sample tables already say what the stream holds; a second of frames tells the
    // rest (the decoder's parameters), where the default reads five.
    if (std::string_view(format->iformat->name).substr(0, 4) == "mov,")
        format->max_analyze_duration = AV_TIME_BASE;
    if ((result = avformat_find_stream_info(format, nullptr)) < 0)
        return fail(AvErrorText(result));
    *stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, codec, 0);
    if (*stream < 0 || !*codec)
        return fail(*stream == AVERROR_DECODER_NOT_FOUND
                        ? QStringLiteral("no decoder for the video's codec")
                        : QStringLiteral("the file holds no video stream"));
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        if (int(i) != *stream)
            format->streams[i]->discard = AVDISCARD_ALL;
    }
    return opened;
}
