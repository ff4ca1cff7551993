#pragma once

#include "CodingControls.h"
#include "TransportControls.h"

class QLabel;
class QLineEdit;

// The main window's controls, each part handed to the subsystem that owns it: the coding's to
// the trial coding, the transport's to playback, and the game's three to the game's session.
struct FrmMainControls
{
    CodingControls coding;
    TransportControls transport;
    QLineEdit *txtSession = nullptr; // the game's trial order
    QLabel *lblTestGame = nullptr;
    QLabel *lblTestGame2 = nullptr;
};
