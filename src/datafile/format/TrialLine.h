#pragma once

#include "TaskLayout.h"
#include "TrialColumns.h"

#include <QString>
#include <QStringList>

// How many gazes a trial's line carries: every gaze up to the last one that holds coded data
// (a time or a duration), so that an incomplete gaze in the middle never drops the complete
// gazes after it. A type or a location alone is no coded data: the chooser fills both for every
// gaze it is shown for.
long GazesToWrite(const OneBasedList<CodedEvent> &Gaze);

// The fields of a trial's line, in column order: the fixed columns (with the golf columns 19
// and 20 for a golf task), four per motor phase, five per gaze for the first `gazes` gazes.
QStringList TrialLineFields(const TrialRecord &trial, const TaskLayout &layout, long G_lFVDwell,
                            long gazes);

// A data-file line: every field followed by ",".
QString DataLine(const QStringList &fields);
