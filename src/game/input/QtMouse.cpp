/*
 * Turns pointer movement into a queue of relative items. Acquire installs an application-wide
 * event filter that measures each move from the window's centre, queues the X and Y items,
 * recentres the pointer and emits notified(); GetDeviceData drains the queue.
 */
#include "QtMouse.h"

#include <QCursor>
#include <QDateTime>
#include <QGuiApplication>
#include <QMouseEvent>

QtMouse::QtMouse(QWidget *window, QObject *parent)
    : InputDevice(parent)
    , m_window(window)
{}

QtMouse::~QtMouse()
{
    Unacquire();
}

QPoint QtMouse::Centre() const
{
    return m_window->mapToGlobal(m_window->rect().center());
}

bool QtMouse::Acquire(QString *reason)
{
    if (!m_window) {
        if (reason)
            *reason = QStringLiteral("the window is gone");
        return false;
    }
    if (m_acquired)
        return true;
    m_items.clear();
    qApp->installEventFilter(this);
    m_window->grabMouse(Qt::BlankCursor);
    QCursor::setPos(Centre());
    m_acquired = true;
    return true;
}

void QtMouse::Unacquire()
{
    if (!m_acquired)
        return;
    // Runs once per Acquire, so the destructor may call it again; items not yet read are dropped.
    m_acquired = false;
    qApp->removeEventFilter(this);
    if (m_window)
        m_window->releaseMouse();
    m_items.clear();
}

int QtMouse::GetDeviceData(InputItems &items)
{
    int n = 0;
    while (n < kInputBufferItems && !m_items.empty()) {
        items[std::size_t(n++)] = m_items.front();
        m_items.pop_front();
    }
    return n;
}

bool QtMouse::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseMove || !m_window)
        return InputDevice::eventFilter(watched, event);
    const QPoint centre = Centre();
    const QPoint delta = static_cast<QMouseEvent *>(event)->globalPosition().toPoint() - centre;
    // Recentring can itself raise a move event; its zero delta is swallowed here and queues
    // nothing.
    if (delta.isNull())
        return true;
    // The mask keeps 31 bits, so the stamp stays non-negative in a 32-bit long and wraps after
    // about 24.8 days.
    const long stamp = long(QDateTime::currentMSecsSinceEpoch() & 0x7fffffff);
    ++m_sequence;
    m_items.push_back({InputItem::kAxisX, delta.x(), stamp, m_sequence});
    m_items.push_back({InputItem::kAxisY, delta.y(), stamp, m_sequence});
    QCursor::setPos(centre);
    emit notified();
    return true;
}
