/*
 * Takes a video from the menu choice to a paused player on frame 0, with the windows, the position
 * bar and the poll timer set up around it. G_lState, the mode, decides which path is read here and
 * what CloseVideo releases, so the order of closing and changing it matters. OpenVideoDialog fills
 * the path and title of the mode, and OpenVideo builds one graph or two from such paths; a graph
 * that can't be built ends in FailOpen, which closes everything. Afterwards signals of video 1
 * keep its length, the bar and the labels in step.
 */
#include "VideoPlayback.h"

#include "Dialogs.h"
#include "ErrorLog.h"
#include "FrameConversion.h"
#include "FrmVideo.h"
#include "NumberText.h"
#include "OuterGeometry.h"
#include "Rounding.h"
#include "SettingsStore.h"
#include "TimecodeFormat.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// The usual kinds first, then every other kind the engine plays, for a camera's files too.
const QString kVideoFilter =
    QStringLiteral("Video Files (*.avi;*.mp4;*.wmv;*.mov;*.qt)|*.avi;*.mp4;*.wmv;*.mov;*.qt|"
                   "Camera and Broadcast Streams|*.mts;*.m2ts;*.m2t;*.ts|"
                   "MPEG Program Streams|*.mpg;*.mpeg;*.vob|"
                   "Matroska and WebM|*.mkv;*.webm|"
                   "DV|*.dv;*.dif|"
                   "MPEG-4 and 3GPP|*.m4v;*.3gp;*.3g2|"
                   "Windows Media|*.asf|"
                   "Flash Video|*.flv|"
                   "Ogg Video|*.ogv|"
                   "All files|*");
// A longer video still opens, but the bar ends at this frame.
constexpr long kBarCap = 32767;

QString MissingFileMessage(const QString &path)
{
    return QStringLiteral("The file: ") + kCrLf + kCrLf + path + kCrLf + kCrLf +
           QStringLiteral("does not exist. Please check filename and spelling.");
}

} // namespace

// With no service to ask, the answer is yes and the menu handlers go ahead.
bool VideoPlayback::MayDropTrial()
{
    return !m_services.MayDropTrial || m_services.MayDropTrial();
}

// The open video stays until another one is chosen: a cancelled choice keeps it and its mode.
void VideoPlayback::mnuFileOpenVideo1_Click()
{
    if (!MayDropTrial())
        return;
    // OpenVideoDialog picks its setting and path by G_lState, so the mode is 1 just while the
    // dialog runs. It goes back before CloseVideo, which releases the motor video and the pair's
    // window only in mode 2: with 1 still set, going from a pair to one video would leave both
    // behind.
    const long previousState = m_video.G_lState;
    // A cancelled dialog clears this flag itself outside mode 2, so it is kept and put back along
    // with the mode.
    const bool previousMultiple = m_video.G_bOpenMultipleMovies;
    m_video.G_lState = 1;
    const bool chosen = OpenVideoDialog(1);
    m_video.G_lState = previousState;
    m_video.G_bOpenMultipleMovies = previousMultiple;
    if (!chosen)
        return;
    CloseVideo();
    if (m_services.ShowMotorPhases)
        m_services.ShowMotorPhases(true);
    if (m_services.ShowSession)
        m_services.ShowSession(false);
    m_video.G_bOpenMultipleMovies = false;
    m_video.G_lState = 1;
    OpenVideo(1);
}

void VideoPlayback::mnuFileOpenVideo2_Click()
{
    if (!MayDropTrial())
        return;
    // Unlike the single video, the old one goes before a file is chosen, so cancelling the
    // two-video dialog leaves none open.
    CloseVideo();
    m_video.G_bOpenMultipleMovies = true;
    m_video.G_lState = 2;
    if (m_services.ShowTwoVideoDialog)
        m_services.ShowTwoVideoDialog();
}

