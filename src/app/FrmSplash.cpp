/*
 * Shows the title and version and ends the splash by whichever comes first, the last tick, a key
 * or a mouse press. These three routes meet in Finish(), which lets only the first one through.
 */
#include "FrmSplash.h"

#include "Dialogs.h"

#include <QFont>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

void SteadyTicks(QObject *owner, std::function<void()> tick)
{
    // The owner is both parent and context, so the timer and its connection end with the window.
    auto *timer = new QTimer(owner);
    timer->setInterval(300);
    QObject::connect(timer, &QTimer::timeout, owner, std::move(tick));
    timer->start();
}

} // namespace

FrmSplash::FrmSplash(TickSource ticks)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(kApplicationTitle);
    auto *title = new QLabel(kApplicationTitle, this);
    title->setObjectName(QStringLiteral("lblProductName"));
    title->setTextFormat(Qt::PlainText);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    title->setFont(big);
    auto *version = new QLabel(QStringLiteral("Version " FOVELLE_VERSION), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    version->setTextFormat(Qt::PlainText);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(48, 36, 48, 36);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addWidget(version, 0, Qt::AlignHCenter);
    // Without a focus policy the window might not get the key presses that dismiss it.
    setFocusPolicy(Qt::StrongFocus);

    (ticks ? ticks : TickSource(SteadyTicks))(this, [this] { Timer1_Timer(); });
}

void FrmSplash::Timer1_Timer()
{
    // With the default timer, 20 ticks of 300 ms make about 6 seconds.
    if (++m_ticks >= kTicks)
        Finish();
}

void FrmSplash::keyPressEvent(QKeyEvent *)
{
    Finish();
}

void FrmSplash::mousePressEvent(QMouseEvent *)
{
    Finish();
}

void FrmSplash::Finish()
{
    if (m_finished)
        return;
    // Set before the signal, so a handler that leads back here does not emit it twice.
    m_finished = true;
    emit finished();
    close();
}
