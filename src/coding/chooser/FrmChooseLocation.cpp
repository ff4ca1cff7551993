/*
 * Shows the type and location of the selected gaze and writes each choice into the current trial's
 * gaze list. The constructor builds and connects the controls, then loads the window, which may
 * already store a type. A type button leads to optGazeType_Click and a picked location to
 * cboLocations_Click; once the motor phases are coded, both go on to OKButton_Click, which stores
 * the pair and refreshes the main window through the services. Key presses from the controls pass
 * eventFilter first, which turns some into playback commands. Setting a type button in code runs
 * its handler too, so paths that merely display a gaze block its signals.
 */
#include "FrmChooseLocation.h"

#include "Dialogs.h"
#include "ErrorLog.h"
#include "OuterGeometry.h"
#include "SeparatorGuard.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include <exception>

namespace {

// Each step traps its own error and the procedure goes on with the next one, so a failing
// live-row update never loses the choice already stored.
template<class Report, class Step> void Trapped(Report report, Step step)
{
    // A step that throws keeps what it wrote before the throw; nothing is rolled back. Exceptions
    // not derived from std::exception pass through.
    try {
        step();
    } catch (const std::exception &e) {
        report(QStringLiteral("number: 0 ") + QString::fromLocal8Bit(e.what()) +
               QStringLiteral(". "));
    }
}

// Type or location alone decides. A gaze that has just its frames still counts as not coded, and
// so gets a type written when the chooser loads or follows it.
bool IsCoded(const CodedEvent &gaze)
{
    return !gaze.sType.isEmpty() || !gaze.sLocation.isEmpty();
}

} // namespace

// The controls must exist and be connected before the load, because the load may check a type
// button and relies on its handler to store the type.
FrmChooseLocation::FrmChooseLocation(QWidget *frmMain, ChooserState state, ChooserServices services,
                                     Dialogs &dialogs)
    : m_frmMain(frmMain)
    , m_state(state)
    , m_services(std::move(services))
    , m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmChooseLocation"));
    // An accepted close deletes the window later from the event loop, so it has to be created with
    // new.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Gaze Location"));
    BuildControls();
    FrmChooseLocationLoad();
}

// ~QWidget still closes the window after this part of it is gone, and the focus leaving an
// edited location box then reports it as activated: no handler may run by then.
FrmChooseLocation::~FrmChooseLocation()
{
    // The lambdas were connected with this window as their context, so this drops them as well as
    // the member slots. The search is recursive and also reaches the line edit inside the combo
    // box.
    for (QObject *control : findChildren<QObject *>())
        control->disconnect(this);
}

