/*
 * Runs an export from the menu command to the finished file. The command opens the options dialog,
 * which calls back into ExportData once a choice is made; that takes copies of the task's settings
 * and the choice, and hands them to ExportDataFile. There the data file is read and checked before
 * its layout is built, and WriteExportFile asks for a name and writes. A failed step reports
 * through Fail and ends the export, with no later step run.
 */
#include "DataExport.h"

#include "Dialogs.h"
#include "ErrorLog.h"
#include "ExportReader.h"
#include "FrmOptionsExport.h"
#include "ProgramPaths.h"
#include "SettingsStore.h"
#include "TaskCatalogue.h"
#include "TaskLayout.h"
#include "TextFile.h"
#include "TrialRecord.h"

#include <QFileInfo>

#include <new>

namespace {

const QString kFileExists = QStringLiteral("File Exists, Choose New Name.");

} // namespace

DataExport::DataExport(const TaskCatalogue &catalogue, const TaskLayout &layout,
                       const TrialInHand &trial, const ProgramPaths &paths, Dialogs &dialogs,
                       QWidget *mainWindow)
    : m_catalogue(catalogue)
    , m_layout(layout)
    , m_trial(trial)
    , m_paths(paths)
    , m_dialogs(dialogs)
    , m_mainWindow(mainWindow)
{}

void DataExport::mnuDataExport_Click()
{
    QString open;
    SaveGetFileNameToFromRegistry(QStringLiteral("GET"), QStringLiteral("UserDataFilePathNowOpen"),
                                  open);
    if (open == kDataFileClosed) {
        m_dialogs.Message(QStringLiteral("No Data File Open "));
        return;
    }
    // A closed dialog is gone, even before its deletion has run.
    if (!m_frmOptionsExport || !m_frmOptionsExport->isVisible())
        m_frmOptionsExport = new FrmOptionsExport(
            m_catalogue, m_choice, m_dialogs, [this] { ExportData(); }, m_mainWindow);
    // An options dialog that is already open is brought to the front instead of a second one being
    // made.
    m_frmOptionsExport->show();
    m_frmOptionsExport->raise();
    m_frmOptionsExport->activateWindow();
}

// The active task as it stands now, copied, so the columns, the phase rule and the FV
// locations are one task's whatever changes while the file dialog is open.
ExportSettings DataExport::SettingsOfActiveTask() const
{
    ExportSettings s;
    s.G_lExportCode = m_choice.G_lExportCode;
    s.G_lExportPhase = m_choice.G_lExportPhase;
    s.G_lFirstMotorColumn = m_layout.G_lFirstMotorColumn;
    s.G_lFirstGazeColumn = m_layout.G_lFirstGazeColumn;
    s.G_lNumberOfMotorPhases = m_layout.G_lNumberOfMotorPhases;
    s.G_bGolfTask = m_layout.G_bGolfTask;
    s.G_bDoFVDwellTime = m_layout.G_bDoFVDwellTime;
    const long active = m_catalogue.G_lActiveTaskIndex;
    // An index outside the catalogue leaves s.task as default-constructed.
    if (active >= 0 && active < m_catalogue.TaskCount())
        s.task = m_catalogue.Task(active);
    const OneBasedList<CodedEvent> &Motor = m_trial.G_CurrentTrial.Motor;
    // The names come from the trial being coded, not from the task record, and keep the order of
    // its phases.
    for (long p = 1; p <= Motor.count(); ++p)
        s.currentPhaseNames.append(Motor[p].sLocation);
    return s;
}

void DataExport::ExportData()
{
    const ExportSettings settings = SettingsOfActiveTask();
    // Both copies must be taken before the code is reset below, or the export would run with code
    // 0. The format number and phase in m_choice are left as they are.
    const ExportChoice choice = m_choice;
    // The phase-relative rule belongs to this export only.
    m_choice.G_lExportCode = 0;
    // However its rows are bounded, a data file larger than the memory left must not end the
    // program and take the trial being coded with it.
    try {
        ExportDataFile(settings, choice);
    } catch (const std::bad_alloc &) {
        // The text and rows held by ExportDataFile have been released by the time this handler
        // runs, which leaves memory for the message.
        Fail(QStringLiteral("The data file ") + m_paths.G_sAppPathDataFilenameUSER +
             QStringLiteral(" is too large to export with the memory left. Nothing was "
                            "exported."));
    }
}

