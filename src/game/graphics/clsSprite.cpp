/*
 * Keeps a sprite's frames, their masks and a saved piece of background, and draws the current
 * frame. Frames and masks are two lists that share one index, and a frame may lack its mask.
 * Frames must be loaded first, and masks generated before a transparent draw shows anything. To
 * move a sprite, the background is taken with SaveUnder before drawing and put back with
 * RestoreUnder.
 */
#include "clsSprite.h"

#include "Cp1252.h"
#include "ErrorLog.h"
#include "FileAppend.h"
#include "Rounding.h"

#include <QRect>

namespace {

// Tells whether a list holds a usable picture at the index. The tests run left to right, so the
// entry is read only once the index is known to be in range; a null entry, such as a mask not yet
// made, counts as missing.
bool Exists(const std::vector<std::unique_ptr<clsBitmap>> &list, long frame)
{
    return frame >= 0 && std::size_t(frame) < list.size() && list[std::size_t(frame)] &&
           list[std::size_t(frame)]->hdc();
}

} // namespace

// The position is kept as a whole number, so X() returns the rounded value and fractions don't add
// up over several moves.
void clsSprite::SetX(float value)
{
    m_x = RoundToLong(value);
}

void clsSprite::SetY(float value)
{
    m_y = RoundToLong(value);
}

int clsSprite::Width() const
{
    return Exists(m_frames, m_currentFrame) ? m_frames[std::size_t(m_currentFrame)]->Width() : 0;
}

int clsSprite::Height() const
{
    return Exists(m_frames, m_currentFrame) ? m_frames[std::size_t(m_currentFrame)]->Height() : 0;
}

void clsSprite::SetCurrentFrame(long value)
{
    // A frame number out of range is ignored and the current frame stays.
    if (value >= 0 && value < m_frameCount)
        m_currentFrame = value;
}

QImage *clsSprite::hdc(long lFrame)
{
    // Successful lookups count too, so the number in the log tells which call since the sprite was
    // made found no frame.
    ++m_lookups;
    const long frame = lFrame < 0 ? m_currentFrame : lFrame;
    if (Exists(m_frames, frame))
        return m_frames[std::size_t(frame)]->hdc();
    // Written whatever the error switches say: a missing frame is a fault of the game itself.
    const QString &log = ErrorLog().G_sAppPathDebugFilename;
    if (!log.isEmpty())
        AppendToFile(log, EncodeCp1252(QStringLiteral("Error Sprite hdc. Calls = %1. Number: 9 "
                                                      "Subscript out of range. %2")
                                           .arg(m_lookups)
                                           .arg(ReportTime())) +
                              "\r\n");
    return nullptr;
}

// Unlike hdc, a missing mask is not logged; Draw relies on the null to skip drawing.
QImage *clsSprite::MaskDC(long lFrame)
{
    const long frame = lFrame < 0 ? m_currentFrame : lFrame;
    return Exists(m_masks, frame) ? m_masks[std::size_t(frame)]->hdc() : nullptr;
}

void clsSprite::NextFrame()
{
    // The first m_animRate calls only count and the next one changes the frame: at rate 2, calls
    // one and two wait and call three moves on. Rate 0 moves at each call.
    if (m_animCount < m_animRate) {
        ++m_animCount;
        return;
    }
    m_animCount = 0;
    m_currentFrame = m_currentFrame < m_frameCount - 1 ? m_currentFrame + 1 : 0;
}

void clsSprite::PrevFrame()
{
    // The counter is shared with NextFrame, so a change of direction doesn't restart the wait.
    if (m_animCount < m_animRate) {
        ++m_animCount;
        return;
    }
    m_animCount = 0;
    m_currentFrame = m_currentFrame > 0 ? m_currentFrame - 1 : m_frameCount - 1;
}

void clsSprite::SaveUnder(const QImage *hdcDest, int X, int Y)
{
    if (!Exists(m_frames, m_currentFrame) || !hdcDest)
        return;
    // The saved area is made once, at the size of the frame then current, and is reused by later
    // calls.
    if (!m_savedArea.hdc() && !m_savedArea.Create(Width(), Height()))
        return;
    BitBlt(m_savedArea.hdc(), 0, 0, Width(), Height(), hdcDest, X, Y, RasterOp::SrcCopy);
}