void FrmChooseLocation::BuildControls()
{
    m_txtLocations = new QLineEdit(this);
    m_txtLocations->setObjectName(QStringLiteral("txtLocations"));

    auto *types = new QButtonGroup(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_txtLocations);
    const auto &texts = GazeTypes();
    // The loop order sets the position in the window, while the index stays the type's own:
    // "Travel Fixation" comes second from the top but keeps index 5 in the group and the array.
    for (int index : kGazeTypesShown) {
        auto *button = new QRadioButton(texts[index].text, this);
        button->setObjectName(QStringLiteral("optGazeType_%1").arg(index));
        types->addButton(button, index);
        layout->addWidget(button);
        m_optGazeType[index] = button;
        // A change of type emits toggled from two buttons, the one set and the one cleared; the
        // test lets the new type alone be stored.
        connect(button, &QRadioButton::toggled, this, [this, index](bool checked) {
            if (checked)
                optGazeType_Click(index);
        });
        // A click on the button already set emits no toggled. The press comes before the click
        // changes the state, so the flag tells the two cases apart: a newly set button is handled
        // by toggled, an already set one by clicked, and neither twice.
        connect(button, &QRadioButton::pressed, this,
                [this, button] { m_bTypeWasSet = button->isChecked(); });
        connect(button, &QRadioButton::clicked, this, [this, index] {
            if (m_bTypeWasSet)
                optGazeType_Click(index);
        });
    }

    m_cboLocations = new QComboBox(this);
    m_cboLocations->setObjectName(QStringLiteral("cboLocations"));
    m_cboLocations->setEditable(true);
    // A typed location is stored as typed, never added to the task's list.
    m_cboLocations->setInsertPolicy(QComboBox::NoInsert);
    layout->addWidget(m_cboLocations);
    SeparatorGuard::Guard(m_cboLocations->lineEdit(), m_dialogs);
    // activated reports a choice by the user, not a text or index set in code, so filling the box
    // applies nothing.
    connect(m_cboLocations, &QComboBox::activated, this, [this] { cboLocations_Click(); });

    m_OKButton = new QPushButton(QStringLiteral("Apply"), this);
    m_OKButton->setObjectName(QStringLiteral("OKButton"));
    m_CancelButton = new QPushButton(QStringLiteral("Close"), this);
    m_CancelButton->setObjectName(QStringLiteral("CancelButton"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_OKButton);
    buttons->addWidget(m_CancelButton);
    layout->addLayout(buttons);
    connect(m_OKButton, &QPushButton::clicked, this, &FrmChooseLocation::OKButton_Click);
    connect(m_CancelButton, &QPushButton::clicked, this, &FrmChooseLocation::CancelButton_Click);

    // The playback keys reach the main window whichever control has the focus.
    for (QWidget *control : std::initializer_list<QWidget *>{m_txtLocations, m_cboLocations,
                                                             m_cboLocations->lineEdit(), this})
        control->installEventFilter(this);
    for (QRadioButton *button : m_optGazeType)
        button->installEventFilter(this);
}

void FrmChooseLocation::FrmChooseLocationLoad()
{
    try {
        // Sized first, because the position below is worked out from the outer width and height.
        adjustSize();
        const QRect main = OuterRect(m_frmMain);
        const QRect screen = m_frmMain->screen()->geometry();
        const QRect outer = OuterRect(this);
        // QRect::right() is the last column inside the rectangle, hence the + 1. On a screen from
        // 0 with width 1920, right() is 1919, and a chooser 300 wide gets its left edge at 1920 -
        // 300 = 1620.
        PlaceAt(QPoint(screen.right() + 1 - outer.width(), main.top() - outer.height()));
        SetLocations();
        m_OKButton->hide();
        m_txtLocations->setReadOnly(true);
        const CodedEvent *gaze = SelectedGaze();
        if (gaze && IsCoded(*gaze))
            ShowGazeOnly(*gaze);
        else
            m_optGazeType[0]->setChecked(true);
    } catch (const std::exception &) {
        ReportAndShow(QStringLiteral("ErrorFrmChooseLocationLoad "));
    }
    // Set last: while the load runs the flag is still false, so a choice stored by checking the
    // first button does not send the focus to the main window.
    m_bReturnFocusAfterApply = true;
}

// The chooser is always wanted beside the main window, never over its controls.
void FrmChooseLocation::PlaceAt(const QPoint &topLeft)
{
    MoveOuter(this, topLeft, MainWindowAndTitleBars(this, m_frmMain));
}

void FrmChooseLocation::SetLocations()
{
    const OneBasedList<QString> &locations = ActiveTask().GazeLocations;
    // The list is one-based and its first entry is read below, so an empty one is reported and
    // leaves the box unfilled.
    if (locations.isEmpty()) {
        ReportError(QStringLiteral("Error: SetLocations"));
        return;
    }
    const QSignalBlocker blocker(m_cboLocations);
    m_cboLocations->setEditText(locations[1]);
    for (long i = 1; i <= locations.count(); ++i)
        m_cboLocations->addItem(locations[i]);
}

void FrmChooseLocation::RefillLocations()
{
    const QSignalBlocker blocker(m_cboLocations);
    const QString text = m_cboLocations->currentText();
    m_cboLocations->clear();
    const OneBasedList<QString> &locations = ActiveTask().GazeLocations;
    for (long i = 1; i <= locations.count(); ++i)
        m_cboLocations->addItem(locations[i]);
    // Restored last, because clear() empties the text and the first item added to an empty combo
    // box becomes the current one. The text stays even when the new list no longer contains it.
    m_cboLocations->setEditText(text);
}

void FrmChooseLocation::optGazeType_Click(int index)
{
    const auto report = [](const QString &error) {
        ReportError(QStringLiteral("Error: ErrorGazeType ") + error);
    };
    // Makes room first: when the selector stands one past the last gaze, SelectedGaze finds
    // nothing until the list has grown.
    Trapped(report, [this] { m_services.AddOneGazeLocation(); });
    Trapped(report, [this, index] {
        CodedEvent *gaze = SelectedGaze();
        if (!gaze)
            return;
        const GazeType &type = GazeTypes().at(index);
        gaze->sType = type.text;
        // Index 3 stores "Blink" as type and location and shows it in the box too. The box must
        // agree, since OKButton_Click takes the location from there. For "Saccade" the location is
        // left as it is.
        if (type.setsLocation) {
            gaze->sLocation = type.text;
            m_cboLocations->setEditText(type.text);
        }
    });
    Trapped(report, [this] {
        if (!m_services.G_bMotorPhasesCoded())
            return;
        // Applied before the focus is set, since applying may hand the focus to the main window.
        // During the load the chooser is not visible yet and leaves the focus alone.
        OKButton_Click();
        if (isVisible())
            m_cboLocations->setFocus();
    });
}

// Before the motor phases are coded, a pick changes the box and stores nothing; TakeShownChoice
// can store it later, when a gaze press finds no location yet.
void FrmChooseLocation::cboLocations_Click()
{
    Trapped(
        [this](const QString &error) {
            ReportAndShow(QStringLiteral("OKButton_ClickError ") + error);
        },
        [this] {
            if (m_services.G_bMotorPhasesCoded())
                OKButton_Click();
        });
}

void FrmChooseLocation::OKButton_Click()
{
    const auto report = [this](const QString &error) {
        ReportAndShow(QStringLiteral("OKButton_ClickError ") + error);
    };
    Trapped(report, [this] { m_services.AddOneGazeLocation(); });
    // Looked up after the list may have grown. The pointer leads into that list and is used by the
    // steps below, so none of them may resize it.
    CodedEvent *gaze = SelectedGaze();
    if (!gaze)
        return;
    const long k = m_services.udGazeNum();
    Trapped(report, [this, gaze] {
        gaze->sLocation = m_cboLocations->currentText();
        m_services.txtGazeResult(2, gaze->sLocation);
    });
    // Has to run before the next step, which shows the type that this one stores.
    Trapped(report, [this] { UpdateGazeType(); });
    Trapped(report, [this, gaze] { m_services.txtGazeResult(1, gaze->sType); });
    Trapped(report, [this] { m_services.UpdateFlexGrid(1, QStringLiteral("OKButton Click")); });
    Trapped(report, [this, k] { m_services.HighlightFlexgrid(2, static_cast<short>(k)); });
    // False during the load and after an Up or Down key, so stepping through types or locations
    // keeps the focus in the chooser.
    if (m_bReturnFocusAfterApply)
        Trapped(report, [this] { m_services.ReturnFocusToMain(); });
}

void FrmChooseLocation::UpdateGazeType()
{
    const auto report = [this](const QString &error) {
        ReportAndShow(QStringLiteral("Error: UpdateGazeType ") + error);
    };
    Trapped(report, [this] { m_services.AddOneGazeLocation(); });
    // The type comes from the buttons, not from the record. With none checked, index 0 stands and
    // "Fixation" is stored.
    int index = 0;
    for (int i = 0; i < kGazeTypeCount; ++i) {
        if (m_optGazeType[i]->isChecked()) {
            index = i;
            break;
        }
    }
    if (CodedEvent *gaze = SelectedGaze())
        gaze->sType = GazeTypes().at(index).text;
}

void FrmChooseLocation::CancelButton_Click()
{
    Trapped(
        [this](const QString &) { ReportAndShow(QStringLiteral("ErrorFrmChooseLocationCancel ")); },
        [this] { CloseChooseLocation(); });
}

void FrmChooseLocation::CloseChooseLocation()
{
    // closeEvent enables the main window as well, because the title bar's close button goes there
    // without passing here. An error is dropped so that the close goes ahead.
    Trapped([](const QString &) {}, [this] { m_services.EnableMain(); });
    close();
}

void FrmChooseLocation::closeEvent(QCloseEvent *event)
{
    // The object outlives its close until the deferred deletion runs; the flag lets its holder
    // tell a closed chooser from an open one.
    m_bUnloaded = true;
    Trapped([](const QString &) {}, [this] { m_services.EnableMain(); });
    event->accept();
}

void FrmChooseLocation::ChooseLocationAcceptKeyboard(int key)
{
    Trapped(
        [](const QString &error) {
            ReportError(QStringLiteral("Error Choose Location Accept Keyboard =  ") + error);
        },
        [this, key] {
            switch (key) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // Enter pauses if Pause is enabled and otherwise plays if Play is. With neither
                // enabled it still moves the focus to the main window.
                if (m_services.cmdPauseEnabled()) {
                    m_services.SetFrAdvFlag(false);
                    m_services.Pause();
                } else if (m_services.cmdPlayEnabled()) {
                    m_services.Play();
                }
                break;
            case Qt::Key_Left:
            case Qt::Key_Right:
                if (m_services.HScroll1Enabled()) {
                    m_services.SetFrAdvFlag(true);
                    key == Qt::Key_Left ? m_services.FrBack() : m_services.FrAdv();
                }
                break;
            case Qt::Key_Up:
            case Qt::Key_Down:
                // Returns before the lines after the switch, which would set the flag again and
                // take the focus away. Keys without a case leave the flag as it was.
                m_bReturnFocusAfterApply = false;
                return;
            default:
                return;
            }
            m_bReturnFocusAfterApply = true;
            m_services.FocusMain();
        });
}

