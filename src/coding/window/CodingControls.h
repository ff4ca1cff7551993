#pragma once

#include "CodingBoxes.h"

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class UpDown;

// The main window's coding controls: the motor and gaze buttons, their frame and result boxes,
// the phase and gaze selectors, the measure's boxes, the list of coded phases and the trial's
// add and reset buttons. Each is a widget whose objectName is the control's name ("cmdMotor_0"
// for item 0 of cmdMotor); the main window creates and places them, the coding changes what
// they show.
class CodingControls : public CodingBoxes
{
public:
    void SetPhaseRange(long lPhases) override;
    long SelectedPhase() const override;
    void SelectFirstPhase() override;
    void UseSmallMotorCaptions() override;
    void SetMotorCaptions(const QString &onset, const QString &offset) override;
    void ShowOnePhaseRow() override;

    UpDown *udMotorNum = nullptr;
    std::array<QPushButton *, 8> cmdMotor{};
    std::array<QLineEdit *, 8> txtMotorFrame{};
    std::array<QLineEdit *, 8> txtMotorResult{};
    UpDown *udGazeNum = nullptr;
    QLineEdit *txtGazeNum = nullptr; // udGazeNum's buddy
    std::array<QPushButton *, 2> cmdGaze{};
    // 0 and 1 the selected gaze's frames; 4 to 7 the FV gaze's onset, offset, duration and
    // location. 2 and 3 are not used and stay empty.
    std::array<QLineEdit *, 8> txtGazeFrame{};
    std::array<QLineEdit *, 3> txtGazeResult{}; // duration, type, location
    QPushButton *cmdComputeFV = nullptr;
    QPushButton *cmdAddTrial = nullptr;
    QPushButton *cmdReset = nullptr;
    QListWidget *lstMotorPhases = nullptr;
};
