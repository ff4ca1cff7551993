#pragma once

#include "CodingControls.h"
#include "DataLogState.h"
#include "ProgramPaths.h"
#include "TaskCatalogue.h"
#include "TaskLayout.h"
#include "TimecodeState.h"
#include "TransportControls.h"
#include "TrialRecord.h"
#include "VideoState.h"

#include <QPointer>
#include <QString>

#include <functional>

class Dialogs;
class DlgSaveTrial;
class FrmResults;
class QWidget;
class TaskSetup;
class TrialCoding;
class TrialInfoForm;

// What the data-file commands need of the main window, wired by it.
struct DataFileServices
{
    // The per-subject Statview file of a saved trial, while its switch is on.
    std::function<void()> SaveTrialToStatviewData_VideoFrames;
};

// The data file's commands: creating, opening, copying and closing it, appending the trial in
// hand, rewriting the file from the data log, and loading a saved trial back for editing.
class DataFileCommands
{
public:
    DataFileCommands(const TaskCatalogue &catalogue, TaskLayout &layout, TrialInHand &trial,
                     ProgramPaths &paths, VideoState &video, TimecodeState &timecode,
                     DataLogState &dataLog, QWidget *frmMain, CodingControls &controls,
                     TransportControls &transport, TrialInfoForm &trialInfo, FrmResults &frmResults,
                     TrialCoding &coding, TaskSetup &taskSetup, Dialogs &dialogs,
                     DataFileServices services);
    ~DataFileCommands();
    DataFileCommands(const DataFileCommands &) = delete;
    DataFileCommands &operator=(const DataFileCommands &) = delete;

    void CloseDataFile();
    void ReadTitlesIntoGrid();
    void mnuFileDataNew_Click();
    void mnuFileDataOpen_Click();
    void mnuFileDataSaveAs_Click();
    void mnuFileDataClose_Click();

    void mnuFileSave_Click();
    void SaveFlexgridToCurrentDataFile(const QString &sFrom);

    // Appends the trial in hand to the data file and makes the live row a saved row; the
    // game calls it without the dialog.
    void SaveTrialToData();
    // Why the game's last trial row was not written, and forgets it; empty when it was. A
    // message box would stop the running game at every trial: the game tells at its end.
    QString TakeGameSaveFailure();
    // The add-trial command: the save-trial dialog, while a data file is open.
    void mnuFileAdd_Click();
    DlgSaveTrial *dlgSaveTrial() const;

    void ReadTrial_Click();
    void ReadInTrial();

    bool G_b_SAVE_STATVIEW_DATA = false;

private:
    void FailSave(const QString &reason);
    QString SaveTarget();
    void MakeLiveRowSaved(const QStringList &fields);
    void ReadFlexGridToVariables(long r);
    void ReadGazeColumns(long r, double frameMs);
    void AnchorTimecode(const QString &t);

    const TaskCatalogue &m_catalogue;
    TaskLayout &m_layout;
    TrialInHand &m_trial;
    ProgramPaths &m_paths;
    VideoState &m_video;
    TimecodeState &m_timecode;
    DataLogState &m_dataLog;
    QWidget *m_frmMain;
    CodingControls &m_controls;
    TransportControls &m_transport;
    TrialInfoForm &m_trialInfo;
    FrmResults &m_frmResults;
    TrialCoding &m_coding;
    TaskSetup &m_taskSetup;
    Dialogs &m_dialogs;
    DataFileServices m_services;
    QPointer<DlgSaveTrial> m_dlgSaveTrial;
    bool m_bDataError = false; // bDataError: the last check found a missing cell or a gap
    // The data file whose failed backup copy the analyst was last told of.
    QString m_backupFailureToldFor;
    QString m_gameSaveFailure;
};
