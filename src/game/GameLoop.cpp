/*
 * Plays one game session from start to end inside a single blocking call. Run checks that a
 * session may start, resets the session's state, makes the results file and sets the trial order;
 * PlayTrials then polls the video position, and EndSession follows however the playing ended. Each
 * pass compares the current frame with the next phase frame of the trial, and the seventh phase
 * closes the trial, which is analysed, scored, shown and saved before the next seek. Flags shared
 * with the rest of the program can change whenever ProcessEvents runs, so they are tested again
 * after it. Write failures don't stop the session; they are gathered and shown once at its end.
 */
#include "GameLoop.h"

#include "ColumnTitles.h"
#include "Cp1252.h"
#include "Dialogs.h"
#include "ErrorLog.h"
#include "FileAppend.h"
#include "GameResultFiles.h"
#include "LostDevice.h"
#include "MovementAnalysis.h"
#include "Rounding.h"
#include "SettingsStore.h"
#include "TextFile.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <QFileInfo>

#include <algorithm>
#include <random>

namespace {

// Grace beyond the video's own length before PlayTrials gives up: a video of 60 s may be played
// for 70000 ms.
constexpr long kTimeLimitExtraMs = 10000;

// Does no range check, and a negative value would turn into a huge index, so callers pass only
// values known to lie inside the array.
std::size_t At(long k)
{
    return std::size_t(k);
}

// "R" gives 0 and "1" to "7" give themselves. A typed "0" is refused, so code 0 can only mean the
// random order. The code is meaningful only when the result is true.
bool OrderCode(const QString &text, long *code)
{
    if (text == QLatin1String("R")) {
        *code = 0;
        return true;
    }
    bool ok = false;
    *code = text.toLong(&ok);
    return ok && *code >= 1 && *code <= 7;
}

} // namespace

// The state and the game mode flag are held by reference: the loop sees changes made elsewhere,
// and EndSession sets both for the whole program. Everything passed by reference must outlive this
// object.
GameLoop::GameLoop(GameState &game, GameScene &scene, GameDevices &devices, GameMedia &media,
                   const GameClock &clock, long &state, bool &gameOn, Dialogs &dialogs,
                   GameLoopContext context)
    : m_game(game)
    , m_scene(scene)
    , m_devices(devices)
    , m_media(media)
    , m_clock(clock)
    , G_lState(state)
    , G_bGameON(gameOn)
    , m_dialogs(dialogs)
    , m_context(std::move(context))
{}

// Gives the first obstacle found as a clause that MayStart sets between its opening words and a
// full stop; an empty string means the session can start.
QString GameLoop::Refusal() const
{
    if (!m_devices.DeviceStarted())
        return QStringLiteral("start the joystick (Shift+F9) or the mouse (Shift+F12) first");
    // A frame duration of zero or less is refused because PlayTrials divides the position by it.
    if (G_lState != 3 || !m_media.IsOpen() || m_media.FrameDuration() <= 0)
        return QStringLiteral("open the game video first (Video Open VR, Ctrl+G)");
    const QString table = GameTableProblem(m_game.G_arrGameTrials);
    if (!m_game.G_bPhaseFileSuccess || !table.isEmpty())
        return QStringLiteral("the trial table ") + PhaseFilePath(m_context.programFolder) +
               QStringLiteral(" can't be played: ") +
               (table.isEmpty() ? QStringLiteral("it did not load") : table);
    long code = 0;
    // Tested here so that Run can convert the same text again without looking at the result.
    if (!OrderCode(m_context.txtSession->text(), &code))
        return QStringLiteral("the trial order \"") + m_context.txtSession->text() +
               QStringLiteral("\" is none of R and 1 to 7");
    if (m_context.ActiveTaskPhases() < 5)
        return QStringLiteral("the active task has fewer than five motor phases for the game's "
                              "row; choose a task with five");
    return QString();
}

// A session under way passes without any check, so play can be resumed in the middle of it; Run
// makes its own test and doesn't start a second one.
bool GameLoop::MayStart()
{
    if (m_running)
        return true;
    const QString refusal = Refusal();
    if (refusal.isEmpty())
        return true;
    m_dialogs.Message(QStringLiteral("The game can't start: ") + refusal + QLatin1Char('.'));
    return false;
}

