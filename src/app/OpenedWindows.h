#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

// The windows the main window opened, in the order they were last shown, so that the exit
// closes them newest first. A window is tracked once, when it is made; every later show moves
// it to the end.
class OpenedWindows : public QObject
{
public:
    void Track(QWidget *window);
    // The tracked windows that still exist, oldest first.
    QList<QWidget *> Windows() const;
    // Closes every window that still exists, shown or not, the last opened first.
    void CloseAll();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QPointer<QWidget>> m_windows;
};
