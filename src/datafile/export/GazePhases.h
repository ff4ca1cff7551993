#pragma once

#include "TrialRecord.h"

#include <QString>
#include <QStringList>

// The motor phase of every gaze slot's onset and offset, as phase numbers in text: "0" where a
// gaze lies in no phase, empty for an empty slot. Each rule fills its own pair of lists; the
// other pair holds "0" for every gaze. The FV names are those of the phases the FV gaze (the
// slot with the trial's FV onset and offset) began and ended in.
struct GazePhases
{
    QStringList G_sGazeOnsetPhase; // slots 0..T; 0 is always empty
    QStringList G_sGazeOffsetPhase;
    QStringList G_sGazeOnsetPhaseFirearms;
    QStringList G_sGazeOffsetPhaseFirearms;
    QString G_sFVOnsetPhase;
    QString G_sFVOffsetPhase;
};

// The task name that picks the rule leaving phases 1 to 3 out, compared exactly.
bool IsFirearmsAttack(const QString &taskName);

// A time lies in a phase from its onset up to, not including, its offset, if the phase lasts
// at least 1 ms. The general rule searches phases 1..P and gives P at or after the last phase's
// offset; the "Firearms attack" rule searches from phase 4 and gives P - 1 at or after phase 7's
// offset. A phase the trial doesn't have neither matches nor gives the fallback, and without a
// phase 7 there is no fallback.
GazePhases ResolveGazePhases(const TrialRecord &trial, long T, long P, const QString &taskName);
