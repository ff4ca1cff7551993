/*
 * Applies the selected task to the main window. ChangeSport is the full path: it makes the
 * selection the active task, works out the columns, resets phases and captions, lets
 * SetSportSpecificData build the titles, resets the trial and saves the settings. The steps share
 * m_layout, and later ones read what earlier ones put there, so their order matters. Service
 * functions that are not set are skipped.
 */
#include "TaskSetup.h"

#include "ColumnTitles.h"
#include "Dialogs.h"
#include "ErrorLog.h"
#include "FieldText.h"
#include "MotorCaptions.h"
#include "SettingsStore.h"
#include "TextFile.h"

#include <QWidget>

#include <stdexcept>

namespace {

// Runs one step of a procedure; a failing step is reported and the procedure goes on.
template<class Step> void Try(const QString &failureText, Step &&step)
{
    // A step that throws stops where it is, and what it had already changed stays changed. Steps
    // that must run regardless of each other therefore need separate Try calls.
    try {
        step();
    } catch (const std::exception &e) {
        ReportError(failureText + QString::fromLocal8Bit(e.what()) + QStringLiteral(". "));
    }
}

const QString kChangeSportError = QStringLiteral("Error: Main ChangeSport. ");
const QString kSetSportError = QStringLiteral("Error Mod2SetSportSpecificData number: ");

} // namespace

TaskSetup::TaskSetup(TaskCatalogue &catalogue, TaskLayout &layout, TrialInHand &trial,
                     ProgramPaths &paths, QWidget *frmMain, CodingBoxes &coding,
                     ConditionBoxes &conditions, Dialogs &dialogs, TaskSetupServices services)
    : m_catalogue(catalogue)
    , m_layout(layout)
    , m_trial(trial)
    , m_paths(paths)
    , m_frmMain(frmMain)
    , m_coding(coding)
    , m_conditions(conditions)
    , m_dialogs(dialogs)
    , m_services(std::move(services))
{}

const TaskRecord &TaskSetup::ActiveTask() const
{
    // An active index that names no task gives task 0, or the spare record when the catalogue is
    // empty.
    return m_catalogue.Task(m_catalogue.TaskIndexOrFirst(m_catalogue.G_lActiveTaskIndex));
}

void TaskSetup::SetResetNumberOfPhases(long lNum)
{
    if (lNum < 0) {
        ReportError(QStringLiteral("Error: Main SetResetNumberOfPhases. negative phase count. "));
        lNum = 0;
    }
    // Each phase takes four columns. With the first motor column at 19 and three phases, gaze
    // columns start at 19 + 12 = 31, and the results grid is asked for 81 columns.
    const long P = lNum;
    m_layout.G_lNumberOfMotorPhases = P;
    m_trial.G_CurrentTrial.Motor.recreate(P);
    m_trial.G_arrMotorFr.recreate(P);
    // The selector keeps 1 even for a task without phases; its captions then read On and Off.
    m_coding.SetPhaseRange(P);
    m_layout.G_lFirstGazeColumn = m_layout.G_lFirstMotorColumn + 4 * P;
    if (m_services.flxResultsAddColumns)
        m_services.flxResultsAddColumns(m_layout.G_lFirstMotorColumn + 4 * P + 50);
    if (!m_services.SetColumnWidth || !m_services.flxResultsCols)
        return;
    // The first of each group of four is wide: 19, 23 and 27 in that example. The loop also
    // reaches 31, the first gaze column, so the gaze loop below has to run second to give it 70.
    for (long k = 0; k <= 4 * P; ++k)
        m_services.SetColumnWidth(m_layout.G_lFirstMotorColumn + k, k % 4 == 0 ? 90 : 40);
    const long columns = m_services.flxResultsCols();
    for (long c = m_layout.G_lFirstGazeColumn; c < columns; ++c) {
        const long r = (c - m_layout.G_lFirstGazeColumn) % 5;
        m_services.SetColumnWidth(c, r == 0 ? 70 : r == 1 ? 90 : 45);
    }
}

void TaskSetup::SetNumberOfGazes(long lNumGazes)
{
    if (lNumGazes < 1) {
        ReportError(QStringLiteral("Error: Main SetNumberOfGazes. gaze count below 1. "));
        return;
    }
    m_layout.G_lNumberOfGazes = lNumGazes;
    if (lNumGazes == 1)
        m_trial.G_CurrentTrial.Gaze.recreate(1);
    else
        m_trial.G_CurrentTrial.Gaze.resize(lNumGazes);
}

void TaskSetup::CustomizeMotorCaptions()
{
    m_coding.UseSmallMotorCaptions();
    QString name;
    try {
        // An empty phase name leaves the captions as they are. If the lookup throws, name stays
        // empty and the code goes on, so the buttons read plain "On" and "Off".
        name = ActiveTask().Phases[m_coding.SelectedPhase()];
        if (name.isEmpty())
            return;
    } catch (const std::exception &) {
        ReportError(QStringLiteral("Error: Main CustomizeMotorCaptions. No Phases in Info.fvl "));
    }
    const QString stem = MotorCaptionStem(name);
    m_coding.SetMotorCaptions(stem + QStringLiteral("On"), stem + QStringLiteral("Off"));
}

void TaskSetup::FillConditionLists(const TaskRecord &task)
{
    if (!m_layout.G_bFillConditionCombos)
        return;
    for (int k = 1; k <= 5; ++k)
        m_conditions.FillLevels(k, task.ConditionOptions(k));
}

