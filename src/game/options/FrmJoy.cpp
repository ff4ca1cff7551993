/*
 * Builds the options dialog, fills it from GameState and writes the choices back there. The
 * constructor creates the widgets, connects them and then calls Form_Load, which restores the
 * stored choices through the same handlers that the user's clicks reach. Two boxes choose how the
 * joystick is read, and cmdAcquire_Click stores them before it toggles the device in GameDevices.
 * ShowTest puts a view of the joystick into the second tab. closeEvent judges by the enabled state
 * of the two acquire buttons whether a joystick still has to be stopped.
 */
#include "FrmJoy.h"

#include "NamedWidget.h"
#include "Twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>

namespace {

// Entry i here is explained by entry i of kFeedbackText. The count of 6 is repeated in Form_Load
// and Combo_Feedback_Click, so a new entry has to change all of these together.
const char *const kFeedback[] = {"Text", "Text Full", "Graphical", "Both", "All", "None"};
const char *const kFeedbackText[] = {"Goal/Save only",
                                     "Goal/Save + side/height/speed",
                                     "Line + red dot (MToff loc) + green dot (TRoff loc)",
                                     "Text + Graphical",
                                     "Text Full + Graphical",
                                     "None"};
// These codes are what Combo_Random_Click writes into the session field, and kOrderText explains
// them index by index. The count of 8 is repeated in Form_Load and in that handler.
const char *const kOrders[] = {"R", "1", "2", "3", "4", "5", "6", "7"};
const char *const kOrderText[] = {
    "Randomized in real time", "Pre-set order 1", "Pre-set order 2", "Pre-set order 3",
    "Trials 1-16 in order",    "For testing",     "For testing",     "For testing"};

QLabel *Label(QWidget *parent, const QString &name, const QString &text, QRect place)
{
    QLabel *label = NamedWidget<QLabel>(parent, name);
    // Plain text keeps names such as <F9> and <Enter> in the shortcut lines from being taken for
    // markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setGeometry(place);
    return label;
}

} // namespace

