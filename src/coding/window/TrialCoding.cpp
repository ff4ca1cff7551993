/*
 * Connects the coding controls to their handlers and holds the helpers these share: the frame-rate
 * check, the grid highlight and the jump to a frame. Button, text and number changes arrive as
 * signals, while double clicks and focus loss on the frame boxes come through eventFilter.
 * JumpToFrame moves the player first, then the position bar, and last stores the position reached,
 * which cmdMotor_Click reads for the next mark.
 */
#include "TrialCoding.h"

#include "Dialogs.h"
#include "FrameConversion.h"
#include "FrmResults.h"
#include "HighlightFlexgrid.h"
#include "Rounding.h"
#include "TimeUnits.h"
#include "TrialInfoForm.h"
#include "UpDown.h"

#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

TrialCoding::TrialCoding(TrialInHand &trial, TaskLayout &layout, const TaskCatalogue &catalogue,
                         VideoState &video, const DataLogState &dataLog, QWidget *frmMain,
                         CodingControls &controls, const TransportControls &transport,
                         TrialInfoForm &trialInfo, FrmResults &frmResults,
                         ChooseLocationLoader &chooser, TaskSetup &taskSetup, Dialogs &dialogs,
                         TrialCodingServices services)
    : m_trial(trial)
    , m_layout(layout)
    , m_catalogue(catalogue)
    , m_video(video)
    , m_dataLog(dataLog)
    , m_frmMain(frmMain)
    , m_controls(controls)
    , m_transport(transport)
    , m_trialInfo(trialInfo)
    , m_frmResults(frmResults)
    , m_chooser(chooser)
    , m_taskSetup(taskSetup)
    , m_dialogs(dialogs)
    , m_services(std::move(services))
{
    // Comes last because it reads the controls and the information form from the members set
    // above.
    ConnectControls();
}

void TrialCoding::ConnectControls()
{
    const CodingControls &c = m_controls;
    for (short i = 0; i < 2; ++i) {
        connect(c.cmdMotor[i], &QPushButton::clicked, this, [this, i] { cmdMotor_Click(i); });
        connect(c.cmdGaze[i], &QPushButton::clicked, this, [this, i] { cmdGaze_Click(i); });
        // textChanged also fires when the program sets the text, which is why code that fills a
        // pair of boxes uses m_bHoldRecalc.
        connect(c.txtMotorFrame[i], &QLineEdit::textChanged, this,
                [this] { RecalcResults(QStringLiteral("frmMain.txtMotorFrame_Change")); });
        connect(c.txtGazeFrame[i], &QLineEdit::textChanged, this,
                [this] { RecalcResults(QStringLiteral("frmMain.txtGazeFrame_change")); });
        // QLineEdit has no double-click signal, so these events are caught by the filter.
        c.txtMotorFrame[i]->installEventFilter(this);
    }
    for (QLineEdit *box : c.txtGazeFrame)
        if (box)
            box->installEventFilter(this);
    connect(c.udMotorNum, &QSpinBox::valueChanged, this, &TrialCoding::udMotorNum_Change);
    connect(c.udMotorNum, &UpDown::UpClick, this, &TrialCoding::udMotorNum_UpClick);
    connect(c.udMotorNum, &UpDown::DownClick, this, &TrialCoding::udMotorNum_DownClick);
    // Emitted for setValue as well as for clicks, but not when the value stays the same.
    connect(c.udGazeNum, &QSpinBox::valueChanged, this, &TrialCoding::UdGazeNum_Change);
    connect(c.lstMotorPhases, &QListWidget::itemDoubleClicked, this,
            &TrialCoding::lstMotorPhases_DblClick);
    connect(c.cmdComputeFV, &QPushButton::clicked, this, &TrialCoding::cmdComputeFV_Click);

    connect(&m_trialInfo, &TrialInfoForm::FieldEdited, this, &TrialCoding::UpdateFlexGrid);
}

