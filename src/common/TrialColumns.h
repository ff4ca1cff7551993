#pragma once

#include "TrialRecord.h"

#include <QLatin1StringView>

#include <array>

// The columns every trial's row starts with, whatever the task: the data file, the live row,
// the Statview file and the export all number them so.
enum TrialColumn : long {
    colRow,
    colMedia,
    colSubject,
    colSubjNum,
    colTrialNum,
    colCond1,
    colCond2,
    colCond3,
    colCond4,
    colOutcome,
    colTrialOnTC,
    colTrialOnFr,
    colTrialDuration,
    // The trial's own fields end here; the FV gaze's and the counts follow.
    colFVLocation,
    colFVOn,
    colFVOff,
    colFVDur,
    colFixCount,
    colGazeCount,
    colGolfEmpty, // a golf task's column with no title, always empty
    colFVDwell,
};

// One of a trial's own fields: its column, the title a data file's header gives it (a
// condition's is the task's name for it where it has one) and the field it holds, a text or a
// whole number.
struct FixedColumn
{
    long index;
    QLatin1StringView title;
    QString TrialRecord::*text = nullptr;
    long TrialRecord::*number = nullptr;
};

inline constexpr std::array<FixedColumn, colFVLocation> kFixedColumns = {{
    {colRow, QLatin1StringView("Row"), nullptr, &TrialRecord::lRow},
    {colMedia, QLatin1StringView("Media"), &TrialRecord::sMedia},
    {colSubject, QLatin1StringView("Subject"), &TrialRecord::sSubject},
    {colSubjNum, QLatin1StringView("Subj#"), nullptr, &TrialRecord::lSubjNum},
    {colTrialNum, QLatin1StringView("Trial#"), nullptr, &TrialRecord::lTrialNum},
    {colCond1, QLatin1StringView("Cond1"), &TrialRecord::sCond1},
    {colCond2, QLatin1StringView("Cond2"), &TrialRecord::sCond2},
    {colCond3, QLatin1StringView("Cond3"), &TrialRecord::sCond3},
    {colCond4, QLatin1StringView("Cond4"), &TrialRecord::sCond4},
    {colOutcome, QLatin1StringView("Outcome"), &TrialRecord::sOutcome},
    {colTrialOnTC, QLatin1StringView("Trial On TC"), &TrialRecord::sTrialOnTC},
    {colTrialOnFr, QLatin1StringView("Trial On Fr"), nullptr, &TrialRecord::lTrialOnFr},
    {colTrialDuration, QLatin1StringView("Trial Duration"), nullptr, &TrialRecord::lTrialDuration},
}};

inline constexpr bool IsConditionColumn(long index)
{
    return index >= colCond1 && index <= colCond4;
}

// Condition k (0 to 3) of a trial.
inline const FixedColumn &ConditionColumn(std::size_t k)
{
    return kFixedColumns[colCond1 + k];
}

// The cell of a trial's own field as a row holds it.
QString FixedCellText(const TrialRecord &trial, const FixedColumn &column);

// The trial's first 13 cells, row number to trial duration, as its line holds them.
QStringList TrialFixedFields(const TrialRecord &trial);
