#pragma once

#include <array>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMainWindow;
class QPushButton;
class QScrollBar;
class QSlider;
class UpDown;

// The main window's controls that the procedures of the subsystems touch. Each is a widget
// whose objectName is the control's name ("cmdMotor_0" for item 0 of cmdMotor); the main
// window creates and places them, the procedures only change what they name. The trial
// information (subject, media, numbers, conditions, outcome) is not here: its form owns it.
struct FrmMainControls
{
    QMainWindow *frmMain = nullptr;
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
    QLabel *lblDYATimecode = nullptr;

    QListWidget *lstMotorPhases = nullptr;
    QLineEdit *txtSession = nullptr; // the game's trial order
    QLabel *lblTestGame = nullptr;
    QLabel *lblTestGame2 = nullptr;

    QPushButton *cmdPlay = nullptr;
    QPushButton *cmdPause = nullptr; // lies on cmdPlay, shown only while playing
    QPushButton *cmdStop = nullptr;
    QPushButton *cmdFrBack = nullptr;
    QPushButton *cmdFrAdv = nullptr;
    std::array<QLabel *, 2> imgVideoDirection{}; // 0 backward, 1 forward
    QScrollBar *HScroll1 = nullptr;              // the frame of video 1
    QLabel *lblPositionMs = nullptr;
    QLabel *lblPositionFrames = nullptr;
    QSlider *sldVideoSpeed = nullptr;
    QLineEdit *txtSpeedValue = nullptr;
    std::array<QAction *, 4> mnuVideoSz{}; // mnuVideoSz1 .. mnuVideoSz4
    QAction *mnuLoop = nullptr;
};
