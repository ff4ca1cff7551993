/*
 * Carries out three menu commands: one switches the main window between two heights, one turns
 * looping on or off, and one shows the data of the open video.
 */
#include "VideoPlayback.h"

#include "Dialogs.h"
#include "NumberText.h"
#include "OuterGeometry.h"
#include "Rounding.h"

#include <QAction>
#include <QWidget>

namespace {

constexpr int kFullHeight = 512;
constexpr int kCompactHeight = 435;

} // namespace

void VideoPlayback::mnuVideoControls_Click()
{
    // The heights are outer heights, the frame included, as the start-up gives the window.
    QWidget *main = m_frmMain;
    const QRect outer = main->frameGeometry();
    // Any height other than 512, say after a resize by hand, goes to 512 first; only from 512 does
    // it go to 435.
    const int wanted = outer.height() == kFullHeight ? kCompactHeight : kFullHeight;
    // The flag is off just for the resize and is true afterwards, whatever it was before.
    m_video.G_bShowFrmChooseLocations = false;
    SetOuterGeometry(main, QRect(outer.topLeft(), QSize(outer.width(), wanted)));
    m_video.G_bShowFrmChooseLocations = true;
}

void VideoPlayback::mnuLoop_Click()
{
    m_video.bLoop = !m_video.bLoop;
    // Timer1_Timer acts on bLoop; the tick is set from the same flag, so the menu shows what the
    // poll will do.
    m_controls.mnuLoop->setChecked(m_video.bLoop);
}

void VideoPlayback::mnuVideoGetInfo_Click()
{
    if (!m_video.m_objMediaControl)
        return;
    const MediaGraph &video1 = *m_video.m_objMediaControl;
    const QString crLf = QStringLiteral("\r\n");
    m_dialogs.Message(
        m_video.G_sMediaWithPathRegularUSER + crLf + QStringLiteral("Frame Rate: ") +
        SingleToText(m_video.G_siFrameRate) + QStringLiteral(" fps") + crLf +
        QStringLiteral("Length: ") + DoubleToText(RoundHalfEven(video1.Duration(), 3)) +
        QStringLiteral(" seconds") + crLf + QStringLiteral("Width: ") +
        WholeToText(video1.VideoWidth()) + crLf + QStringLiteral("Height: ") +
        WholeToText(video1.SourceHeight()) + crLf + QStringLiteral("Current Width: ") +
        WholeToText(video1.DestinationWidth()) + crLf + QStringLiteral("Current Height: ") +
        WholeToText(video1.DestinationHeight()) + crLf);
}
