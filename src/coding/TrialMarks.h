#pragma once

#include "TrialRecord.h"

CodedMarks MarksOf(const TrialInHand &trial);

// Whether dropping the trial would throw away coding: a trial onset, or a phase or a gaze with
// a time or a duration. A type or location alone is what the chooser fills as it opens.
bool HoldsCodedMarks(const TrialInHand &trial);

// Coded marks that the data file does not hold as they are now.
bool HoldsUnsavedMarks(const TrialInHand &trial);