void VideoPlayback::mnuFileOpenGame_Click()
{
    if (!MayDropTrial())
        return;
    if (m_services.PlaceTestGameLabel)
        m_services.PlaceTestGameLabel();
    if (m_services.ShowMotorPhases)
        m_services.ShowMotorPhases(false);
    if (m_services.frmChooseLocation) {
        if (QWidget *chooser = m_services.frmChooseLocation())
            chooser->setVisible(false);
    }
    if (m_services.frmResults) {
        if (QWidget *results = m_services.frmResults())
            results->setVisible(false);
    }
    // Closing comes before the mode becomes 3, since CloseVideo takes a pair apart only in mode 2.
    // No video is open from here on: a cancelled choice brings back the mode, not the video.
    CloseVideo();
    m_video.G_bOpenMultipleMovies = false;
    // A cancelled choice leaves the mode the program was in.
    const long previous = m_video.G_lState;
    m_video.G_lState = 3;
    if (OpenVideoDialog(1)) {
        OpenVideo(1);
        return;
    }
    m_video.G_lState = previous;
    if (m_services.ShowMotorPhases)
        m_services.ShowMotorPhases(true);
}

// Lets the user choose the file for the current mode and returns false on a cancel. The argument
// counts only in mode 2, where 2 is the motor video and any other value the gaze video. Nothing is
// opened here: the path and the bare file name go into the members that OpenVideo reads later.
bool VideoPlayback::OpenVideoDialog(long which)
{
    // Gathers what differs between the kinds of video, so that the code after the switch is the
    // same for all of them. path and title point at the members themselves, so a write through
    // them changes m_video or m_paths at once.
    struct Role
    {
        QString key;
        QString *path;
        QString *title;
        QString caption;
        // Whether the chosen path is stored here. For the two videos of a pair it is not; their
        // settings are only read in this method.
        bool saved;
    };
    Role role;
    switch (m_video.G_lState) {
    case 2:
        role = which == 2
                   ? Role{QStringLiteral("UserMediaFilePathDYAMotor"),
                          &m_video.G_sMediaWithPathDYAmotorUSER, &m_video.G_sMediaDYAmotorUSER,
                          QStringLiteral("Select MOTOR Video"), false}
                   : Role{QStringLiteral("UserMediaFilePathDYAGaze"),
                          &m_video.G_sMediaWithPathDYAgazeUSER, &m_video.G_sMediaDYAgazeUSER,
                          QStringLiteral("Select GAZE Video"), false};
        break;
    case 3:
        role = {QStringLiteral("UserMediaFilePathGame"), &m_paths.G_sMediaWithPathGameUSER,
                &m_video.G_sMediaGameUSER, QStringLiteral("Select GAME Video"), true};
        break;
    default:
        role = {QStringLiteral("UserMediaFilePathRegular"), &m_video.G_sMediaWithPathRegularUSER,
                &m_video.G_sMediaRegularUSER, QStringLiteral("Select DYA Dyadra video"), true};
        break;
    }
    *role.path = ReadSetting(role.key);
    // A role without a file yet starts where the program keeps its videos, the game's among them.
    const QString folder = role.path->isEmpty()
                               ? QDir(m_paths.G_sAppPath).filePath(QStringLiteral("Media"))
                               : QString();
    // The member already holds the stored setting at this point, so that is what it keeps after a
    // cancel.
    const QString chosen = m_dialogs.OpenFileName({role.caption, folder, *role.path, kVideoFilter});
    if (chosen.isEmpty()) {
        // A cancelled browse of the two-video dialog keeps its mode: the dialog stays open for
        // another try.
        if (m_video.G_lState != 2)
            m_video.G_bOpenMultipleMovies = false;
        return false;
    }
    *role.title = QFileInfo(chosen).fileName();
    *role.path = chosen;
    if (role.saved)
        WriteSetting(role.key, chosen);
    ApplyTimecodeFormat(QStringLiteral("frmMain.OpenVideoDialog"), m_timecode,
                        m_controls.lblDYATimecode);
    return true;
}

