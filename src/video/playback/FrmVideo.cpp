#include "FrmVideo.h"

#include "OuterGeometry.h"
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
    SetOuterGeometry(this, QRect(0, screen.height() - 548 - 33, 970, 548));
    ArrangeVideoWindows();
    const QRect outer = OuterRect(this);
    if (frmResults) {
        const QRect results = OuterRect(frmResults);
        SetOuterGeometry(frmResults, QRect(results.topLeft(), QSize(results.width(), outer.top())));
    }
    // Against this window's right edge while the screen has room for that, else against the
    // screen's right edge over this window.
    const int left = screen.width() - outer.width() > outer.width()
                         ? outer.width()
                         : screen.width() - OuterRect(frmMain).width();
    MoveOuter(frmMain, QPoint(left, outer.top() + 35));
    if (frmChooseLocation)
        MoveOuter(frmChooseLocation,
                  QPoint(OuterRect(frmChooseLocation).left(), OuterRect(frmMain).top() - 30),
                  MainWindowAndTitleBars(frmChooseLocation, frmMain));
}

void FrmVideo::ArrangeVideoWindows()
{
    // The halves are of the window's outer size, its frame included.
    const QSize outer = OuterRect(this).size();
    const int half = int(RoundHalfEven(outer.width() / 2.0));
    const int videoHeight = int(RoundHalfEven(outer.height() - 34.0));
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
