#pragma once

#include <QPointer>
#include <QSpinBox>

class QLineEdit;

// An up-down control: a value between a minimum and a maximum, stepped by its arrows. Every
// change of the value, from the arrows or from code, emits valueChanged; the arrows also tell
// which of them was pressed, after the step. With a buddy box the control shows only its
// arrows and the buddy shows the value; an arrow steps on from a number typed into the buddy.
class UpDown : public QSpinBox
{
    Q_OBJECT

public:
    explicit UpDown(QWidget *parent = nullptr);

    void setBuddy(QLineEdit *buddy);
    QLineEdit *buddy() const;

    // Takes a whole number typed into the buddy, within the range, as the value, quietly.
    void SyncFromBuddy();
    void stepBy(int steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void UpClick();
    void DownClick();

private:
    void ShowInBuddy(int value);

    QPointer<QLineEdit> m_buddy;
};
