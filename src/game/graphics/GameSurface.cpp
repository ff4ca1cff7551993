/*
 * Keeps the drawn picture in an image and copies only the exposed part of it to the widget at each
 * paint.
 */
#include "GameSurface.h"

#include <QPaintEvent>
#include <QPainter>

GameSurface::GameSurface(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GameSurface::Reset(const QColor &background)
{
    m_image = QImage(size(), QImage::Format_RGB32);
    m_image.fill(background);
    update();
}

void GameSurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), m_image, event->rect());
}
