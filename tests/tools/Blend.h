#pragma once

#include <QImage>

// The two pictures mixed half and half, as a frame-blending filter or a cross-fade makes them.
QImage HalfBlend(const QImage &under, const QImage &over);
