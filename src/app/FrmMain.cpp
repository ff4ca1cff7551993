/*
 * Builds the main window and ties the subsystems together. The controls come first, then the
 * objects that work on them, which are given the shared state and, where they need one another,
 * structs of callbacks. The callbacks capture the window and look up their target only when
 * called, so two subsystems can reach each other although one is made before the other. The
 * transport controls' signals go straight to the playback. The two-video and timecode dialogs are
 * made when first asked for, and closing runs through closeEvent, which can still refuse.
 */
#include "FrmMain.h"

#include "Dialogs.h"
#include "FlexGrid.h"
#include "FrmChooseLocation.h"
#include "FrmOpenMultipleVideos.h"
#include "FrmTimecode.h"
#include "NamedWidget.h"
#include "PlainLabel.h"
#include "QtDialogs.h"
#include "RunningTimecode.h"
#include "SettingsStore.h"
#include "SyncMotorToGaze.h"
#include "UpDown.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QToolBar>

namespace {

// The button takes no focus, so a click on it leaves the keyboard with the control that had it.
QPushButton *PictureButton(QWidget *parent, const QString &name, QStyle::StandardPixmap picture,
                           const QString &tip)
{
    QPushButton *button = NamedWidget<QPushButton>(parent, name);
    button->setIcon(parent->style()->standardIcon(picture));
    button->setToolTip(tip);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

// The order here matters. m_ownDialogs is declared before m_dialogs because the reference may bind
// to it. In the body, the subsystems dereference m_trialInfo, which CreateControls makes, and take
// one another by reference, so none can move above the ones it is given.
FrmMain::FrmMain(Dialogs *dialogs, std::shared_ptr<MediaClock> clock, QWidget *parent)
    : QMainWindow(parent)
    , m_ownDialogs(dialogs ? nullptr : std::make_unique<QtDialogs>(this))
    , m_dialogs(dialogs ? *dialogs : *m_ownDialogs)
    , m_chooser([this] {
        // This runs when the loader makes the window, not while the constructor sets up its
        // members. It must stay so: m_openedWindows is declared after m_chooser and does not exist
        // yet at that point.
        auto *chooser =
            new FrmChooseLocation(this, {m_trial.G_CurrentTrial, m_catalogue, m_chooserPlace},
                                  ChooserServicesFor(), m_dialogs);
        m_openedWindows.Track(chooser);
        return chooser;
    })
{
    setObjectName(QStringLiteral("frmMain"));
    // Playing and replaying run on one clock.
    if (!clock)
        clock = std::make_shared<SteadyMediaClock>();
    CreateControls();
    CreateMenus();
    CreateTaskMenu();
    // m_coding and m_dataFile are still null here. The callbacks read them at each call, so they
    // can be handed over now but must not be called until the constructor has made both.
    DataLogServices dataLogServices;
    dataLogServices.AllGo = [this] {
        return G_bAllGo;
    };
    dataLogServices.EnableMain = [this] {
        setEnabled(true);
    };
    dataLogServices.ShowMainNormal = [this] {
        showNormal();
    };
    // The column is narrowed to a short on the way, so it has to fit in one.
    dataLogServices.UpdateFlexGrid = [this](long column, const QString &caller) {
        m_coding->UpdateFlexGrid(short(column), caller);
    };
    dataLogServices.ReadTitlesIntoGrid = [this] {
        m_dataFile->ReadTitlesIntoGrid();
    };
    dataLogServices.CloseDataFile = [this] {
        m_dataFile->CloseDataFile();
    };
    dataLogServices.mnuFileSave_Click = [this] {
        m_dataFile->mnuFileSave_Click();
    };
    dataLogServices.GazeNumber = [this] {
        return long(m_controls.coding.udGazeNum->value());
    };
    m_frmResults =
        std::make_unique<FrmResults>(m_layout, m_paths, m_dataLog, m_dialogs, dataLogServices);
    m_openedWindows.Track(m_frmResults.get());
    // TaskServices() reaches m_coding, which is made further down, so its callbacks must not run
    // while TaskSetup is being constructed.
    m_taskSetup =
        std::make_unique<TaskSetup>(m_catalogue, m_layout, m_trial, m_paths, this,
                                    m_controls.coding, *m_trialInfo, m_dialogs, TaskServices());
    m_playback =
        std::make_unique<VideoPlayback>(m_video, m_timecode, m_paths, this, m_controls.transport,
                                        m_dialogs, m_chooserPlace, PlaybackServices(), clock);
    TrialCodingServices codingServices;
    codingServices.AllGo = [this] {
        return G_bAllGo;
    };
    codingServices.ReturnFocusToMain = [this] {
        ReturnFocusToMain();
    };
    // Takes the results window and the task set-up by reference, so both must be made by now. The
    // callbacks given to them earlier can reach the coding from here on.
    m_coding = std::make_unique<TrialCoding>(m_trial, m_layout, m_catalogue, m_video, m_dataLog,
                                             this, m_controls.coding, m_controls.transport,
                                             *m_trialInfo, *m_frmResults, m_chooser, *m_taskSetup,
                                             m_dialogs, codingServices);
    // The replay is given the playback and the coding themselves, not callbacks. Members are
    // destroyed in the reverse of their declared order, so the replay goes before either of them.
    m_replay = std::make_unique<CodedEventReplay>(m_video, *m_playback, *m_coding, m_trial,
                                                  m_layout, m_controls.coding, clock);
    DataFileServices dataFileServices;
    dataFileServices.SaveTrialToStatviewData_VideoFrames = [this] {
        SaveStatviewTrial();
    };
    m_dataFile = std::make_unique<DataFileCommands>(
        m_catalogue, m_layout, m_trial, m_paths, m_video, m_timecode, m_dataLog, this,
        m_controls.coding, m_controls.transport, *m_trialInfo, *m_frmResults, *m_coding,
        *m_taskSetup, m_dialogs, dataFileServices);
    m_dataExport =
        std::make_unique<DataExport>(m_catalogue, m_layout, m_trial, m_paths, m_dialogs, this);
    // Has to follow the making of m_playback, whose pointer it connects to, and of m_coding. Qt
    // runs direct connections in the order they were made, and the mark buttons depend on that.
    ConnectControls();
    // A filter on the application sees the events of its objects before they do, whichever widget
    // has the focus.
    qApp->installEventFilter(this);
}

// The handler and the event filter are taken off before the members are destroyed, so neither can
// call into a half-destroyed window. Deleting the task manager is harmless when it was never
// opened or is already gone, as its QPointer is then null.
FrmMain::~FrmMain()
{
    SetSettingsWriteFailureHandler({});
    qApp->removeEventFilter(this);
    // It reaches into the state below; it goes first.
    delete m_frmUserEntered.data();
}

// Makes the widgets and fills m_controls with plain pointers to them. The widgets belong to their
// Qt parents, which delete them after this window's own members are gone. Nothing is connected
// here, so setting ranges and texts starts no playback.
void FrmMain::CreateControls()
{
    auto *central = new QWidget(this);
    setCentralWidget(central);

    m_trialInfo = new TrialInfoForm(central, m_layout, m_dialogs);

    auto *motor = NamedWidget<QGroupBox>(central, QStringLiteral("fraMotor"));
    motor->setTitle(QStringLiteral("Motor Phase"));
    m_controls.coding.udMotorNum = NamedWidget<UpDown>(motor, QStringLiteral("udMotorNum"));
    // Each of the eight motor marks has a button, a frame box and a result box under one index,
    // with names ending in _0 to _7. Only the result box is read-only.
    for (std::size_t i = 0; i < 8; ++i) {
        m_controls.coding.cmdMotor[i] =
            NamedWidget<QPushButton>(motor, QStringLiteral("cmdMotor_%1").arg(i));
        m_controls.coding.txtMotorFrame[i] =
            NamedWidget<QLineEdit>(motor, QStringLiteral("txtMotorFrame_%1").arg(i));
        m_controls.coding.txtMotorResult[i] =
            NamedWidget<QLineEdit>(motor, QStringLiteral("txtMotorResult_%1").arg(i));
        m_controls.coding.txtMotorResult[i]->setReadOnly(true);
    }

    auto *gaze = NamedWidget<QGroupBox>(central, QStringLiteral("fraGaze"));
    gaze->setTitle(QStringLiteral("Gaze"));
    m_controls.coding.txtGazeNum = NamedWidget<QLineEdit>(gaze, QStringLiteral("txtGazeNum"));
    m_controls.coding.txtGazeNum->setReadOnly(true);
    m_controls.coding.udGazeNum = NamedWidget<UpDown>(gaze, QStringLiteral("udGazeNum"));
    m_controls.coding.udGazeNum->setBuddy(m_controls.coding.txtGazeNum);
    // Index 0 is the gaze's start and 1 its end, so the buttons read "Gaze 1 on" and "Gaze 1 off".
    for (std::size_t i = 0; i < 2; ++i) {
        m_controls.coding.cmdGaze[i] =
            NamedWidget<QPushButton>(gaze, QStringLiteral("cmdGaze_%1").arg(i));
        m_controls.coding.cmdGaze[i]->setText(
            QStringLiteral("Gaze 1 %1").arg(i == 0 ? "on" : "off"));
        m_controls.coding.txtGazeFrame[i] =
            NamedWidget<QLineEdit>(gaze, QStringLiteral("txtGazeFrame_%1").arg(i));
    }
    // The order fixes what each index of txtGazeResult holds: 0 the duration, 1 the type, 2 the
    // location. GazeResults in PlaybackServices reads the boxes by these numbers, so a change here
    // must be made there too.
    const char *results[] = {"Duration", "Type", "Location"};
    for (std::size_t i = 0; i < 3; ++i) {
        QLineEdit *box = NamedWidget<QLineEdit>(gaze, QStringLiteral("txtGazeResult_%1").arg(i));
        box->setReadOnly(true);
        box->setPlaceholderText(QString::fromLatin1(results[i]));
        m_controls.coding.txtGazeResult[i] = box;
    }

    auto *measure = NamedWidget<QGroupBox>(central, QStringLiteral("fraFV"));
    measure->setTitle(QStringLiteral("FV"));
    m_controls.coding.cmdComputeFV =
        NamedWidget<QPushButton>(measure, QStringLiteral("cmdComputeFV"));
    m_controls.coding.cmdComputeFV->setText(QStringLiteral("Compute FV"));
    // These boxes share the txtGazeFrame array with the two gaze frames above but start at 4. This
    // function puts no box at 2 or 3, so a loop over the whole array can't count on one there.
    for (std::size_t i = 4; i < 8; ++i) {
        QLineEdit *box = NamedWidget<QLineEdit>(measure, QStringLiteral("txtGazeFrame_%1").arg(i));
        box->setReadOnly(true);
        m_controls.coding.txtGazeFrame[i] = box;
    }
    m_controls.coding.lstMotorPhases =
        NamedWidget<QListWidget>(central, QStringLiteral("lstMotorPhases"));
    m_controls.coding.cmdAddTrial =
        NamedWidget<QPushButton>(central, QStringLiteral("cmdAddTrial"));
    m_controls.coding.cmdAddTrial->setText(QStringLiteral("Add Trial"));
    m_controls.coding.cmdReset = NamedWidget<QPushButton>(central, QStringLiteral("cmdReset"));
    m_controls.coding.cmdReset->setText(QStringLiteral("Reset"));

    m_controls.transport.HScroll1 = NamedWidget<QScrollBar>(central, QStringLiteral("HScroll1"));
    m_controls.transport.HScroll1->setOrientation(Qt::Horizontal);
    // Like a scroll bar that reports its end of a drag: the drag itself seeks as it goes, the
    // change seeks once more to the exact frame.
    m_controls.transport.HScroll1->setTracking(false);
    m_controls.transport.cmdPlay =
        PictureButton(central, QStringLiteral("cmdPlay"), QStyle::SP_MediaPlay, "Run");
    m_controls.transport.cmdPause =
        PictureButton(central, QStringLiteral("cmdPause"), QStyle::SP_MediaPause, "Pause");
    m_controls.transport.cmdStop = PictureButton(central, QStringLiteral("cmdStop"),
                                                 QStyle::SP_MediaSkipBackward, "Stop/Rewind");
    m_controls.transport.cmdFrBack = PictureButton(central, QStringLiteral("cmdFrBack"),
                                                   QStyle::SP_MediaSeekBackward, "Frame Back");
    m_controls.transport.cmdFrAdv = PictureButton(central, QStringLiteral("cmdFrAdv"),
                                                  QStyle::SP_MediaSeekForward, "Frame Advance");
    // Index 0 points left and 1 right. Both start hidden.
    for (std::size_t i = 0; i < 2; ++i) {
        QLabel *direction =
            NamedWidget<QLabel>(central, QStringLiteral("imgVideoDirection_%1").arg(i));
        direction->setPixmap(
            style()
                ->standardIcon(i == 0 ? QStyle::SP_ArrowLeft : QStyle::SP_ArrowRight)
                .pixmap(16, 16));
        direction->setVisible(false);
        m_controls.transport.imgVideoDirection[i] = direction;
    }
    m_controls.transport.lblPositionMs =
        PlainLabel(central, QStringLiteral("lblPositionMs"), "sec: 0");
    m_controls.transport.lblPositionFrames =
        PlainLabel(central, QStringLiteral("lblPositionFrames"), "fr: 0");
    m_controls.transport.lblDYATimecode = PlainLabel(central, QStringLiteral("lblDYATimecode"));
    m_controls.transport.lblDYATimecode->setToolTip(
        QStringLiteral("Double-Click to enter the recorder's timecode"));
    m_controls.transport.sldVideoSpeed =
        NamedWidget<QSlider>(central, QStringLiteral("sldVideoSpeed"));
    m_controls.transport.sldVideoSpeed->setOrientation(Qt::Horizontal);
    // Six whole steps. The page step of 1 makes a click beside the handle move one step, where the
    // default page step of 10 would jump to the end.
    m_controls.transport.sldVideoSpeed->setRange(1, 6);
    m_controls.transport.sldVideoSpeed->setPageStep(1);
    m_controls.transport.sldVideoSpeed->setTickPosition(QSlider::TicksBelow);
    m_controls.transport.txtSpeedValue =
        NamedWidget<QLineEdit>(central, QStringLiteral("txtSpeedValue"));
    m_controls.transport.txtSpeedValue->setReadOnly(true);
    m_controls.txtSession = NamedWidget<QLineEdit>(central, QStringLiteral("txtSession"));
    m_controls.lblTestGame = PlainLabel(central, QStringLiteral("lblTestGame"));
    m_controls.lblTestGame2 = PlainLabel(central, QStringLiteral("lblTestGame2"));
}

// Called while TaskSetup is being made, before the coding exists. For that reason the callbacks
// capture the window, not the coding's pointer, which would be stored as null.
TaskSetupServices FrmMain::TaskServices()
{
    TaskSetupServices services;
    services.ResetTrial = [this] {
        m_coding->ResetTrial();
    };
    services.cmdReset_Click = [this] {
        m_coding->cmdReset_Click();
    };
    services.UnloadChooseLocation = [this] {
        m_chooser.Unload();
    };
    services.flxResultsAddColumns = [this](long n) {
        m_frmResults->flxResultsAddColumns(n);
    };
    services.flxResultsCols = [this] {
        return m_frmResults->grid()->Cols();
    };
    services.SetColumnWidth = [this](long column, int pixels) {
        m_frmResults->grid()->SetColWidth(column, pixels);
    };
    services.ReadData = [this] {
        m_frmResults->ReadData();
    };
    return services;
}

// Called each time the loader makes a location window. The callbacks capture only the window, so
// they give the state of the controls and the trial at the moment of the call.
ChooserServices FrmMain::ChooserServicesFor()
{
    ChooserServices services;
    services.udGazeNum = [this] {
        return long(m_controls.coding.udGazeNum->value());
    };
    services.G_bMotorPhasesCoded = [this] {
        return m_trial.G_bMotorPhasesCoded;
    };
    services.AddOneGazeLocation = [this] {
        m_coding->AddOneGazeLocation();
    };
    // at() checks the index. A negative one turns into a very large number in the cast and is out
    // of range as well.
    services.txtGazeResult = [this](int index, const QString &text) {
        m_controls.coding.txtGazeResult.at(std::size_t(index))->setText(text);
    };
    services.UpdateFlexGrid = [this](long column, const QString &caller) {
        m_coding->UpdateFlexGrid(short(column), caller);
    };
    services.HighlightFlexgrid = [this](short kind, short number) {
        m_coding->HighlightFlexgrid(kind, number);
    };
    services.ReturnFocusToMain = [this] {
        ReturnFocusToMain();
    };
    // Unlike ReturnFocusToMain, this does not look at whether the window is visible, and it gives
    // the focus to the window itself even when a video is open.
    services.FocusMain = [this] {
        activateWindow();
        setFocus();
    };
    services.EnableMain = [this] {
        setEnabled(true);
    };
    services.cmdPauseEnabled = [this] {
        return m_controls.transport.cmdPause->isEnabled();
    };
    services.cmdPlayEnabled = [this] {
        return m_controls.transport.cmdPlay->isEnabled();
    };
    services.HScroll1Enabled = [this] {
        return m_controls.transport.HScroll1->isEnabled();
    };
    services.SetFrAdvFlag = [this](bool on) {
        m_video.bFrAdvFlag = on;
    };
    services.Play = [this] {
        m_playback->Play();
    };
    services.Pause = [this] {
        m_playback->Pause();
    };
    services.FrAdv = [this] {
        m_playback->FrAdv();
    };
    services.FrBack = [this] {
        m_playback->FrBack();
    };
    return services;
}

// The trial progress display follows the frame label.
void FrmMain::lblPositionFrames_Change()
{
    // The numbers come from the video and trial state, not from the label's text, so that state
    // must be up to date before this is called.
    m_frmResults->lblPositionFrames_Change(m_video.G_dCurrentPositionInFrames, m_trial.G_lTrOnFr,
                                           m_trial.G_CurrentTrial.lTrialOnFr, m_trial.G_lTrOffFr);
}

void FrmMain::ReturnFocusToMain()
{
    // A hidden window is left alone; there is nothing to give the focus to.
    if (!isVisible())
        return;
    activateWindow();
    // With a video open the position bar gets the keyboard; without one the window itself takes
    // it.
    if (m_video.G_VideoIsOpen)
        m_controls.transport.HScroll1->setFocus();
    else
        setFocus();
}

VideoPlaybackServices FrmMain::PlaybackServices()
{
    VideoPlaybackServices services;
    // Game() makes the game at its first use, so merely asking whether it may start creates it.
    // closeEvent looks at m_game directly to avoid that.
    services.GameMayStart = [this] {
        return Game().loop.MayStart();
    };
    services.GameLoop = [this] {
        Game().loop.Run();
    };
    services.ResetTrial = [this] {
        m_coding->ResetTrial();
    };
    services.MayDropTrial = [this] {
        return m_coding->MayDropTrial();
    };
    services.frmResults = [this] {
        return static_cast<QWidget *>(m_frmResults.get());
    };
    services.HighlightFlexgrid = [this](short kind, short number) {
        m_coding->HighlightFlexgrid(kind, number);
    };
    services.frmChooseLocation = [this] {
        return static_cast<QWidget *>(m_chooser.frmChooseLocation());
    };
    services.MarkLiveRow = [this] {
        m_frmResults->MarkLiveRow();
    };
    services.ShowTwoVideoDialog = [this] {
        ShowTwoVideoDialog();
    };
    services.SyncMotorToGaze = [this] {
        SyncMotorToGaze(m_video, m_timecode);
    };
    services.ShowRunningTimecode = [this] {
        ShowRunningTimecode(m_timecode, m_video, m_controls.transport.lblDYATimecode);
    };
    services.lblPositionFrames_Change = [this] {
        lblPositionFrames_Change();
    };
    services.ShowMedia = [this](const QString &media) {
        m_trialInfo->ShowMedia(media);
    };
    services.FocusSubject = [this] {
        m_trialInfo->FocusSubject();
    };
    // Puts the type and location before the duration, which sits at index 0. Boxes holding "12",
    // "A" and "B" give "A   B   12". Empty boxes still leave their spaces.
    services.GazeResults = [this] {
        const auto &results = m_controls.coding.txtGazeResult;
        return results[1]->text() + QStringLiteral("   ") + results[2]->text() +
               QStringLiteral("   ") + results[0]->text();
    };
    services.MotorResults = [this] {
        const auto &results = m_controls.coding.txtMotorResult;
        return results[0]->text() + QStringLiteral("   ") + results[1]->text();
    };
    services.ShowMotorPhases = [this](bool shown) {
        m_controls.coding.lstMotorPhases->setVisible(shown);
    };
    services.ShowSession = [this](bool shown) {
        m_controls.txtSession->setVisible(shown);
    };
    // Moves the label to 15 pixels past the right edge of its neighbour and keeps its height on
    // the window. A neighbour at x 100 and 60 wide puts it at x 175. The width is read at the
    // call, so the neighbour must have its final size first.
    services.PlaceTestGameLabel = [this] {
        QLabel *label = m_controls.lblTestGame;
        const QLabel *beside = m_controls.lblTestGame2;
        label->move(beside->x() + beside->width() + 15, label->y());
    };
    return services;
}

void FrmMain::ShowTwoVideoDialog()
{
    // The QPointer turns null if the dialog is ever deleted, so the next call makes a new one. A
    // dialog that still exists is reused and not tracked a second time.
    if (!m_frmOpenMultipleVideos) {
        TwoVideoDialogServices services;
        services.OpenVideoDialog = [this](long which) {
            return m_playback->OpenVideoDialog(which);
        };
        services.OpenVideo = [this](long which) {
            m_playback->OpenVideo(which);
        };
        m_frmOpenMultipleVideos =
            new FrmOpenMultipleVideos(m_video, m_timecode, m_dialogs, services, this);
        m_openedWindows.Track(m_frmOpenMultipleVideos);
    }
    // show() alone does not bring a dialog that is already open in front of the others; raise()
    // does.
    m_frmOpenMultipleVideos->show();
    m_frmOpenMultipleVideos->raise();
}

// Made once and kept, like the two-video dialog. It is given the timecode label of the main
// window, so CreateControls must have run.
void FrmMain::ShowTimecodeDialog()
{
    if (!m_frmTimecode) {
        TimecodeDialogServices services;
        services.Stop = [this] {
            m_playback->Stop();
        };
        services.UpdateFlexGrid = [this](long column, const QString &caller) {
            m_coding->UpdateFlexGrid(short(column), caller);
        };
        m_frmTimecode = new FrmTimecode(m_timecode, m_video, m_controls.transport.lblDYATimecode,
                                        m_dialogs, services, this);
        m_openedWindows.Track(m_frmTimecode);
    }
    m_frmTimecode->show();
    m_frmTimecode->raise();
}

void FrmMain::ConnectControls()
{
    VideoPlayback *playback = m_playback.get();
    connect(m_controls.transport.cmdPlay, &QPushButton::clicked, playback, &VideoPlayback::Play);
    connect(m_controls.transport.cmdPause, &QPushButton::clicked, playback, &VideoPlayback::Pause);
    connect(m_controls.transport.cmdStop, &QPushButton::clicked, playback, &VideoPlayback::Stop);
    connect(m_controls.transport.cmdFrBack, &QPushButton::clicked, playback,
            &VideoPlayback::FrBack);
    connect(m_controls.transport.cmdFrAdv, &QPushButton::clicked, playback, &VideoPlayback::FrAdv);
    // Setting the bar's value from code emits valueChanged too, unless its signals are blocked, so
    // this handler is not reached by the user's hand alone. sliderMoved comes only from dragging
    // the handle.
    connect(m_controls.transport.HScroll1, &QScrollBar::valueChanged, playback,
            &VideoPlayback::HScroll1_Change);
    connect(m_controls.transport.HScroll1, &QScrollBar::sliderMoved, playback,
            &VideoPlayback::HScroll1_Scroll);
    connect(m_controls.transport.sldVideoSpeed, &QSlider::valueChanged, playback,
            &VideoPlayback::sldVideoSpeed_Change);
    // After the coding's own handlers, so the mark is stored when the buttons are looked at.
    for (QPushButton *mark : {m_controls.coding.cmdMotor[0], m_controls.coding.cmdMotor[1],
                              m_controls.coding.cmdGaze[0], m_controls.coding.cmdGaze[1]})
        connect(mark, &QPushButton::clicked, this, &FrmMain::TellWhereTrialsAreSaved);
}

// A yes here does not yet end the program: close() sends a close event, and closeEvent may still
// keep the window open.
void FrmMain::mnuFileExit_Click()
{
    if (m_dialogs.Message(QStringLiteral("Exit Fovelle Software?"), MessageButtons::OkCancel,
                          MessageIcon::Question) != MessageAnswer::Ok)
        return;
    close();
}

// Questions come before any change, so a refusal leaves the video, the settings and the other
// windows as they were. bExit decides whether this is a real exit: while it is false, nothing is
// asked, the shutdown below is skipped and the event is simply accepted.
void FrmMain::closeEvent(QCloseEvent *event)
{
    // The shutdown runs once: a close that comes while its own waits yield finds it done.
    if (m_bShutDown) {
        event->accept();
        return;
    }
    // The conditions are tested left to right, so the message appears only on an exit with unsaved
    // catalogue changes. An answer other than OK ignores the event, which keeps the window open.
    if (bExit && m_catalogue.bUnsavedEdits &&
        m_dialogs.Message(QStringLiteral("The task catalogue has changes that are not saved in "
                                         "\"Info.fvl\". Exit without saving them?"),
                          MessageButtons::OkCancel, MessageIcon::Question) != MessageAnswer::Ok) {
        event->ignore();
        return;
    }
    // Asked after the catalogue question, so a user who refused there is not asked about the
    // trial.
    if (bExit && !m_coding->MayDropTrial()) {
        event->ignore();
        return;
    }
    // A running session ends at its next pass, without its waits or its hand-over.
    if (m_game && m_game->loop.Running())
        m_game->loop.EndForClose();
    if (bExit) {
        // Set before the calls below, because a second close event can arrive while they run and
        // would otherwise start them again.
        m_bShutDown = true;
        m_video.G_bGameON = false;
        m_playback->CloseVideo();
        // The settings are saved while the other windows are still open; they are closed last.
        m_taskSetup->SaveSettings(QStringLiteral("sport"));
        m_openedWindows.CloseAll();
    }
    event->accept();
}
