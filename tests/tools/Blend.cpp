/*
 * Draws the second picture at half opacity over an RGB32 copy of the first.
 */
#include "Blend.h"

#include <QPainter>

QImage HalfBlend(const QImage &under, const QImage &over)
{
    QImage blend = under.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&blend);
    painter.setOpacity(0.5);
    painter.drawImage(0, 0, over);
    return blend;
}
