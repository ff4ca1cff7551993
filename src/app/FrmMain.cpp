#include "FrmMain.h"

#include "ErrorLog.h"
#include "InfoFile.h"
#include "NumberText.h"
#include "ProgramFolder.h"
#include "QtDialogs.h"
#include "SettingsStore.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>

namespace {

template<class Widget>
Widget *Named(QWidget *parent, const QString &name)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(name);
    return widget;
}

QLabel *PlainLabel(QWidget *parent, const QString &name, const QString &text = QString())
{
    QLabel *label = Named<QLabel>(parent, name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

// A stored path that names nothing that exists falls back to the default.
QString ExistingOr(const QString &stored, const QString &fallback)
{
    return !stored.isEmpty() && QFileInfo::exists(stored) ? stored : fallback;
}

} // namespace

FrmMain::FrmMain(Dialogs *dialogs, QWidget *parent)
    : QMainWindow(parent)
    , m_ownDialogs(dialogs ? nullptr : std::make_unique<QtDialogs>(this))
    , m_dialogs(dialogs ? *dialogs : *m_ownDialogs)
{
    setObjectName(QStringLiteral("frmMain"));
    CreateControls();
    CreateMenus();
    m_taskSetup = std::make_unique<TaskSetup>(m_catalogue, m_layout, m_trial, m_paths, m_controls,
                                              m_dialogs, TaskSetupServices{});
    connect(m_controls.udMotorNum, &QSpinBox::valueChanged, this,
            [this] { m_taskSetup->CustomizeMotorCaptions(); });
}

FrmMain::~FrmMain() = default;

void FrmMain::CreateControls()
{
    auto *central = new QWidget(this);
    setCentralWidget(central);
    m_controls.frmMain = this;

    auto *conditions = Named<QGroupBox>(central, QStringLiteral("fraConditions"));
    conditions->setTitle(QStringLiteral("Conditions"));
    const QStringList labelNames = {QStringLiteral("lblCondition"), QStringLiteral("lblCondition2"),
                                    QStringLiteral("lblCondition3"),
                                    QStringLiteral("lblCondition4")};
    for (std::size_t k = 0; k < 4; ++k)
        m_controls.lblCondition[k] = PlainLabel(conditions, labelNames[qsizetype(k)]);
    for (std::size_t k = 0; k < 5; ++k)
        m_controls.cboConditions[k] =
            Named<QComboBox>(conditions, QStringLiteral("cboConditions_%1").arg(k));
    PlainLabel(conditions, QStringLiteral("lblOutcome"), QStringLiteral("Outcome"));
    m_controls.txtAccuracy = Named<QLineEdit>(conditions, QStringLiteral("txtAccuracy"));

    auto *motor = Named<QGroupBox>(central, QStringLiteral("fraMotor"));
    motor->setTitle(QStringLiteral("Motor Phase"));
    m_controls.udMotorNum = Named<QSpinBox>(motor, QStringLiteral("udMotorNum"));
    for (std::size_t i = 0; i < 8; ++i) {
        m_controls.cmdMotor[i] = Named<QPushButton>(motor, QStringLiteral("cmdMotor_%1").arg(i));
        m_controls.txtMotorFrame[i] =
            Named<QLineEdit>(motor, QStringLiteral("txtMotorFrame_%1").arg(i));
        m_controls.txtMotorResult[i] =
            Named<QLineEdit>(motor, QStringLiteral("txtMotorResult_%1").arg(i));
        m_controls.txtMotorResult[i]->setReadOnly(true);
    }

    auto *gaze = Named<QGroupBox>(central, QStringLiteral("fraGaze"));
    gaze->setTitle(QStringLiteral("Gaze"));
    for (std::size_t i = 0; i < 2; ++i) {
        m_controls.cmdGaze[i] = Named<QPushButton>(gaze, QStringLiteral("cmdGaze_%1").arg(i));
        m_controls.cmdGaze[i]->setText(i == 0 ? QStringLiteral("Gaze On")
                                              : QStringLiteral("Gaze Off"));
        // Gaze coding comes with the coding of trials; until then the buttons can't be used.
        m_controls.cmdGaze[i]->setEnabled(false);
    }

    m_controls.lblDYATimecode = PlainLabel(central, QStringLiteral("lblDYATimecode"));
}

void FrmMain::CreateMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    QAction *exit = file->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("mnuFileExit"));
    connect(exit, &QAction::triggered, this, &FrmMain::mnuFileExit_Click);
}

