#pragma once

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QPushButton;
class QSpinBox;

// The main window's controls that the procedures of the subsystems touch. Each is a widget
// whose objectName is the control's name ("cmdMotor_0" for item 0 of cmdMotor); the main
// window creates and places them, the procedures only change what they name.
struct FrmMainControls
{
    QMainWindow *frmMain = nullptr;
    std::array<QLabel *, 4> lblCondition{}; // lblCondition, lblCondition2 .. lblCondition4
    std::array<QComboBox *, 5> cboConditions{}; // 0..3 condition levels, 4 outcomes
    QLineEdit *txtAccuracy = nullptr;           // the typed outcome
    QSpinBox *udMotorNum = nullptr;
    std::array<QPushButton *, 8> cmdMotor{};
    std::array<QLineEdit *, 8> txtMotorFrame{};
    std::array<QLineEdit *, 8> txtMotorResult{};
    std::array<QPushButton *, 2> cmdGaze{};
    QLabel *lblDYATimecode = nullptr;
};
