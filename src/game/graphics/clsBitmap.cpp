/*
 * Moves pixels between RGB32 images, one 32-bit word at a time, with clipping and a choice of
 * raster operation. The bitmap's drawing methods hand their image to BitBlt, which does nothing
 * when a picture is missing, so an empty bitmap can be drawn without a check.
 */
#include "clsBitmap.h"

#include <QRect>

namespace {

constexpr quint32 kOpaque = 0xff000000u;

// Combines one pixel. The top byte is forced to FF because an AND with a mask whose top byte is 0
// would clear it.
quint32 Apply(quint32 source, quint32 target, RasterOp op)
{
    switch (op) {
    case RasterOp::SrcAnd:
        return (source & target) | kOpaque;
    case RasterOp::SrcPaint:
        return (source | target) | kOpaque;
    case RasterOp::SrcCopy:
        break;
    }
    return source | kOpaque;
}

} // namespace

void BitBlt(QImage *dest, int x, int y, int w, int h, const QImage *src, int sx, int sy,
            RasterOp op)
{
    if (!dest || !src || w <= 0 || h <= 0)
        return;
    // A copy within one picture reads a copy of it, so no row is overwritten before it is read.
    QImage own;
    if (dest == src) {
        // Assigning a QImage shares its pixels; detach makes the real copy before writing starts.
        own = *src;
        own.detach();
        src = &own;
    }
    // Clip the source rectangle to the source, then the target rectangle to the target,
    // moving the other rectangle with each cut.
    QRect from(sx, sy, w, h);
    QRect to(x, y, w, h);
    const QRect fromClipped = from & src->rect();
    // With sx = -2 and w = 5 the source columns -2 to 2 are cut to 0 to 2, so the target's left
    // edge moves right by 2 and its right edge stays. If no source pixel is left, the target
    // shrinks to width 0 and the function returns below.
    to.adjust(fromClipped.left() - from.left(), fromClipped.top() - from.top(),
              fromClipped.right() - from.right(), fromClipped.bottom() - from.bottom());
    const QRect toClipped = to & dest->rect();
    if (toClipped.isEmpty())
        return;
    // A cut at the target's edge is carried back to the source: drawing at x = -3 gives dx = 3, so
    // reading starts three columns further in.
    const int dx = toClipped.left() - to.left();
    const int dy = toClipped.top() - to.top();
    const int left = fromClipped.left() + dx;
    const int top = fromClipped.top() + dy;
    for (int row = 0; row < toClipped.height(); ++row) {
        const auto *in = reinterpret_cast<const quint32 *>(src->constScanLine(top + row)) + left;
        auto *out =
            reinterpret_cast<quint32 *>(dest->scanLine(toClipped.top() + row)) + toClipped.left();
        for (int c = 0; c < toClipped.width(); ++c)
            out[c] = Apply(in[c], out[c], op);
    }
}

void clsBitmap::Draw(int X, int Y, QImage *hdcDest) const
{
    BitBlt(hdcDest, X, Y, Width(), Height(), hdc(), 0, 0, RasterOp::SrcCopy);
}

// Right and Bottom are exclusive: 10 to 30 copies 20 columns.
void clsBitmap::Blt(QImage *hdcDest, int Left, int Top, int Right, int Bottom) const
{
    BitBlt(hdcDest, Left, Top, Right - Left, Bottom - Top, hdc(), Left, Top, RasterOp::SrcCopy);
}

bool clsBitmap::Create(int lWidth, int lHeight)
{
    // The old picture goes first, so a failed create leaves the bitmap empty, while a file that
    // Load can't read leaves the old picture in place.
    m_image = QImage();
    if (lWidth <= 0 || lHeight <= 0)
        return false;
    m_image = QImage(lWidth, lHeight, QImage::Format_RGB32);
    m_image.fill(Qt::black);
    return !m_image.isNull();
}

bool clsBitmap::Load(const QString &Filename)
{
    QImage loaded;
    if (!loaded.load(Filename))
        return false;
    m_image = loaded.convertToFormat(QImage::Format_RGB32);
    return !m_image.isNull();
}