bool FrmChooseLocation::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    ChooseLocationAcceptKeyboard(key);
    // Enter, Left and Right have sent the focus to the main window; the arrows Up and Down go
    // on to the control, whose handler applies the next type or location.
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Consumed here, so the control does not act on the key. Passed on and ignored by the
        // control, it could reach the filter again through the parent and run the playback command
        // twice.
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void FrmChooseLocation::ShowChooseLocation()
{
    Trapped([](const QString &) {},
            [this] {
                m_txtLocations->setText(QStringLiteral("Gaze %1").arg(m_services.udGazeNum()));
                ChooserPlace &place = m_state.place;
                if (place.G_bRestoreChooseLocation) {
                    PlaceAt(
                        QPoint(int(place.G_lChooseLocationLeft), int(place.G_lChooseLocationTop)));
                    // The remembered place is used once; later calls leave the window where the
                    // user has moved it.
                    place.G_bRestoreChooseLocation = false;
                }
                show();
                raise();
                // Comes last, since showing a window can activate it and the keys should go on
                // reaching the main window.
                m_services.ReturnFocusToMain();
            });
}

void FrmChooseLocation::FollowSelectedGaze()
{
    const long n = m_services.udGazeNum();
    m_txtLocations->setText(QStringLiteral("Gaze %1").arg(n));
    CodedEvent *gaze = SelectedGaze();
    if (!gaze)
        return;
    if (IsCoded(*gaze)) {
        ShowGazeOnly(*gaze);
        return;
    }
    m_cboLocations->setEditText(gaze->sLocation);
    m_optGazeType[GazeTypeIndex(gaze->sType)]->setChecked(true);
    // Checking a button that is already checked emits nothing, so its handler cannot be relied on
    // to store the type; this call stores it in either case.
    UpdateGazeType();
}

