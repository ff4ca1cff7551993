#pragma once

#include <array>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QSlider;

// The main window's video transport: the buttons that play and step the video, the position
// bar and its labels, the speed and the view menu's sizes and loop. Each is a widget whose
// objectName is the control's name ("imgVideoDirection_0" for item 0); the main window creates
// and places them, playback changes what they show.
struct TransportControls
{
    QPushButton *cmdPlay = nullptr;
    QPushButton *cmdPause = nullptr; // lies on cmdPlay, shown only while playing
    QPushButton *cmdStop = nullptr;
    QPushButton *cmdFrBack = nullptr;
    QPushButton *cmdFrAdv = nullptr;
    std::array<QLabel *, 2> imgVideoDirection{}; // 0 backward, 1 forward
    QScrollBar *HScroll1 = nullptr;              // the frame of video 1
    QLabel *lblPositionMs = nullptr;
    QLabel *lblPositionFrames = nullptr;
    QLabel *lblDYATimecode = nullptr;
    QSlider *sldVideoSpeed = nullptr;
    QLineEdit *txtSpeedValue = nullptr;
    std::array<QAction *, 4> mnuVideoSz{}; // mnuVideoSz1 .. mnuVideoSz4
    QAction *mnuLoop = nullptr;
};
