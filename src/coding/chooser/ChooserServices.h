#pragma once

#include "ChooserPlace.h"
#include "TaskCatalogue.h"
#include "TrialRecord.h"

#include <QString>

#include <functional>

// The shared data the chooser reads and writes; the main window owns all of it.
struct ChooserState
{
    TrialRecord &G_CurrentTrial;
    const TaskCatalogue &catalogue; // the locations are those of G_lActiveTaskIndex's task
    ChooserPlace &place;
};

// What the chooser calls of the main window, wired by it; every member must be set.
struct ChooserServices
{
    std::function<long()> udGazeNum; // the selected gaze k
    std::function<bool()> G_bMotorPhasesCoded;
    std::function<void()> AddOneGazeLocation;
    std::function<void(int index, const QString &text)> txtGazeResult; // 1 type, 2 location
    std::function<void(long column, const QString &caller)> UpdateFlexGrid;
    std::function<void(short kind, short number)> HighlightFlexgrid;
    std::function<void()> ReturnFocusToMain;
    std::function<void()> FocusMain; // the main window takes the focus
    std::function<void()> EnableMain;

    std::function<bool()> cmdPauseEnabled;
    std::function<bool()> cmdPlayEnabled;
    std::function<bool()> HScroll1Enabled;
    std::function<void(bool)> SetFrAdvFlag; // bFrAdvFlag
    std::function<void()> Play;
    std::function<void()> Pause;
    std::function<void()> FrAdv;
    std::function<void()> FrBack;
};
