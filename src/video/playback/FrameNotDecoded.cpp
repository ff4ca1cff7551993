#include "VideoPlayback.h"

#include "Dialogs.h"
#include "FrameConversion.h"
#include "NumberText.h"

#include <QDir>

#include <utility>

// The file changed under the player (cut or replaced while open): what can't be decoded is
// never named as shown. Play stops on the frame the screen holds, the position, the bar and
// the labels name that frame, so a mark stores it; the analyst is told once per opened video.
void VideoPlayback::FrameNotDecoded(long frame)
{
    MediaGraph *video1 = m_video.m_objMediaControl.get();
    if (!video1)
        return;
    const double frameDuration = video1->AvgTimePerFrame();
    const long shown = video1->ShownFrame();
    if (video1->Running())
        video1->Pause();
    if (shown >= 0)
        video1->SetCurrentPosition(double(shown) * frameDuration);
    ConvertSecondsToFrames(m_video, 1, video1->CurrentPosition(), frameDuration);
    Pause();
    Timer1_Timer();
    if (std::exchange(m_bFileChangeTold, true))
        return;
    const QString &path = m_video.G_lState == 2   ? m_video.G_sMediaWithPathDYAgazeUSER
                          : m_video.G_lState == 3 ? m_paths.G_sMediaWithPathGameUSER
                                                  : m_video.G_sMediaWithPathRegularUSER;
    m_dialogs.Message(
        QStringLiteral("The video file ") + QDir::toNativeSeparators(path) +
            QStringLiteral(" has changed since it was opened: frame ") + WholeToText(frame) +
            QStringLiteral(" can't be decoded. The video stays on frame ") + WholeToText(shown) +
            QStringLiteral("; open the video again to code the rest of it."),
        MessageButtons::Ok, MessageIcon::Exclamation);
}