// Builds the graph aside and moves it into place once the file has rendered. On failure the new
// graph is destroyed on return and the caller's pointer keeps what it held.
bool VideoPlayback::BuildGraph(std::unique_ptr<MediaGraph> &graph, const QString &path,
                               QString *reason)
{
    auto built = std::make_unique<MediaGraph>(m_clock, m_cacheBytes);
    if (!built->RenderFile(path, reason))
        return false;
    graph = std::move(built);
    return true;
}

// Ends a failed OpenVideo: closes, logs, then shows one of three messages, for an empty path, for
// a path with no file behind it, or for a file that is there but didn't open. CloseVideo destroys
// the graphs, so the caller has to return at once and not touch a reference to one.
void VideoPlayback::FailOpen(const QString &path, const QString &stage, const QString &reason)
{
    // Nothing half-built stays behind: the message comes after everything is released.
    CloseVideo();
    QApplication::restoreOverrideCursor();
    ReportError(QStringLiteral("Error OpenVideo  number: 0. ") + reason +
                QStringLiteral(". More: ") + stage + QStringLiteral(". ") + path +
                QStringLiteral(". "));
    // The advice to convert is for a file that is there and can't be decoded, not for one
    // that was never tried.
    if (path.isEmpty()) {
        m_dialogs.Message(QStringLiteral("Fovelle Software cannot open video: no video was "
                                         "chosen."));
        return;
    }
    if (!QFileInfo(path).isFile()) {
        m_dialogs.Message(QStringLiteral("Fovelle Software cannot open video: ") + kCrLf + path +
                          QStringLiteral(". ") + kCrLf + reason + QLatin1Char('.'));
        return;
    }
    m_dialogs.Message(QStringLiteral("Fovelle Software cannot open video: ") + kCrLf + path +
                      QStringLiteral(". ") + kCrLf +
                      QStringLiteral("Convert to \".avi\" format using common codec such as DV "
                                     "or Indeo Video5.1") +
                      kCrLf + kCrLf + QStringLiteral("System Error Message:  Error number 0.  ") +
                      reason + QStringLiteral(".  ") + kCrLf + kCrLf + QStringLiteral("Time: ") +
                      ReportTime());
}

