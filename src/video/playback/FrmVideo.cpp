#include "FrmVideo.h"

#include "Rounding.h"
#include "VideoWindow.h"

#include <QCloseEvent>
#include <QScreen>

FrmVideo::FrmVideo()
{
    setObjectName(QStringLiteral("frmVideo"));
    setWindowTitle(QStringLiteral("DYADRA"));
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette dark = palette();
    dark.setColor(QPalette::Window, Qt::black);
    setPalette(dark);
    setAutoFillBackground(true);
}

void FrmVideo::Form_Load(VideoWindow *gaze, VideoWindow *motor, QWidget *frmMain,
                         QWidget *frmResults, QWidget *frmChooseLocation)
{
    m_gaze = gaze;
    m_motor = motor;
    m_frmMain = frmMain;
    for (VideoWindow *window : {gaze, motor}) {
        if (window)
            window->SetOwner(this);
    }
    const QRect screen = frmMain->screen()->geometry();
    resize(970, 548);
    move(0, screen.height() - height() - 33);
    ArrangeVideoWindows();
    if (frmResults)
        frmResults->resize(frmResults->width(), y());
    frmMain->move(width(), y() + 35);
    if (screen.width() - width() <= width())
        frmMain->move(screen.width() - frmMain->frameGeometry().width(), frmMain->y());
    if (frmChooseLocation)
        frmChooseLocation->move(frmChooseLocation->x(), frmMain->y() - 30);
}

void FrmVideo::ArrangeVideoWindows()
{
    const int half = int(RoundHalfEven(width() / 2.0));
    const int videoHeight = int(RoundHalfEven(height() - 34.0));
    for (VideoWindow *window : {m_gaze.data(), m_motor.data()}) {
        if (!window)
            continue;
        window->SetWidth(half);
        window->SetHeight(videoHeight);
        window->SetTop(0);
    }
    for (VideoWindow *window : {m_gaze.data(), m_motor.data()}) {
        if (window)
            window->SetWidth(window->Width() - 4);
    }
    if (m_motor)
        m_motor->SetLeft(0);
    if (m_gaze)
        m_gaze->SetLeft(half - 4);
}

void FrmVideo::resizeEvent(QResizeEvent *)
{
    ArrangeVideoWindows();
}

void FrmVideo::mousePressEvent(QMouseEvent *)
{
    ArrangeVideoWindows();
}

void FrmVideo::closeEvent(QCloseEvent *event)
{
    if (m_frmMain)
        m_frmMain->setEnabled(true);
    // Closing the window by hand ends the pair, so no player is left drawing into a window
    // that is gone.
    if (!m_closingFromCode)
        emit closedByUser();
    event->accept();
}
