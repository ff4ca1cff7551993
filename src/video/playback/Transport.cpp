/*
 * Plays, pauses, stops and steps the videos and sets the transport buttons to match. Play and
 * Pause drive the graphs directly, whereas FrAdv and FrBack step by changing the position bar's
 * value, which HScroll1_Change turns into a new video position. UpdateHScroll1 therefore has to
 * bring the bar to the current frame before a step. G_VideoIsOpen gates the bar handlers;
 * EnableVideoControlButtons sets it and DisableVideoControlButtons clears it.
 */
#include "VideoPlayback.h"

#include "ErrorLog.h"
#include "Rounding.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <cmath>

void VideoPlayback::SetTransport(bool playing)
{
    // Play and Pause swap places: whichever is visible is also the one enabled, and the other is
    // neither.
    m_controls.cmdPlay->setVisible(!playing);
    m_controls.cmdPlay->setEnabled(!playing);
    m_controls.cmdPause->setEnabled(playing);
    m_controls.cmdPause->setVisible(playing);
    m_controls.cmdStop->setVisible(true);
    m_controls.cmdStop->setEnabled(true);
    m_controls.cmdFrAdv->setEnabled(true);
    m_controls.cmdFrBack->setEnabled(true);
}

void VideoPlayback::FocusPositionBar()
{
    // DisableVideoControlButtons() disables the bar when it clears this flag, and a disabled
    // widget can't take the focus.
    if (m_video.G_VideoIsOpen)
        m_controls.HScroll1->setFocus();
}

void VideoPlayback::Play()
{
    // A game that can't start plays nothing: the next Enter would pause a video no one meant to
    // play.
    if (m_video.G_bGameON && m_services.GameMayStart && !m_services.GameMayStart())
        return;
    // The end is judged in whole seconds: at 59.7 s of a 60.2 s video both sides give 60, so play
    // begins again at the start position. Both videos are measured against the same m_dDuration.
    auto restartAtEnd = [&](MediaGraph &graph) {
        if (RoundHalfEven(graph.CurrentPosition()) == RoundHalfEven(m_video.m_dDuration))
            graph.SetCurrentPosition(m_video.m_dStartPosition);
        graph.Run();
    };
    if (m_video.m_objMediaControl)
        restartAtEnd(*m_video.m_objMediaControl);
    if (m_video.G_bOpenMultipleMovies && m_video.m_objMediaControl2)
        restartAtEnd(*m_video.m_objMediaControl2);
    SetTransport(true);
    FocusPositionBar();
    if (m_video.G_bGameON && m_services.GameLoop)
        m_services.GameLoop();
    m_controls.imgVideoDirection[0]->setVisible(false);
    m_controls.imgVideoDirection[1]->setVisible(true);
}

void VideoPlayback::Pause()
{
    if (m_video.m_objMediaControl)
        m_video.m_objMediaControl->Pause();
    if (m_video.G_bOpenMultipleMovies && m_video.m_objMediaControl2) {
        MediaGraph &video2 = *m_video.m_objMediaControl2;
        video2.Pause();
        // Video 2 is placed from the stored frame of video 1, not from where it halted itself:
        // frame 250, offset -50 and 0.04 s a frame give 200 * 0.04 = 8 s.
        video2.SetCurrentPosition(
            (m_video.G_dCurrentPositionInFrames + m_timecode.G_lSyncVideoOffset) *
            video2.AvgTimePerFrame());
        if (m_video.m_objMediaControl)
            video2.SetRate(m_video.m_objMediaControl->Rate());
    }
    SetTransport(false);
    FocusPositionBar();
    UpdateHScroll1();
    m_controls.imgVideoDirection[0]->setVisible(false);
    m_controls.imgVideoDirection[1]->setVisible(false);
}

void VideoPlayback::Stop()
{
    if (MediaGraph *video1 = m_video.m_objMediaControl.get()) {
        video1->Pause();
        MediaGraph *video2 = m_video.m_objMediaControl2.get();
        const long offset = m_timecode.G_lSyncVideoOffset;
        // Video 2 stands offset frames ahead of video 1, and neither may be sent before 0. Offset
        // -30 at 0.04 s a frame puts video 1 at 1.2 s and video 2 at 0; offset 30 leaves video 1
        // at 0 and puts video 2 30 frames in.
        if (m_video.G_lState == 2) {
            video1->SetCurrentPosition(offset < 0 ? -offset * video1->AvgTimePerFrame() : 0);
            if (video2) {
                video2->SetCurrentPosition(offset < 0 ? 0 : offset * video2->AvgTimePerFrame());
                video2->Pause();
            }
        } else {
            video1->SetCurrentPosition(0);
        }
        UpdateHScroll1();
    }
    m_controls.cmdPlay->setVisible(true);
    m_controls.cmdPlay->setEnabled(true);
    m_controls.cmdPause->setEnabled(false);
    m_controls.cmdPause->setVisible(false);
    m_controls.imgVideoDirection[0]->setVisible(false);
    m_controls.imgVideoDirection[1]->setVisible(false);
}

