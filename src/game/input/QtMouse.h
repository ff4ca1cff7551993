#pragma once

#include "InputDevice.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <deque>

// The system mouse for the game: while acquired the window grabs it, hides the cursor and puts
// it back in its centre after every move, so every move is a relative one. A move gives an X
// and a Y item with one sequence number.
class QtMouse : public InputDevice
{
    Q_OBJECT

public:
    explicit QtMouse(QWidget *window, QObject *parent = nullptr);
    ~QtMouse() override;

    bool Acquire(QString *reason) override;
    void Unacquire() override;
    bool IsAcquired() const override { return m_acquired; }
    int GetDeviceData(InputItems &items) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPoint Centre() const;

    QPointer<QWidget> m_window;
    std::deque<InputItem> m_items;
    bool m_acquired = false;
    long m_sequence = 0;
};
