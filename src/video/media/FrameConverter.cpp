/*
 * Scales decoded frames to 32-bit images with libswscale. Convert works out the size with
 * FittedSize, has Prepare supply a matching scaler context, scales into the image's own memory and
 * turns the result last. The context lives on between calls, so a run of like frames sets it up
 * once.
 */
#include "FrameConverter.h"

extern "C" {
#include <libavutil/opt.h>
}

#include <QTransform>

#include <algorithm>
#include <cmath>
#include <thread>

namespace {

// Full-range JPEG formats are their plain formats with the full colour range.
AVPixelFormat PlainFormat(AVPixelFormat format, bool *fullRange)
{
    // fullRange is only ever set to true here; for other formats the caller's value, taken from
    // the frame's colour range, stands.
    switch (format) {
    case AV_PIX_FMT_YUVJ420P:
        *fullRange = true;
        return AV_PIX_FMT_YUV420P;
    case AV_PIX_FMT_YUVJ422P:
        *fullRange = true;
        return AV_PIX_FMT_YUV422P;
    case AV_PIX_FMT_YUVJ444P:
        *fullRange = true;
        return AV_PIX_FMT_YUV444P;
    default:
        return format;
    }
}

} // namespace

QSize FittedSize(QSize frame, AVRational sampleAspect, QSize area, int rotation)
{
    // An unset aspect, such as 0/1, counts as square pixels.
    const double aspect = sampleAspect.num > 0 && sampleAspect.den > 0 ? av_q2d(sampleAspect) : 1;
    double width = frame.width() * aspect;
    double height = frame.height();
    if (rotation % 180)
        std::swap(width, height);
    if (area.isEmpty() || width <= 0 || height <= 0)
        return QSize();
    // The tighter side decides. A 1920x1080 frame with square pixels turned by 90 degrees counts
    // as 1080x1920; in a 960x960 area the scale is min(0.89, 0.5), giving 540x960. Each side stays
    // at least 1, so a very thin picture doesn't round to nothing.
    const double scale = std::min(area.width() / width, area.height() / height);
    return QSize(std::max(1, int(std::lround(width * scale))),
                 std::max(1, int(std::lround(height * scale))));
}

bool FrameConverter::Prepare(const AVFrame *frame, QSize size)
{
    const QSize source(frame->width, frame->height);
    if (m_context && m_format == frame->format && m_source == source && m_target == size)
        return true;
    sws_freeContext(m_context);
    // The context is allocated bare and set up through options, because the thread count has to be
    // in place before sws_init_context.
    m_context = sws_alloc_context();
    if (!m_context)
        return false;
    bool fullRange = frame->color_range == AVCOL_RANGE_JPEG;
    const AVPixelFormat format = PlainFormat(AVPixelFormat(frame->format), &fullRange);
    av_opt_set_int(m_context, "srcw", frame->width, 0);
    av_opt_set_int(m_context, "srch", frame->height, 0);
    av_opt_set_int(m_context, "src_format", format, 0);
    av_opt_set_int(m_context, "src_range", fullRange ? 1 : 0, 0);
    av_opt_set_int(m_context, "dstw", size.width(), 0);
    av_opt_set_int(m_context, "dsth", size.height(), 0);
    av_opt_set_int(m_context, "dst_format", AV_PIX_FMT_BGRA, 0);
    av_opt_set_int(m_context, "dst_range", 1, 0);
    av_opt_set_int(m_context, "sws_flags", SWS_BILINEAR, 0);
    av_opt_set_int(m_context, "threads", std::clamp(int(std::thread::hardware_concurrency()), 1, 8),
                   0);
    if (sws_init_context(m_context, nullptr, nullptr) < 0) {
        sws_freeContext(m_context);
        // Left null so that the next call builds a new context and the destructor doesn't free
        // this one twice.
        m_context = nullptr;
        return false;
    }
    // Recorded only once the context is ready, as the reuse test above relies on them.
    m_format = frame->format;
    m_source = source;
    m_target = size;
    return true;
}

QImage FrameConverter::Convert(const AVFrame *frame, AVRational sampleAspect, QSize area,
                               int rotation)
{
    const QSize shown =
        FittedSize(QSize(frame->width, frame->height), sampleAspect, area, rotation);
    // Scaled lying as coded, then turned.
    const QSize size = rotation % 180 ? shown.transposed() : shown;
    // An empty area or a frame without a size ends here with a null image.
    if (size.isEmpty() || !Prepare(frame, size))
        return QImage();
    // On a little-endian machine Format_RGB32 lies in memory as B, G, R and a fourth byte, the
    // layout of AV_PIX_FMT_BGRA.
    QImage image(size, QImage::Format_RGB32);
    // The picture is written straight into the image's memory, which the frame only borrows.
    FramePtr target(av_frame_alloc());
    target->format = AV_PIX_FMT_BGRA;
    target->width = size.width();
    target->height = size.height();
    target->data[0] = image.bits();
    target->linesize[0] = int(image.bytesPerLine());
    // The buffer's free callback does nothing, since the image owns the memory. Without a buffer
    // here the scaler would allocate its own and the image would stay unfilled.
    target->buf[0] = av_buffer_create(
        image.bits(), int(image.sizeInBytes()), [](void *, uint8_t *) {}, nullptr, 0);
    if (!target->buf[0] || sws_scale_frame(m_context, target.get(), frame) < 0)
        return QImage();
    if (rotation == 0)
        return image;
    return image.transformed(QTransform().rotate(rotation));
}
