/*
 * Lets the user pick an export format and, for Format 2, the motor phase to measure from. The
 * constructor creates the controls and connects them, then Form_Load places them, selects Format 2
 * and fills the phase list from the active task. A click on OK checks that the data file and task
 * are still those the dialog was opened for, stores the format in the shared ExportChoice, closes
 * the dialog and calls the export function it was given.
 */
#include "FrmOptionsExport.h"

#include "DataFileOpen.h"
#include "Dialogs.h"
#include "ExportState.h"
#include "NamedWidget.h"
#include "TaskCatalogue.h"
#include "Twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

struct FormatOption
{
    const char *caption;
    long code;
    long formatNumber;
    const char *info;
};

// The position in this table is the radio button's index, which is not the format number: index 1
// is Format 4, index 2 is Format 3 and index 3 is Format 2. The tests for index 3 elsewhere rely
// on this order. The texts are read as Latin-1, so other characters would come out wrong.
const std::array<FormatOption, 4> kOptions = {{
    {"Format 3 orig: Last fixation first - reverse chronological order", 3, 5, ""},
    {"Format 4: First to last gaze ordered for F/T, saccade, blink, other, without phase of "
     "onset.",
     kTimeOrder, 4,
     "New file format. Fixations, Pursuit Tracking and Travel Fixations are grouped together and "
     "appear first as F/T. Saccades listed second. Blinks listed third. Other listed last. Gazes "
     "are arranged in chronological order, ie first F/T first. File to be imported into Stat "
     "program; cannot be exported further by FVL"},
    {"Format 3: Last to first gaze ordered for F/T, saccade, blink, other, with phase of onset "
     "and offset.",
     kReverseOrder, 3,
     "New file format. Fixations, Pursuit Tracking and Travel Fixations are grouped together and "
     "appear first as F/T. Saccades listed second. Blinks listed third. Other listed last. Gazes "
     "arranged in reverse chronological order, ie last F/T first. Phase of gaze onset and offset "
     "given. File to be imported into Stat program; cannot be exported further by FVL"},
    {"Format 2: FV calculated with respect to chosen phase onset.", kPhaseRelative, 2,
     "Original file format. Output file identical to original file, with the exception that FV "
     "is re-calculated with respect to the chosen phase onset. Therefore this dataset can be "
     "exported again using format 3; or imported into Stat program. "},
}};

QPoint AtTwips(double left, double top)
{
    return {TwipsToPixels(left), TwipsToPixels(top)};
}