// Opens the video of the current mode, or with 2 the gaze and motor pair. It expects the former
// video closed and G_lState and the paths set.
void VideoPlayback::OpenVideo(long which)
{
    // Qt stacks override cursors, so every way out has to restore this one exactly once: the
    // missing-file return and the end of the method do it themselves, and FailOpen does it for the
    // other returns.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_timecode.G_lTCHoursEntered = 0;
    m_timecode.G_lTCMinutesEntered = 0;
    m_timecode.G_lTCSecondsEntered = 0;
    m_timecode.G_lTCFramesEntered = 0;
    m_timecode.G_sTCEntered = QStringLiteral("00:00:00:00");

    const bool pair = which == 2 && m_video.G_bOpenMultipleMovies;
    const QString path = m_video.G_lState == 2   ? m_video.G_sMediaWithPathDYAgazeUSER
                         : m_video.G_lState == 3 ? m_paths.G_sMediaWithPathGameUSER
                                                 : m_video.G_sMediaWithPathRegularUSER;
    const QString motorPath = m_video.G_sMediaWithPathDYAmotorUSER;
    // Both files of a pair are looked for before anything is built, the motor video first, so a
    // missing one leaves no half-open pair. An empty path passes, as it means that nothing was
    // chosen, and FailOpen has its own words for that.
    for (const QString &needed : pair ? QStringList{motorPath, path} : QStringList{path}) {
        if (!needed.isEmpty() && !QFileInfo(needed).isFile()) {
            QApplication::restoreOverrideCursor();
            m_dialogs.Message(MissingFileMessage(needed));
            return;
        }
    }

    QString reason;
    // A pair was asked for but the two-video flag is off, so there is no pair to open.
    if (which != 1 && !m_video.G_bOpenMultipleMovies) {
        FailOpen(QString(), QString(), QStringLiteral("no video was chosen"));
        return;
    }
    if (!BuildGraph(m_video.m_objMediaControl, path, &reason)) {
        FailOpen(path, QString(), reason);
        return;
    }
    MediaGraph &video1 = *m_video.m_objMediaControl;
    // Both resets make one-time messages count per video: FrameNotDecoded may speak again, and
    // SetPositionBarRange, called further down, may warn again about a long video.
    m_bFileChangeTold = false;
    m_barFrames = 0;
    // Qt drops the connections of a destroyed object, so these end with the graph and a later open
    // has nothing to disconnect.
    connect(&video1, &MediaGraph::frameNotDecoded, this, &VideoPlayback::FrameNotDecoded);
    connect(&video1, &MediaGraph::durationChanged, this, &VideoPlayback::VideoLengthChanged);
    connect(&video1, &MediaGraph::frameBeyondEnd, this, &VideoPlayback::FrameBeyondEnd);
    if (m_video.G_lState == 3)
        video1.window()->SetCaption(QStringLiteral("Virerarivoz UZ"));
    if (pair) {
        if (!BuildGraph(m_video.m_objMediaControl2, motorPath, &reason)) {
            // The file that failed is named, not the gaze video that opened.
            FailOpen(motorPath, QStringLiteral("Motor Video"), reason);
            return;
        }
        MediaGraph &video2 = *m_video.m_objMediaControl2;
        video2.window()->SetCaption(QStringLiteral("MOTOR: ") + m_video.G_sMediaDYAmotorUSER +
                                    QLatin1Char(' ') + WholeToText(RoundToLong(video2.Duration())) +
                                    QStringLiteral("secs"));
        // The window deletes itself when closed (WA_DeleteOnClose), so closing it is how it is
        // released. closedByUser comes only from a close by hand; CloseVideo sets
        // m_closingFromCode before it closes the window and so isn't called a second time.
        m_frmVideo = new FrmVideo;
        connect(m_frmVideo, &FrmVideo::closedByUser, this, &VideoPlayback::CloseVideo);
        m_frmVideo->Form_Load(video1.window(), video2.window(), m_frmMain,
                              m_services.frmResults ? m_services.frmResults() : nullptr,
                              m_services.frmChooseLocation ? m_services.frmChooseLocation()
                                                           : nullptr);
        m_frmVideo->show();
    }
    m_video.m_dDuration = RoundHalfEven(video1.Duration(), 2);
    // A pair has been laid out by Form_Load already.
    if (!pair)
        ArrangeWindows();
    if (m_services.ResetTrial)
        m_services.ResetTrial();
    EnableVideoControlButtons();
    m_video.m_dStartPosition = 0;
    video1.SetCurrentPosition(0);
    video1.Pause();
    // A mark pressed before the first poll stores this video's frame 0, not the frame the
    // previous video stood on.
    m_video.G_dCurrentPositionInFrames = 0;
    m_video.G_dCurrentPositionInFrames2 = 0;
    m_timecode.bGTimecodeEntered = false;
    // Every failure has returned by now, so the flag turns true only with the player standing on
    // frame 0.
    m_video.G_VideoIsOpen = true;
    if (m_services.HighlightFlexgrid)
        m_services.HighlightFlexgrid(4, 1);
    video1.window()->show();
    video1.window()->SetForeground();
    if (pair) {
        m_video.m_objMediaControl2->SetCurrentPosition(0);
        m_video.m_objMediaControl2->window()->show();
        m_video.m_objMediaControl2->window()->SetForeground();
    }
    if (m_services.MarkLiveRow)
        m_services.MarkLiveRow();

    switch (m_video.G_lState) {
    case 3: {
        // Each entry is a function that finds a window: it may be unset or find none, and both are
        // checked.
        for (auto &window : {m_services.frmChooseLocation, m_services.frmResults}) {
            if (window && window())
                window()->setVisible(false);
        }
        VideoRegularSize(4);
        const QRect screen = m_frmMain->screen()->geometry();
        const QRect main = OuterRect(m_frmMain);
        // A sixth of the free width and two thirds of the free height: on a 1920 x 1080 screen a
        // 720 x 480 window goes to x = 1200 / 6 = 200 and y = 600 / 1.5 = 400.
        MoveOuter(m_frmMain, QPoint(int((screen.width() - main.width()) / 6.0),
                                    int((screen.height() - main.height()) / 1.5)));
        if (m_services.ShowSession)
            m_services.ShowSession(true);
        break;
    }
    // One video and a pair both come here; a pair is named by its gaze video.
    default:
        // The media name is a field of the trial's line: a comma in a file name becomes ";".
        if (m_services.ShowMedia)
            m_services.ShowMedia(QString(m_video.G_lState == 2 ? m_video.G_sMediaDYAgazeUSER
                                                               : m_video.G_sMediaRegularUSER)
                                     .replace(QLatin1Char(','), QLatin1Char(';')));
        if (m_services.frmResults && m_services.frmResults())
            m_services.frmResults()->setVisible(true);
        break;
    }

    // Made on the first open and kept for later ones, so the slot is connected once. A second
    // connection would run Timer1_Timer twice per tick.
    if (!m_timer1) {
        m_timer1 = new QTimer(this);
        m_timer1->setObjectName(QStringLiteral("Timer1"));
        connect(m_timer1, &QTimer::timeout, this, &VideoPlayback::Timer1_Timer);
    }
    m_timer1->setInterval(100);
    m_timer1->setProperty("Tag", QStringLiteral("0"));
    // The timer outlives a video and CloseVideo doesn't stop it, so it may still be running from
    // the one before.
    if (m_video.G_lState == 3)
        m_timer1->stop();
    else
        m_timer1->start();

    QScrollBar *bar = m_controls.HScroll1;
    bar->setMinimum(0);
    bar->setPageStep(5);
    bar->setEnabled(true);
    SetPositionBarRange();
    video1.window()->SetForeground();
    // Where the screen is too narrow for the main window beside the two-video window, it
    // stands over that window's right part, its controls on top.
    if (pair) {
        m_frmMain->raise();
        // So does the gaze chooser beside it, which the two-video window would hide.
        QWidget *chooser = m_services.frmChooseLocation ? m_services.frmChooseLocation() : nullptr;
        if (chooser && chooser->isVisible())
            chooser->raise();
    }
    FocusPositionBar();
    QApplication::restoreOverrideCursor();
    // This can show a message, so it waits until the windows stand in place and the wait cursor is
    // gone.
    ShowFrameRateClass();
}

