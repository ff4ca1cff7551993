#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// A picture whose every pixel differs: red the column, green the row, blue their sum.
inline QImage Gradient(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256 | 1));
    return image;
}

inline QString SavePicture(const QImage &image, const QString &path)
{
    image.save(path, "BMP");
    return path;
}
