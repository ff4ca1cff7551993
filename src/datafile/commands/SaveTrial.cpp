#include "DataFileCommands.h"

#include "AppendFormat.h"
#include "BackupCopy.h"
#include "DataFileOpen.h"
#include "DataFileStore.h"
#include "Dialogs.h"
#include "DlgSaveTrial.h"
#include "ErrorLog.h"
#include "FieldText.h"
#include "FlexGrid.h"
#include "FrmResults.h"
#include "ProgramFolder.h"
#include "TemporaryFiles.h"
#include "TrialCoding.h"
#include "TrialLine.h"
#include "TrialMarks.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <stdexcept>
#include <utility>

// The trial stays in hand whatever failed: nothing of it is lost, and the analyst is told why
// it was not saved.
void DataFileCommands::FailSave(const QString &reason)
{
    const QString text =
        QStringLiteral("Error SaveTrialToData. Number: 0 ") + reason + QStringLiteral(".");
    ReportError(text);
    // A message box would stop the running game at every trial; the game tells at its end.
    if (m_video.G_lState == 3) {
        m_gameSaveFailure = reason;
        return;
    }
    if (m_dlgSaveTrial)
        m_dlgSaveTrial->close();
    m_dialogs.Message(text + QLatin1Char(' ') + ReportTime(), MessageButtons::Ok,
                      MessageIcon::Critical);
    m_frmMain->setEnabled(true);
}

// The game keeps its own file and falls back to VRData.csv; a trial of coding goes only to the
// data file that is open, never silently to another one.
QString DataFileCommands::SaveTarget()
{
    if (m_video.G_lState == 3) {
        const QFileInfo game(m_paths.G_sAppPathDataFileGameUSER);
        if (!game.exists() || m_paths.G_sAppPathDataFileGameUSER.endsWith(QLatin1Char('/')))
            m_paths.G_sAppPathDataFileGameUSER =
                QDir(m_paths.G_sAppPathData).filePath(QStringLiteral("VRData.csv"));
        return m_paths.G_sAppPathDataFileGameUSER;
    }
    if (!QFileInfo(m_paths.G_sAppPathDataFilenameUSER).isFile())
        throw std::runtime_error(("the data file " +
                                  m_paths.G_sAppPathDataFilenameUSER.toStdString() +
                                  " does not exist any more; the trial was not saved and is "
                                  "still in hand"));
    return m_paths.G_sAppPathDataFilenameUSER;
}

QString DataFileCommands::TakeGameSaveFailure()
{
    return std::exchange(m_gameSaveFailure, QString());
}

void DataFileCommands::SaveTrialToData()
{
    m_gameSaveFailure.clear();
    QStringList fields;
    QString target;
    try {
        fields = TrialLineFields(m_trial.G_CurrentTrial, m_layout, m_trial.G_lFVDwell,
                                 GazesToWrite(m_trial.G_CurrentTrial.Gaze));
        target = SaveTarget();
    } catch (const std::exception &e) {
        FailSave(QString::fromLocal8Bit(e.what()));
        return;
    }
    // A save killed part way may have left the start of its line at the file's end: it is
    // taken back before anything reads the file's end.
    RemoveLeftoversIn(QFileInfo(target).absolutePath());
    // Whatever a field came from (a box, a file name, the catalogue, a loaded trial), it must
    // read back as the one field it is, in the file's own encoding.
    const QString line = DataLine(fields);
    QString reason;
    const std::optional<TextFormat> format = AppendFormatFor(target, line, &reason);
    if (!format) {
        FailSave(target + QStringLiteral(": ") + reason);
        return;
    }
    if (const QString problem = LineFieldsProblem(fields, m_layout.G_sColumnTitles, *format);
        !problem.isEmpty()) {
        FailSave(QStringLiteral("The trial was not saved and is still in hand: ") + problem);
        return;
    }
    std::optional<FileState> before;
    if (const FileResult appended = AppendTrialLine(target, line, &before); !appended) {
        FailSave(target + QStringLiteral(": ") + appended.reason);
        return;
    }
    m_trial.G_bSavedSinceReset = true;
    m_trial.G_SavedMarks = MarksOf(m_trial);
    // The grid follows the file through this save only where it held the file before it and
    // gets the saved row (a game's trial gets none).
    if (target == m_paths.G_sAppPathDataFilenameUSER) {
        if (m_video.G_lState != 3 && before && m_dataLog.gridFile == before)
            m_dataLog.gridFile = FileStateOf(target);
        else
            m_dataLog.gridFile.reset();
    }
    if (m_video.G_lState == 3)
        return;

    // The copy is a second backup: the trial is in the data file already, so a failed copy is
    // told but does not undo the save. A disk that stays full would otherwise ask at every
    // trial: the analyst is told once per data file, the log has every failure.
    const QString &copy = m_paths.G_sWindowsTempBackupPathDataUSER;
    const QString folderProblem = PreparePrivateFolder(m_paths.G_sWindowsTempBackupPath);
    const FileResult copied = !folderProblem.isEmpty() ? FileResult::Failed(folderProblem)
                              : before                 ? BringCopyUpToDate(target, *before, copy)
                                                       : CopyWhole(target, copy);
    if (!copied) {
        const QString text = QStringLiteral("The trial is saved, but its backup copy ") + copy +
                             QStringLiteral(" can't be written: ") + copied.reason;
        ReportError(text);
        if (m_backupFailureToldFor != target)
            m_dialogs.Message(text, MessageButtons::Ok, MessageIcon::Exclamation);
        m_backupFailureToldFor = target;
    }

    m_frmMain->setEnabled(true);
    if (m_dlgSaveTrial)
        m_dlgSaveTrial->close();
    MakeLiveRowSaved(fields);
    if (G_b_SAVE_STATVIEW_DATA && m_services.SaveTrialToStatviewData_VideoFrames)
        m_services.SaveTrialToStatviewData_VideoFrames();
    m_coding.ResetTrialPrompt();
}

// The saved row shows what the file now holds, field for field; a new live row follows it.
void DataFileCommands::MakeLiveRowSaved(const QStringList &fields)
{
    TrapError(QStringLiteral("Error SaveTrialToData grid"), [&] {
        FlexGrid &grid = *m_frmResults.grid();
        m_frmResults.flxResultsAddColumns(long(fields.size()));
        const long L = grid.Rows() - 1;
        grid.SetRow(L);
        for (long c = 0; c < grid.Cols(); ++c) {
            grid.SetTextMatrix(L, c, c < fields.size() ? fields[c] : QString());
            grid.SetCol(c);
            grid.SetCellFontBold(false);
            if (c >= 1)
                m_frmResults.ColourCellWhite(short(c));
        }
        grid.SetRows(grid.Rows() + 1);
        m_frmResults.MarkLiveRow();
    });
}

void DataFileCommands::mnuFileAdd_Click()
{
    TrapError(QStringLiteral("FinalizeTrial Error. "), [&] {
        if (!IsDataFileOpen()) {
            m_dialogs.Message(QStringLiteral("Data File Closed"));
            return;
        }
        delete m_dlgSaveTrial.data();
        m_dlgSaveTrial = new DlgSaveTrial(*this, m_trial, m_paths, m_frmMain, m_trialInfo,
                                          m_frmResults, m_coding, m_dialogs, m_bDataError);
        m_dlgSaveTrial->show();
        m_frmMain->setEnabled(false);
    });
}
