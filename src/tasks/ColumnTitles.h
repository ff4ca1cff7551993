#pragma once

#include "TaskRecord.h"

#include <QStringList>

struct ColumnTitleLayout
{
    long firstMotorColumn = 19; // 19, or 21 for a golf task
    bool golfTask = false;
    bool fvDwellTime = false;
    long gazeCount = 1; // the trial's gazes; at least 10 groups are titled
};

// The data-file column titles of a task: the fixed columns, the golf columns, four per motor
// phase and five per gaze group.
QStringList ColumnTitles(const TaskRecord &task, const ColumnTitleLayout &layout);
// Every title followed by ",", as the data file's first line (without its line end).
QString HeaderLine(const QStringList &titles);
