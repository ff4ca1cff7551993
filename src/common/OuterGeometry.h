#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// The window system's frame around a window: zero until the window is on the screen and the
// window manager has framed it.
QMargins FrameMargins(const QWidget *window);

// Gives a window an outer place and size, its frame included, as a window's size is meant on
// the desktop. A frame that is not known yet is allowed for again as soon as the window
// manager reports it. A window of fixed size keeps a fixed size.
void SetOuterGeometry(QWidget *window, const QRect &outer);
