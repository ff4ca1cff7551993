/*
 * Applies one of four view sizes to the single video's window or, when several videos are open, to
 * the window that shows the pair, then ticks the matching menu entry. A size that can't be applied
 * returns early and leaves the ticks as they were.
 */
#include "VideoPlayback.h"

#include "FrmVideo.h"
#include "OuterGeometry.h"
#include "Rounding.h"

#include <QAction>
#include <QScreen>
#include <QWidget>

void VideoPlayback::VideoRegularSize(int size)
{
    if (size < 1 || size > 4)
        return;
    const QRect screen = m_frmMain->screen()->geometry();
    if (!m_video.G_bOpenMultipleMovies) {
        if (!m_video.m_objMediaControl)
            return;
        VideoWindow *window = m_video.m_objMediaControl->window();
        if (size == 4) {
            SetOuterGeometry(window, QRect(QPoint(0, 0), window->GetMaxIdealImageSize()));
        } else {
            const QSize wanted =
                size == 1   ? QSize(640, 480)
                : size == 2 ? QSize(720, 480)
                            : QSize(int(RoundHalfEven(720 * 1.5)), int(RoundHalfEven(480 * 1.5)));
            // This leaves 35 pixels below the window: on a screen 1080 high, a height of 480 gives
            // a top of 565.
            const int top = int(RoundHalfEven(screen.height() - wanted.height() - 35.0));
            SetOuterGeometry(window, QRect(QPoint(0, top), wanted));
        }
    } else {
        FrmVideo *pair = m_frmVideo;
        if (!pair || !pair->isVisible() || size == 4)
            return;
        if (size == 3) {
            SetOuterGeometry(pair, screen);
        } else {
            // For a pair, size 1 gives 720 x 480 and size 2 gives 1080 x 720.
            const double scale = size == 1 ? 1 : 1.5;
            const QSize wanted(int(720 * scale), int(480 * scale));
            SetOuterGeometry(pair,
                             QRect(QPoint(0, screen.height() - wanted.height() - 35), wanted));
        }
    }
    for (int i = 0; i < 4; ++i)
        m_controls.mnuVideoSz[std::size_t(i)]->setChecked(i == size - 1);
}
