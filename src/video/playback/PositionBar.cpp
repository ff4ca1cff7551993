/*
 * Ties the position bar and the speed slider to the videos. The bar counts frames of video 1:
 * HScroll1_Change and HScroll1_Scroll turn a bar position into a time by multiplying with the
 * frame duration, and UpdateHScroll1 goes the other way by dividing. When two videos are open, the
 * second follows the first, shifted by the sync offset in frames.
 */
#include "VideoPlayback.h"

#include "ErrorLog.h"
#include "FrameConversion.h"
#include "Rounding.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>

#include <array>

namespace {

struct Speed
{
    const char *text;
    double rate;
};
// Slider position 1 is the first entry, so position 3 gives 1/2x at 0.5 and position 4, the
// initial m_speedPosition, gives 1x.
constexpr std::array<Speed, 6> kSpeeds = {
    {{"1/10x", 0.1}, {"1/5x", 0.2}, {"1/2x", 0.5}, {"1x", 1}, {"2x", 2}, {"3x", 3}}};

} // namespace

void VideoPlayback::HScroll1_Change()
{
    if (!m_video.G_VideoIsOpen || m_video.bFrAdvFlag || !m_video.m_objMediaControl)
        return;
    const long value = m_controls.HScroll1->value();
    MediaGraph &video1 = *m_video.m_objMediaControl;
    const double d1 = video1.AvgTimePerFrame();
    if (d1 != 0) {
        video1.SetCurrentPosition(value * d1);
        // The frame a mark stores is this one from now on, not the one of the last poll.
        ConvertSecondsToFrames(m_video, 1, video1.CurrentPosition(), d1);
        if (value < 1)
            FrBackSetButtons();
    }
    if (m_video.G_bOpenMultipleMovies && m_video.m_objMediaControl2) {
        MediaGraph &video2 = *m_video.m_objMediaControl2;
        const double d2 = video2.AvgTimePerFrame();
        if (d2 != 0) {
            // The offset counts frames, so it is added before the multiplication: bar value 100
            // and offset -20 put video 2 at its frame 80.
            video2.SetCurrentPosition(long(value + m_timecode.G_lSyncVideoOffset) * d2);
            ConvertSecondsToFrames(m_video, 2, video2.CurrentPosition(), d2);
        }
    }
}

void VideoPlayback::HScroll1_Scroll()
{
    if (!m_video.G_VideoIsOpen || m_video.bFrAdvFlag || !m_video.m_objMediaControl)
        return;
    MediaGraph &video1 = *m_video.m_objMediaControl;
    const double d1 = video1.AvgTimePerFrame();
    // sliderPosition() follows the handle during a drag, while value() can lag behind it when the
    // bar's tracking is off.
    video1.SetCurrentPosition(m_controls.HScroll1->sliderPosition() * d1);
    ConvertSecondsToFrames(m_video, 1, video1.CurrentPosition(), d1);
    if (m_video.G_bOpenMultipleMovies && m_video.m_objMediaControl2) {
        MediaGraph &video2 = *m_video.m_objMediaControl2;
        const double d2 = video2.AvgTimePerFrame();
        // Here the offset is turned into seconds and added to video 1's time: 4.0 s with offset 10
        // and 0.04 s a frame gives 4.4 s.
        video2.SetCurrentPosition(video1.CurrentPosition() + m_timecode.G_lSyncVideoOffset * d2);
        ConvertSecondsToFrames(m_video, 2, video2.CurrentPosition(), d2);
    }
}

void VideoPlayback::UpdateHScroll1()
{
    if (!m_video.m_objMediaControl)
        return;
    MediaGraph &video1 = *m_video.m_objMediaControl;
    const double d1 = video1.AvgTimePerFrame();
    if (d1 == 0)
        return;
    const double frames = video1.CurrentPosition() / d1;
    QScrollBar *bar = m_controls.HScroll1;
    if (frames < bar->maximum())
        bar->setValue(int(RoundHalfEven(frames)));
    // While bFrAdvFlag is set, both bar handlers return at once. Clearing it only after setValue()
    // lets the bar move without seeking the video.
    m_video.bFrAdvFlag = false;
}

// Callers must make sure that video 1 is open.
void VideoPlayback::SetSpeed(int position, double rate, const QString &text)
{
    m_video.m_objMediaControl->SetRate(rate);
    m_controls.txtSpeedValue->setText(text);
    m_controls.sldVideoSpeed->setToolTip(text);
    // Without the blocker, setValue() would send the slider's change signal again while that
    // change is still being handled.
    const QSignalBlocker blocker(m_controls.sldVideoSpeed);
    m_controls.sldVideoSpeed->setValue(position);
    m_speedPosition = position;
}

void VideoPlayback::sldVideoSpeed_Change()
{
    if (!m_video.m_objMediaControl)
        return;
    const int position = m_controls.sldVideoSpeed->value();
    if (position < 1 || position > int(kSpeeds.size()))
        return;
    const Speed &speed = kSpeeds[std::size_t(position - 1)];
    MediaGraph &video1 = *m_video.m_objMediaControl;
    const double previous = video1.Rate();
    if (!video1.SetRate(speed.rate)) {
        // Back to exactly the speed in force before, slider and box included.
        ReportError(QStringLiteral("sldVideoSpeed Change Error. the rate is refused"));
        const Speed &before = kSpeeds[std::size_t(m_speedPosition - 1)];
        SetSpeed(m_speedPosition, previous, QString::fromLatin1(before.text));
        FocusPositionBar();
        return;
    }
    SetSpeed(position, speed.rate, QString::fromLatin1(speed.text));
    FocusPositionBar();
    // Video 2 gets the new rate only after video 1 has taken it, so a refusal leaves video 2
    // untouched.
    if (m_video.G_bOpenMultipleMovies && m_video.m_objMediaControl2)
        m_video.m_objMediaControl2->SetRate(speed.rate);
}
