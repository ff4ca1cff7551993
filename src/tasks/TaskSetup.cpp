#include "TaskSetup.h"

#include "ColumnTitles.h"
#include "Dialogs.h"
#include "ErrorLog.h"
#include "FieldText.h"
#include "MotorCaptions.h"
#include "SettingsStore.h"
#include "TextFile.h"

#include "UpDown.h"
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalBlocker>

#include <stdexcept>

namespace {

// Runs one step of a procedure; a failing step is reported and the procedure goes on.
template<class Step> void Try(const QString &failureText, Step &&step)
{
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
                     ProgramPaths &paths, FrmMainControls &controls, ConditionBoxes &conditions,
                     Dialogs &dialogs, TaskSetupServices services)
    : m_catalogue(catalogue)
    , m_layout(layout)
    , m_trial(trial)
    , m_paths(paths)
    , m_controls(controls)
    , m_conditions(conditions)
    , m_dialogs(dialogs)
    , m_services(std::move(services))
{}

const TaskRecord &TaskSetup::ActiveTask() const
{
    return m_catalogue.Task(m_catalogue.TaskIndexOrFirst(m_catalogue.G_lActiveTaskIndex));
}

void TaskSetup::SetResetNumberOfPhases(long lNum)
{
    if (lNum < 0) {
        ReportError(QStringLiteral("Error: Main SetResetNumberOfPhases. negative phase count. "));
        lNum = 0;
    }
    const long P = lNum;
    m_layout.G_lNumberOfMotorPhases = P;
    m_trial.G_CurrentTrial.Motor.recreate(P);
    m_trial.G_arrMotorFr.recreate(P);
    // The selector keeps 1 even for a task without phases; its captions then read On and Off.
    m_controls.udMotorNum->setRange(1, P >= 1 ? P : 1);
    m_layout.G_lFirstGazeColumn = m_layout.G_lFirstMotorColumn + 4 * P;
    if (m_services.flxResultsAddColumns)
        m_services.flxResultsAddColumns(m_layout.G_lFirstMotorColumn + 4 * P + 50);
    if (!m_services.SetColumnWidth || !m_services.flxResultsCols)
        return;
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
    for (QPushButton *button : {m_controls.cmdMotor[0], m_controls.cmdMotor[1]}) {
        QFont font = button->font();
        font.setPointSize(8);
        button->setFont(font);
    }
    QString name;
    try {
        name = ActiveTask().Phases[m_controls.udMotorNum->value()];
        if (name.isEmpty())
            return;
    } catch (const std::exception &) {
        ReportError(QStringLiteral("Error: Main CustomizeMotorCaptions. No Phases in Info.fvl "));
    }
    const QString stem = MotorCaptionStem(name);
    m_controls.cmdMotor[0]->setText(stem + QStringLiteral("On"));
    m_controls.cmdMotor[1]->setText(stem + QStringLiteral("Off"));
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
    m_controls.frmMain->setWindowTitle(QStringLiteral("Fovelle Solutions - ") + task.Name);
    for (int k = 1; k <= 4; ++k) {
        const QString &name = task.ConditionNames[std::size_t(k)];
        m_conditions.SetConditionCaption(k, name.isEmpty() ? QStringLiteral("Condition %1").arg(k)
                                                           : name);
    }
    FillConditionLists(task);
    m_controls.udMotorNum->setValue(1);
    for (std::size_t i = 0; i < 8; ++i) {
        const bool shown = i < 2;
        for (QWidget *control : {static_cast<QWidget *>(m_controls.cmdMotor[i]),
                                 static_cast<QWidget *>(m_controls.txtMotorFrame[i]),
                                 static_cast<QWidget *>(m_controls.txtMotorResult[i])}) {
            control->setVisible(shown);
            control->setEnabled(shown);
        }
    }
    m_controls.cmdMotor[0]->setToolTip(QStringLiteral("Click to enter Phase Onset"));
    m_controls.cmdMotor[1]->setToolTip(QStringLiteral("Click to enter Phase Offset"));
    m_controls.cmdGaze[0]->setToolTip(QStringLiteral("Click to enter Gaze Onset"));
    m_controls.cmdGaze[1]->setToolTip(QStringLiteral("Click to enter Gaze Offset"));
    m_controls.txtMotorResult[0]->setToolTip(QStringLiteral("Phase"));
    m_controls.txtMotorResult[1]->setToolTip(QStringLiteral("Phase Duration"));
    m_controls.txtMotorFrame[0]->setToolTip(
        QStringLiteral("Double-Click to Navigate Video to Onset frame"));
    m_controls.txtMotorFrame[1]->setToolTip(
        QStringLiteral("Double-Click to Navigate Video to Offset frame"));
    // The phase box stands on the offset row, the duration box on the onset row.
    QLineEdit *phase = m_controls.txtMotorResult[0];
    QLineEdit *duration = m_controls.txtMotorResult[1];
    phase->move(phase->x(), m_controls.txtMotorFrame[1]->y());
    duration->move(duration->x(), m_controls.txtMotorFrame[0]->y());
}

bool TaskSetup::SaveTitles()
{
    const QStringList &titles = m_layout.G_sColumnTitles;
    if (titles.size() >= 2) {
        const QString &path = m_paths.G_sAppPathDataFilenameUSER;
        // A title holding a "," would shift every later column of every trial.
        QString reason;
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
            m_controls.frmMain->setEnabled(true);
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
        SetGolfLayout(m_layout, task.Name);
        const long F = m_layout.G_lFirstMotorColumn;
        while (m_layout.G_sColumnTitles.size() < F + 1)
            m_layout.G_sColumnTitles.append(QString());
        m_layout.G_sColumnTitles = m_layout.G_sColumnTitles.mid(0, F + 1);
        SetResetNumberOfPhases(task.Phases.count());
        m_layout.G_lNumberOfColumns = F + 4 * m_layout.G_lNumberOfMotorPhases + 75;
        CustomizeMotorCaptions();
        for (int k = 1; k <= 4; ++k)
            m_conditions.SetConditionCaption(k, task.ConditionNames[std::size_t(k)]);
        FillConditionLists(task);
        m_controls.udMotorNum->setValue(1);
    });
    m_layout.G_iSport = iSport;
    SetSportSpecificData();
    Try(kChangeSportError, [&] {
        const auto &reset = bShowDialog ? m_services.cmdReset_Click : m_services.ResetTrial;
        if (reset)
            reset();
    });
    Try(kChangeSportError, [&] { SaveSettings(QStringLiteral("sport")); });
}

void TaskSetup::SaveSettings(const QString &sWhich)
{
    ::SaveSettings(sWhich, m_catalogue, m_paths.G_sAppPathDataFilenameUSER,
                   m_paths.G_sAppPathDataFileGameUSER);
}
