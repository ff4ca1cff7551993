#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>

#include <functional>

class QWidget;

// The placing rules, on outer rectangles (frame and title bar included) alone.

// The rectangle moved onto the area, and made no larger than it.
QRect FitInside(const QRect &outer, const QRect &area);

// The rectangle where it is when it covers none of the kept rectangles; otherwise the nearest
// place beside one of them, inside the area, that covers none; when no such place exists, the
// one that covers least of them. Expects a rectangle already inside the area.
QRect ClearOf(const QRect &outer, const QList<QRect> &kept, const QRect &area);

// On windows.

// The part of the window's screen that windows may take: the screen less its panels.
QRect AvailableArea(const QWidget *window);

// The window system's frame around a window. Until the window manager has framed it, that of
// another framed window on the screen: every window gets the same frame.
QMargins FrameMargins(const QWidget *window);

// The window's outer rectangle, with the frame it will get while it has none yet.
QRect OuterRect(const QWidget *window);

// The strip along the top of a window's frame that holds its title and its buttons.
QRect TitleBar(const QWidget *window);

// The rectangles other windows are to leave uncovered.
using KeptClear = std::function<QList<QRect>()>;

// What a small window beside the main window leaves uncovered: the whole main window, whose
// every part is a control, and the title bars of the other windows shown, with their buttons.
KeptClear MainWindowAndTitleBars(const QWidget *window, const QWidget *main);

// Gives a window an outer place and size, its frame included, as a window's size is meant on
// the desktop, moved onto the screen where it would leave it and off the kept rectangles. A
// frame that turns out other than expected is allowed for again as soon as the window manager
// reports it. A window of fixed size keeps a fixed size. Given before the window is first
// shown, the window system takes the place for the frame's from the start; given after, the
// place is right only where the window system has already told the frame.
void SetOuterGeometry(QWidget *window, const QRect &outer, KeptClear kept = {});

// The same for the window's outer top-left corner only: the window keeps its size.
void MoveOuter(QWidget *window, const QPoint &topLeft, KeptClear kept = {});
