#pragma once

#include "OneBasedList.h"

#include <QString>

#include <optional>

// One motor phase or one gaze. In the millisecond lists lOn and lOff are ms from the trial
// onset; in the frame twins they are absolute video frames.
struct CodedEvent
{
    QString sType;
    QString sLocation; // gaze location, or the phase name of a motor phase
    long lOn = 0;
    long lOff = 0;
    float sngDur = 0;

    bool operator==(const CodedEvent &) const = default;
};

// One trial: the columns of its data-file row, the FV gaze and the two event lists.
struct TrialRecord
{
    long lRow = 0;
    QString sMedia;
    QString sSubject;
    long lSubjNum = 0;
    QString sCond1;
    QString sCond2;
    QString sCond3;
    QString sCond4;
    long lTrialNum = 0;
    QString sOutcome;
    QString sTrialOnTC;
    long lTrialOnFr = 0;
    long lTrialDuration = 0;
    CodedEvent FVGaze; // sType holds the FV gaze's number, or "No FV"
    long lFixCount = 0;
    long lGazeCount = 0;
    long lFVDwell = 0;
    OneBasedList<CodedEvent> Motor;
    OneBasedList<CodedEvent> Gaze;

    bool operator==(const TrialRecord &) const = default;
};

// What the analyst marked of a trial: its events in ms and in frames, and its onset frame.
struct CodedMarks
{
    OneBasedList<CodedEvent> Motor;
    OneBasedList<CodedEvent> Gaze;
    OneBasedList<CodedEvent> MotorFr;
    OneBasedList<CodedEvent> GazeFr;
    long lTrOnFr = -1;

    bool operator==(const CodedMarks &) const = default;
};

// The trial being coded, with the frame twins of its events and the state of its coding.
struct TrialInHand
{
    TrialRecord G_CurrentTrial;
    OneBasedList<CodedEvent> G_arrMotorFr;
    OneBasedList<CodedEvent> G_arrGazeFr;

    long G_lTrOnMs = 0;  // the trial onset on the video's ms scale: the zero of every time
    long G_lTrOnFr = -1; // -1: no trial onset marked
    long G_lTrOffFr = -1;
    long G_lFVGazeIndex = -1;
    long G_lFVDwell = 0;
    long G_lMotorNumClick = 0; // the phase last reached with the arrows of udMotorNum

    bool G_bMotorPhasesCoded = false;
    // A data file or a saved row is being loaded, or the file closed: the live row stays as it
    // is and nothing is recalculated.
    bool G_bSuspendUpdates = true;
    bool G_bBulkUpdate = false;      // every phase and gaze is being moved onto a new onset
    bool G_bTrialTimesValid = false; // the phases were moved onto the current trial onset
    bool G_bMotorCoding = true;      // the live row shows the selected phase, else the gaze
    bool G_bDoRecalcResultsFLAG = true;

    // A trial went into the data file since the last reset, so the next one takes the next
    // number.
    bool G_bSavedSinceReset = false;
    // The marks as the data file holds them, once saved or loaded back: marks that differ
    // from them, or marks with none, are not saved yet.
    std::optional<CodedMarks> G_SavedMarks;
};
