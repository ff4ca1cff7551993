/*
 * Refreshes what the windows show of the video at each timer tick: the position labels, the
 * captions and the running timecode, and it also restarts a looping video. The tick turns the
 * graph's time into a frame number in the shared video state, then builds labels and captions from
 * that number. G_lState picks the layout, 1 for a single video and 2 for a gaze and motor pair.
 * Without video 1, or after an exception, the tick stops its own timer.
 */
#include "VideoPlayback.h"

#include "Dialogs.h"
#include "ErrorLog.h"
#include "FrameConversion.h"
#include "NumberText.h"
#include "Rounding.h"

#include <QLabel>
#include <QTimer>

#include <stdexcept>

namespace {

QString SecondsText(double seconds)
{
    // The 'f' format keeps trailing zeros, so 1.5 shows as 1.500 and the label always has three
    // decimals.
    return QString::number(RoundHalfEven(seconds, 3), 'f', 3);
}

QString WholeSeconds(double seconds)
{
    return WholeToText(RoundToLong(seconds));
}

} // namespace

void VideoPlayback::Timer1_Timer()
{
    try {
        // These raw pointers are used until late in the tick, so no service called from here may
        // close a video.
        MediaGraph *video1 = m_video.m_objMediaControl.get();
        MediaGraph *video2 = m_video.m_objMediaControl2.get();
        QLabel *frames = m_controls.lblPositionFrames;
        // The cast drops the fraction of the frame number. The change callback runs only when the
        // text differs, so a paused video does not trigger it at each tick.
        auto showFrame = [&] {
            const QString text =
                QStringLiteral("fr: ") + WholeToText((long long)m_video.G_dCurrentPositionInFrames);
            if (frames->text() != text) {
                frames->setText(text);
                if (m_services.lblPositionFrames_Change)
                    m_services.lblPositionFrames_Change();
            }
        };
        if (video1 && m_video.G_lState == 1) {
            m_controls.lblPositionMs->setText(QStringLiteral("sec: ") +
                                              SecondsText(video1->CurrentPosition()));
            ConvertSecondsToFrames(m_video, 1, video1->CurrentPosition(),
                                   video1->AvgTimePerFrame());
            // The default caption below ends with the frame label's text, so the label has to be
            // brought up to date first.
            showFrame();
            QString caption;
            if (m_video.G_bGazeChecking && m_services.GazeResults)
                caption = m_services.GazeResults();
            else if (m_video.G_bMotorChecking && m_services.MotorResults)
                caption = m_services.MotorResults();
            else
                caption = m_video.G_sNTSC_or_PAL + QStringLiteral(" VIDEO: \"") +
                          m_video.G_sMediaRegularUSER + QStringLiteral("\". ") +
                          WholeSeconds(video1->Duration()) + QStringLiteral(" secs. ") +
                          frames->text();
            video1->window()->SetCaption(caption);
        } else if (video1 && video2 && m_video.G_lState == 2) {
            ConvertSecondsToFrames(m_video, 1, video1->CurrentPosition(),
                                   video1->AvgTimePerFrame());
            // The sync runs between the two conversions, so video 2's frame is read after it and
            // the caption shows the position that resulted.
            if (m_services.SyncMotorToGaze)
                m_services.SyncMotorToGaze();
            ConvertSecondsToFrames(m_video, 2, video2->CurrentPosition(),
                                   video2->AvgTimePerFrame());
            video1->window()->SetCaption(
                QStringLiteral("GAZE: ") + m_video.G_sMediaDYAgazeUSER + QLatin1Char(' ') +
                WholeSeconds(video1->Duration()) + QStringLiteral("secs. Fr ") +
                WholeToText((long long)m_video.G_dCurrentPositionInFrames));
            video2->window()->SetCaption(
                QStringLiteral("MOTOR: ") + m_video.G_sMediaDYAmotorUSER + QLatin1Char(' ') +
                WholeSeconds(video2->Duration()) + QStringLiteral("secs. Fr ") +
                WholeToText((long long)m_video.G_dCurrentPositionInFrames2));
            showFrame();
            m_controls.lblPositionMs->setText(QStringLiteral("sec: ") +
                                              SecondsText(video1->CurrentPosition()));
        }
        // Both sides are rounded to whole seconds, because a tick can easily miss the exact end: a
        // duration of 10.3 s counts as reached at 9.6 s, as both give 10.
        if (video1 && m_video.bLoop &&
            RoundHalfEven(video1->CurrentPosition()) == RoundHalfEven(m_video.m_dDuration)) {
            video1->SetCurrentPosition(m_video.m_dStartPosition);
            video1->Run();
        }
        // DisableVideoControlButtons() also clears bGTimecodeEntered, so the running timecode
        // below is skipped on this tick.
        if (!video1) {
            DisableVideoControlButtons();
            m_timer1->stop();
        }
        if (m_timecode.bGTimecodeEntered && m_services.ShowRunningTimecode)
            m_services.ShowRunningTimecode();
    } catch (const std::exception &e) {
        // A tick that fails leaves no frozen frame for a mark to store: the poll stops and the
        // transport shows that no video can be coded.
        ReportError(QStringLiteral("Timer1 Error number: 0 ") + QString::fromLocal8Bit(e.what()) +
                    QStringLiteral(". "));
        // The timer stops before the message appears, so no further tick can run while it is open.
        m_timer1->stop();
        DisableVideoControlButtons();
        m_dialogs.Message(QStringLiteral("Fovelle Software Error Message: Error opening video.\r\n"
                                         "If problem persists convert to .avi format using "
                                         "common codec such as DV or MPEG 4\r\n"
                                         "System Error Message: Error number 0. ") +
                          QString::fromLocal8Bit(e.what()) + QStringLiteral(". \r\ntime: ") +
                          ReportTime());
    }
}
