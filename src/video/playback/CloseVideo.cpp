#include "VideoPlayback.h"

#include "FrmVideo.h"

#include <QLineEdit>

void VideoPlayback::CloseVideo()
{
    m_video.G_VideoIsOpen = false;
    if (m_video.m_objMediaControl) {
        if (VideoWindow *window = m_video.m_objMediaControl->window())
            window->SetVisible(false);
        m_video.m_objMediaControl.reset();
        // The pair goes together: the motor video is released completely, and the window that
        // showed both with it.
        if (m_video.G_lState == 2) {
            m_video.m_objMediaControl2.reset();
            if (FrmVideo *pair = m_frmVideo) {
                m_frmVideo = nullptr;
                pair->m_closingFromCode = true;
                pair->close();
            }
        }
    }
    if (m_services.FocusSubject)
        m_services.FocusSubject();
}