// The bar reaches the last frame indexed. A video longer than the bar can name is told once,
// when its length first passes the bar's.
void VideoPlayback::SetPositionBarRange()
{
    // The pointer isn't checked here: OpenVideo and VideoLengthChanged both make sure of video 1
    // before they call.
    MediaGraph &video1 = *m_video.m_objMediaControl;
    const double frameDuration = video1.AvgTimePerFrame();
    // 10 s at 0.04 s a frame make 250 frames. A frame duration of zero can't be divided by, so
    // 0.033 s, about 30 frames a second, stands in.
    const long frames =
        RoundToLong(video1.Duration() / (frameDuration > 0 ? frameDuration : 0.033));
    // exchange stores the new count and hands back the old one. Growing from 30000 to 40000 frames
    // gives the message, as 30000 was within the cap; growing on from 40000 to 45000 is silent.
    const long before = std::exchange(m_barFrames, frames);
    m_controls.HScroll1->setMaximum(int(std::min(frames, kBarCap)));
    if (frames > kBarCap && before <= kBarCap)
        m_dialogs.Message(QStringLiteral("Maximum codeable range 32767 frames (16 minutes, 23 "
                                         "seconds)"));
}

// More of video 1 is indexed: its length and the bar grow with it, and a position sought past
// the frames indexed before is on the bar once they reach it.
void VideoPlayback::VideoLengthChanged()
{
    if (!m_video.m_objMediaControl)
        return;
    MediaGraph &video1 = *m_video.m_objMediaControl;
    m_video.m_dDuration = RoundHalfEven(video1.Duration(), 2);
    SetPositionBarRange();
    const double frameDuration = video1.AvgTimePerFrame();
    QScrollBar *bar = m_controls.HScroll1;
    const long frame =
        frameDuration > 0 ? RoundToLong(video1.CurrentPosition() / frameDuration) : 0;
    // With 0.04 s a frame, a video paused at 20 s is on frame 500. While the bar ends at 300 it is
    // left alone; once the maximum is 500 or more it moves there. It only moves forward here, and
    // not during play.
    if (!video1.Running() && frame > bar->value() && frame <= bar->maximum())
        bar->setValue(int(frame));
}

