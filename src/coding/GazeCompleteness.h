#pragma once

#include "FVMode.h"
#include "TrialRecord.h"

#include <QString>

#include <optional>

// A gaze shorter than one frame of the video standard was never really coded (33 ms unless
// the standard is "PAL").
double ShortestGazeMs(const QString &sNTSC_or_PAL);

// GetFullyCodedGazes: how many gazes have a type, a location, an onset (gaze 1 may begin at
// the trial onset itself), an offset not before the onset and at least the shortest duration.
long GetFullyCodedGazes(const OneBasedList<CodedEvent> &Gaze, const QString &sNTSC_or_PAL);

// The question GetPartiallyCodedGazes asks before the measure, naming each incomplete gaze and
// what it lacks (here an offset must come after the onset); nothing when every gaze is
// complete, and always nothing in export mode. Yes means "Fix", No "Continue".
std::optional<QString> MissingDataQuestion(const OneBasedList<CodedEvent> &Gaze,
                                           const QString &sNTSC_or_PAL, FVMode mode);