bool TrialCoding::eventFilter(QObject *watched, QEvent *event)
{
    const CodingControls &c = m_controls;
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    for (short i = 0; i < 2; ++i) {
        if (doubleClick && watched == c.txtMotorFrame[std::size_t(i)]) {
            txtMotorFrame_DblClick(i);
            // Returning true keeps the event from the box, so its own word selection on a double
            // click doesn't run.
            return true;
        }
    }
    for (short i = 0; i < short(c.txtGazeFrame.size()); ++i) {
        if (watched != c.txtGazeFrame[std::size_t(i)])
            continue;
        if (doubleClick) {
            txtGazeFrame_DblClick(i);
            return true;
        }
        // Focus loss is handled here and then passed on, because the box needs the event for its
        // own state.
        if (event->type() == QEvent::FocusOut)
            txtGazeFrame_LostFocus(i);
    }
    return QObject::eventFilter(watched, event);
}

// Without a frame duration no frame can be timed; the analyst hears it once per video rather
// than at every press.
std::optional<double> TrialCoding::FrameMsOrSay()
{
    const std::optional<double> frameMs = FrameMs(m_video.G_sNTSC_or_PAL);
    if (frameMs)
        return frameMs;
    const QString video = m_video.G_lState == 2 ? m_video.G_sMediaWithPathDYAgazeUSER
                                                : m_video.G_sMediaWithPathRegularUSER;
    // Only the last video is remembered: going from one such video to another and back brings the
    // message again.
    if (video != m_sNoFrameDurationSaidFor) {
        m_sNoFrameDurationSaidFor = video;
        m_dialogs.Message(QStringLiteral("The video's frame rate is neither NTSC (30 fr/s) nor "
                                         "PAL (25 fr/s), so its frames can't be timed: motor "
                                         "and gaze marks are not stored."),
                          MessageButtons::Ok, MessageIcon::Exclamation);
    }
    return std::nullopt;
}

void TrialCoding::HighlightFlexgrid(short kind, short number)
{
    const std::optional<long> gazeMax =
        ::HighlightFlexgrid(*m_frmResults.grid(), kind, number,
                            {m_services.AllGo(), m_trial.G_bBulkUpdate, m_trial.G_lMotorNumClick,
                             m_layout.G_lFirstMotorColumn, m_layout.G_lNumberOfMotorPhases});
    // An empty result leaves the selector's maximum as it is.
    if (gazeMax)
        m_controls.udGazeNum->setMaximum(int(*gazeMax));
}

// Moves video 1 to a frame and the position bar with it. A frame outside the bar moves both to
// the start and says so. The frame a mark stores is the one moved to, not that of the last
// poll.
void TrialCoding::JumpToFrame(long frame, bool testTarget, const QString &outOfRange)
{
    MediaGraph *video1 = m_video.m_objMediaControl.get();
    if (!video1)
        return;
    // Fills G_dCurrentPositionInSeconds, which the next line hands to the player.
    FramesToSeconds(m_video, frame);
    video1->SetCurrentPosition(m_video.G_dCurrentPositionInSeconds);
    const double frameDuration = video1->AvgTimePerFrame();
    // The player may not land exactly on the frame asked for, so the frame is worked out from
    // where it stopped: 10.01 s at 0.04 s per frame is 250.25, frame 250. A frame duration of 0
    // would divide by zero, so the requested frame is used instead.
    const long v = testTarget || frameDuration == 0
                       ? frame
                       : RoundToLong(video1->CurrentPosition() / frameDuration);
    QScrollBar *bar = m_transport.HScroll1;
    // A frame past the part of the video indexed so far is waited for; the bar follows once the
    // index reaches it.
    const bool ahead = v > bar->maximum() && video1->Indexing();
    const bool inside = v >= bar->minimum() && (v <= bar->maximum() || ahead);
    if (inside) {
        // The bar would clamp a frame past its maximum and show the wrong place.
        if (!ahead)
            bar->setValue(int(v));
    } else {
        bar->setValue(0);
        video1->SetCurrentPosition(0);
    }
    // Reads the player again rather than using v, because the branch above may have sent it to the
    // start.
    ConvertSecondsToFrames(m_video, 1, video1->CurrentPosition(), frameDuration);
    // Reported last, when the player, the bar and the stored position already agree.
    if (!inside)
        m_dialogs.Message(outOfRange);
}
