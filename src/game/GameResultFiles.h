#pragma once

#include "GameSamples.h"
#include "GameScoring.h"
#include "GameTrialTable.h"
#include "GameTrialValues.h"
#include "TrialRecord.h"

#include <QString>
#include <QStringList>

// A quoted record's items: texts between double quotes (a quote inside doubled), whole numbers
// as digits, singles in their shortest form with ".".
QString QuotedText(const QString &text);
QString QuotedRecord(const QStringList &items);

// The subject's name as one safe part of a file name: no folder separators, no control
// characters, no leading dots; "User" when nothing is left.
QString GameSubjectName(const QString &typed);
// The first "<subject><n>VR.csv" in the folder whose name nothing holds: no file, no folder,
// no link (a dangling one too).
QString NextGameDataFile(const QString &dataFolder, const QString &subject);

// "TR<row>. sCornersMT=<..>. sCorners=<..>. Same" (or "Different").
QString TraceRecord(const GameTrialValues &values);

// The trial's named events next to its samples, and the onset frame as the first phase label.
void RecordNamedEvents(const GameTrialValues &values, GameSamples &samples, long lagMs);

// The detailed block of one trial: subject record, accuracy titles and values, the 201 sample
// rows and the end record.
QStringList DetailedBlock(const GameTrialValues &values, const GameSamples &samples,
                          const QString &subject, const QString &dateTime, long clockMs);

// The session's summary: two records for the detailed results file, one line for the game
// data file.
QStringList SessionSummaryRecords(const GameCounters &counters, const QString &dateTime);
QString GameSummaryLine(const GameCounters &counters, const QString &dateTime);

// The live trial as the game data file's row takes it.
struct GameRowSource
{
    QString media;
    QString subject;
    QString subjectNumber;
};
void FillGameTrialRecord(const GameTrialValues &values, const GameTrialTable &table,
                         const GameRowSource &source, TrialRecord &trial);

// Percent of saves to two decimals, 0 before any trial.
float GamePercentage(const GameCounters &counters);
