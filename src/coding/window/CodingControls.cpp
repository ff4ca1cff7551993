/*
 * Fits the motor coding controls to the task: the range of the phase selector, the captions, and a
 * single onset and offset row pair that serves whichever phase is selected. The main window must
 * have set the widget pointers before any of these calls.
 */
#include "CodingControls.h"

#include "UpDown.h"

#include <QLineEdit>
#include <QPushButton>

void CodingControls::SetPhaseRange(long lPhases)
{
    // With 0 phases the range is 1 to 1, so the selector never shows a number below 1.
    udMotorNum->setRange(1, lPhases >= 1 ? int(lPhases) : 1);
}

long CodingControls::SelectedPhase() const
{
    return udMotorNum->value();
}

void CodingControls::SelectFirstPhase()
{
    udMotorNum->setValue(1);
}

void CodingControls::UseSmallMotorCaptions()
{
    for (QPushButton *button : {cmdMotor[0], cmdMotor[1]}) {
        QFont font = button->font();
        font.setPointSize(8);
        button->setFont(font);
    }
}

void CodingControls::SetMotorCaptions(const QString &onset, const QString &offset)
{
    cmdMotor[0]->setText(onset);
    cmdMotor[1]->setText(offset);
}

void CodingControls::ShowOnePhaseRow()
{
    // All eight slots of the three arrays are touched, so each needs its widget. Items 0 and 1
    // stay; 2 to 7 are hidden and disabled.
    for (std::size_t i = 0; i < 8; ++i) {
        const bool shown = i < 2;
        for (QWidget *control :
             {static_cast<QWidget *>(cmdMotor[i]), static_cast<QWidget *>(txtMotorFrame[i]),
              static_cast<QWidget *>(txtMotorResult[i])}) {
            control->setVisible(shown);
            control->setEnabled(shown);
        }
    }
    cmdMotor[0]->setToolTip(QStringLiteral("Click to enter Phase Onset"));
    cmdMotor[1]->setToolTip(QStringLiteral("Click to enter Phase Offset"));
    cmdGaze[0]->setToolTip(QStringLiteral("Click to enter Gaze Onset"));
    cmdGaze[1]->setToolTip(QStringLiteral("Click to enter Gaze Offset"));
    txtMotorResult[0]->setToolTip(QStringLiteral("Phase"));
    txtMotorResult[1]->setToolTip(QStringLiteral("Phase Duration"));
    txtMotorFrame[0]->setToolTip(QStringLiteral("Double-Click to Navigate Video to Onset frame"));
    txtMotorFrame[1]->setToolTip(QStringLiteral("Double-Click to Navigate Video to Offset frame"));
    // The phase box stands on the offset row, the duration box on the onset row.
    QLineEdit *phase = txtMotorResult[0];
    QLineEdit *duration = txtMotorResult[1];
    // Takes the heights from the frame boxes, so those must already be in place; x is kept.
    phase->move(phase->x(), txtMotorFrame[1]->y());
    duration->move(duration->x(), txtMotorFrame[0]->y());
}