// Plain text format keeps QLabel from guessing that a text is rich text and interpreting it as
// markup.
QLabel *PlainLabel(QWidget *parent, const QString &name)
{
    QLabel *label = NamedWidget<QLabel>(parent, name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

FrmOptionsExport::FrmOptionsExport(const TaskCatalogue &catalogue, ExportChoice &choice,
                                   Dialogs &dialogs, std::function<void()> ExportData,
                                   QWidget *parent)
    : QDialog(parent)
    , m_catalogue(catalogue)
    , m_choice(choice)
    , m_dialogs(dialogs)
    , m_ExportData(std::move(ExportData))
{
    setObjectName(QStringLiteral("frmOptionsExport"));
    setWindowTitle(QStringLiteral("Export Options"));
    // Closing only schedules the deletion, so a slot that calls close() can still use the members
    // until it returns.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    tbsOptions = NamedWidget<QTabBar>(this, QStringLiteral("tbsOptions"));
    tbsOptions->addTab(QStringLiteral("Format"));
    tbsOptions->setTabToolTip(0, QStringLiteral("Set Options for Group 1"));
    // In the constructor, left positions are converted from twips while tops and fixed sizes are
    // in pixels; Form_Load gives both coordinates in twips.
    tbsOptions->move(TwipsToPixels(210), 6);

    picOptions = NamedWidget<QWidget>(this, QStringLiteral("picOptions_0"));
    picOptions->setGeometry(TwipsToPixels(210), 34, 700, 300);
    lblTitle = PlainLabel(picOptions, QStringLiteral("lblTitle"));
    lblTitle->setText(QStringLiteral("Data export format:"));
    lblTitle->move(TwipsToPixels(240), 6);
    lblFormat1 = PlainLabel(picOptions, QStringLiteral("lblFormat1"));
    lblFormat1->move(TwipsToPixels(240), 30);
    lblFormat2to5 = PlainLabel(picOptions, QStringLiteral("lblFormat2to5"));
    auto *frame = NamedWidget<QGroupBox>(picOptions, QStringLiteral("fraFormat"));
    frame->setTitle(QStringLiteral("Format"));
    frame->setGeometry(TwipsToPixels(240), 150, 668, 140);
    lblFormatInfo = PlainLabel(frame, QStringLiteral("lblFormatInfo"));
    lblFormatInfo->setWordWrap(true);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(lblFormatInfo);

    for (int i = 0; i < 4; ++i) {
        // Radio buttons exclude each other only within one parent. Buttons 1 to 3 share the dialog
        // and form one group; button 0 sits on picOptions, so checking another button would not
        // uncheck it.
        QWidget *container = i == 0 ? picOptions : static_cast<QWidget *>(this);
        OptionFormat[std::size_t(i)] =
            NamedWidget<QRadioButton>(container, QStringLiteral("OptionFormat_%1").arg(i));
        OptionFormat[std::size_t(i)]->setText(
            QString::fromLatin1(kOptions[std::size_t(i)].caption));
        OptionFormat[std::size_t(i)]->adjustSize();
        // clicked comes from the user and not from setChecked, so the setChecked call in
        // OptionFormat_Click doesn't call the handler again.
        connect(OptionFormat[std::size_t(i)], &QRadioButton::clicked, this,
                [this, i] { OptionFormat_Click(i); });
    }
    Combo1_phases = NamedWidget<QComboBox>(this, QStringLiteral("Combo1_phases"));
    // With a placeholder set, adding the first phase doesn't select it, so index -1 still means
    // that no phase was chosen.
    Combo1_phases->setPlaceholderText(QStringLiteral("Motor Phase"));
    Combo1_phases->setMinimumContentsLength(16);
    Combo1_phases->adjustSize();
    // Turns the 0-based row into the 1-based phase, so row 2 stores phase 3, and skips -1. The
    // value goes into the shared choice at once, before OK, and Cancel doesn't take it back. The
    // connection has to exist before Form_Load so that the preselected phase is stored too.
    connect(Combo1_phases, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            m_choice.G_lExportPhase = index + 1;
    });

    cmdOK = NamedWidget<QPushButton>(this, QStringLiteral("cmdOK"));
    cmdOK->setText(QStringLiteral("OK"));
    cmdCancel = NamedWidget<QPushButton>(this, QStringLiteral("cmdCancel"));
    cmdCancel->setText(QStringLiteral("Cancel"));
    cmdApply = NamedWidget<QPushButton>(this, QStringLiteral("cmdApply"));
    cmdApply->setText(QStringLiteral("Apply"));
    cmdApply->setEnabled(false);
    cmdApply->hide();
    // Enter presses no button: the choice is made only by clicking OK.
    for (QPushButton *button : {cmdOK, cmdCancel, cmdApply}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    cmdOK->move(TwipsToPixels(7800), 350);
    cmdCancel->move(TwipsToPixels(9300), 350);
    connect(cmdOK, &QPushButton::clicked, this, &FrmOptionsExport::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    resize(TwipsToPixels(11100), 390);
    Form_Load();
}

// Runs last in the constructor because it needs every control and, for centring on the screen, the
// final window size.
void FrmOptionsExport::Form_Load()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    // Also shows the phase list and fills in the info text for the preselected format.
    OptionFormat_Click(3);
    lblFormat1->setText(QStringLiteral(
        "Format 1: originally coded data. The original data file is never changed."));
    lblFormat1->adjustSize();
    lblFormat2to5->setText(QStringLiteral("Data exported to new files."));
    lblFormat2to5->move(AtTwips(240, 1100));
    lblFormat2to5->adjustSize();
    OptionFormat[0]->hide();
    OptionFormat[3]->move(AtTwips(480, 1850));
    OptionFormat[2]->move(AtTwips(480, 2110));
    OptionFormat[1]->move(AtTwips(480, 2370));
    Combo1_phases->move(AtTwips(5000, 1490));
    FillPhaseCombo();
}

// Keeps the task's index and a copy of its phases, which TaskStillActive later compares with the
// catalogue. Without an active task the list stays empty.
void FrmOptionsExport::FillPhaseCombo()
{
    m_taskIndex = m_catalogue.G_lActiveTaskIndex;
    if (m_taskIndex < 0 || m_taskIndex >= m_catalogue.TaskCount())
        return;
    const TaskRecord &task = m_catalogue.Task(m_taskIndex);
    m_phases = task.Phases;
    for (long p = 1; p <= m_phases.count(); ++p)
        Combo1_phases->addItem(m_phases[p]);
    // A critical phase that names no phase selects nothing, and the phase chosen before stays.
    if (task.MTOnset >= 1 && task.MTOnset <= m_phases.count())
        Combo1_phases->setCurrentIndex(int(task.MTOnset - 1));
}

// The phase list is shown only for Format 2. This comes before the range check, so an index
// outside 0 to 3 hides the list and changes nothing else.
void FrmOptionsExport::OptionFormat_Click(int Index)
{
    Combo1_phases->setVisible(Index == 3);
    if (Index < 0 || Index > 3)
        return;
    OptionFormat[std::size_t(Index)]->setChecked(true);
    lblFormatInfo->setText(QString::fromLatin1(kOptions[std::size_t(Index)].info));
}

// Takes the first checked button and copies its code and format number; with none checked the
// choice stays as it was. The phase isn't set here, because the list's handler has already stored
// it.
void FrmOptionsExport::ApplyExportOptions()
{
    for (std::size_t i = 0; i < OptionFormat.size(); ++i) {
        if (OptionFormat[i]->isChecked()) {
            m_choice.G_lExportCode = kOptions[i].code;
            m_choice.G_lExportFormatNumber = kOptions[i].formatNumber;
            return;
        }
    }
}

// The index alone isn't enough: the task at the same index may have been given other phases, and
// the row chosen here would then stand for a different phase.
bool FrmOptionsExport::TaskStillActive() const
{
    const long active = m_catalogue.G_lActiveTaskIndex;
    return active == m_taskIndex && active >= 0 && active < m_catalogue.TaskCount() &&
           m_catalogue.Task(active).Phases == m_phases;
}

// The dialog is modeless: the data file may have closed or another task been applied since it
// opened, and a Format 2 export needs a phase of this task, not one an earlier dialog left.
void FrmOptionsExport::cmdOK_Click()
{
    if (!IsDataFileOpen()) {
        m_dialogs.Message(QStringLiteral("No Data File Open "));
        close();
        return;
    }
    if (!TaskStillActive()) {
        m_dialogs.Message(QStringLiteral("Another task was applied since Export Options opened: "
                                         "choose Export Data again for its phases."),
                          MessageButtons::Ok, MessageIcon::Exclamation);
        close();
        return;
    }
    // Unlike the two refusals above, this one keeps the dialog open so that a phase can still be
    // chosen.
    if (OptionFormat[3]->isChecked() && Combo1_phases->currentIndex() < 0) {
        m_dialogs.Message(QStringLiteral("Choose the motor phase that Format 2 measures the FV "
                                         "from."),
                          MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    // The choice must be stored before the export function runs, since ExportData copies it at its
    // start. The dialog closes first so that it isn't in view during the export; its deletion
    // waits for the event loop that delivered this click, so m_ExportData can still be called.
    ApplyExportOptions();
    close();
    m_ExportData();
}