void TaskSetup::SetSportSpecificData()
{
    Try(kSetSportError, [&] {
        const TaskRecord &task = ActiveTask();
        // The phase count comes first: it recreates the Motor list that the loop below fills, and
        // sets the first gaze column. The captions have their own Try, so they are still shown
        // when the titles fail.
        SetResetNumberOfPhases(task.Phases.count());
        m_layout.G_sColumnTitles =
            ColumnTitles(task, {m_layout.G_lFirstMotorColumn, m_layout.G_bGolfTask,
                                m_layout.G_bDoFVDwellTime, m_layout.G_lNumberOfGazes});
        for (long k = 1; k <= m_layout.G_lNumberOfMotorPhases; ++k)
            m_trial.G_CurrentTrial.Motor[k].sLocation = task.Phases[k];
    });
    Try(kSetSportError, [&] { ShowTaskCaptions(ActiveTask()); });
}

void TaskSetup::ShowTaskCaptions(const TaskRecord &task)
{
    CustomizeMotorCaptions();
    m_frmMain->setWindowTitle(QStringLiteral("Fovelle Solutions - ") + task.Name);
    // ConditionNames is read from position 1. An unnamed second condition is shown as "Condition
    // 2".
    for (int k = 1; k <= 4; ++k) {
        const QString &name = task.ConditionNames[std::size_t(k)];
        m_conditions.SetConditionCaption(k, name.isEmpty() ? QStringLiteral("Condition %1").arg(k)
                                                           : name);
    }
    FillConditionLists(task);
    m_coding.SelectFirstPhase();
    m_coding.ShowOnePhaseRow();
}

bool TaskSetup::SaveTitles()
{
    const QStringList &titles = m_layout.G_sColumnTitles;
    // With fewer than two titles no header is written, but the data is still read and the result
    // is true.
    if (titles.size() >= 2) {
        const QString &path = m_paths.G_sAppPathDataFilenameUSER;
        // A title holding a "," would shift every later column of every trial.
        QString reason;
        // An empty reason means the header may be written. A format that can't be determined
        // leaves its explanation in reason, as does a title that does not fit the format, and
        // either one stops the append.
        const std::optional<TextFormat> format = TextFormatOfFile(path, &reason);
        if (format)
            reason = LineFieldsProblem(titles, titles, *format);
        // The header goes in whole or not at all: a file that was not there before is not
        // left behind empty.
        const FileResult written =
            reason.isEmpty() ? AppendLines(path, {HeaderLine(titles)}) : FileResult::Failed(reason);
        if (!written) {
            ReportError(QStringLiteral("SaveTitlesError. Time ") + written.reason);
            m_dialogs.Message(QStringLiteral("The header can't be written to the data file ") +
                                  path + QStringLiteral(": ") + written.reason,
                              MessageButtons::Ok, MessageIcon::Critical);
            m_frmMain->setEnabled(true);
            return false;
        }
    }
    if (m_services.ReadData)
        m_services.ReadData();
    return true;
}

void TaskSetup::ChangeSport(short iSport, bool bShowDialog)
{
    if (m_catalogue.TaskCount() < 1) {
        m_dialogs.Message(QStringLiteral("No Task Entered"));
        return;
    }
    // From here on the selected task is the applied one: the captions, the columns and the
    // reset below all read it.
    m_catalogue.G_lActiveTaskIndex = m_catalogue.G_lTaskIndex;
    if (m_services.UnloadChooseLocation)
        m_services.UnloadChooseLocation();
    Try(kChangeSportError, [&] {
        const TaskRecord &task = ActiveTask();
        // The golf test must run before F is read, because it sets the first motor column.
        SetGolfLayout(m_layout, task.Name);
        const long F = m_layout.G_lFirstMotorColumn;
        // Padding and then cutting leaves exactly F + 1 titles, indexes 0 to F: 20 for most tasks,
        // 22 for golf. Titles past F belong to the previous task's phases and are dropped.
        while (m_layout.G_sColumnTitles.size() < F + 1)
            m_layout.G_sColumnTitles.append(QString());
        m_layout.G_sColumnTitles = m_layout.G_sColumnTitles.mid(0, F + 1);
        SetResetNumberOfPhases(task.Phases.count());
        // Uses the phase count just set. A task with three phases and no golf columns gets 19 + 12
        // + 75 = 106.
        m_layout.G_lNumberOfColumns = F + 4 * m_layout.G_lNumberOfMotorPhases + 75;
        CustomizeMotorCaptions();
        for (int k = 1; k <= 4; ++k)
            m_conditions.SetConditionCaption(k, task.ConditionNames[std::size_t(k)]);
        FillConditionLists(task);
        m_coding.SelectFirstPhase();
    });
    m_layout.G_iSport = iSport;
    // Builds the full title list over the shortened one and replaces empty condition captions with
    // numbered ones. It runs even if the step above failed.
    SetSportSpecificData();
    Try(kChangeSportError, [&] {
        // bShowDialog chooses the reset that asks first; otherwise the trial is reset without a
        // question.
        const auto &reset = bShowDialog ? m_services.cmdReset_Click : m_services.ResetTrial;
        if (reset)
            reset();
    });
    // Comes last so that the stored task is the one now applied. It also records the data file as
    // closed.
    Try(kChangeSportError, [&] { SaveSettings(QStringLiteral("sport")); });
}

void TaskSetup::SaveSettings(const QString &sWhich)
{
    ::SaveSettings(sWhich, m_catalogue, m_paths.G_sAppPathDataFilenameUSER,
                   m_paths.G_sAppPathDataFileGameUSER);
}
