#pragma once

#include <QString>
#include <QStringList>

// The column layout of the active task and the counts and switches the task set-up keeps.
struct TaskLayout
{
    bool G_bGolfTask = false;
    bool G_bDoFVDwellTime = false;
    bool G_bDoDecayDistCue = false;
    long G_lFirstMotorColumn = 19;
    long G_lFirstGazeColumn = 23;
    long G_lNumberOfColumns = 98;
    long G_lNumberOfMotorPhases = 1;
    long G_lNumberOfGazes = 1;
    QStringList G_sColumnTitles;
    short G_iSport = 0;
    long G_lMaxNameLength = 31;
    bool G_bFillConditionCombos = true;
    long G_lUsePredefinedOutcomes = 1;
};

// The golf test: a task whose name contains "golf" gets columns 19 and 20 (FV dwell time).
void SetGolfLayout(TaskLayout &layout, const QString &taskName);
