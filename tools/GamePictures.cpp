#include "GamePictures.h"

#include <QPainter>
#include <QPainterPath>

QImage PaintGoalPicture()
{
    QImage goal(420, 314, QImage::Format_RGB32);
    goal.fill(QColor(225, 232, 240));
    QPainter painter(&goal);
    painter.setRenderHint(QPainter::Antialiasing);
    // The net: a grid of thin grey cords behind the frame.
    painter.setPen(QPen(QColor(150, 155, 165), 1));
    for (int x = 12; x < 420; x += 16)
        painter.drawLine(x, 10, x, 314);
    for (int y = 14; y < 314; y += 16)
        painter.drawLine(10, y, 410, y);
    // The corner zones the scoring uses, lightly shaded: 80 pixels deep along each edge.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 215, 120, 70));
    painter.drawRect(0, 0, 420, 80);
    painter.drawRect(0, 234, 420, 80);
    painter.drawRect(0, 80, 80, 154);
    painter.drawRect(340, 80, 80, 154);
    // Posts and crossbar in red, the ice line in blue.
    painter.setPen(QPen(QColor(200, 30, 35), 10));
    painter.drawLine(5, 314, 5, 5);
    painter.drawLine(5, 5, 415, 5);
    painter.drawLine(415, 5, 415, 314);
    painter.setPen(QPen(QColor(40, 70, 180), 4));
    painter.drawLine(0, 312, 420, 312);
    return goal;
}

QImage PaintGlovePicture()
{
    QImage glove(63, 69, QImage::Format_RGB32);
    glove.fill(Qt::black);
    QPainter painter(&glove);
    // No smoothing: an edge blended toward black would leave a dark fringe, since only pure
    // black is transparent.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor leather(176, 112, 52);
    painter.setPen(QPen(QColor(90, 55, 25), 2));
    painter.setBrush(leather);
    QPainterPath pocket;
    pocket.addRoundedRect(8, 22, 48, 44, 14, 14);
    painter.drawPath(pocket);
    for (int finger = 0; finger < 4; ++finger)
        painter.drawRoundedRect(10 + finger * 11, 2, 10, 30, 5, 5);
    painter.drawRoundedRect(49, 30, 12, 22, 6, 6);
    // The anchor the player steers: 31 right of and 35 below the corner.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(240, 240, 240));
    painter.drawEllipse(QPoint(31, 35), 3, 3);
    return glove;
}
