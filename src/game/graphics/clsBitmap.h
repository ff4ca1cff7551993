#pragma once

#include <QImage>
#include <QString>

// The block transfers of the game's pictures: a plain copy, and the AND and OR that draw a
// sprite through its mask.
enum class RasterOp { SrcCopy, SrcAnd, SrcPaint };

// Copies a w x h area of src at (sx, sy) onto dest at (x, y) with the raster operation, clipped
// to both pictures; nothing happens when either is missing. Both are RGB32: a pixel stays opaque
// whatever its bits do.
void BitBlt(QImage *dest, int x, int y, int w, int h, const QImage *src, int sx, int sy,
            RasterOp op);

// The game's off-screen picture: one RGB32 image, copied to the surface or to another picture
// by single block transfers. A new object holds nothing and reports 0 for every size.
class clsBitmap
{
public:
    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }
    int BitsPerPixel() const { return m_image.isNull() ? 0 : m_image.depth(); }
    int Planes() const { return m_image.isNull() ? 0 : 1; }
    int WidthBytes() const { return m_image.isNull() ? 0 : int(m_image.bytesPerLine()); }
    // The picture to draw on and copy from, or nothing before a create or load.
    QImage *hdc() { return m_image.isNull() ? nullptr : &m_image; }
    const QImage *hdc() const { return m_image.isNull() ? nullptr : &m_image; }

    void Draw(int X, int Y, QImage *hdcDest) const;
    // Copies the rectangle to the same place on the target.
    void Blt(QImage *hdcDest, int Left, int Top, int Right, int Bottom) const;
    // An empty (black) picture of the size; fails for an empty size.
    bool Create(int lWidth, int lHeight);
    // A picture file at its own size; fails for a missing or unreadable file.
    bool Load(const QString &Filename);

private:
    QImage m_image;
};
