/*
 * Carries out the data file commands: close, new, open and save as, and puts the column titles
 * into the grid. New and Open share one path: MayDropTrial may stop them, CloseDataFile empties
 * the trial and the grid, and only then is a file name asked for, so a cancelled dialog leaves no
 * data file open. The chosen file is kept in m_paths for this run and in the settings, where
 * UserDataFilePathNowOpen tells whether one is open.
 */
#include "DataFileCommands.h"

#include "BackupCopy.h"
#include "DataFileOpen.h"
#include "DataFileStore.h"
#include "Dialogs.h"
#include "DlgSaveTrial.h"
#include "ErrorLog.h"
#include "FlexGrid.h"
#include "FrmResults.h"
#include "ProgramFolder.h"
#include "SettingsStore.h"
#include "TaskSetup.h"
#include "TemporaryFiles.h"
#include "TrialCoding.h"
#include "TrialInfoForm.h"

#include <QFileInfo>
#include <QWidget>

namespace {

const QString kDataFilter = QStringLiteral("Fovelle Software - Data Files (*.csv)|*.csv");

} // namespace

DataFileCommands::DataFileCommands(const TaskCatalogue &catalogue, TaskLayout &layout,
                                   TrialInHand &trial, ProgramPaths &paths, VideoState &video,
                                   TimecodeState &timecode, DataLogState &dataLog, QWidget *frmMain,
                                   CodingControls &controls, TransportControls &transport,
                                   TrialInfoForm &trialInfo, FrmResults &frmResults,
                                   TrialCoding &coding, TaskSetup &taskSetup, Dialogs &dialogs,
                                   DataFileServices services)
    : m_catalogue(catalogue)
    , m_layout(layout)
    , m_trial(trial)
    , m_paths(paths)
    , m_video(video)
    , m_timecode(timecode)
    , m_dataLog(dataLog)
    , m_frmMain(frmMain)
    , m_controls(controls)
    , m_transport(transport)
    , m_trialInfo(trialInfo)
    , m_frmResults(frmResults)
    , m_coding(coding)
    , m_taskSetup(taskSetup)
    , m_dialogs(dialogs)
    , m_services(std::move(services))
{}

DataFileCommands::~DataFileCommands()
{
    // Deleting a null pointer does nothing, so this also holds where there is no dialog.
    delete m_dlgSaveTrial.data();
}

DlgSaveTrial *DataFileCommands::dlgSaveTrial() const
{
    return m_dlgSaveTrial;
}

// Resets the trial without asking, so a caller with a trial that may be unsaved has to get a yes
// from MayDropTrial first. With no tasks the trial and its suspend flag are left alone, but the
// grid and the setting are still cleared.
void DataFileCommands::CloseDataFile()
{
    TrapError(QStringLiteral("Error CloseDataFile. Number:"), [&] {
        if (m_catalogue.TaskCount() > 0) {
            // Set before the reset, so the live row is not recalculated while the trial is being
            // emptied. It stays set afterwards; New and Open lift it themselves.
            m_trial.G_bSuspendUpdates = true;
            m_coding.ResetTrial();
        }
        FlexGrid &grid = *m_frmResults.grid();
        grid.Clear();
        // Two rows is the size of a grid without data: mnuFileDataOpen_Click relies on it when it
        // takes more than two rows as a sign that the file held lines.
        grid.SetRows(2);
        grid.SetCols(m_layout.G_lNumberOfColumns);
        grid.SetLeftCol(1);
        m_dataLog.bDataLoadIncomplete = true;
        WriteSetting(QStringLiteral("UserDataFilePathNowOpen"), kDataFileClosed);
        m_frmResults.ShowDataFileClosed();
    });
}

void DataFileCommands::mnuFileDataClose_Click()
{
    TrapError(QStringLiteral("Error MnuFileDataClose. Number:"), [&] {
        // A refusal leaves the trial, the grid and the open file as they were.
        if (m_coding.MayDropTrial())
            CloseDataFile();
    });
}

