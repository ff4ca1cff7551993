#include "FrameConverter.h"

#include <cmath>

QSize FittedSize(QSize frame, AVRational sampleAspect, QSize area)
{
    const double aspect = sampleAspect.num > 0 && sampleAspect.den > 0 ? av_q2d(sampleAspect) : 1;
    const double width = frame.width() * aspect;
    const double height = frame.height();
    if (area.isEmpty() || width <= 0 || height <= 0)
        return QSize();
    const double scale = std::min(area.width() / width, area.height() / height);
    return QSize(std::max(1, int(std::lround(width * scale))),
                 std::max(1, int(std::lround(height * scale))));
}

QImage FrameConverter::Convert(const AVFrame *frame, AVRational sampleAspect, QSize area)
{
    const QSize size = FittedSize(QSize(frame->width, frame->height), sampleAspect, area);
    if (size.isEmpty())
        return QImage();
    m_context = sws_getCachedContext(m_context, frame->width, frame->height,
                                     AVPixelFormat(frame->format), size.width(), size.height(),
                                     AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_context)
        return QImage();
    QImage image(size, QImage::Format_RGB32);
    uint8_t *planes[4] = {image.bits(), nullptr, nullptr, nullptr};
    const int strides[4] = {int(image.bytesPerLine()), 0, 0, 0};
    sws_scale(m_context, frame->data, frame->linesize, 0, frame->height, planes, strides);
    return image;
}
