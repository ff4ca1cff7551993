#include "OuterGeometry.h"

#include <QEvent>
#include <QWidget>

namespace {

void Apply(QWidget *window, const QRect &outer, const QMargins &frame)
{
    // A window of fixed size stays fixed, at the size its frame leaves.
    if (window->minimumSize() == window->maximumSize())
        window->setFixedSize(outer.size().shrunkBy(frame));
    else
        window->resize(outer.size().shrunkBy(frame));
    // A window's position is its frame's.
    window->move(outer.topLeft());
}

// Watches a window until its frame is known and applies the outer geometry once more then.
class FrameWatch : public QObject
{
public:
    FrameWatch(QWidget *window, const QRect &outer)
        : QObject(window)
        , m_window(window)
        , m_outer(outer)
    {
        setObjectName(QStringLiteral("FrameWatch"));
    }

    void Set(const QRect &outer)
    {
        m_outer = outer;
        m_applied = FrameMargins(m_window);
        Apply(m_window, m_outer, m_applied);
        if (m_applied.isNull())
            m_window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window &&
            (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
             event->type() == QEvent::Show)) {
            // A window sized since by someone else keeps that size.
            if (m_window->size() != m_outer.size().shrunkBy(m_applied)) {
                m_window->removeEventFilter(this);
                return QObject::eventFilter(watched, event);
            }
            const QMargins frame = FrameMargins(m_window);
            // Once the frame is known the window is the user's to move and size.
            if (frame != m_applied && m_window->windowState() == Qt::WindowNoState) {
                m_applied = frame;
                Apply(m_window, m_outer, frame);
                m_window->removeEventFilter(this);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_window;
    QRect m_outer;
    QMargins m_applied;
};

} // namespace

QMargins FrameMargins(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

void SetOuterGeometry(QWidget *window, const QRect &outer)
{
    auto *watch =
        window->findChild<FrameWatch *>(QStringLiteral("FrameWatch"), Qt::FindDirectChildrenOnly);
    if (!watch)
        watch = new FrameWatch(window, outer);
    watch->Set(outer);
}