void clsSprite::RestoreUnder(QImage *hdcDest, int X, int Y) const
{
    // Nothing is drawn back before the first successful SaveUnder.
    if (m_savedArea.hdc())
        BitBlt(hdcDest, X, Y, Width(), Height(), m_savedArea.hdc(), 0, 0, RasterOp::SrcCopy);
}

bool clsSprite::LoadFrames(const QString &sFilename, int lStartX, int lStartY, int lWidth,
                           int lHeight, int lNumFrames, bool bGenMasks)
{
    clsBitmap strip;
    if (!strip.Load(sFilename))
        return false;
    bool loaded = true;
    for (int i = 0; i < lNumFrames; ++i) {
        auto frame = std::make_unique<clsBitmap>();
        if (!frame->Create(lWidth, lHeight)) {
            loaded = false;
            break;
        }
        // Frame i starts at i * lWidth + lStartX: with width 63 and start 0, the third frame (i =
        // 2) starts at 126. Any part beyond the strip stays black, which is the transparent
        // colour.
        BitBlt(frame->hdc(), 0, 0, lWidth, lHeight, strip.hdc(), i * lWidth + lStartX, lStartY,
               RasterOp::SrcCopy);
        m_frames.push_back(std::move(frame));
        m_frameCount = long(m_frames.size());
        m_currentFrame = m_frameCount - 1;
    }
    // The masks cover the whole list, including frames from earlier loads.
    if (loaded && bGenMasks && !HardwareTransparency() && !GenerateAllMasks())
        return false;
    return loaded;
}

void clsSprite::Draw(QImage *hdcDest, int X, int Y)
{
    if (!Exists(m_frames, m_currentFrame))
        return;
    const QImage *frame = m_frames[std::size_t(m_currentFrame)]->hdc();
    if (!m_transparent) {
        BitBlt(hdcDest, X, Y, Width(), Height(), frame, 0, 0, RasterOp::SrcCopy);
        return;
    }
    const QImage *mask = MaskDC(-1);
    if (!mask)
        return;
    // The mask has ones where the frame is black, so the AND keeps the target there and blackens
    // it elsewhere; the OR then adds the frame. Target 123456 under a black pixel stays 123456;
    // under a pixel FF0000 it becomes 0, then FF0000. The order matters, as the AND would wipe out
    // a frame drawn first.
    BitBlt(hdcDest, X, Y, Width(), Height(), mask, 0, 0, RasterOp::SrcAnd);
    BitBlt(hdcDest, X, Y, Width(), Height(), frame, 0, 0, RasterOp::SrcPaint);
}

bool clsSprite::GenerateAllMasks()
{
    for (long frame = 0; frame < m_frameCount; ++frame) {
        if (Exists(m_frames, frame))
            GenerateMask(frame);
    }
    return true;
}

bool clsSprite::GenerateMask(long lFrame)
{
    if (lFrame < 0 || lFrame >= m_frameCount)
        return false;
    // Growing the list keeps the masks already made and adds null entries, so the index below is
    // valid.
    if (m_masks.size() < std::size_t(m_frameCount))
        m_masks.resize(std::size_t(m_frameCount));
    auto mask = std::make_unique<clsBitmap>();
    if (!Exists(m_frames, lFrame))
        return false;
    const QImage &frame = *m_frames[std::size_t(lFrame)]->hdc();
    if (!mask->Create(frame.width(), frame.height()))
        return false;
    QImage &bits = *mask->hdc();
    for (int row = 0; row < frame.height(); ++row) {
        const auto *in = reinterpret_cast<const quint32 *>(frame.constScanLine(row));
        auto *out = reinterpret_cast<quint32 *>(bits.scanLine(row));
        // Only the colour bits are compared, since the top byte of an RGB32 pixel is FF even for
        // black.
        for (int c = 0; c < frame.width(); ++c)
            out[c] = (in[c] & 0x00ffffffu) == 0 ? kWhitePixel : kBlackPixel;
    }
    // Stored only when complete, so a failure above leaves an earlier mask in place.
    m_masks[std::size_t(lFrame)] = std::move(mask);
    return true;
}

bool clsSprite::Collided(const clsSprite &OtherSprite) const
{
    // A sprite at 0 with width 10 covers columns 0 to 9, so one at 10 doesn't meet it. Without a
    // frame the size is 0 and nothing collides.
    const QRect mine(int(m_x), int(m_y), Width(), Height());
    const QRect other(int(OtherSprite.m_x), int(OtherSprite.m_y), OtherSprite.Width(),
                      OtherSprite.Height());
    return mine.intersects(other);
}
