#pragma once

#include "clsBitmap.h"

#include <QString>

#include <memory>
#include <vector>

// A movable picture with animation frames, transparency and a saved background. Black is the
// transparent colour: drawn transparently, a frame's black pixels leave the target unchanged,
// by a mask made for each frame.
class clsSprite
{
public:
    // The mask value of a black frame pixel, in memory order FF FF FF 00; every other pixel's
    // mask is 0.
    static constexpr quint32 kWhitePixel = 0x00ffffffu;
    static constexpr quint32 kBlackPixel = 0;

    float X() const { return float(m_x); }
    void SetX(float value);
    float Y() const { return float(m_y); }
    void SetY(float value);
    int Width() const;
    int Height() const;

    long CurrentFrame() const { return m_currentFrame; }
    void SetCurrentFrame(long value);
    long FrameCount() const { return m_frameCount; }
    long AnimRate() const { return m_animRate; }
    void SetAnimRate(long value) { m_animRate = value; }
    long AnimCount() const { return m_animCount; }

    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool value) { m_transparent = value; }
    // Transparency comes from the masks, never from the display.
    bool HardwareTransparency() const { return false; }

    // The picture of frame lFrame (negative: the current frame); nothing, with a line in the
    // debug log, when that frame does not exist.
    QImage *hdc(long lFrame);
    QImage *MaskDC(long lFrame);
    long LookupCount() const { return m_lookups; }

    void NextFrame();
    void PrevFrame();
    void SaveUnder(const QImage *hdcDest, int X, int Y);
    void RestoreUnder(QImage *hdcDest, int X, int Y) const;
    // Appends lNumFrames frames of lWidth x lHeight cut side by side from the strip file from
    // (lStartX, lStartY); the last frame added becomes current.
    bool LoadFrames(const QString &sFilename, int lStartX, int lStartY, int lWidth, int lHeight,
                    int lNumFrames, bool bGenMasks);
    void Draw(QImage *hdcDest, int X, int Y);
    bool GenerateAllMasks();
    bool GenerateMask(long lFrame);
    // The rectangles overlap; touching edges do not count.
    bool Collided(const clsSprite &OtherSprite) const;

private:
    std::vector<std::unique_ptr<clsBitmap>> m_frames;
    std::vector<std::unique_ptr<clsBitmap>> m_masks;
    clsBitmap m_savedArea;
    bool m_transparent = false;
    long m_x = 0;
    long m_y = 0;
    long m_currentFrame = 0;
    long m_frameCount = 0;
    long m_animRate = 0;
    long m_animCount = 0;
    long m_lookups = 0;
};