void GameLoop::Run()
{
    // Play may be reached again while the session lets events run: that starts nothing.
    if (m_running || !MayStart())
        return;
    // Set before anything below can let events run, so a nested call returns at once. It is
    // cleared only after EndSession, which still waits and shows messages.
    m_running = true;
    m_game.sessionRunning = true;
    m_game.lostDevice.clear();
    m_windowClosing = false;
    // Emptied before CreateGameResultFile, which may already note the session's first failure.
    m_failedFiles.clear();
    m_failures.clear();
    m_values = GameTrialValues();
    m_game.samples.G_sngJoyCall2D.fill(0);
    m_game.G_bRTon = true;
    CreateGameResultFile();
    // One offset per table row, which Stamp adds to the clock readings of phases 5 and 6.
    FillPhaseTimeOffsets(m_rtOnAdd, m_trOffAdd);
    long code = 0;
    OrderCode(m_context.txtSession->text(), &code);
    m_order.fill(0);
    if (code == 0) {
        // Seeded afresh for each session, so "R" isn't tied to one fixed sequence.
        std::mt19937 generator(std::random_device{}());
        SetRandomTrialOrder(m_order, generator);
    } else {
        SetPresetTrialOrder(m_order, code);
    }
    PlayTrials();
    EndSession();
    m_game.sessionRunning = false;
    m_running = false;
}

// Only a blank subject is replaced in the window. A name that GameSubjectName had to change stays
// as typed there and in the trial rows: "a/b" is kept, while the file name begins with "ab".
void GameLoop::CreateGameResultFile()
{
    const QString subject = GameSubjectName(m_context.Subject());
    m_context.ShowMedia(*m_context.G_sMediaGameUSER);
    m_context.G_CurrentTrial->sMedia = *m_context.G_sMediaGameUSER;
    if (m_context.Subject().trimmed().isEmpty())
        m_context.ShowSubject(subject);
    const QString data = QDir(m_context.programFolder).filePath(QStringLiteral("Data"));
    QDir().mkpath(data);
    const QString path = NextGameDataFile(data, subject);
    *m_context.G_sAppPathDataFileGameUSER = path;
    // Stays empty when the file can't be created. A path left from an earlier session would
    // otherwise receive this session's summary.
    m_sessionFile.clear();
    // The file appears with its header or not at all, and never through a name taken meanwhile.
    const FileResult written =
        WriteNewFile(path, EncodeLinesCrLf({HeaderLine(m_context.ColumnTitles())}));
    if (written)
        m_sessionFile = path;
    else
        NoteFailure(path, written.reason);
    WriteSetting(QStringLiteral("UserDataFilePathGame"), path);
}