void FrmMain::Place_lbls_frmMain()
{
    QWidget *conditions = findChild<QGroupBox *>(QStringLiteral("fraConditions"));
    conditions->setGeometry(8, 8, 414, 150);
    for (int k = 0; k < 4; ++k) {
        m_controls.lblCondition[std::size_t(k)]->setGeometry(10, 22 + 25 * k, 120, 22);
        m_controls.cboConditions[std::size_t(k)]->setGeometry(135, 22 + 25 * k, 268, 22);
    }
    findChild<QLabel *>(QStringLiteral("lblOutcome"))->setGeometry(10, 122, 120, 22);
    m_controls.cboConditions[4]->setGeometry(135, 122, 268, 22);
    m_controls.txtAccuracy->setGeometry(135, 122, 268, 22);
    const bool predefined = m_layout.G_lUsePredefinedOutcomes == 1;
    m_controls.cboConditions[4]->setVisible(predefined);
    m_controls.txtAccuracy->setVisible(!predefined);

    QWidget *motor = findChild<QGroupBox *>(QStringLiteral("fraMotor"));
    motor->setGeometry(8, 166, 414, 92);
    m_controls.udMotorNum->setGeometry(10, 24, 50, 24);
    for (std::size_t i = 0; i < 8; ++i) {
        const int row = 22 + 32 * int(i % 2);
        m_controls.cmdMotor[i]->setGeometry(68, row, 116, 28);
        m_controls.txtMotorFrame[i]->setGeometry(190, row + 3, 60, 22);
        m_controls.txtMotorResult[i]->setGeometry(256, row + 3, 148, 22);
    }

    QWidget *gaze = findChild<QGroupBox *>(QStringLiteral("fraGaze"));
    gaze->setGeometry(8, 266, 414, 60);
    m_controls.cmdGaze[0]->setGeometry(68, 22, 116, 28);
    m_controls.cmdGaze[1]->setGeometry(190, 22, 116, 28);

    m_controls.lblDYATimecode->setGeometry(16, 336, 200, 20);

    m_layout.G_lMaxNameLength = 31;
    m_layout.G_lNumberOfGazes = 1;
    m_layout.G_lNumberOfMotorPhases = 1;
    m_layout.G_bFillConditionCombos = true;
    m_layout.G_sColumnTitles = QStringList(m_layout.G_lFirstMotorColumn + 1, QString());
    m_trial.G_CurrentTrial.Motor.recreate(1);
    m_trial.G_CurrentTrial.Gaze.recreate(1);
    m_controls.udMotorNum->setValue(1);
    for (QComboBox *list : m_controls.cboConditions)
        list->clear();
    ApplyTimecodeFormat(QStringLiteral("Place_lbls_frmMain"), m_timecode,
                        m_controls.lblDYATimecode);
}

void FrmMain::ReadStartupSettings()
{
    m_paths.G_sAppPathDataFilenameUSER = ExistingOr(
        ReadSetting(QStringLiteral("UserDataFilePathLastOpened")), m_paths.G_sAppPathDataFilename);
    m_paths.G_sAppPathDataFileGameUSER =
        ExistingOr(ReadSetting(QStringLiteral("UserDataFilePathGame")),
                   m_paths.G_sAppPathDataFileGameUSER);
    m_paths.G_sMediaWithPathGameUSER = ExistingOr(
        ReadSetting(QStringLiteral("UserMediaFilePathGame")), m_paths.G_sMediaWithPathGame);
    G_sLastTask = ReadSetting(QStringLiteral("LastTask"));
    const long index = TextToWhole(ReadSetting(QStringLiteral("LastTaskIndex"))).value_or(0);
    m_catalogue.G_lTaskIndex = index;
    m_catalogue.G_lActiveTaskIndex = index;
}

void FrmMain::MainFormLoad()
{
    const QString programFolder = ProgramFolder();
    m_paths = MakeProgramPaths(programFolder, PrivateTempFolder());
    ErrorLog().G_sAppPathDebugFilename = m_paths.G_sAppPathDebugFilename;
    ErrorLog().G_b_SAVE_ERROR_MESSAGES_TO_FILE = true;
    InitInfoRecords(m_catalogue);

    const QRect screen = this->screen()->availableGeometry();
    resize(430, 512);
    move(screen.x() + (screen.width() - 430) / 2, screen.y() + screen.height() - 512 - 34);
    Place_lbls_frmMain();

    if (const QString failure =
            PrepareProgramFolder(programFolder, QStringLiteral(":/shipped"));
        !failure.isEmpty())
        m_dialogs.Message(QStringLiteral("The program folder can't be prepared: ") + failure,
                          MessageButtons::Ok, MessageIcon::Critical);
    ReadStartupSettings();

    const bool infoFileExists = QFileInfo(m_paths.G_sAppPathInfoFilename).isFile();
    if (infoFileExists)
        ReadInfoFile(m_catalogue, m_paths.G_sAppPathInfoFilename, m_dialogs);
    // An index that names no task (a shorter catalogue, a hand-edited setting) applies task 0.
    m_catalogue.G_lTaskIndex = m_catalogue.TaskIndexOrFirst(m_catalogue.G_lTaskIndex);
    m_catalogue.G_lActiveTaskIndex = m_catalogue.TaskIndexOrFirst(m_catalogue.G_lActiveTaskIndex);
    SetGolfLayout(m_layout,
                  G_sLastTask.isEmpty() ? m_catalogue.Task(0).Name : G_sLastTask);
    if (infoFileExists)
        m_taskSetup->SetSportSpecificData();
    m_layout.G_lNumberOfColumns = m_layout.G_lFirstGazeColumn + 75;

    WriteSetting(QStringLiteral("UserDataFilePathNowOpen"), kDataFileClosed);
    G_bAllGo = true;
    bExit = true;
}

void FrmMain::mnuFileExit_Click()
{
    if (m_dialogs.Message(QStringLiteral("Exit Fovelle Software?"), MessageButtons::OkCancel,
                          MessageIcon::Question) != MessageAnswer::Ok)
        return;
    close();
}

void FrmMain::closeEvent(QCloseEvent *event)
{
    if (bExit)
        m_taskSetup->SaveSettings(QStringLiteral("sport"));
    event->accept();
}