// A frame sought before video 1 was indexed whole is past its end: the video stands on its last
// frame, and the position, the bar and the labels name that frame.
void VideoPlayback::FrameBeyondEnd(long frame, long last)
{
    MediaGraph *video1 = m_video.m_objMediaControl.get();
    if (!video1)
        return;
    const double frameDuration = video1->AvgTimePerFrame();
    ConvertSecondsToFrames(m_video, 1, video1->CurrentPosition(), frameDuration);
    QScrollBar *bar = m_controls.HScroll1;
    // A last frame past the bar's maximum, as in a video longer than the cap, leaves the bar where
    // it is.
    if (last <= bar->maximum())
        bar->setValue(int(last));
    // Called directly so the labels are right before the message shows; the next poll could be 100
    // ms away, and in game mode the timer is stopped.
    Timer1_Timer();
    m_dialogs.Message(QStringLiteral("Frame ") + WholeToText(frame) +
                          QStringLiteral(" is past the end of the video: it stands on its last "
                                         "frame, ") +
                          WholeToText(last) + QStringLiteral("."),
                      MessageButtons::Ok, MessageIcon::Exclamation);
}

// Sorts video 1 by its frame rate, taken from the frame duration: 0.04 s gives 25, PAL, and about
// 0.03337 s gives 29.97, NTSC. Any rate outside the two bands, such as 24 or 50, stores -1 and
// brings a message, but the video stays open.
void VideoPlayback::ShowFrameRateClass()
{
    if (!m_video.m_objMediaControl)
        return;
    const double frameDuration = m_video.m_objMediaControl->AvgTimePerFrame();
    // A frame duration of zero is passed on as the rate itself, which avoids the division and
    // leads to the second of the two messages.
    const float rate =
        float(RoundHalfEven(frameDuration > 0 ? 1 / frameDuration : frameDuration, 2));
    m_video.G_siFrameRate = rate;
    if (rate >= 24.5f && rate <= 25.5f) {
        m_video.G_lNTSC_PAL = 1;
        m_video.G_sNTSC_or_PAL = QStringLiteral("PAL");
    } else if (rate >= 29.5f && rate <= 30.5f) {
        m_video.G_lNTSC_PAL = 0;
        m_video.G_sNTSC_or_PAL = QStringLiteral("NTSC");
    } else {
        m_video.G_lNTSC_PAL = -1;
        m_video.G_sNTSC_or_PAL = QStringLiteral("ERROR");
    }
    if (m_video.G_lNTSC_PAL != -1)
        return;
    const QString head = QStringLiteral("Important. Frame Rate is ") + SingleToText(rate) +
                         QStringLiteral(" fr/sec.") + kCrLf + kCrLf;
    const QString tail =
        QStringLiteral("NTSC: ~30 fr/sec, ") + kCrLf + QStringLiteral("PAL: 25 fr/sec. ");
    if (rate > 0)
        m_dialogs.Message(head +
                          QStringLiteral("Video will play correctly, however Fovelle "
                                         "Software ") +
                          kCrLf +
                          QStringLiteral("currently codes only the following standard frame "
                                         "rates: ") +
                          kCrLf + kCrLf + tail);
    else
        m_dialogs.Message(head +
                          QStringLiteral("Video will play but does not support frame-by-frame "
                                         "analysis or coding. ") +
                          kCrLf +
                          QStringLiteral("Fovelle Software currently codes only the following "
                                         "standard frame rates: ") +
                          kCrLf + kCrLf + tail);
}