// True when the order was played out, false when the session was cut short. At most one phase is
// stamped per pass, so phases that fall due together are still stamped one by one and in order.
bool GameLoop::PlayTrials()
{
    m_frameDuration = float(m_media.FrameDuration());
    std::size_t orderIndex = 0;
    long phase = 0;
    bool newTrial = true;
    long row = 0;
    const long start = m_clock.timeGetTime();
    for (;;) {
        // The duration grows while the rest of the video is still being indexed.
        if (m_clock.timeGetTime() >
            start + RoundToLong(m_media.Duration() * 1000) + kTimeLimitExtraMs)
            return false;
        m_context.ProcessEvents();
        // Tested right after the events, since these are what can switch the mode off or close the
        // video or window; the seek below needs an open video.
        if (!G_bGameON || !m_media.IsOpen() || m_windowClosing)
            return false;
        if (newTrial) {
            row = m_order[orderIndex];
            m_values.lTrialRow = row;
            // A cell that isn't a whole number counts as frame 0. Frame 300 at 0.04 s per frame
            // seeks to 12 s.
            const long frame = WholeCell(m_game.G_arrGameTrials[At(row)].sPhases[0]).value_or(0);
            // Sought during play, the position would stay on the frame the last trial reached
            // until the frame sought is shown, and a seek back would stamp every phase at once.
            const bool playing = m_media.Running();
            if (playing)
                m_media.Pause();
            m_media.SetCurrentPosition(double(frame) * m_media.FrameDuration());
            if (playing)
                m_media.Run();
            newTrial = false;
        }
        // Rounds to the nearest frame, which also absorbs the small difference between the
        // single-precision duration used here and the double used for seeking: 12.01 s at 0.04 s
        // is 300.25, so frame 300.
        const long frame = RoundToLong(m_media.CurrentPosition() / double(m_frameDuration));
        *m_context.G_dCurrentPositionInFrames = double(frame);
        const QStringList &phases = m_game.G_arrGameTrials[At(row)].sPhases;
        // Sampling begins ten frames ahead of phase 2, so with 250 in that cell it starts at frame
        // 240. The isActive test leaves a timer that already runs alone.
        if (frame >= WholeCell(phases[2]).value_or(0) - 10 && !m_devices.TimerMouse()->isActive())
            m_devices.TimerMouse()->start();
        // Compared with >= because the video can move on by several frames between two passes; an
        // exact match could be missed and the trial would never end.
        if (frame >= WholeCell(phases[phase]).value_or(0)) {
            Stamp(phase, frame, row);
            if (++phase == 7) {
                if (!EndTrial())
                    return false;
                phase = 0;
                newTrial = true;
                ++orderIndex;
                // The size test must come first, as it keeps the index inside the array when the
                // order has no end mark. A row of 17 or more also ends the session once it has
                // been played.
                if (orderIndex >= m_order.size() || m_order[orderIndex] == kOrderEnd || row >= 17)
                    return true;
            }
        }
    }
}

// Phase is the index into the row's phase cells. Phase 0 is the frame sought and stores nothing.
// The frame kept is the one seen on this pass, which can lie after the one in the table.
void GameLoop::Stamp(long phase, long frame, long row)
{
    const long now = m_clock.timeGetTime();
    GameTrialValues &v = m_values;
    switch (phase) {
    case 1:
        v.lTrialOn = now;
        v.lTrialOnFrame = frame;
        break;
    case 2:
        v.lPrepOn = now;
        v.lPrepOnFrame = frame;
        break;
    case 3:
        v.lBodyOn = now;
        v.lBodyOnFrame = frame;
        break;
    case 4:
        v.lShotOn = now;
        v.lShotOnFrame = frame;
        break;
    case 5:
        // The offset moves the time but not the frame: a reading of 1005000 with an offset of 20
        // is stored as 1005020.
        v.lRTon = now + m_rtOnAdd[At(row)];
        v.lRTonFrame = frame;
        m_context.lblTestGame->setText(QString::number(frame));
        break;
    case 6:
        v.lTRoff = now + m_trOffAdd[At(row)];
        v.lMToff = v.lTRoff;
        break;
    default:
        break;
    }
}

// The steps depend on each other: the analysis needs the finished samples, the scoring needs the
// analysis, and saving comes last because it clears the samples.
bool GameLoop::EndTrial()
{
    m_context.lblTestGame->clear();
    m_context.lblTestGame2->clear();
    // The sampler runs on for half a second after the last phase, so that samples later than the
    // final stamp, such as the one for "MToff + 200ms", can exist.
    Wait(500);
    m_devices.TimerMouse()->stop();
    // The glove stopped where the controller went: the rest of the trial was not played.
    if (!m_game.lostDevice.isEmpty())
        return false;
    GameMovementVariablesFind(m_values, m_game.samples, m_game.G_arrGameTrials,
                              *m_context.G_CurrentTrial);
    ShowGameFeedback();
    SaveGameTrialResults();
    m_game.G_lMouseIndex = 0;
    m_game.G_lDX8CEventIndex = 0;
    return true;
}