void FrmChooseLocation::ClearLocationText()
{
    m_cboLocations->setEditText(QString());
}

void FrmChooseLocation::TakeShownChoice()
{
    const CodedEvent *gaze = SelectedGaze();
    if (gaze && gaze->sLocation.isEmpty())
        OKButton_Click();
}

void FrmChooseLocation::ShowGazeOnly(const CodedEvent &gaze)
{
    m_cboLocations->setEditText(gaze.sLocation);
    QRadioButton *button = m_optGazeType[GazeTypeIndex(gaze.sType)];
    // Keeps the checked button's handler from writing to the record. The button that loses its
    // check still emits toggled, but its handler ignores false. A stored type that matches no
    // button shows as the first one and stays unchanged in the record.
    const QSignalBlocker blocker(button);
    button->setChecked(true);
}

const TaskRecord &FrmChooseLocation::ActiveTask() const
{
    const TaskCatalogue &catalogue = m_state.catalogue;
    return catalogue.Task(catalogue.TaskIndexOrFirst(catalogue.G_lActiveTaskIndex));
}

CodedEvent *FrmChooseLocation::SelectedGaze()
{
    OneBasedList<CodedEvent> &gazes = m_state.G_CurrentTrial.Gaze;
    const long k = m_services.udGazeNum();
    // Null is an ordinary result: with 3 gazes the selector may stand on 4, the place of the next
    // one. Callers have to test for it.
    return k >= 1 && k <= gazes.count() ? &gazes[k] : nullptr;
}

void FrmChooseLocation::ReportAndShow(const QString &text)
{
    ReportError(text.trimmed());
    m_dialogs.Message(text + ReportTime(), MessageButtons::Ok, MessageIcon::Critical);
}
