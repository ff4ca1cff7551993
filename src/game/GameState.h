#pragma once

#include "GameSamples.h"
#include "GameScoring.h"
#include "GameTrialTable.h"

#include <QString>

#include <array>

// What the game keeps between its handlers: the device in use and its switches, the options,
// the trial table, the sample record with its two indexes, and the session's counts. Every
// handler runs on the user-interface thread, one at a time.
struct GameState
{
    long G_lDevice = 0;  // 1 the mouse, 2 the joystick
    long G_lJoyTest = 0; // for the joystick: 0 the game, 1 the test display
    long G_lJoystickLag = 67;
    QString G_sFeedback = QStringLiteral("Text");
    long G_lFrmJoyChk0 = 0; // 0 "Acquire", otherwise "Poll"
    long G_lFrmJoyChk1 = 0; // 0 the game, otherwise the test display
    long G_lFrmJoyFirstLoad = -1;
    long G_lFrmJoyFeedbackIndex = 0;
    long G_lFrmJoyOrderIndex = 0;
    QString G_sJoyCaption = QStringLiteral("Joystick Options");
    QString G_sPoll_Acquire_joy;

    bool G_bJoystickAcquired = false;
    bool G_bMouseDeviceCreated = false;
    bool G_bMouseAcquired = false;
    bool G_bPhaseFileSuccess = false;
    GameTrialTable G_arrGameTrials;

    GameSamples samples;
    long G_lMouseIndex = 0;
    long G_lDX8CEventIndex = 0;
    bool G_bRTon = false;
    // The glove's centre and the sequence number of the last mouse item that moved it.
    std::array<long, 3> lMousePos{};
    GameCounters counters;
    // A session is being played; and the device lost since it began (or while none ran), which
    // ends it.
    bool sessionRunning = false;
    QString lostDevice;

    // Starts the sample record and the counts afresh for a new device start.
    void SessionReset()
    {
        samples.Clear();
        counters = GameCounters();
        G_lMouseIndex = 0;
        G_lDX8CEventIndex = 0;
    }
};
