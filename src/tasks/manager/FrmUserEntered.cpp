/*
 * Runs the task manager window, where tasks, phases, gaze locations, condition names and levels
 * are edited. Signals and the event filter lead to handlers that change the shared catalogue first
 * and then bring the list widgets into line with it. G_lTaskIndex is the task being edited and
 * G_lActiveTaskIndex the one the main window shows; edits reach the main window's lists directly
 * only while the two are equal. Edits stay in memory until "Save" writes Info.fvl, and closing the
 * window returns the selection to the applied task.
 */
#include "FrmUserEntered.h"

#include "ConditionBoxes.h"
#include "Dialogs.h"
#include "ErrorLog.h"
#include "InfoFile.h"
#include "NamedWidget.h"
#include "OuterGeometry.h"
#include "ProgramPaths.h"
#include "SeparatorGuard.h"
#include "SettingsStore.h"
#include "TaskIdentity.h"
#include "TaskLayout.h"
#include "TaskSetup.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>

namespace {

// The layout's measures, in pixels.
constexpr int kMargin = 10;
constexpr int kColumn = 200;
constexpr int kGap = 5;
constexpr int kRow = 20;
constexpr int kNumber = 30;
constexpr int kLift = 3;
constexpr int kCheckBox = 100;
constexpr int kLevelWidth = 160;
constexpr int kConditionAnchor = 320;
constexpr QSize kOuterSize(640, 485);

const QString kCatalogueLines =
    QStringLiteral("names are stored in the lines of Info.fvl and of the data file");

QFont Face(const char *family, qreal points, bool bold = false)
{
    QFont font(QString::fromLatin1(family));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QLabel *Label(QWidget *parent, const QString &name, const QString &text, const QRect &place)
{
    QLabel *label = NamedWidget<QLabel>(parent, name);
    // Task and phase names are free text; as plain text, a name with markup in it is shown as
    // typed.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setGeometry(place);
    return label;
}

// A label sized to its text keeps its left and top.
void SetCaption(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
}

QPushButton *Button(QWidget *parent, const QString &name, const QString &text, const QString &tip,
                    int top)
{
    QPushButton *button = NamedWidget<QPushButton>(parent, name);
    button->setText(text);
    button->setToolTip(tip);
    // Enter in an entry box adds what it holds; it never presses a button.
    button->setAutoDefault(false);
    button->setGeometry(539, top, 81, 25);
    return button;
}

int Right(const QWidget *widget)
{
    return widget->x() + widget->width();
}

int Bottom(const QWidget *widget)
{
    return widget->y() + widget->height();
}

// The highlighted row: the first selected one, or -1.
int HighlightedRow(const QListWidget *list)
{
    // The selection is used, not the current row, because a list can have a current row with
    // nothing highlighted. Delete and the arrow keys must act on what the user sees marked.
    const QList<QListWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

void Deselect(QListWidget *list)
{
    // Blocked signals keep this from counting as a click. With the current row at -1, a later
    // setCurrentRow is a change even for the same row, so the click handler runs then.
    const QSignalBlocker blocker(list);
    list->clearSelection();
    list->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
}

void Clear(QListWidget *list)
{
    const QSignalBlocker blocker(list);
    list->clear();
}

void Fill(QListWidget *list, const OneBasedList<QString> &items, long cut = -1)
{
    // Replaces the list's contents without running the click handlers. Items count from 1 and rows
    // from 0, so item 1 lands in row 0. A negative cut shows names whole.
    const QSignalBlocker blocker(list);
    list->clear();
    for (long i = 1; i <= items.count(); ++i)
        list->addItem(cut < 0 ? items[i] : items[i].left(cut));
}

} // namespace

FrmUserEntered::FrmUserEntered(TaskCatalogue &catalogue, TaskLayout &layout,
                               const ProgramPaths &paths, ConditionBoxes &conditions,
                               TaskSetup &taskSetup, Dialogs &dialogs, TaskManagerServices services,
                               QWidget *frmMain)
    // No owner: the main window can come in front of it. A title and a close box, nothing to
    // minimise or maximise it by.
    : QDialog(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_catalogue(catalogue)
    , m_layout(layout)
    , m_paths(paths)
    , m_conditions(conditions)
    , m_taskSetup(taskSetup)
    , m_dialogs(dialogs)
    , m_services(std::move(services))
    , m_frmMain(frmMain)
{
    setObjectName(QStringLiteral("frmUserEntered"));
    // Closing deletes the window, so it has to be created with new and must not be used after
    // close().
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFont(Face("MS Sans Serif", 8.25));
    CreateControls();
    ConnectControls();
    // Loading comes after connecting because it relies on the signals: selecting the task's row is
    // what fills the phase, location and condition boxes.
    Form_Load();
}

FrmUserEntered::~FrmUserEntered()
{
    // The controls go after this object: none of them may reach a handler on the way.
    for (QObject *child : findChildren<QObject *>()) {
        // The base class deletes the child widgets after this class's members are gone, and a list
        // being torn down can still emit signals. findChildren searches all depths, so the list
        // viewports, which also carry the filter, are covered.
        child->removeEventFilter(this);
        disconnect(child, nullptr, this, nullptr);
    }
}

void FrmUserEntered::CreateControls()
{
    const QFont list = Face("MS Sans Serif", 9.75);
    lblTitle = Label(this, QStringLiteral("lblTitle"), QStringLiteral("Manage Tasks"),
                     QRect(10, 8, 153, 33));
    lblTitle->setFont(Face("Microsoft Sans Serif", 14.25, true));
    QPalette title = lblTitle->palette();
    title.setColor(QPalette::WindowText, QColor(0, 0, 128));
    lblTitle->setPalette(title);

    const char *headings[] = {"Task", "Motor Phases", "Gaze Locations"};
    const char *entryTips[] = {"Add New Task, press <Enter>", "Add Motor Phase, press <Enter>",
                               "Add Gaze Location, press <Enter>"};
    const char *locationTip = "Click Item to select, Move Up/Down using Arrow Keys, Double-Click "
                              "to select as FV location, or Delete <Del>";
    const char *listTips[] = {
        "", "Click Item to select, Move Up/Down using Arrow Keys, or Delete <Del>", locationTip};
    for (std::size_t c = 0; c < 3; ++c) {
        // The columns start at 10, 215 and 420: a width of 200 plus a gap of 5. Many positions
        // given here are provisional, as PlaceLabelsFrmUserEntered sets them again from each
        // other.
        const int left = 10 + 205 * int(c);
        lblListBoxes[c] =
            Label(this, QStringLiteral("lblListBoxes_%1").arg(c), QString::fromLatin1(headings[c]),
                  QRect(left, 40, c == 2 ? 161 : 185, 25));
        lblListBoxes[c]->setFont(Face("MS Sans Serif", 12, true));
        txtUserInfo[c] = NamedWidget<QLineEdit>(this, QStringLiteral("txtUserInfo_%1").arg(c));
        txtUserInfo[c]->setToolTip(QString::fromLatin1(entryTips[c]));
        txtUserInfo[c]->setFont(list);
        txtUserInfo[c]->setGeometry(left, 64, kColumn, 25);
        lstUserInfo[c] = NamedWidget<QListWidget>(this, QStringLiteral("lstUserInfo_%1").arg(c));
        lstUserInfo[c]->setToolTip(QString::fromLatin1(listTips[c]));
        lstUserInfo[c]->setFont(list);
        lstUserInfo[c]->setGeometry(left, 88, kColumn, 164);
    }
    const QFont bold = Face("MS Sans Serif", 9.75, true);
    lblMTOnset[0] = Label(this, QStringLiteral("lblMTOnset_0"),
                          QStringLiteral("Critical Movement Onset  = "), QRect(10, 264, 0, 16));
    lblMTOnset[1] = Label(this, QStringLiteral("lblMTOnset_1"),
                          QStringLiteral("Critical Movment Onset"), QRect(215, 264, 0, 16));
    for (QLabel *label : lblMTOnset) {
        label->setFont(bold);
        label->adjustSize();
    }
    QPalette red = lblMTOnset[1]->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    lblMTOnset[1]->setPalette(red);

    cmdApply = Button(this, QStringLiteral("cmdApply"), QStringLiteral("&Save"),
                      QStringLiteral("Save all changes to \"Info.fvl\""), 264);
    cmdRefresh = Button(this, QStringLiteral("cmdRefresh"), QStringLiteral("Read File"),
                        QStringLiteral("Read Task, Motor Phase and Gaze Location data from "
                                       "\"Info.fvl\""),
                        296);
    cmdChangeSport = Button(this, QStringLiteral("cmdChangeSport"), QStringLiteral("Switch Tasks"),
                            QStringLiteral("Change to Selected Task"), 328);
    cmdOK = Button(this, QStringLiteral("cmdOK"), QStringLiteral("Close"),
                   QStringLiteral("Close \"User Entered Data\""), 360);
    cmdCancel = Button(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), QString(), 392);

    lblCond[0] = Label(this, QStringLiteral("lblCond_0"), QStringLiteral("Experimental Conditions"),
                       QRect(16, 296, 217, 17));
    lblCond[0]->setFont(bold);
    lblConditionLevels =
        Label(this, QStringLiteral("lblConditionLevels"), QString(), QRect(265, 301, 0, 13));
    // Labels 1 to 4 belong to name boxes 0 to 3, since label 0 is the heading. txtCond[4] is no
    // name box: it takes new levels for the list shown, and optCondition[4] stands for the
    // outcomes.
    for (std::size_t k = 1; k <= 4; ++k) {
        lblCond[k] = Label(this, QStringLiteral("lblCond_%1").arg(k), QString::number(k),
                           QRect(10, 300 + 20 * int(k), 30, 20));
        lblCond[k]->setFont(Face("MS Sans Serif", 8.25, true));
        lblCond[k]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    for (std::size_t k = 0; k < 5; ++k) {
        txtCond[k] = NamedWidget<QLineEdit>(this, QStringLiteral("txtCond_%1").arg(k));
        txtCond[k]->setFont(list);
        optCondition[k] = NamedWidget<QRadioButton>(this, QStringLiteral("optCondition_%1").arg(k));
    }
    for (std::size_t k = 0; k < 4; ++k) {
        txtCond[k]->setGeometry(40, 317 + 20 * int(k), kColumn, kRow);
        optCondition[k]->setGeometry(245, 317 + 20 * int(k), kRow, kRow);
    }
    txtCond[4]->setGeometry(265, 317, kLevelWidth, kRow);
    optCondition[4]->setText(QStringLiteral("Option1"));
    optCondition[4]->setGeometry(245, 405, kRow, 17);
    lstCond = NamedWidget<QListWidget>(this, QStringLiteral("lstCond"));
    lstCond->setGeometry(265, 337, kLevelWidth, 85);
    chkAccuracy = NamedWidget<QCheckBox>(this, QStringLiteral("chkAccuracy"));
    chkAccuracy->setText(QStringLiteral("Outcome options"));
    chkAccuracy->setGeometry(430, 317, kCheckBox, 17);
    lblAccOpt = Label(this, QStringLiteral("lblAccOpt"), QStringLiteral("Outcomes:"),
                      QRect(40, 405, 200, 17));
    lblAccOpt->setAlignment(Qt::AlignCenter);
    txtAccOpt = NamedWidget<QLineEdit>(this, QStringLiteral("txtAccOpt"));
    txtAccOpt->setText(QStringLiteral("txtAccOpt"));
    txtAccOpt->setGeometry(384, 408, 65, 19);
    lblInfoPath = Label(this, QStringLiteral("lblInfoPath"), QString(), QRect(10, 432, 0, 13));

    for (QListWidget *box : {lstUserInfo[0], lstUserInfo[1], lstUserInfo[2], lstCond})
        box->setSelectionMode(QAbstractItemView::SingleSelection);
    for (std::size_t c = 0; c < 3; ++c)
        SeparatorGuard::Guard(txtUserInfo[c], m_dialogs, RefusedInName(CatalogueList(c)),
                              kCatalogueLines);
    for (QLineEdit *box : txtCond)
        SeparatorGuard::Guard(box, m_dialogs, QString(), kCatalogueLines);

    // The order of the Tab key.
    const QList<QWidget *> order = {
        cmdOK,           cmdCancel,      cmdApply,        lstUserInfo[0],  lstUserInfo[1],
        lstUserInfo[2],  txtUserInfo[0], txtUserInfo[1],  txtUserInfo[2],  cmdRefresh,
        txtCond[0],      txtCond[1],     txtCond[2],      txtCond[3],      cmdChangeSport,
        txtCond[4],      lstCond,        optCondition[0], optCondition[1], optCondition[2],
        optCondition[3], chkAccuracy,    optCondition[4], txtAccOpt};
    // Each call links one pair, so the pairs must be set from first to last for the chain to hold.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void FrmUserEntered::ConnectControls()
{
    for (int c = 0; c < 3; ++c) {
        QListWidget *list = lstUserInfo[std::size_t(c)];
        connect(list, &QListWidget::currentRowChanged, this,
                [this, c](int row) { lstUserInfo_Click(c, row); });
        // A click on the row already current changes no row, and is a click all the same.
        connect(list, &QListWidget::pressed, this, [this, c](const QModelIndex &index) {
            // eventFilter noted the current row before the list handled the press. With row 2
            // current, a press on row 2 matches and counts as a click. A press on row 4 does not
            // match 2, and currentRowChanged has already handled it, so the handler does not run
            // twice.
            if (index.row() == m_rowBeforePress[std::size_t(c)])
                lstUserInfo_Click(c, index.row());
        });
        list->installEventFilter(this);
        // Key presses arrive at the list itself but mouse presses at its viewport, so both need
        // the filter.
        list->viewport()->installEventFilter(this);
        txtUserInfo[std::size_t(c)]->installEventFilter(this);
    }
    connect(lstUserInfo[2], &QListWidget::itemDoubleClicked, this,
            [this] { lstUserInfo_DblClick(2); });
    lstCond->installEventFilter(this);
    lblAccOpt->installEventFilter(this);
    for (int k = 0; k < 5; ++k) {
        // Choosing another option also toggles the old one off; without the test the handler would
        // run for that one too.
        connect(optCondition[std::size_t(k)], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                OptConditionClick(k);
        });
        txtCond[std::size_t(k)]->installEventFilter(this);
    }
    for (int k = 0; k < 4; ++k) {
        connect(txtCond[std::size_t(k)], &QLineEdit::textChanged, this,
                [this](const QString &text) {
                    SetCaption(lblConditionLevels, text + QStringLiteral(" Options"));
                });
    }
    connect(chkAccuracy, &QCheckBox::toggled, this, &FrmUserEntered::chkAccuracy_Click);
    connect(cmdChangeSport, &QPushButton::clicked, this, &FrmUserEntered::cmdChangeSport_Click);
    connect(cmdRefresh, &QPushButton::clicked, this, &FrmUserEntered::cmdRefresh_Click);
    connect(cmdApply, &QPushButton::clicked, this, &FrmUserEntered::cmdApply_Click);
    connect(cmdOK, &QPushButton::clicked, this, &FrmUserEntered::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &FrmUserEntered::cmdOK_Click);
}

void FrmUserEntered::PlaceLabelsFrmUserEntered()
{
    TrapError(QStringLiteral("ErrorPlaceLabelsFrmUserEntered"), [&] {
        // The steps below depend on their order, since most positions are read from widgets placed
        // just before. Moving a block up would make it use the provisional positions from
        // CreateControls.
        cmdCancel->setVisible(false);
        QPalette background = palette();
        background.setColor(QPalette::Window, m_frmMain->palette().color(QPalette::Window));
        setPalette(background);
        for (std::size_t k = 1; k <= 4; ++k) {
            // Label 1 goes to y 320 and its box to x 40, y 317, lifted by 3 so that the texts line
            // up. The box ends at 240, which puts the option button at 245 and the level box after
            // it at 265.
            lblCond[k]->setGeometry(kMargin, kConditionAnchor + int(k - 1) * kRow, kNumber, kRow);
            txtCond[k - 1]->setGeometry(kMargin + kNumber, lblCond[k]->y() - kLift, kColumn, kRow);
        }
        for (std::size_t k = 0; k < 4; ++k) {
            optCondition[k]->setGeometry(Right(txtCond[k]) + kGap, txtCond[k]->y(), kRow,
                                         txtCond[k]->height());
            optCondition[k]->setText(QString());
            // Choosing the first option shows condition 1 of the task selected now.
            if (k == 0)
                optCondition[0]->setChecked(true);
        }
        txtCond[4]->setGeometry(Right(optCondition[0]), optCondition[0]->y(), kLevelWidth, kRow);
        txtCond[4]->clear();
        lstCond->setGeometry(txtCond[4]->x(), txtCond[4]->y() + kRow, kLevelWidth,
                             lstCond->height());
        chkAccuracy->setGeometry(Right(txtCond[4]) + kGap, txtCond[4]->y(), kCheckBox,
                                 chkAccuracy->height());
        chkAccuracy->setToolTip(
            QStringLiteral("Check to use pre-defined outcomes. Uncheck to type outcomes manually"));
        chkAccuracy->setVisible(false);
        lblConditionLevels->move(lstCond->x(), lblCond[0]->y() + kGap);
        SetCaption(lblConditionLevels, QString());
        txtAccOpt->setVisible(false);
        txtAccOpt->setEnabled(false);
        QFont face = lblAccOpt->font();
        face.setPointSizeF(txtCond[3]->font().pointSizeF());
        lblAccOpt->setFont(face);
        lblAccOpt->setAutoFillBackground(true);
        QPalette box = lblAccOpt->palette();
        box.setColor(QPalette::Window, txtCond[3]->palette().color(QPalette::Base));
        lblAccOpt->setPalette(box);
        lblAccOpt->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Label 4 ends at y 400, so the outcomes label starts at 405 and, 17 high, ends at 422.
        // The path label follows at 432.
        lblAccOpt->setGeometry(txtCond[3]->x(), Bottom(lblCond[4]) + kGap, txtCond[3]->width(),
                               lblAccOpt->height());
        SetCaption(lblInfoPath, m_paths.G_sAppPathInfoFilename);
        lblInfoPath->move(kMargin, Bottom(lblAccOpt) + 2 * kGap);
        optCondition[4]->setGeometry(optCondition[3]->x(), lblAccOpt->y(), optCondition[3]->width(),
                                     optCondition[4]->height());
        // Ends the level list level with the outcomes label: 422 less its top at 337 gives a
        // height of 85. It has to follow the placing of both.
        lstCond->resize(lstCond->width(), Bottom(lblAccOpt) - lstCond->y());
        txtUserInfo[0]->move(kMargin, txtUserInfo[0]->y());
        for (std::size_t c = 0; c < 3; ++c) {
            txtUserInfo[c]->resize(kColumn, txtUserInfo[c]->height());
            lstUserInfo[c]->setGeometry(txtUserInfo[c]->x(), lstUserInfo[c]->y(), kColumn,
                                        lstUserInfo[c]->height());
            // Each entry box is placed from the one before it, so the loop must run from left to
            // right.
            if (c < 2)
                txtUserInfo[c + 1]->move(Right(txtUserInfo[c]) + kGap, txtUserInfo[c + 1]->y());
        }
        // The right edge of "Close" meets that of the third list: 420 + 200 - 81 = 539. The other
        // buttons then take its x.
        cmdOK->move(lstUserInfo[2]->x() + kColumn - cmdOK->width(), cmdOK->y());
        for (QPushButton *button : {cmdApply, cmdCancel, cmdChangeSport, cmdRefresh})
            button->move(cmdOK->x(), button->y());
        lblTitle->move(kMargin, lblTitle->y());
        for (std::size_t c = 0; c < 3; ++c)
            lblListBoxes[c]->move(txtUserInfo[c]->x(), lblListBoxes[c]->y());
        lblMTOnset[0]->move(lblListBoxes[0]->x(), lblMTOnset[0]->y());
        lblMTOnset[1]->move(lblListBoxes[1]->x(), lblMTOnset[1]->y());
    });
}

void FrmUserEntered::Form_Load()
{
    setWindowTitle(QStringLiteral("Fovelle Solutions - Task Manager"));
    setFixedSize(kOuterSize);
    PlaceLabelsFrmUserEntered();
    TrapError(QStringLiteral("ErrorFrmLoadUserEntered"), [&] {
        // Without an Info.fvl the task list stays empty, even when the catalogue in memory holds
        // tasks.
        if (!QFileInfo(m_paths.G_sAppPathInfoFilename).isFile())
            return;
        // The question is asked only when there are unsaved edits. On Cancel the catalogue in
        // memory is kept, and it is that one the list then shows.
        const bool drop =
            !m_catalogue.bUnsavedEdits ||
            m_dialogs.Message(QStringLiteral("The task catalogue has changes that are not saved. "
                                             "Read \"Info.fvl\" again and drop them?"),
                              MessageButtons::OkCancel, MessageIcon::Question) == MessageAnswer::Ok;
        if (drop)
            ReadCatalogue();
        UpdateFrmUserEntered();
        // The comparison keeps an empty list from being given row 0. Setting the row runs
        // TaskClick, which fills the rest of the window.
        if (m_catalogue.G_lTaskIndex < lstUserInfo[0]->count())
            lstUserInfo[0]->setCurrentRow(int(m_catalogue.G_lTaskIndex));
    });
    // Set outside the block above, so it also holds after the early return for a missing file.
    m_catalogue.G_lCurrentCondition = 1;
}

void FrmUserEntered::ReadCatalogue()
{
    const RereadResult read =
        RereadInfoFile(m_catalogue, m_paths.G_sAppPathInfoFilename, m_dialogs);
    switch (read.outcome) {
    case Reread::NotRead:
        return;
    case Reread::Followed:
        // The applied task is the same, but an index has moved, so the stored index is renewed for
        // the next start to find the task.
        if (read.placed)
            SaveActiveTask(m_catalogue);
        return;
    case Reread::ActiveTaskGone:
        break;
    }
    if (m_catalogue.TaskCount() < 1) {
        // With no task left, ChangeSport would only say so and return before saving. The settings
        // are therefore saved directly, and the main window keeps its layout.
        m_taskSetup.SaveSettings(QStringLiteral("sport"));
        if (read.wasApplied)
            m_dialogs.Message(QStringLiteral("Info.fvl holds no task; the main window keeps \"") +
                                  read.appliedName +
                                  QStringLiteral("\" until a task is added and applied."),
                              MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    // The window's captions, columns and trial belong to a task that is gone: the first task
    // takes its place as "Switch Tasks" would apply it.
    m_taskSetup.ChangeSport(0, false);
    m_services.CloseDataFile();
    // If no task was applied before the read, there is none to call missing and the message begins
    // with the new task.
    const QString gone = read.wasApplied ? QStringLiteral("The task \"") + read.appliedName +
                                               QStringLiteral("\" is not in Info.fvl: ")
                                         : QString();
    m_dialogs.Message(gone + QStringLiteral("\"") + m_catalogue.Task(0).Name +
                          QStringLiteral("\" is applied to the main window and the data file "
                                         "is closed."),
                      MessageButtons::Ok, MessageIcon::Exclamation);
}

void FrmUserEntered::UpdateFrmUserEntered()
{
    // Rows are appended to what the list holds, so a caller must start from an empty list. Signals
    // are blocked so that filling it selects no task.
    const QSignalBlocker blocker(lstUserInfo[0]);
    for (long t = 0; t < m_catalogue.TaskCount(); ++t)
        lstUserInfo[0]->addItem(m_catalogue.Task(t).Name);
}

void FrmUserEntered::PlaceOnScreen()
{
    const QRect screen = m_frmMain->screen()->geometry();
    // Centred across, with a fifth of the free height above it. On a 1920 by 1080 screen that is x
    // 640 and y 119. The screen's own origin is added, so the window opens on the monitor that
    // shows the main window.
    SetOuterGeometry(this, QRect(screen.x() + (screen.width() - kOuterSize.width()) / 2,
                                 screen.y() + (screen.height() - kOuterSize.height()) / 5,
                                 kOuterSize.width(), kOuterSize.height()));
}

void FrmUserEntered::ClearCriticalOnsetAndLevels()
{
    SetCaption(lblMTOnset[1], QString());
    Clear(lstCond);
}

bool FrmUserEntered::EditsActiveTask() const
{
    // Decides whether an edit must also show in the main window: its lists belong to the applied
    // task, which may not be the one edited here.
    return m_catalogue.G_lTaskIndex == m_catalogue.G_lActiveTaskIndex;
}

void FrmUserEntered::RefillChooserIfActive()
{
    if (EditsActiveTask())
        m_services.RefillChooserLocations();
}

void FrmUserEntered::RefillMainCombo(int index)
{
    if (!m_layout.G_bFillConditionCombos || !EditsActiveTask())
        return;
    // index counts option buttons from 0 and the lists count from 1, so button 4 refills list 5,
    // the outcomes.
    m_conditions.RefillLevels(
        index + 1, m_catalogue.Task(m_catalogue.G_lTaskIndex).ConditionOptions(index + 1));
}

void FrmUserEntered::WarnIfCut(qsizetype length, long limit)
{
    if (length > limit)
        m_dialogs.Message(LengthWarning(limit));
}

void FrmUserEntered::lstUserInfo_Click(int index, int row)
{
    // Row -1 means that no row is current, so there is nothing to show. A click in the location
    // list, index 2, only highlights the row.
    if (row < 0)
        return;
    if (index == 0)
        TaskClick(row);
    else if (index == 1)
        PhaseClick(row);
}

void FrmUserEntered::TaskClick(int row)
{
    TrapError(QStringLiteral("lstUserInfoError"), [&] {
        Clear(lstUserInfo[1]);
        Clear(lstUserInfo[2]);
        Clear(lstCond);
        ClearCriticalOnsetAndLevels();
        // Set before the options are shown, because checking the first option can run
        // OptConditionClick, which reads the selected task from here.
        m_catalogue.G_lTaskIndex = row;
        ShowFirstConditionOptions(row);
        const TaskRecord &task = m_catalogue.Task(row);
        Fill(lstUserInfo[1], task.Phases, m_layout.G_lMaxNameLength);
        Fill(lstUserInfo[2], task.GazeLocations, m_layout.G_lMaxNameLength);
        // MTOnset counts phases from 1, so 2 selects row 1 and PhaseClick then shows its caption.
        // A value outside the list selects nothing and leaves the caption cleared.
        if (task.MTOnset > 0 && task.MTOnset <= lstUserInfo[1]->count())
            lstUserInfo[1]->setCurrentRow(int(task.MTOnset - 1));
        for (std::size_t k = 1; k <= 4; ++k)
            txtCond[k - 1]->setText(task.ConditionNames[k]);
    });
}

void FrmUserEntered::PhaseClick(int row)
{
    TrapError(QStringLiteral("lstUserInfoError"), [&] {
        const long p = row + 1;
        // Highlighting a phase is also an edit: it becomes the task's critical phase. Row 0 is
        // phase 1.
        SetCriticalPhase(m_catalogue, p);
        SetCaption(lblMTOnset[0], QStringLiteral("Critical Movement Onset  = "));
        const TaskRecord &task = m_catalogue.Task(m_catalogue.G_lTaskIndex);
        // In a task with a single phase the critical moment is labelled as its offset, in others
        // as the onset of the chosen phase.
        SetCaption(lblMTOnset[1],
                   task.Phases[p] + (task.Phases.count() == 1 ? QStringLiteral(" Offset")
                                                              : QStringLiteral(" Onset")));
        Deselect(lstUserInfo[2]);
    });
}

void FrmUserEntered::ShowFirstConditionOptions(long task)
{
    try {
        // When the first option is already checked, this emits no signal and OptConditionClick
        // does not run. The lines below therefore set the condition and fill the list themselves.
        optCondition[0]->setChecked(true);
        m_catalogue.G_lCurrentCondition = 1;
        const TaskRecord &record = m_catalogue.Task(task);
        Fill(lstCond, record.Condition1Options);
        SetCaption(lblConditionLevels, record.ConditionNames[1] + QStringLiteral(" options"));
    } catch (const std::exception &) {
    }
}

void FrmUserEntered::OptConditionClick(int index)
{
    // The main window can hold these updates back through AllGo; until it agrees, choosing an
    // option changes nothing here.
    if (index < 0 || index > 4 || !m_services.AllGo())
        return;
    TrapError(QStringLiteral("OptConditionClick Error"), [&] {
        {
            const QSignalBlocker blocker(optCondition[std::size_t(index)]);
            optCondition[std::size_t(index)]->setChecked(true);
        }
        // This number decides which list later key presses add to, move in or delete from, so it
        // must change together with the list shown.
        m_catalogue.G_lCurrentCondition = index + 1;
        SetCaption(lblConditionLevels,
                   txtCond[std::size_t(index)]->text() + QStringLiteral(" Options"));
        Fill(lstCond, m_catalogue.Task(m_catalogue.G_lTaskIndex).ConditionOptions(index + 1));
        RefillMainCombo(index);
        // txtCond[4] is the entry box for new levels, not a condition name, so the caption made
        // from it above is replaced.
        if (index == 4)
            SetCaption(lblConditionLevels, QStringLiteral("Outcomes"));
    });
}

void FrmUserEntered::txtCond_GotFocus(int index)
{
    if (index > 3)
        return;
    // Entering a name box chooses its option, so the levels shown and edited are those of that
    // condition. The level entry box is left out, since it has to work on whichever list is
    // current.
    optCondition[std::size_t(index)]->setChecked(true);
    SetCaption(lblConditionLevels,
               txtCond[std::size_t(index)]->text() + QStringLiteral(" Options"));
}

void FrmUserEntered::txtCond_LostFocus(int index)
{
    // Once the window is closing, the selected index has gone back to the applied task. A late
    // focus change would then store this text when another task is selected.
    if (index > 3 || m_bClosing)
        return;
    TrapError(QStringLiteral("txtCond_LostFocus"), [&] {
        StoreConditionName(m_catalogue, index + 1, txtCond[std::size_t(index)]->text());
    });
}

void FrmUserEntered::txtCond_KeyPress(int index)
{
    if (index != 4)
        return;
    TrapError(QStringLiteral("ErrorFrmUserEnteredtxtCondKeyPress"), [&] {
        const QString text = txtCond[4]->text();
        const long limit = NameLimit(CatalogueList::Levels, m_layout.G_lMaxNameLength);
        // The warning looks at the text as typed, before AddLevel works with the limit.
        WarnIfCut(text.size(), limit);
        if (AddLevel(m_catalogue, text, m_layout.G_lMaxNameLength)) {
            const long k = m_catalogue.G_lCurrentCondition;
            const OneBasedList<QString> &levels =
                m_catalogue.Task(m_catalogue.G_lTaskIndex).ConditionOptions(int(k));
            {
                const QSignalBlocker blocker(lstCond);
                // The row shows the level as the catalogue holds it, not the text from the box, so
                // the two agree when a name was cut. Lists count from 1, so levels.count() is the
                // last position.
                lstCond->addItem(levels[levels.count()]);
            }
            RefillMainCombo(int(k - 1));
        }
        txtCond[4]->clear();
    });
}

void FrmUserEntered::txtUserInfo_KeyPress(int index)
{
    TrapError(QStringLiteral("ErrorFrmUserEnteredTxtUserInfoKey"), [&] {
        const QString text = txtUserInfo[std::size_t(index)]->text();
        const CatalogueList list = CatalogueList(index);
        const long max = m_layout.G_lMaxNameLength;
        WarnIfCut(text.size(), NameLimit(list, max));
        if (list == CatalogueList::Tasks) {
            ClearCriticalOnsetAndLevels();
            const long task = AddTask(m_catalogue, text, max);
            {
                // Adding the row is kept silent, and the setCurrentRow below then selects the new
                // task once, when catalogue and list both hold it. TaskClick clears the other
                // lists for it.
                const QSignalBlocker blocker(lstUserInfo[0]);
                lstUserInfo[0]->addItem(m_catalogue.Task(task).Name);
            }
            lstUserInfo[0]->setCurrentRow(int(task));
        } else {
            const TaskRecord &task = m_catalogue.Task(m_catalogue.G_lTaskIndex);
            if (list == CatalogueList::Phases)
                AddMotorPhase(m_catalogue, text, max);
            else
                AddGazeLocation(m_catalogue, text, max);
            // The new entry is read back from the end of the stored list, so the row shows the
            // name as stored. Only locations concern the chooser, so a new phase does not refill
            // it.
            const OneBasedList<QString> &names =
                list == CatalogueList::Phases ? task.Phases : task.GazeLocations;
            {
                const QSignalBlocker blocker(lstUserInfo[std::size_t(index)]);
                lstUserInfo[std::size_t(index)]->addItem(names[names.count()]);
            }
            if (list == CatalogueList::Locations)
                RefillChooserIfActive();
        }
    });
    // Stands outside the block above so that the box is emptied after a failure too.
    txtUserInfo[std::size_t(index)]->clear();
}

void FrmUserEntered::lstUserInfo_DblClick(int index)
{
    if (index != 2)
        return;
    TrapError(QStringLiteral("ErrorlstUserInfoDblClick"), [&] {
        QListWidget *list = lstUserInfo[2];
        const int p = HighlightedRow(list);
        if (p < 0)
            return;
        const long max = m_layout.G_lMaxNameLength;
        // Rows count from 0 and locations from 1. The toggle can change the stored name, which is
        // why the row's text is read back, and it reports whether the name had to be cut.
        const bool cut = ToggleFVLocation(m_catalogue, p + 1, max);
        {
            const QSignalBlocker blocker(list);
            list->item(p)->setText(m_catalogue.Task(m_catalogue.G_lTaskIndex).GazeLocations[p + 1]);
        }
        RefillChooserIfActive();
        Deselect(list);
        // The message comes last, so the list and the chooser are already up to date while it is
        // open.
        if (cut)
            m_dialogs.Message(LengthWarning(NameLimit(CatalogueList::Locations, max)));
    });
}

void FrmUserEntered::RebuildAfterMove(QListWidget *list, const OneBasedList<QString> &items,
                                      int row)
{
    // row is where the item stood before the move. Moving row 2 up puts the item in row 1; row 2
    // is made current here, and the same key press then takes the list from 2 to 1. This works
    // because eventFilter returns false for list keys; consuming them would leave the highlight on
    // the neighbour.
    Fill(list, items);
    Deselect(list);
    // The list's own arrow-key navigation then carries the highlight to the moved item.
    list->setCurrentRow(row);
}

void FrmUserEntered::RemoveFromList(CatalogueList list, int row)
{
    const auto index = std::size_t(list);
    QListWidget *box = list == CatalogueList::Levels ? lstCond : lstUserInfo.at(index);
    // The main window's captions, columns and trial rest on the applied task, so it can't be
    // removed while they show it.
    if (list == CatalogueList::Tasks && EditsActiveTask()) {
        m_dialogs.Message(QStringLiteral("This task is applied to the main window. Switch to "
                                         "another task before removing it."),
                          MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    {
        // Taking a row out can change the current row. Unblocked, that would run a click handler
        // while the catalogue still holds the removed entry and the rows no longer match it.
        const QSignalBlocker blocker(box);
        // takeItem hands the item over to the caller, so it must be deleted here.
        delete box->takeItem(row);
    }
    Deselect(box);
    if (list == CatalogueList::Levels) {
        // The level function gets a position counted from 1, while the call below for the other
        // lists passes the row, counted from 0.
        RemoveItemFromCondOptions(m_catalogue, m_catalogue.G_lCurrentCondition, row + 1);
        return;
    }
    const Removal removal = RemoveItemFromRaRedodRecords(m_catalogue, list, row);
    if (removal == Removal::CriticalPhaseRemoved)
        SetCaption(lblMTOnset[1], QStringLiteral("Select Critical Movement"));
    // The lists of a removed task are replaced by those of the task now in its place.
    if (list == CatalogueList::Tasks)
        lstUserInfo[0]->setCurrentRow(int(m_catalogue.G_lTaskIndex));
    RefillChooserIfActive();
}

void FrmUserEntered::lstUserInfo_KeyDown(int index, int key)
{
    TrapError(QStringLiteral("lstUserInfo_KeyDownError"), [&] {
        const CatalogueList list = CatalogueList(index);
        const int row = HighlightedRow(lstUserInfo[std::size_t(index)]);
        if (row < 0)
            return;
        if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
            RemoveFromList(list, row);
            return;
        }
        // Tasks can be removed but not reordered here: in the task list the arrow keys only move
        // the highlight.
        if (list == CatalogueList::Tasks || (key != Qt::Key_Up && key != Qt::Key_Down))
            return;
        if (key == Qt::Key_Up)
            MoveItemUp(m_catalogue, row, list);
        else
            MoveItemDown(m_catalogue, row, list);
        const TaskRecord &task = m_catalogue.Task(m_catalogue.G_lTaskIndex);
        RebuildAfterMove(lstUserInfo[std::size_t(index)],
                         list == CatalogueList::Phases ? task.Phases : task.GazeLocations, row);
        if (list == CatalogueList::Locations)
            RefillChooserIfActive();
    });
}

void FrmUserEntered::lstCond_KeyDown(int key)
{
    TrapError(QStringLiteral("lstCond_KeyDownError"), [&] {
        const int row = HighlightedRow(lstCond);
        if (row < 0)
            return;
        if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
            RemoveFromList(CatalogueList::Levels, row);
            return;
        }
        const long k = m_catalogue.G_lCurrentCondition;
        // List 5, the outcomes, gets this far only for Delete and Backspace, handled above; its
        // order can't be changed with the arrow keys.
        if ((key != Qt::Key_Up && key != Qt::Key_Down) || k < 1 || k > 4)
            return;
        if (key == Qt::Key_Up)
            MoveItemUp(m_catalogue, row, CatalogueList::Levels);
        else
            MoveItemDown(m_catalogue, row, CatalogueList::Levels);
        RebuildAfterMove(lstCond,
                         m_catalogue.Task(m_catalogue.G_lTaskIndex).ConditionOptions(int(k)), row);
    });
}

void FrmUserEntered::chkAccuracy_Click(bool checked)
{
    m_conditions.UseListedOutcomes(checked);
    // The choice is kept twice, in the main window's condition boxes and in the layout, and both
    // must change together.
    m_layout.G_lUsePredefinedOutcomes = checked ? 1 : 0;
}

void FrmUserEntered::SetPredefinedOutcomes(long value)
{
    // Only the value 1 checks the box. A change emits toggled, which runs chkAccuracy_Click and
    // passes the choice on; if the box already stands that way, nothing further happens.
    chkAccuracy->setChecked(value == 1);
}

void FrmUserEntered::cmdChangeSport_Click()
{
    TrapError(QStringLiteral("ErrorCmdChangeSportClick"), [&] {
        if (m_catalogue.TaskCount() < 1) {
            m_dialogs.Message(QStringLiteral("No Task Entered"));
            return;
        }
        // The question appears only when there are coded marks to lose. On Cancel nothing has been
        // changed yet.
        if (m_services.TrialHasCodedMarks() &&
            m_dialogs.Message(QStringLiteral("The trial being coded will be reset and the data "
                                             "file closed."),
                              MessageButtons::OkCancel, MessageIcon::Question) != MessageAnswer::Ok)
            return;
        // false picks the reset without a question, as the user has just agreed to it here.
        m_taskSetup.ChangeSport(0, false);
        m_services.CloseDataFile();
        cmdOK->setFocus();
        m_dialogs.Message(QStringLiteral("Proceed with ") +
                          m_catalogue.Task(m_catalogue.G_lTaskIndex).Name);
    });
}

void FrmUserEntered::cmdRefresh_Click()
{
    TrapError(QStringLiteral("ErrorFrmUserEnteredCmdRefresh"), [&] {
        // The question is skipped when nothing would be lost: no unsaved edits, or no file to read
        // in place of the catalogue. It comes before the lists are cleared, so Cancel leaves the
        // window as it was.
        if (m_catalogue.bUnsavedEdits && QFileInfo(m_paths.G_sAppPathInfoFilename).isFile() &&
            m_dialogs.Message(QStringLiteral("The task catalogue has changes that are not saved. "
                                             "Read \"Info.fvl\" again and drop them?"),
                              MessageButtons::OkCancel, MessageIcon::Question) != MessageAnswer::Ok)
            return;
        for (QListWidget *list : {lstUserInfo[0], lstUserInfo[1], lstUserInfo[2], lstCond})
            Clear(list);
        ReadCatalogue();
        // Needed after an unsuccessful read too: the lists were cleared above, and the catalogue
        // that was kept has to be listed again. No row is selected afterwards, so the condition
        // boxes are emptied as well.
        UpdateFrmUserEntered();
        for (std::size_t k = 0; k < 4; ++k)
            txtCond[k]->clear();
    });
}

void FrmUserEntered::CopyConditionsToVariables()
{
    // The captions set below are the main window's, so the names are copied there only when the
    // task edited is the one it shows.
    if (!EditsActiveTask())
        return;
    TrapError(QStringLiteral("ErrorCopyConditionsToVariables"), [&] {
        const TaskRecord &task = m_catalogue.Task(m_catalogue.G_lTaskIndex);
        std::array<QString, 4> typed;
        for (std::size_t k = 1; k <= 4; ++k) {
            typed[k - 1] = txtCond[k - 1]->text();
            // An emptied box gives the numbered caption, such as "Condition 3"; otherwise the
            // caption is the name in the catalogue.
            m_conditions.SetConditionCaption(int(k), typed[k - 1].isEmpty()
                                                         ? QStringLiteral("Condition %1").arg(k)
                                                         : task.ConditionNames[k]);
        }
        CutConditionNames(m_catalogue, typed, m_layout.G_lMaxNameLength);
    });
}

void FrmUserEntered::cmdApply_Click()
{
    TrapError(QStringLiteral("ErrorFrmUserEnteredCmdApply"), [&] {
        if (m_catalogue.TaskCount() < 1)
            return;
        // Runs before the file is written, so that the names as cut by CutConditionNames are the
        // ones saved.
        CopyConditionsToVariables();
        const InfoFilePaths paths{m_paths.G_sAppPathInfoFilename, m_paths.G_sAppPathInfoBAKFilename,
                                  m_paths.G_sWindowsTempBackupPathInfoFileName};
        const FileResult saved = SaveInfoFile(m_catalogue, paths, int(m_layout.G_lMaxNameLength));
        // A failed save returns before the settings are touched, so the stored index still refers
        // to the file as it was.
        if (!saved) {
            m_dialogs.Message(paths.info + QStringLiteral(" can't be written: ") + saved.reason,
                              MessageButtons::Ok, MessageIcon::Critical);
            return;
        }
        // The file's order is now the catalogue's, and the next start finds the task there.
        SaveActiveTask(m_catalogue);
    });
}

void FrmUserEntered::cmdOK_Click()
{
    close();
}

void FrmUserEntered::reject()
{
    // Esc reaches a dialog as reject(), which by itself hides it without a close event. Going
    // through close() makes closeEvent run, with its storing of the last name and its return to
    // the main window.
    close();
}

// The close box and Esc close as "Close" does: the rest of the system goes back to the task
// applied to the main window.
void FrmUserEntered::closeEvent(QCloseEvent *event)
{
    // A name still being typed has not been stored, since that happens when its box loses focus.
    // It is stored now, while the selected index is still that of the task edited and before
    // m_bClosing stops such calls.
    for (int k = 0; k < 4; ++k) {
        if (txtCond[std::size_t(k)]->hasFocus())
            txtCond_LostFocus(k);
    }
    m_bClosing = true;
    TrapError(QStringLiteral("ErrorFrmUserEnteredCmdOK"), [&] {
        // From here the rest of the program reads the applied task as the selected one again. With
        // no task in the catalogue the index is left alone.
        if (m_catalogue.TaskCount() > 0)
            m_catalogue.G_lTaskIndex = m_catalogue.G_lActiveTaskIndex;
    });
    m_frmMain->setEnabled(true);
    m_services.ShowMain();
    // Accepting the event lets the close go ahead, after which the window is deleted.
    event->accept();
}

bool FrmUserEntered::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        for (int c = 0; c < 3; ++c) {
            // List keys are handled here first and then still go to the list, whose own navigation
            // completes a move made by RebuildAfterMove.
            if (watched == lstUserInfo[std::size_t(c)])
                lstUserInfo_KeyDown(c, key);
            if (watched == txtUserInfo[std::size_t(c)] && enter) {
                txtUserInfo_KeyPress(c);
                // Returning true consumes Enter, so it adds the entry and goes no further to the
                // box or the dialog.
                return true;
            }
        }
        if (watched == lstCond)
            lstCond_KeyDown(key);
        if (watched == txtCond[4] && enter) {
            txtCond_KeyPress(4);
            return true;
        }
        return false;
    }
    if (type == QEvent::MouseButtonPress) {
        for (std::size_t c = 0; c < 3; ++c) {
            if (watched == lstUserInfo[c]->viewport())
                m_rowBeforePress[c] = lstUserInfo[c]->currentRow();
        }
    }
    if (type == QEvent::MouseButtonPress && watched == lblAccOpt) {
        // A label has no click signal, so the press is caught here and chooses the outcomes
        // option. If that was already chosen, no signal follows and the caption is set directly.
        optCondition[4]->setChecked(true);
        SetCaption(lblConditionLevels, QStringLiteral("Outcomes"));
        return false;
    }
    // The return below is false, so the boxes still get their focus events and show or hide the
    // cursor themselves.
    if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
        for (int k = 0; k < 4; ++k) {
            if (watched != txtCond[std::size_t(k)])
                continue;
            if (type == QEvent::FocusIn)
                txtCond_GotFocus(k);
            else
                txtCond_LostFocus(k);
        }
    }
    return false;
}
