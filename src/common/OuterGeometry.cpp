/*
 * Places windows by their outer rectangle, frame included, inside the screen's available area and
 * off the rectangles to keep clear. SetOuterGeometry and MoveOuter both go through Place to the
 * window's one Placement object, which works out the frame, passes the rectangle through FitInside
 * and then ClearOf, and sizes and moves the window. Until the window system has framed a window,
 * its frame is borrowed from another window where there is one, so Placement stays on as an event
 * filter and places once more if the real frame differs.
 */
#include "OuterGeometry.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

qint64 CoveredArea(const QRect &outer, const QList<QRect> &kept)
{
    qint64 covered = 0;
    for (const QRect &rect : kept) {
        const QRect both = outer.intersected(rect);
        covered += qint64(both.width()) * both.height();
    }
    return covered;
}

bool Covers(const QRect &outer, const QList<QRect> &kept)
{
    return std::any_of(kept.begin(), kept.end(),
                       [&outer](const QRect &rect) { return outer.intersects(rect); });
}

QMargins OwnFrame(const QWidget *window)
{
    // All four margins are 0 while the window system has not reported a frame, which Placement
    // takes as "not known yet".
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

bool Framed(const QWidget *window)
{
    return window->isWindow() && !window->windowFlags().testFlag(Qt::FramelessWindowHint) &&
           window->windowType() != Qt::Popup && window->windowType() != Qt::ToolTip;
}

// Places a window by its outer rectangle and places it once more when its frame turns out
// other than the one it was placed with.
class Placement : public QObject
{
public:
    explicit Placement(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        setObjectName(QStringLiteral("Placement"));
    }

    void Set(const QPoint &topLeft, std::optional<QSize> outerSize, KeptClear kept)
    {
        m_topLeft = topLeft;
        m_outerSize = outerSize;
        m_kept = std::move(kept);
        Apply();
        // Decided after Apply, because Apply's own resize can make a filter left from an earlier
        // call remove itself.
        if (OwnFrame(m_window).isNull())
            m_window->installEventFilter(this);
        else
            m_window->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window &&
            (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
             event->type() == QEvent::Show)) {
            // A window sized since by someone else keeps that size.
            if (m_window->size() != m_appliedSize) {
                m_window->removeEventFilter(this);
                return QObject::eventFilter(watched, event);
            }
            const QMargins frame = OwnFrame(m_window);
            // Once the frame is known the window is the user's to move and size.
            if (!frame.isNull() && m_window->windowState() == Qt::WindowNoState) {
                // Removed before Apply, whose resize and move would otherwise bring their events
                // back here.
                m_window->removeEventFilter(this);
                if (frame != m_applied)
                    Apply();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Apply()
    {
        const QMargins frame = FrameMargins(m_window);
        const QRect area = AvailableArea(m_window);
        // Without a given size the outer one is the current size plus the frame: 400 by 300 with
        // margins of 4, 30, 4 and 4 makes 408 by 334.
        QRect outer(m_topLeft, m_outerSize.value_or(m_window->size().grownBy(frame)));
        outer = FitInside(outer, area);
        if (m_kept)
            outer = ClearOf(outer, m_kept(), area);
        if (m_outerSize || outer.size() != m_window->size().grownBy(frame)) {
            // A window of fixed size stays fixed, at the size its frame leaves.
            if (m_window->minimumSize() == m_window->maximumSize())
                m_window->setFixedSize(outer.size().shrunkBy(frame));
            else
                m_window->resize(outer.size().shrunkBy(frame));
        }
        // A window's position is its frame's.
        m_window->move(outer.topLeft());
        m_applied = frame;
        // Read back rather than computed, since the window's size limits can change what was asked
        // for; eventFilter compares with this to notice a resize by someone else.
        m_appliedSize = m_window->size();
    }

    QWidget *m_window;
    QPoint m_topLeft;
    std::optional<QSize> m_outerSize;
    KeptClear m_kept;
    QMargins m_applied;
    QSize m_appliedSize;
};

void Place(QWidget *window, const QPoint &topLeft, std::optional<QSize> outerSize, KeptClear kept)
{
    // One Placement per window: a later call replaces the place of an earlier one instead of
    // leaving two filters at odds. The window is its parent and deletes it.
    auto *placement =
        window->findChild<Placement *>(QStringLiteral("Placement"), Qt::FindDirectChildrenOnly);
    if (!placement)
        placement = new Placement(window);
    placement->Set(topLeft, outerSize, std::move(kept));
}

} // namespace

QRect FitInside(const QRect &outer, const QRect &area)
{
    // The size is bounded first, so that the upper limit given to std::clamp doesn't fall below
    // the lower one. right() is the last pixel inside, hence the + 1: on an area 1920 wide from 0,
    // a window 400 wide at 1800 moves to 1520.
    const QSize size = outer.size().boundedTo(area.size());
    const int x = std::clamp(outer.x(), area.left(), area.right() + 1 - size.width());
    const int y = std::clamp(outer.y(), area.top(), area.bottom() + 1 - size.height());
    return {QPoint(x, y), size};
}

QRect ClearOf(const QRect &outer, const QList<QRect> &kept, const QRect &area)
{
    if (!Covers(outer, kept))
        return outer;
    // Least covered first, then the shortest move: on a screen too small for a place that
    // covers nothing, the one that covers least.
    QRect best = outer;
    qint64 bestCovered = CoveredArea(outer, kept);
    int bestDistance = 0;
    const auto consider = [&](const QPoint &topLeft) {
        // A place that would stick out is pushed back inside, where it may cover something again,
        // so the cover is measured after that.
        const QRect place = FitInside(QRect(topLeft, outer.size()), area);
        if (place.size() != outer.size())
            return;
        const qint64 covered = CoveredArea(place, kept);
        const QPoint move = place.topLeft() - outer.topLeft();
        const int distance = std::abs(move.x()) + std::abs(move.y());
        if (covered < bestCovered || (covered == bestCovered && distance < bestDistance)) {
            best = place;
            bestCovered = covered;
            bestDistance = distance;
        }
    };
    // Beside each kept rectangle, and beside two of them at once for a corner between them.
    QList<int> xs{outer.x()};
    QList<int> ys{outer.y()};
    for (const QRect &rect : kept) {
        // For a rectangle 300 wide and a kept one from 500 to 899, x 200 ends at 499 and x 900
        // starts just past it. The starting x and y stay in the lists, so a move along one axis is
        // tried too.
        xs << rect.left() - outer.width() << rect.right() + 1;
        ys << rect.top() - outer.height() << rect.bottom() + 1;
    }
    for (int x : xs)
        for (int y : ys)
            consider(QPoint(x, y));
    return best;
}

QRect AvailableArea(const QWidget *window)
{
    const QScreen *screen = window->screen();
    return screen ? screen->availableGeometry() : QRect();
}

QMargins FrameMargins(const QWidget *window)
{
    const QMargins own = OwnFrame(window);
    if (!own.isNull() || !Framed(window))
        return own;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *other : windows) {
        if (other != window && other->isVisible() && Framed(other) &&
            other->screen() == window->screen()) {
            if (const QMargins frame = OwnFrame(other); !frame.isNull())
                return frame;
        }
    }
    return own;
}

QRect OuterRect(const QWidget *window)
{
    const QMargins frame = FrameMargins(window);
    // Before framing, frameGeometry is the inner rectangle; its corner is taken as the frame's,
    // and the expected frame is added to the size.
    return QRect(window->frameGeometry().topLeft(), window->size().grownBy(frame));
}

QRect TitleBar(const QWidget *window)
{
    const QRect outer = OuterRect(window);
    return {outer.topLeft(), QSize(outer.width(), FrameMargins(window).top())};
}

KeptClear MainWindowAndTitleBars(const QWidget *window, const QWidget *main)
{
    // Worked out anew at each call, so a second Apply sees where the other windows are by then.
    // Both pointers must outlive the function.
    return [window, main] {
        QList<QRect> kept{OuterRect(main)};
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (const QWidget *other : windows) {
            if (other != window && other != main && other->isVisible() && Framed(other) &&
                !other->isMinimized())
                kept << TitleBar(other);
        }
        return kept;
    };
}

void SetOuterGeometry(QWidget *window, const QRect &outer, KeptClear kept)
{
    Place(window, outer.topLeft(), outer.size(), std::move(kept));
}

void MoveOuter(QWidget *window, const QPoint &topLeft, KeptClear kept)
{
    Place(window, topLeft, std::nullopt, std::move(kept));
}