void DataFileCommands::mnuFileDataNew_Click()
{
    TrapError(QStringLiteral("Main. NewDataError. "), [&] {
        if (!m_coding.MayDropTrial())
            return;
        // The old file is closed before the task count is looked at, so it is closed even when the
        // command then ends with the message that no task exists.
        CloseDataFile();
        if (m_catalogue.TaskCount() < 1) {
            m_dialogs.Message(
                QStringLiteral("New Data file cannot be created until Task information entered."));
        } else {
            m_paths.G_sAppPathDataFilenameUSER =
                ReadSetting(QStringLiteral("UserDataFilePathLastOpened"));
            // Lifts the suspension CloseDataFile left, ahead of the dialog, so updates run again
            // even when the dialog is cancelled.
            m_trial.G_bSuspendUpdates = false;
            const QString path =
                m_dialogs.SaveFileName({QStringLiteral("New FVL Data File"), m_paths.G_sAppPathData,
                                        m_paths.G_sAppPathDataFilenameUSER, kDataFilter});
            // An empty path is a cancelled dialog; a path ending in a slash, such as "data/", has
            // an empty file name and is dropped too. The return leaves the lambda, so MarkLiveRow
            // is skipped as well.
            if (path.isEmpty() || QFileInfo(path).fileName().isEmpty())
                return;
            m_paths.G_sDataFileNameUSER = QFileInfo(path).fileName();
            m_paths.G_sAppPathDataFilenameUSER = path;
            // An existing file is not replaced from here: UserDataFilePathNowOpen keeps the closed
            // value CloseDataFile wrote, and the user has to start the command again.
            if (QFileInfo::exists(path)) {
                m_dialogs.Message(QStringLiteral("File Exists, Choose New Name."));
            } else {
                WriteSetting(QStringLiteral("UserDataFilePathLastOpened"), path);
                // Open only once the header is on disk: a file that could not be written is
                // never the open data file.
                if (m_taskSetup.SaveTitles())
                    WriteSetting(QStringLiteral("UserDataFilePathNowOpen"), path);
            }
        }
        m_frmResults.MarkLiveRow();
    });
}

void DataFileCommands::mnuFileDataOpen_Click()
{
    TrapError(QStringLiteral("frmMain.mnuFileData Error  "), [&] {
        if (!m_coding.MayDropTrial())
            return;
        CloseDataFile();
        m_trial.G_bSuspendUpdates = false;
        const QString path =
            m_dialogs.OpenFileName({QStringLiteral("Open Data"), m_paths.G_sAppPathData,
                                    m_paths.G_sAppPathDataFilenameUSER,
                                    QStringLiteral("Fovelle Software - Data Files |*.csv")});
        if (path.isEmpty() || QFileInfo(path).fileName().isEmpty())
            return;
        // isFile is false for a folder as well as for a missing name. The test comes before the
        // paths and settings change, so a bad choice is not remembered as the last opened file.
        if (!QFileInfo(path).isFile()) {
            m_dialogs.Message(QStringLiteral("File Does Not Exist: ") + path, MessageButtons::Ok,
                              MessageIcon::Exclamation);
            return;
        }
        m_paths.G_sDataFileNameUSER = QFileInfo(path).fileName();
        m_paths.G_sAppPathDataFilenameUSER = path;
        WriteSetting(QStringLiteral("UserDataFilePathLastOpened"), path);
        WriteSetting(QStringLiteral("UserDataFilePathNowOpen"), path);
        // A save killed part way may have left the start of its line at the file's end: the
        // file is its version before that save again before the data log reads it.
        RemoveLeftoversIn(QFileInfo(path).absolutePath());
        m_frmResults.show();
        m_frmResults.ReadData();
        // The copy in the private folder is brought up to date once here, so that each trial
        // saved after only adds its line to it. A failure is the save's to tell.
        if (PreparePrivateFolder(m_paths.G_sWindowsTempBackupPath).isEmpty())
            if (const FileResult copied = CopyWhole(path, m_paths.G_sWindowsTempBackupPathDataUSER);
                !copied)
                ReportError(QStringLiteral("The copy ") + m_paths.G_sWindowsTempBackupPathDataUSER +
                            QStringLiteral(" can't be written: ") + copied.reason);
        // Another file's columns would load as zeros and empty names without a word.
        const FlexGrid &grid = *m_frmResults.grid();
        // A file without lines has no header to judge, so it gets no warning. Two rows with "Row"
        // in the first cell count as lines; two rows with an empty first cell don't.
        const bool holdsLines = grid.Rows() > 2 || !grid.TextMatrix(0, 0).isEmpty();
        // Only the first two titles are checked, and the answer only warns: the file stays open
        // and its rows stay in the grid.
        if (holdsLines && !IsDataFileHeader({grid.TextMatrix(0, 0), grid.TextMatrix(0, 1)}))
            m_dialogs.Message(path + QStringLiteral(" does not begin with a data file's header "
                                                    "(\"Row,Media,Subject,...\"): it may be "
                                                    "separated by another character or be another "
                                                    "kind of file, and its trials can't be loaded "
                                                    "back from it."),
                              MessageButtons::Ok, MessageIcon::Exclamation);
        // The file itself is asked, because lines once split no longer show whether the last one
        // had its line end. This too only warns, since AppendLines completes such a line before it
        // adds the next.
        if (EndsWithoutLineEnd(path))
            m_dialogs.Message(QStringLiteral("The last line of ") + path +
                                  QStringLiteral(" has no line end: the last save may have been "
                                                 "cut short. Check its last trial; the next "
                                                 "trial is added on a line of its own."),
                              MessageButtons::Ok, MessageIcon::Exclamation);
        m_trialInfo.ClearChoices();
        m_frmMain->setFocus();
    });
}

