#pragma once

#include <QWidget>

#include <functional>

// The start-up window: the program's title and version, until 20 ticks have passed or the user
// clicks or presses a key. It says so once, just before it closes, so the main window is on the
// screen before the splash leaves it.
class FrmSplash : public QWidget
{
    Q_OBJECT

public:
    // Starts the ticks and calls the handler on each; without one, a 300 ms timer.
    using TickSource = std::function<void(QObject *owner, std::function<void()> tick)>;

    explicit FrmSplash(TickSource ticks = {});

    static constexpr int kTicks = 20;

signals:
    void finished();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void Timer1_Timer();
    void Finish();

    int m_ticks = 0;
    bool m_finished = false;
};
