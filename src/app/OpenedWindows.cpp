/*
 * Keeps a list of weak pointers to windows and reorders it through an event filter as they are
 * shown. Deleted windows leave null entries, which the readers skip.
 */
#include "OpenedWindows.h"

#include <QEvent>

#include <algorithm>

void OpenedWindows::Track(QWidget *window)
{
    // A second entry would make the window appear twice in Windows().
    if (m_windows.contains(window))
        return;
    m_windows.append(window);
    window->installEventFilter(this);
}

QList<QWidget *> OpenedWindows::Windows() const
{
    QList<QWidget *> windows;
    for (const QPointer<QWidget> &window : m_windows)
        if (window)
            windows.append(window);
    return windows;
}

void OpenedWindows::CloseAll()
{
    // A window's close may close or delete another one: each is looked up again before it goes.
    const QList<QPointer<QWidget>> newestFirst(m_windows.rbegin(), m_windows.rend());
    for (const QPointer<QWidget> &window : newestFirst)
        if (window)
            window->close();
}

bool OpenedWindows::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        const auto at = std::find(m_windows.begin(), m_windows.end(), watched);
        // With windows A, B, C, showing A again gives B, C, A.
        if (at != m_windows.end())
            m_windows.move(at - m_windows.begin(), m_windows.size() - 1);
    }
    // The event is only watched here; the window still gets it.
    return QObject::eventFilter(watched, event);
}
