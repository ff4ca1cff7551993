#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include <vector>

// One row of the game's trial table: where a trial of the shooter video starts, under which
// conditions it was filmed and at which frames its events fall. Values stay text until used.
struct GameTrialRecord
{
    QStringList sTrial; // one element: the trial's label
    QStringList sConditions;
    QStringList sPhases;
};

// Row 0 holds the header (the column titles), rows 1 and up the trials.
using GameTrialTable = std::vector<GameTrialRecord>;

enum class PhaseFileLoad { Loaded, Missing, Failed };

struct PhaseFileResult
{
    PhaseFileLoad load = PhaseFileLoad::Failed;
    QString reason; // why a read failed, for the error log
};

// The table's file in the program folder.
QString PhaseFilePath(const QString &programFolder);

// Reads the table into `table`. A missing file leaves it as it was; a failed read keeps the
// rows read before the failure. The header's condition columns are the fields from the second
// on whose title holds "condition", the phase columns those after them holding "phase".
PhaseFileResult mOpenPhaseFile(const QString &path, GameTrialTable &table);

// What stops a session from playing the table: fewer than 16 trial rows, 3 condition or 7
// phase columns, a trial label or phase frame of the 16 rows that is no whole number, or a
// target corner (the first character of condition 3) that is not 1 to 4. Empty when playable.
QString GameTableProblem(const GameTrialTable &table);

// The whole number of a cell, or nothing.
std::optional<long> WholeCell(const QString &text);