void DataFileCommands::mnuFileDataSaveAs_Click()
{
    // The stage goes into the error text to tell how far the command got: a failed copy is
    // reported as "mnuFileDataSaveAsError. 3. " and the reason.
    int stage = 0;
    const auto report = [&](const QString &why) {
        ReportError(QStringLiteral("mnuFileDataSaveAsError. %1. ").arg(stage) + why);
    };
    // The second test covers a file that was deleted or moved away while it was open, which would
    // leave nothing to copy.
    if (!IsDataFileOpen() || !QFileInfo(m_paths.G_sAppPathDataFilenameUSER).isFile()) {
        m_dialogs.Message(QStringLiteral("File Closed"));
        return;
    }
    stage = 2;
    const QString path =
        m_dialogs.SaveFileName({QStringLiteral("Save Data As"), m_paths.G_sAppPathData,
                                m_paths.G_sAppPathDataFilenameUSER, kDataFilter});
    if (path.isEmpty() || QFileInfo(path).fileName().isEmpty())
        return;
    stage = 3;
    // The question is put only where the name exists, and any answer but Ok ends the command with
    // nothing written.
    if (QFileInfo::exists(path) && m_dialogs.Message(QStringLiteral("File Exists. Replace?"),
                                                     MessageButtons::OkCancel) != MessageAnswer::Ok)
        return;
    // The copy is the file's own bytes: its text is never decoded and encoded again.
    if (const FileResult written = CopyFileAtomically(m_paths.G_sAppPathDataFilenameUSER, path);
        !written) {
        report(written.reason);
        m_dialogs.Message(path + QStringLiteral(" can't be written: ") + written.reason,
                          MessageButtons::Ok, MessageIcon::Critical);
        return;
    }
    // The paths are the source of the copy, so they move to the new name only after it succeeded.
    // After a failure the earlier file is still the one they name.
    m_paths.G_sDataFileNameUSER = QFileInfo(path).fileName();
    m_paths.G_sAppPathDataFilenameUSER = path;
    m_frmResults.ReadData();
}

void DataFileCommands::ReadTitlesIntoGrid()
{
    TrapError(QStringLiteral("Main. ReadTitlesIntoGrid. "), [&] {
        // Runs before the titles are read, so the grid gets them as they stand after it.
        m_taskSetup.SetSportSpecificData();
        const QStringList &titles = m_layout.G_sColumnTitles;
        // With fewer than two titles the grid's title row is left as it is, not blanked.
        if (titles.size() < 2)
            return;
        FlexGrid &grid = *m_frmResults.grid();
        grid.SetRow(0);
        // Titles beyond the grid's columns wait for the grid to be widened.
        for (long i = 0; i < titles.size() && i < grid.Cols(); ++i)
            grid.SetTextMatrix(0, i, titles[i]);
    });
}
