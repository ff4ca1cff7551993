#pragma once

#include "CodingBoxes.h"
#include "ConditionBoxes.h"
#include "ProgramPaths.h"
#include "TaskCatalogue.h"
#include "TaskLayout.h"
#include "TrialRecord.h"

#include <functional>

class Dialogs;
class QWidget;

// What applying a task needs of the trial coding and the data log, wired by the main window.
struct TaskSetupServices
{
    std::function<void()> ResetTrial;
    std::function<void()> cmdReset_Click; // the reset that asks "Reset Trial?" first
    std::function<void()> UnloadChooseLocation;
    std::function<void(long)> flxResultsAddColumns;
    std::function<long()> flxResultsCols;
    std::function<void(long column, int pixels)> SetColumnWidth;
    std::function<void()> ReadData;
};

// Lays the main window out for the task applied to it: the column layout, the motor phase and gaze
// counts, the column titles, captions, labels and lists.
class TaskSetup
{
public:
    TaskSetup(TaskCatalogue &catalogue, TaskLayout &layout, TrialInHand &trial, ProgramPaths &paths,
              QWidget *frmMain, CodingBoxes &coding, ConditionBoxes &conditions, Dialogs &dialogs,
              TaskSetupServices services);

    void SetResetNumberOfPhases(long lNum);
    void SetNumberOfGazes(long lNumGazes);
    void CustomizeMotorCaptions();
    void SetSportSpecificData();
    // False when the header line could not be written.
    bool SaveTitles();
    void ChangeSport(short iSport, bool bShowDialog);
    void SaveSettings(const QString &sWhich);

private:
    const TaskRecord &ActiveTask() const;
    void FillConditionLists(const TaskRecord &task);
    void ShowTaskCaptions(const TaskRecord &task);

    TaskCatalogue &m_catalogue;
    TaskLayout &m_layout;
    TrialInHand &m_trial;
    ProgramPaths &m_paths;
    QWidget *m_frmMain;
    CodingBoxes &m_coding;
    ConditionBoxes &m_conditions;
    Dialogs &m_dialogs;
    TaskSetupServices m_services;
};