void VideoPlayback::FrAdv()
{
    if (MediaGraph *video1 = m_video.m_objMediaControl.get()) {
        video1->Pause();
        // During play the bar stays where play began: it first takes the frame on the screen,
        // so the step goes on from there.
        UpdateHScroll1();
        const double duration = video1->Duration();
        const double frame = video1->AvgTimePerFrame();
        // Less than one frame before the end no whole step is left, so the video goes straight to
        // its end: with 10 s and 0.04 s a frame, that is past 9.96 s.
        if (video1->CurrentPosition() > duration - frame) {
            video1->SetCurrentPosition(duration);
        } else {
            QScrollBar *bar = m_controls.HScroll1;
            if (bar->value() >= bar->maximum())
                ReportError(QStringLiteral("Fr Adv Error. the position bar is at its end"));
            else
                bar->setValue(bar->value() + 1);
            SetTransport(false);
        }
    }
    if (m_video.G_VideoIsOpen) {
        FocusPositionBar();
        UpdateHScroll1();
    }
    if (m_video.m_objMediaControl2)
        m_video.m_objMediaControl2->Pause();
    m_controls.imgVideoDirection[0]->setVisible(false);
    m_controls.imgVideoDirection[1]->setVisible(true);
}

void VideoPlayback::FrBack()
{
    if (MediaGraph *video1 = m_video.m_objMediaControl.get()) {
        video1->Pause();
        UpdateHScroll1();
        QScrollBar *bar = m_controls.HScroll1;
        if (bar->value() >= 1) {
            bar->setValue(bar->value() - 1);
            // With a video open this ends in Pause(), which realigns video 2 and hides both
            // direction images, so the backward image can only be shown after it, at the end of
            // the step.
            FrBackSetButtons();
        } else {
            bar->setValue(0);
        }
    }
    if (m_video.G_VideoIsOpen) {
        FocusPositionBar();
        UpdateHScroll1();
    }
    if (m_video.m_objMediaControl2)
        m_video.m_objMediaControl2->Pause();
    m_controls.imgVideoDirection[1]->setVisible(false);
    m_controls.imgVideoDirection[0]->setVisible(true);
}

void VideoPlayback::FrBackSetButtons()
{
    if (!m_video.G_VideoIsOpen)
        return;
    m_controls.cmdStop->setEnabled(true);
    m_controls.cmdFrAdv->setEnabled(true);
    m_controls.cmdFrBack->setEnabled(true);
    Pause();
}

void VideoPlayback::EnableVideoControlButtons()
{
    if (!m_video.m_objMediaControl)
        return;
    SetTransport(false);
    m_controls.HScroll1->setEnabled(true);
    // The bar is reset before the flag is set: while G_VideoIsOpen is false, HScroll1_Change
    // returns at once and the reset does not seek.
    m_controls.HScroll1->setValue(0);
    m_video.G_VideoIsOpen = true;
}

void VideoPlayback::DisableVideoControlButtons()
{
    // The flag is cleared first, so that setting the bar to 0 below can't seek a video that is
    // still loaded.
    m_video.G_VideoIsOpen = false;
    m_controls.cmdPlay->setVisible(true);
    m_controls.cmdPlay->setEnabled(false);
    m_controls.cmdPause->setEnabled(false);
    m_controls.cmdPause->setVisible(false);
    m_controls.cmdStop->setVisible(true);
    m_controls.cmdStop->setEnabled(false);
    m_controls.cmdFrAdv->setEnabled(false);
    m_controls.cmdFrBack->setEnabled(false);
    m_controls.HScroll1->setValue(0);
    m_controls.HScroll1->setEnabled(false);
    // Once this is false, the poll no longer calls ShowRunningTimecode.
    m_timecode.bGTimecodeEntered = false;
    m_controls.lblDYATimecode->setText(QStringLiteral("00:00:00:00"));
    m_controls.lblPositionMs->setText(QStringLiteral("sec: 0"));
    m_controls.lblPositionFrames->setText(QStringLiteral("fr: 0"));
    if (m_services.lblPositionFrames_Change)
        m_services.lblPositionFrames_Change();
    // m_timer1 starts out null, so this method can also be called before a timer exists.
    if (m_timer1)
        m_timer1->stop();
}
