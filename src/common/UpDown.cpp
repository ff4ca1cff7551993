/*
 * Keeps a spin box and an optional line edit on one number. A changed value reaches the buddy
 * through ShowInBuddy; text typed there is taken only when SyncFromBuddy runs, which stepBy does
 * before it steps.
 */
#include "UpDown.h"

#include "NumberText.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionSpinBox>

UpDown::UpDown(QWidget *parent)
    : QSpinBox(parent)
{
    // Qt calls slots in the order they were connected, so connecting here puts this one ahead of
    // handlers added later.
    connect(this, &QSpinBox::valueChanged, this, &UpDown::ShowInBuddy);
}

void UpDown::setBuddy(QLineEdit *buddy)
{
    m_buddy = buddy;
    lineEdit()->hide();
    setFocusPolicy(Qt::NoFocus);
    ShowInBuddy(value());
    updateGeometry();
}

QLineEdit *UpDown::buddy() const
{
    return m_buddy;
}

// The buddy is written before the change is announced, so a handler of the change reads the
// new number in it.
void UpDown::ShowInBuddy(int value)
{
    if (m_buddy)
        m_buddy->setText(QString::number(value));
}

void UpDown::SyncFromBuddy()
{
    if (!m_buddy)
        return;
    if (const std::optional<long> typed = TextToWhole(m_buddy->text());
        typed && *typed >= minimum() && *typed <= maximum() && *typed != value()) {
        // With signals blocked, valueChanged is not emitted for the typed number itself: 7 typed
        // over 3, then one step up, announces just 8.
        const QSignalBlocker quiet(this);
        setValue(int(*typed));
    }
}

void UpDown::stepBy(int steps)
{
    SyncFromBuddy();
    QSpinBox::stepBy(steps);
    // Only the sign of steps counts, so a click is told even where the value is at its limit.
    if (steps > 0)
        emit UpClick();
    else if (steps < 0)
        emit DownClick();
}

QSize UpDown::sizeHint() const
{
    if (!m_buddy)
        return QSpinBox::sizeHint();
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QRect up =
        style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, this);
    return {up.width() + 4, QSpinBox::sizeHint().height()};
}

QSize UpDown::minimumSizeHint() const
{
    return m_buddy ? sizeHint() : QSpinBox::minimumSizeHint();
}