// The checks build on each other: the header test further down reads rows.front(), which needs the
// check for empty rows before it. A refusal leaves no file, since writing is the last step.
void DataExport::ExportDataFile(const ExportSettings &settings, const ExportChoice &choice)
{
    const QString &dataFile = m_paths.G_sAppPathDataFilenameUSER;
    QString reason;
    const std::optional<QString> text = ReadFileText(dataFile, &reason);
    if (!text)
        return Fail(QStringLiteral("The data file ") + dataFile +
                    QStringLiteral(" can't be read: ") + reason + QStringLiteral("."));
    const std::vector<QStringList> rows = ExportRowsFromText(*text);
    if (rows.empty())
        return Fail(QStringLiteral("The data file ") + dataFile +
                    QStringLiteral(" has no header line: there is nothing to export."));
    if (const std::optional<UnwritableField> field = FirstUnwritableField(rows))
        return Fail(QStringLiteral("Row %1 of the data file ").arg(field->row) + dataFile +
                    QStringLiteral(" holds ") + field->what +
                    QStringLiteral(". Nothing was exported."));
    // Each arg() fills only the literal it is called on, not the joined text, so a "%1" in the
    // file's path stays as it is.
    if (const std::optional<ImpossibleGazeCount> count = FirstImpossibleGazeCount(rows, settings))
        return Fail(QStringLiteral("Row %1 of the data file ").arg(count->row) + dataFile +
                    QStringLiteral(" gives a gaze count of %1, but its cells hold only %2 gazes. "
                                   "Nothing was exported.")
                        .arg(count->count)
                        .arg(count->held));
    // The question is asked only when the header doesn't fit; any answer but Ok ends the export
    // without a further message.
    if (!HeaderFitsTask(rows.front(), settings) &&
        m_dialogs.Message(QStringLiteral("The columns of ") + dataFile +
                              QStringLiteral(" are not those of the task \"") + settings.task.Name +
                              QStringLiteral("\": its cells will be read by that task's "
                                             "columns. Export anyway?"),
                          MessageButtons::OkCancel, MessageIcon::Question) != MessageAnswer::Ok)
        return;

    WriteExportFile(ExportLayout(rows, settings), choice);
}

void DataExport::WriteExportFile(const ExportLayoutResult &layout, const ExportChoice &choice)
{
    FileDialogRequest request;
    request.title = QStringLiteral("Export FVL data to new format");
    request.folder = m_paths.G_sAppPathData;
    request.filter = QStringLiteral("Fovelle Software - Data Files (*.csv)|*.csv");
    // Uses the copied choice, because the code in m_choice is already 0 here.
    request.fileName = ProposedExportName(m_paths.G_sAppPathDataFilenameUSER, choice.G_lExportCode,
                                          choice.G_lExportFormatNumber, choice.G_lExportPhase);
    const QString path = m_dialogs.SaveFileName(request);
    // An empty path means that no file was chosen; a path that ends in a separator has a folder
    // but no file name.
    if (path.isEmpty() || QFileInfo(path).fileName().isEmpty())
        return;
    // exists() follows a symbolic link and is false when its target is gone, so links are tested
    // separately.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        m_dialogs.Message(kFileExists);
        return;
    }
    // The layout is const, so the header is put in front of a copy of its lines.
    QStringList lines = layout.lines;
    lines.prepend(layout.header);
    if (const FileResult written = WriteNewFile(path, EncodeLinesCrLf(lines)); !written) {
        // A file that appeared while the export was being written is kept as it is.
        if (QFileInfo::exists(path))
            m_dialogs.Message(kFileExists);
        else
            Fail(QStringLiteral("The export could not be written to ") + path +
                 QStringLiteral(": ") + written.reason + QStringLiteral("."));
        return;
    }
    m_dialogs.Message(QStringLiteral("Data exported to ") + path);
}

// Reports the text with a time stamp first and then shows it in a critical message. It doesn't
// stop anything itself: callers have to return after it.
void DataExport::Fail(const QString &text)
{
    ReportError(QStringLiteral("Main. NewDataError. ") + ReportTime() + QLatin1Char(' ') + text);
    m_dialogs.Message(text, MessageButtons::Ok, MessageIcon::Critical);
}