// Lays out the windows around a single or game video, which has to be open. The first open moves
// the main window to the right edge of the screen and fits the data log above it; later opens take
// the main window where it stands. The place for the gaze chooser is only stored in m_chooser.
void VideoPlayback::ArrangeWindows()
{
    QWidget *main = m_frmMain;
    VideoWindow *window = m_video.m_objMediaControl->window();
    const QRect screen = main->screen()->geometry();
    const int Sw = screen.width();
    const int Sh = screen.height();
    const int Mw = OuterRect(main).width();
    const int Mh = OuterRect(main).height();
    QWidget *results = m_services.frmResults ? m_services.frmResults() : nullptr;
    QWidget *chooser = m_services.frmChooseLocation ? m_services.frmChooseLocation() : nullptr;
    const int Rt = results ? OuterRect(results).y() : 0;
    int Rh = results ? OuterRect(results).height() : 0;
    const int Cw = chooser ? OuterRect(chooser).width() : 0;
    const int Vw = window->Width();
    const int Vh = window->Height();

    // The main window's top stays on the screen, its title bar included, on a small screen too.
    const int T = std::max(screen.y(), Sh - Mh - 34);
    if (m_video.G_bFirstVideoOpen) {
        MoveOuter(main, QPoint(Sw - Mw, T));
        Rh = T;
        if (results && results->windowState() == Qt::WindowNoState)
            SetOuterGeometry(results, QRect(OuterRect(results).topLeft(),
                                            QSize(OuterRect(results).width(), std::max(T, 225))));
        m_video.G_bFirstVideoOpen = false;
        // Where a small screen makes the data log reach over the main window, the main
        // window's controls stay on top.
        main->raise();
    }
    // Read after the move above, since the room for the video ends at this edge.
    const int Ml = OuterRect(main).x();
    // The video goes left of the main window and never over it: its size is capped to the room
    // there, down to the screen's bottom, the picture's aspect kept.
    const QRect room(screen.x(), T, std::max(1, Ml - screen.x()),
                     std::max(1, main->screen()->availableGeometry().bottom() + 1 - T));
    // A window that fits keeps its size. One of 1920 x 1080 in a room of 1200 x 600 becomes 1066 x
    // 600: the height is the tighter limit and the width follows it.
    const QSize first = QSize(Vw, Vh).boundedTo(room.size()) == QSize(Vw, Vh)
                            ? QSize(Vw, Vh)
                            : QSize(Vw, Vh).scaled(room.size(), Qt::KeepAspectRatio);
    // On a screen 1920 wide with the main window 720 wide at x = 1200, a video 1066 wide gets the
    // smaller of 136 and 134, so its right edge meets the main window at 1200. The outer max keeps
    // it from starting left of the screen.
    const int Lv =
        std::max(screen.x(), std::min(Sw - (first.width() + Mw) + 2, Ml - first.width()));
    window->SetWindowPosition(Lv, T, int(RoundHalfEven(first.width() / 2.0)),
                              int(RoundHalfEven(first.height() / 2.0)));
    SetOuterGeometry(window, QRect(QPoint(Lv, T), first));
    // The screen's own pixels decide, whatever the scale the desktop draws at.
    if (Sh * main->screen()->devicePixelRatio() < 768)
        m_dialogs.Message(QStringLiteral("Best viewed at 1024 x 768 pixels or larger."));
    // The chooser goes level with the main window when the data log ends at or above T, else just
    // below the log.
    m_chooser.G_lChooseLocationTop = T >= Rt + Rh ? OuterRect(main).y() : Rt + Rh;
    // Right of the main window if any screen is left there, else on its left: a main window from
    // 1200 to 1920 on a 1920 screen puts a chooser 400 wide at 800.
    m_chooser.G_lChooseLocationLeft = Ml + Mw < Sw ? Ml + Mw : Ml - Cw;
    m_chooser.G_bRestoreChooseLocation = true;
}
