/*
 * Paints the latest picture of a video centred on black: ShowPicture stores the picture and asks
 * for a repaint, which Qt later runs through paintEvent, so several pictures handed over quickly
 * may be painted as one.
 */
#include "VideoWindow.h"

#include <QPainter>
#include <QScreen>

VideoWindow::VideoWindow(QSize nativeSize)
    : m_nativeSize(nativeSize)
{
    setObjectName(QStringLiteral("VideoWindow"));
    // Qt then clears nothing before a paint, so paintEvent has to cover the whole window itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(nativeSize);
}

void VideoWindow::SetOwner(QWidget *owner)
{
    // setParent hides a widget, so its visibility is read first and put back after.
    const bool shown = isVisible();
    setParent(owner, owner ? Qt::Widget : Qt::Window);
    setVisible(shown);
}

void VideoWindow::SetWindowPosition(int left, int top, int width, int height)
{
    move(left, top);
    resize(width, height);
}

QSize VideoWindow::GetMaxIdealImageSize() const
{
    // The native size, as far as the screen holds it.
    const QSize area = screen() ? screen()->availableGeometry().size() : m_nativeSize;
    return m_nativeSize.boundedTo(area);
}

void VideoWindow::SetForeground()
{
    if (isWindow()) {
        raise();
        activateWindow();
    } else {
        raise();
    }
}

void VideoWindow::ShowPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

QRect VideoWindow::pictureRect() const
{
    return QRect(QPoint((width() - m_picture.width()) / 2, (height() - m_picture.height()) / 2),
                 m_picture.size());
}

void VideoWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.drawImage(pictureRect().topLeft(), m_picture);
}

void VideoWindow::resizeEvent(QResizeEvent *)
{
    emit sizeChanged(size());
}