// "Graphical" draws the path, "Text" shows the short result and "Text Full" the long one; "Both"
// is path and short result, "All" is path and long result. Another mode shows nothing.
void GameLoop::ShowGameFeedback()
{
    // Runs in every mode, since the saved rows and the session's counts need the score even when
    // nothing is shown.
    ScoreGameTrial(m_values, m_game.samples, m_game.counters);
    const QString &mode = m_game.G_sFeedback;
    const GameSamples &s = m_game.samples;
    GameSurface *surface = m_scene.pbSurface();
    if (surface && (mode == QLatin1String("Graphical") || mode == QLatin1String("Both") ||
                    mode == QLatin1String("All"))) {
        auto point = [&](long k) {
            return QPoint(int(s.G_lMouseX[At(k)]), int(s.G_lMouseY[At(k)]));
        };
        QPainter painter(surface->hDC());
        painter.setPen(QPen(Qt::black, 3));
        // Draws up to 30 segments ending at lMToffIdx: an index of 100 gives 70-71 up to 99-100.
        // Pairs with an end that isn't a sample are skipped.
        for (long i = m_values.lMToffIdx - 30; i <= m_values.lMToffIdx - 1; ++i) {
            if (GameSamples::IsSample(i) && GameSamples::IsSample(i + 1))
                painter.drawLine(point(i), point(i + 1));
        }
        painter.setPen(QPen(QColor(0, 255, 0), 20, Qt::SolidLine, Qt::RoundCap));
        if (GameSamples::IsSample(m_values.lTRoffIdx))
            painter.drawPoint(point(m_values.lTRoffIdx));
        // Drawn after the green dot, so red covers it where both fall on the same point.
        painter.setPen(QPen(QColor(255, 0, 0), 20, Qt::SolidLine, Qt::RoundCap));
        if (GameSamples::IsSample(m_values.lMToffIdx))
            painter.drawPoint(point(m_values.lMToffIdx));
        surface->update();
    }
    const QString row = QString::number(m_values.lTrialRow);
    if (mode == QLatin1String("Text") || mode == QLatin1String("Both")) {
        m_context.lblTestGame->setText(m_values.Result);
        m_context.lblTestGame2->setText(row);
    } else if (mode == QLatin1String("Text Full") || mode == QLatin1String("All")) {
        m_context.lblTestGame->setText(m_values.sLblFull);
        m_context.lblTestGame2->setText(row);
    }
}

// A failure is noted and the session carries on, so one locked file doesn't cost the other files
// their results.
void GameLoop::Append(const QString &path, const QStringList &lines)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (const FileResult written = AppendToFile(path, EncodeLinesCrLf(lines)); !written)
        NoteFailure(path, written.reason);
}

// Every failure goes to the error log; the first of each file is kept for the message at the
// session's end, which the error log may not be writable to hold.
void GameLoop::NoteFailure(const QString &path, const QString &reason)
{
    ReportError(QStringLiteral("Game result file Error. ") + path + QStringLiteral(": ") + reason);
    if (m_failedFiles.contains(path))
        return;
    m_failedFiles.append(path);
    // A reason that already begins with the path is kept as it is, so the message doesn't name the
    // file twice.
    m_failures.append(reason.startsWith(path) ? reason : path + QStringLiteral(": ") + reason);
}

void GameLoop::SaveGameTrialResults()
{
    GameSamples &s = m_game.samples;
    // Writes the event names and times into the samples, so it must come before DetailedBlock
    // prints them.
    RecordNamedEvents(m_values, s, m_game.G_lJoystickLag);
    const QDir folder(m_context.programFolder);
    Append(folder.filePath(QStringLiteral("Support/phases.fvl")), {TraceRecord(m_values)});
    FillGameTrialRecord(
        m_values, m_game.G_arrGameTrials,
        {*m_context.G_sMediaGameUSER, m_context.Subject(), m_context.SubjectNumber()},
        *m_context.G_CurrentTrial);
    // A failed row is charged to the game data file, and the detailed block below is still
    // written.
    if (m_context.SaveTrialToData) {
        if (const QString failure = m_context.SaveTrialToData(); !failure.isEmpty())
            NoteFailure(*m_context.G_sAppPathDataFileGameUSER, failure);
    }
    Append(folder.filePath(QStringLiteral("Support/Full Results.csv")),
           DetailedBlock(m_values, s, m_context.Subject(), ReportTime(), m_clock.timeGetTime()));
    // Only now, when the block has been built from them, can the samples go.
    s.Clear();
    m_game.G_bRTon = true;
}