FrmJoy::FrmJoy(GameState &game, GameDevices &devices, QLineEdit *txtSession, QWidget *owner)
    : QDialog(owner)
    , m_game(game)
    , m_devices(devices)
    , m_txtSession(txtSession)
{
    setObjectName(QStringLiteral("frmJoy"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    TabStrip1 = NamedWidget<QTabBar>(this, QStringLiteral("TabStrip1"));
    TabStrip1->addTab(QStringLiteral("Options"));
    TabStrip1->addTab(QStringLiteral("Joystick test"));
    TabStrip1->setGeometry(8, 8, 500, 24);
    // Both boxes get the same rectangle, and TabStrip1_Click shows one and hides the other.
    for (int i = 0; i < 2; ++i) {
        frTabs[std::size_t(i)] = NamedWidget<QGroupBox>(this, QStringLiteral("frTabs_%1").arg(i));
        frTabs[std::size_t(i)]->setTitle(i == 0 ? QStringLiteral("Options")
                                                : QStringLiteral(" test"));
        frTabs[std::size_t(i)]->setGeometry(8, 34, 500, 300);
    }
    QWidget *options = frTabs[0];
    Label(options, QStringLiteral("Label_Feedback"), "Player Feedback:", {12, 24, 140, 20});
    Label_Feedback = options->findChild<QLabel *>(QStringLiteral("Label_Feedback"));
    Combo_Feedback = NamedWidget<QComboBox>(options, QStringLiteral("Combo_Feedback"));
    Combo_Feedback->setGeometry(160, 22, 120, 24);
    Label_Feedback2 =
        Label(options, QStringLiteral("Label_Feedback2"), "Feedback", {12, 50, 480, 20});
    Label(options, QStringLiteral("Label_Random1"), "Trial Order:", {12, 84, 140, 20});
    Combo_Random = NamedWidget<QComboBox>(options, QStringLiteral("Combo_Random"));
    Combo_Random->setGeometry(160, 82, 120, 24);
    Label_Random2 = Label(options, QStringLiteral("Label_Random2"), QString(), {12, 110, 480, 20});
    Label(options, QStringLiteral("Label1"), "Joystick Lag Compensation (ms)", {12, 144, 240, 20});
    txtJoystickLag = NamedWidget<QLineEdit>(options, QStringLiteral("txtJoystickLag"));
    txtJoystickLag->setGeometry(260, 142, 60, 24);
    for (int i = 0; i < 2; ++i) {
        chk1[std::size_t(i)] = NamedWidget<QCheckBox>(options, QStringLiteral("chk1_%1").arg(i));
        chk1[std::size_t(i)]->setGeometry(12 + i * 160, 180, 150, 24);
        cmdAcquire[std::size_t(i)] =
            NamedWidget<QPushButton>(options, QStringLiteral("cmdAcquire_%1").arg(i));
        cmdAcquire[std::size_t(i)]->setGeometry(12 + i * 160, 212, 150, 28);
    }
    cmdAcquire[1]->setText(QStringLiteral("Unaquire/End "));
    QWidget *test = frTabs[1];
    pb1 = NamedWidget<QFrame>(test, QStringLiteral("pb1"));
    pb1->setGeometry(12, 24, 250, 250);
    static_cast<QFrame *>(pb1)->setFrameShape(QFrame::Box);
    lbl2 = NamedWidget<QLabel>(test, QStringLiteral("lbl2"));
    // Lets the label paint its own background; without this the colour that ShowTest puts in the
    // palette would not show.
    lbl2->setAutoFillBackground(true);
    lbl2->setGeometry(12, 24, 20, 20);
    for (std::size_t i = 0; i < lblJoy.size(); ++i)
        lblJoy[i] = Label(test, QStringLiteral("lblJoy_%1").arg(i), QString::number(i),
                          {280, 24 + int(i) * 24, 210, 20});
    const char *shortcuts[] = {"Help",
                               "Shift <F9> Acquire Joystick (toggle)",
                               "Shift <F12> Acquire Mouse (toggle)",
                               "<F11> End Simulation at any time",
                               "<Enter> Start Simulation",
                               "Shortcut Keys for VR game:",
                               "Ctrl <g> open VR video"};
    for (int i = 0; i < 7; ++i) {
        QLabel *line = Label(this, QStringLiteral("lblShortcuts_%1").arg(i), shortcuts[i],
                             {16 + (i >= 5 ? 250 : 0), 338 + (i >= 5 ? i - 5 : i) * 14, 240, 14});
        if (i == 0 || i == 5) {
            QFont bold = line->font();
            bold.setBold(true);
            line->setFont(bold);
        }
    }
    cmdOK = NamedWidget<QPushButton>(this, QStringLiteral("cmdOK"));
    cmdOK->setText(QStringLiteral("Close"));
    cmdOK->setGeometry(420, 350, 88, 28);
    cmdCancel = NamedWidget<QPushButton>(this, QStringLiteral("cmdCancel"));
    cmdCancel->setText(QStringLiteral("Cancel"));
    // Lies exactly over cmdOK, which stays reachable because Form_Load hides this button.
    cmdCancel->setGeometry(420, 350, 88, 28);

    // Both signals may arrive for one click; the handler compares the current tab with m_lastTab,
    // so a call without a change only refreshes the title.
    connect(TabStrip1, &QTabBar::tabBarClicked, this, [this] { TabStrip1_Click(); });
    connect(TabStrip1, &QTabBar::currentChanged, this, [this] { TabStrip1_Click(); });
    // activated comes only from the user's choice and not from setCurrentIndex, which is why
    // Form_Load calls the two combo handlers itself.
    connect(Combo_Feedback, &QComboBox::activated, this, &FrmJoy::Combo_Feedback_Click);
    connect(Combo_Random, &QComboBox::activated, this, &FrmJoy::Combo_Random_Click);
    // Text that is not a whole number, an empty field included, leaves the last valid lag in
    // force; " 25 " is trimmed and stores 25.
    connect(txtJoystickLag, &QLineEdit::textChanged, this, [this](const QString &text) {
        bool ok = false;
        const long lag = text.trimmed().toLong(&ok);
        if (ok)
            m_game.G_lJoystickLag = lag;
    });
    for (int i = 0; i < 2; ++i) {
        connect(chk1[std::size_t(i)], &QCheckBox::toggled, this, [this, i] { chk1_Click(i); });
        connect(cmdAcquire[std::size_t(i)], &QPushButton::clicked, this,
                [this, i] { cmdAcquire_Click(i); });
    }
    connect(cmdOK, &QPushButton::clicked, this, &FrmJoy::close);
    connect(cmdCancel, &QPushButton::clicked, this, &FrmJoy::close);
    // Comes after the connections, because it relies on the box and lag signals to reach their
    // handlers.
    Form_Load();
}

void FrmJoy::Form_Load()
{
    setWindowTitle(m_game.G_sJoyCaption);
    resize(533, 420);
    const QRect screen = (parentWidget() ? parentWidget()->screen() : this->screen())->geometry();
    move(screen.x() + screen.width() / 3, screen.y() + 100);
    // A stored 0 means checked. The handler is also called directly, since toggled is not emitted
    // when the box already has that state.
    chk1[0]->setChecked(m_game.G_lFrmJoyChk0 == 0);
    chk1_Click(0);
    // Has to follow chk1_Click(0), which sets the second box to match the first. With stored
    // values 0 and 1, that call checks the second box and this line clears it again, giving
    // "Acquire" with "Test".
    chk1[1]->setChecked(m_game.G_lFrmJoyChk1 == 0);
    chk1_Click(1);
    // The tab bar already stands at tab 0, so setCurrentIndex emits nothing; -1 makes the direct
    // call below differ from the last tab and set which box is visible.
    m_lastTab = -1;
    TabStrip1->setCurrentIndex(0);
    TabStrip1_Click();
    cmdCancel->setVisible(false);
    cmdAcquire[1]->setEnabled(false);
    cmdAcquire[0]->setEnabled(true);
    for (std::size_t i = 0; i < 6; ++i)
        Combo_Feedback->addItem(QString::fromLatin1(kFeedback[i]));
    Combo_Feedback->setCurrentText(m_game.G_sFeedback);
    for (std::size_t i = 0; i < 8; ++i)
        Combo_Random->addItem(QString::fromLatin1(kOrders[i]));
    Combo_Random->setCurrentText(m_txtSession->text());
    // -1 marks the first opening: both lists start at entry 0, which puts "R" in the session
    // field. Later openings restore the stored indexes, and the order's code overwrites the
    // session field again, so a stored order index of 3 writes "3".
    if (m_game.G_lFrmJoyFirstLoad == -1) {
        Combo_Random->setCurrentIndex(0);
        Combo_Random_Click(0);
        Combo_Feedback->setCurrentIndex(0);
        Combo_Feedback_Click(0);
        m_game.G_lFrmJoyFirstLoad = 1;
    } else {
        Combo_Feedback->setCurrentIndex(int(m_game.G_lFrmJoyFeedbackIndex));
        Combo_Feedback_Click(int(m_game.G_lFrmJoyFeedbackIndex));
        Combo_Random->setCurrentIndex(int(m_game.G_lFrmJoyOrderIndex));
        Combo_Random_Click(int(m_game.G_lFrmJoyOrderIndex));
    }
    Label_Feedback->setToolTip(QStringLiteral(
        "Text=Goal/Save only, Text Full=Goal/Save/side/height/speed, Graphical = Line/red "
        "dot(MTon location)/green dot(trial off location), Both = Text+Graphical, All=Text "
        "Full+Graphical"));
    txtJoystickLag->setText(QString::number(m_game.G_lJoystickLag));
}

void FrmJoy::TabStrip1_Click()
{
    // Set before the early return, so a click on the current tab still picks up a changed caption.
    setWindowTitle(m_game.G_sJoyCaption);
    const int tab = TabStrip1->currentIndex();
    if (tab == m_lastTab)
        return;
    frTabs[0]->setVisible(tab == 0);
    frTabs[1]->setVisible(tab == 1);
    m_lastTab = tab;
}

void FrmJoy::Combo_Feedback_Click(int position)
{
    // The position may be an index restored from GameState; one outside the table changes nothing
    // and is kept from reading past kFeedbackText.
    if (position < 0 || position >= 6)
        return;
    m_game.G_sFeedback = Combo_Feedback->itemText(position);
    Label_Feedback2->setText(QString::fromLatin1(kFeedbackText[position]));
    m_game.G_lFrmJoyFeedbackIndex = position;
}

void FrmJoy::Combo_Random_Click(int position)
{
    if (position < 0 || position >= 8)
        return;
    // The session field itself carries the order's code, while GameState keeps only the index for
    // the next opening.
    m_txtSession->setText(Combo_Random->itemText(position));
    Label_Random2->setText(QString::fromLatin1(kOrderText[position]));
    m_game.G_lFrmJoyOrderIndex = position;
}

// Box 0 chooses between Acquire and Poll, and box 1 between VR Game and Test. Poll forces Test and
// locks box 1; Acquire presets VR Game but leaves box 1 free to be cleared.
void FrmJoy::chk1_Click(int index)
{
    if (index == 0) {
        const bool acquire = chk1[0]->isChecked();
        if (!acquire)
            chk1[1]->setChecked(false);
        else
            chk1[1]->setChecked(true);
        chk1[1]->setEnabled(acquire);
        const QString method = acquire ? QStringLiteral("Acquire") : QStringLiteral("Poll");
        cmdAcquire[0]->setText(method);
        chk1[0]->setText(method);
        // setChecked reaches chk1_Click(1) only when the state changes, so this call sets the
        // second caption in the other case too.
        chk1_Click(1);
        return;
    }
    chk1[1]->setText(chk1[1]->isChecked() ? QStringLiteral("VR Game") : QStringLiteral("Test"));
}

void FrmJoy::StoreBoxes()
{
    // The flags are inverted, 0 for checked and 1 for cleared, as Form_Load expects: Poll with
    // Test is stored as 1 and 1.
    m_game.G_lFrmJoyChk0 = chk1[0]->isChecked() ? 0 : 1;
    m_game.G_lFrmJoyChk1 = chk1[1]->isChecked() ? 0 : 1;
}

void FrmJoy::cmdAcquire_Click(int index)
{
    // Stored first, so that GameState holds the boxes' present choice when the device toggle runs.
    StoreBoxes();
    const bool start = index == 0;
    // A joystick lost since its start is stopped already: End must not start it again.
    if (start || m_game.G_bJoystickAcquired)
        m_devices.mAcquireOrPollJoystick();
    // After a start only the End button is left, and the boxes and Close are locked until End
    // reverses this. closeEvent reads this pair of buttons, so both must change together.
    cmdAcquire[1]->setEnabled(start);
    cmdAcquire[0]->setEnabled(!start);
    chk1[0]->setEnabled(!start);
    chk1[1]->setEnabled(!start);
    cmdOK->setEnabled(!start);
    // Read again here because the toggle may have changed the caption.
    setWindowTitle(m_game.G_sJoyCaption);
}

void FrmJoy::ShowTest(const JoystickTestView &view)
{
    for (std::size_t i = 0; i < lblJoy.size(); ++i) {
        // An entry without a value leaves the text of the previous view standing.
        if (view.lines[i])
            lblJoy[i]->setText(*view.lines[i]);
    }
    // The indicator travels 0.8 / 15 of an axis unit in twips from the box's corner: a full
    // axis of 65535 is about 3495 twips, 233 pixels.
    const auto travel = [](long axis) {
        return TwipsToPixels(double(float(axis) / 15.0f * 0.8f));
    };
    // The indicator and the box share one parent, so the box's own position is added: with the box
    // at x 12, axis 0 puts the indicator at 12 and a full axis at about 245.
    lbl2->move(pb1->x() + travel(view.x), pb1->y() + travel(view.y));
    if (view.colour) {
        QPalette palette = lbl2->palette();
        palette.setColor(QPalette::Window, *view.colour);
        lbl2->setPalette(palette);
    }
}

// The title bar's close button and Esc still lead here while cmdOK is locked, so a running
// joystick can meet a closing dialog.
void FrmJoy::closeEvent(QCloseEvent *event)
{
    // A joystick started here stops before the dialog goes.
    if (!cmdAcquire[0]->isEnabled() && cmdAcquire[1]->isEnabled()) {
        StoreBoxes();
        // Index 1 takes the End path, which toggles only if the joystick is still acquired and
        // then unlocks the controls.
        cmdAcquire_Click(1);
    }
    QDialog::closeEvent(event);
}

void FrmJoy::keyPressEvent(QKeyEvent *event)
{
    // The modifiers must be exactly Shift; F9 with a further modifier goes on to QDialog.
    if (event->key() == Qt::Key_F9 && event->modifiers() == Qt::ShiftModifier) {
        m_devices.mAcquireOrPollJoystick();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // Esc is routed through close() so that closeEvent runs and can stop the joystick.
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}
