#pragma once

#include "ProgramPaths.h"
#include "TaskLayout.h"
#include "TextFile.h"
#include "TrialRecord.h"

#include <QString>
#include <QStringList>

#include <optional>

// The per-subject Statview file: one file per subject in the Data folder, named
// "D-SV_", the subject, ".csv"; one line per motor phase or gaze of a saved trial (whichever
// are more), the trial's own columns repeated on every line, onsets and offsets as video
// frames. Lines are only ever appended.

// Everything one save reads, as it stands when the trial's data-file row has been written.
struct StatviewTrial
{
    // G_CurrentTrial (fields, Motor and Gaze in ms), the frame twins G_arrMotorFr and
    // G_arrGazeFr, G_lFVGazeIndex and G_lFVDwell.
    const TrialInHand &trial;
    // G_lNumberOfMotorPhases, G_lFirstMotorColumn, G_sColumnTitles (entries 5 to 8, the
    // condition names), G_bGolfTask and G_bDoFVDwellTime.
    const TaskLayout &layout;
    // G_sAppPathData: the folder the subject's file lives in.
    const ProgramPaths &paths;
    QString G_sNTSC_or_PAL; // "NTSC", "PAL"; anything else has no frame duration
    long G_lState = 1;      // 3, the game video: nothing is written
    // The gazes the lines carry; without it, the fully coded gazes (GetFullyCodedGazes).
    std::optional<long> gazes = std::nullopt;
};

// Appends the trial's lines to its subject's file, after the header when the file is missing,
// empty or its first line does not begin with "Row". Header and lines go in one write, so a
// failure leaves the file as it was; a file whose last line lost its line end gets one first.
// Writes nothing, successfully, in the game video, with no motor phase or with no gaze.
// A subject that can't be part of a file name, lists shorter than the counts, or a file that
// can't be written: reported through ReportError and returned, with the file and the reason,
// for the caller to show; nothing is written then.
FileResult SaveTrialToStatviewData_VideoFrames(const StatviewTrial &in);

// "D-SV_" & subject & ".csv" inside the data folder, or nothing (with the reason) when the
// subject would take the name out of that folder or can't be part of a file name: a "/", a
// "\", a "..", or a control character. An empty subject gives "D-SV_.csv", as it always did.
std::optional<QString> StatviewFilePath(const QString &dataFolder, const QString &subject,
                                        QString *reason = nullptr);

// The file's 35 titles, index 0 to 34 (entries 5 to 8 from G_sColumnTitles,
// "Cond1" to "Cond4" where that list is shorter).
QStringList StatviewTitleList(const TaskLayout &layout);
// The titles of the header line, one over each cell of a data line: for a golf task the whole
// list; for a task with 19 fixed columns the list without its golf titles 19 and 20, so the
// phase and gaze titles stand over their own cells.
QStringList StatviewHeaderTitles(const TaskLayout &layout);
