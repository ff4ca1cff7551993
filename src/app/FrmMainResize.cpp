#include "FrmMain.h"

#include "FrmChooseLocation.h"
#include "MediaGraph.h"
#include "OuterGeometry.h"

#include <QResizeEvent>
#include <QScreen>

// The data log, the video window and the chooser go down with the main window and come back
// with it.
void FrmMain::Form_Resize()
{
    if (!G_bResize)
        return;
    // Video 1's window, or the two-video window that holds it; never this window itself.
    QWidget *video = m_video.G_VideoIsOpen && m_video.m_objMediaControl
                         ? m_video.m_objMediaControl->window()->window()
                         : nullptr;
    if (video == this)
        video = nullptr;
    if (isMinimized()) {
        m_frmResults->hide();
        if (video)
            video->showMinimized();
        if (m_chooser.IsLoaded() && m_chooser.frmChooseLocation()->isVisible())
            m_chooser.frmChooseLocation()->CloseChooseLocation();
    } else if (windowState() == Qt::WindowNoState) {
        if (m_frmResults->isHidden())
            m_frmResults->show();
        if (video)
            video->showNormal();
        // Above the windows it brought back, which a small screen makes reach over it.
        raise();
        if (m_video.G_bShowFrmChooseLocations) {
            FrmChooseLocation *chooser = m_chooser.frmChooseLocation();
            const QRect screen = chooser->screen()->geometry();
            const QRect outer = OuterRect(chooser);
            // Placed before it is shown: a window manager puts a window's frame where it is
            // asked as it maps the window, and a window shown but not framed yet would have
            // its inside put there instead, the title bar above.
            chooser->PlaceAt(QPoint(screen.right() + 1 - outer.width(), outer.top()));
            chooser->show();
        }
    }
}

void FrmMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        Form_Resize();
}

void FrmMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}