// Lets events run while it waits, and returns early only when the window is closing.
void GameLoop::Wait(long ms)
{
    const long start = m_clock.timeGetTime();
    while (!m_windowClosing && m_clock.timeGetTime() <= start + ms)
        m_context.ProcessEvents();
}

void GameLoop::EndSession()
{
    GameCounters &c = m_game.counters;
    // Stored first because both summaries below read the percentage from the counters.
    c.G_sngGamePercentage = GamePercentage(c);
    const QString now = ReportTime();
    // A session a lost controller ended says so beside its counts, which hold only the trials
    // played before.
    const QString lost = m_game.lostDevice;
    const QString ended = QStringLiteral("Session ended: ") + lost + QStringLiteral(" was lost");
    QStringList records = SessionSummaryRecords(c, now);
    if (!lost.isEmpty())
        records.append(QuotedRecord({QuotedText(ended)}));
    Append(QDir(m_context.programFolder).filePath(QStringLiteral("Support/Full Results.csv")),
           records);
    // The summary goes only into the file this session made.
    if (!m_sessionFile.isEmpty())
        Append(m_sessionFile,
               {GameSummaryLine(c, now) + (lost.isEmpty() ? QString() : QLatin1Char(',') + ended)});
    // For about two seconds the last feedback stays visible, as the surface and labels are cleared
    // further down. The window can be closed meanwhile, so the flag is tested again later.
    if (!m_windowClosing) {
        Wait(1000);
        Wait(1000);
    }
    m_devices.ReleaseAll();
    m_devices.mUnacquireJoystick();
    G_bGameON = false;
    G_lState = 1;
    m_scene.HideSurface();
    m_game.samples.Clear();
    // By now the summaries are written and the devices released; what follows only concerns a
    // window that stays open.
    if (m_windowClosing)
        return;
    if (m_context.Pause)
        m_context.Pause();
    m_context.lstMotorPhases->setVisible(true);
    if (m_context.CloseVideo)
        m_context.CloseVideo();
    if (QWidget *main = m_context.frmMain) {
        const QRect screen = main->screen()->availableGeometry();
        const QRect outer = main->frameGeometry();
        // Centred across the screen, its lower edge 33 pixels above the bottom. On a screen 1040
        // high a window of 800 goes 207 down; one of 1020 would give -13, and the limit of 0 keeps
        // its title bar in reach.
        main->move(screen.x() + (screen.width() - outer.width()) / 2,
                   screen.y() + std::max(0, screen.height() - outer.height() - 33));
    }
    m_context.lblTestGame->clear();
    m_context.lblTestGame2->clear();
    *m_context.G_sAppPathDataFilenameUSER = *m_context.G_sAppPathDataFileGameUSER;
    // The data log shows the game's file, but no data file is open: Add Trial must not append
    // coded trials to it.
    WriteSetting(QStringLiteral("UserDataFilePathNowOpen"), kDataFileClosed);
    if (m_context.ShowGameData)
        m_context.ShowGameData();
    // The controller can also go during the two waits, after the summaries were written. Then lost
    // is still empty while lostDevice is not, and the message says that the session had played
    // out.
    if (!m_game.lostDevice.isEmpty()) {
        const QString session =
            lost.isEmpty()
                ? QStringLiteral("the session had played out; its %1 trials are written.")
                      .arg(c.G_lGameTrials)
                : QStringLiteral("the session ended after %1 trials; nothing played after the "
                                 "loss was written.")
                      .arg(c.G_lGameTrials);
        m_dialogs.Message(LostDeviceMessage(m_game.lostDevice, session), MessageButtons::Ok,
                          MessageIcon::Exclamation);
        m_game.lostDevice.clear();
    }
    if (!m_failures.isEmpty())
        m_dialogs.Message(QStringLiteral("The game could not write all of its results:\r\n\r\n") +
                              m_failures.join(QStringLiteral("\r\n")),
                          MessageButtons::Ok, MessageIcon::Exclamation);
}
