#pragma once

#include <QColor>
#include <QLineEdit>
#include <QPalette>

// A frame box the video was moved from, or that the analyst has left, is grey with white text.
inline void ShowFrameBoxVisited(QLineEdit *box)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, QColor(130, 130, 130));
    palette.setColor(QPalette::Text, QColor(255, 255, 255));
    box->setPalette(palette);
    box->deselect();
}
