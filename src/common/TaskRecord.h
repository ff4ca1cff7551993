#pragma once

#include "OneBasedList.h"

#include <QString>

#include <array>

// One task of the catalogue: its motor phases, gaze locations (an FV location's name ends in
// "*"), four conditions with their levels and its outcomes.
struct TaskRecord
{
    long MTOnset = 0; // the critical motor phase, 1-based; 0 = none chosen
    QString Name;
    OneBasedList<QString> Phases;
    OneBasedList<QString> GazeLocations;
    std::array<QString, 5> ConditionNames; // positions 1..4; 0 is never read
    OneBasedList<QString> Condition1Options;
    OneBasedList<QString> Condition2Options;
    OneBasedList<QString> Condition3Options;
    OneBasedList<QString> Condition4Options;
    OneBasedList<QString> Outcomes;
    OneBasedList<bool> IsFVLocation; // parallel to GazeLocations

    // Levels of condition k = 1..4; k = 5 is the outcome list.
    OneBasedList<QString> &ConditionOptions(int k);
    const OneBasedList<QString> &ConditionOptions(int k) const;

    bool operator==(const TaskRecord &) const = default;
};
