/*
 * Replays coded events with Enter and its modifiers and checks when each play begins, on which
 * frame it stops and what interrupts it. The key press returns only when the replay has ended, so
 * everything in between happens in timers that fire while the replay waits. ClockPacer is such a
 * timer: it moves the fake clock on, without which a replay would wait for ever, and records each
 * play. Replay::Press starts the pacer, sends the key and stops the pacer; the tests then read
 * pacer.plays and the window. To act in the middle of a replay they set pacer.onTick.
 */
#include "CodingWindowFixture.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// Moves the fake clock on while a replay waits. While the video plays the clock goes one frame
// at a time, and only once the frame it reached last is on the screen, so play passes every
// frame however slowly the machine decodes; while the video stands still it goes in steps of
// kStillStep. It notes the clock and the frame each time play begins and ends.
class ClockPacer
{
public:
    static constexpr double kStillStep = 0.05;

    // One stretch of playing, from the look that first found the video running to the look that
    // found it stopped.
    struct Play
    {
        double frame; // G_dCurrentPositionInFrames when play began
        double began;
        // Stays at -1 while the play goes on, so a value of 0 or more tells a test that it is
        // over.
        double ended = -1;
        // The two flags are copied when play begins, since they are expected to be off again once
        // the replay has returned.
        bool gazeChecking;
        bool motorChecking;
    };

    ClockPacer(FrmMain &window, FakeClock &clock)
        : m_window(window)
        , m_clock(clock)
    {
        // A millisecond of real time. It sets only how often Tick looks, not how far the fake
        // clock moves.
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
    }

    void start() { m_timer.start(); }
    // The last Note() catches a play that ended after the latest tick. Without it that play would
    // keep ended at -1, and m_running would carry over into the next key press.
    void stop()
    {
        m_timer.stop();
        Note();
    }

    std::vector<Play> plays;
    // Called on every tick before the clock moves, for a test to act in the middle of a replay.
    std::function<void()> onTick;

private:
    // Compares the video with what the previous call saw and records only the changes. A closed
    // video is a null pointer and counts as not running, so closing it ends the open play. The end
    // is written to plays.back(), so plays may be cleared only while no play is under way.
    void Note()
    {
        const MediaGraph *video = m_window.video().m_objMediaControl.get();
        const bool running = video && video->Running();
        if (running && !m_running)
            plays.push_back({m_window.video().G_dCurrentPositionInFrames, m_clock.seconds(), -1,
                             m_window.video().G_bGazeChecking, m_window.video().G_bMotorChecking});
        if (!running && m_running)
            plays.back().ended = m_clock.seconds();
        m_running = running;
    }

    void Tick()
    {
        if (onTick)
            onTick();
        Note();
        // Fetched after onTick, which may have closed the video or put another in its place. Past
        // the check of m_running the pointer is not null, as Note() has just seen this video
        // running.
        MediaGraph *video = m_window.video().m_objMediaControl.get();
        if (!m_running) {
            // Forgets the awaited frame, so that the first tick of the next play moves the clock
            // at once, even if that play starts on an earlier frame.
            m_waitingFor = -1;
            m_clock.advance(kStillStep);
            return;
        }
        // The frame the play has reached: the frame a jump to the onset left on the screen,
        // still there when play begins, is not the play's, and waiting for the frame after it
        // would wait for ever.
        const long shown = std::lround(video->CurrentPosition() / video->AvgTimePerFrame());
        // With frame 100 shown the clock goes on by one frame and m_waitingFor becomes 101; ticks
        // then return here until 101 is shown. The last frame has no successor to wait for, so
        // there the clock keeps going. The quotient is rounded because a position a hair below
        // frame 100 would otherwise be cut to 99.
        if (shown < m_waitingFor && shown < video->FrameCount() - 1)
            return;
        m_waitingFor = shown + 1;
        m_clock.advance(video->AvgTimePerFrame());
    }

    FrmMain &m_window;
    FakeClock &m_clock;
    QTimer m_timer;
    bool m_running = false;
    long m_waitingFor = -1;
};

// The main window replaying a coded trial on a generated NTSC video whose every frame shows
// its index. The default task's phases: Preparation 90 to 95 and Release 95 to 140; gaze 1
// from 100 to 130 on "Rim*", gaze 2 from 130 to 150 on "Backboard".
class Replay : public CodingWindow
{
protected:
    // Dereferences without a check, so it may be called only while a video is open.
    MediaGraph &Video() { return *window.video().m_objMediaControl; }

    // Hides the CodeTrial of CodingWindow, so the tests here get the longer video and the fixed
    // frames they count on. A failed ASSERT leaves only this function, not the test that called
    // it.
    void CodeTrial()
    {
        Open("h264-mp4", 200);
        CodePhases(90, 95, 140);
        ASSERT_TRUE(window.trial().G_bMotorPhasesCoded);
        CodeGaze(1, 100, 129);
        ChooseLocation(0);
        CodeGaze(2, 130, 149);
        ChooseLocation(1);
        // The offset is the frame after the last coded one: 129 gives 130 and 149 gives 150. Gaze
        // 1 therefore ends on the very frame on which gaze 2 begins.
        ASSERT_EQ(window.trial().G_arrGazeFr[1].lOff, 130);
        ASSERT_EQ(window.trial().G_arrGazeFr[2].lOff, 150);
    }

    // Presses Enter with the modifiers and returns once the key's replay has returned. A
    // replay that would never end is cut off by closing its video, and the test fails.
    void Press(Qt::KeyboardModifiers modifiers, bool paced = true)
    {
        pressedAt = clock->seconds();
        bool cutOff = false;
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // Runs inside the key press, in one of the replay's waits, so the locals it refers to are
        // still alive. It counts 20 seconds of real time and so works even when the fake clock
        // stands still.
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            cutOff = true;
            window.playback().CloseVideo();
        });
        watchdog.start(20000);
        if (paced)
            pacer.start();
        QTest::keyClick(window.findChild<QScrollBar *>("HScroll1"), Qt::Key_Return, modifiers);
        // Also called when the pacer was not started; it then only brings the record of plays up
        // to date.
        pacer.stop();
        EXPECT_FALSE(cutOff) << "the replay did not end by itself";
    }

    // The position, the scroll bar and the picture must all agree on the frame, so a number that
    // moved on without its picture is noticed. The video is asserted first because Video() would
    // dereference a null pointer.
    void ExpectPausedOn(long frame)
    {
        ASSERT_TRUE(window.video().m_objMediaControl);
        EXPECT_FALSE(Video().Running());
        EXPECT_TRUE(window.findChild<QPushButton *>("cmdPlay")->isEnabled());
        EXPECT_FALSE(window.findChild<QPushButton *>("cmdPause")->isEnabled());
        EXPECT_EQ(window.video().G_dCurrentPositionInFrames, frame);
        EXPECT_EQ(window.findChild<QScrollBar *>("HScroll1")->value(), frame);
        EXPECT_EQ(Shown(frame), frame);
    }

    // Built from the window and the clock of the base class, which therefore have to exist when
    // the fixture is constructed, before SetUp runs. Being a member of the derived class, it is
    // destroyed before them.
    ClockPacer pacer{window, *clock};
    double pressedAt = 0;
};

constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;
const Qt::KeyboardModifiers kShiftCtrl = Qt::ShiftModifier | Qt::ControlModifier;
const Qt::KeyboardModifiers kCtrlAlt = Qt::ControlModifier | Qt::AltModifier;

} // namespace

TEST_F(Replay, OneEventJumpsToItsOnsetStandsStillThenStopsExactlyOnItsOffset)
{
    CodeTrial();
    const struct
    {
        const char *what;
        Qt::KeyboardModifiers keys;
        bool gaze;
        int selected;
        long onset;
        long offset;
    } cases[] = {{"Shift+Enter, gaze 1", kShift, true, 1, 100, 130},
                 {"Shift+Enter, gaze 2", kShift, true, 2, 130, 150},
                 {"Alt+Enter, phase 2", kAlt, false, 2, 95, 140},
                 {"Alt+Enter, phase 1", kAlt, false, 1, 90, 95}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        (c.gaze ? GazeNumber() : Phase())->setValue(c.selected);
        // Starts away from all the onsets, so that the right first frame can only come from a
        // jump.
        window.findChild<QScrollBar *>("HScroll1")->setValue(20);
        pacer.plays.clear();

        Press(c.keys);
        ASSERT_EQ(pacer.plays.size(), 1u);
        const ClockPacer::Play &play = pacer.plays[0];
        EXPECT_EQ(play.frame, c.onset);
        EXPECT_GE(play.began - pressedAt, 0.7) << "a still moment on the onset first";
        // The clock goes in steps of 0.05 s while the video stands still, so the wait can be
        // overshot a little. Two steps are allowed, which puts the limit at 0.8 s.
        EXPECT_LT(play.began - pressedAt, 0.7 + 2 * ClockPacer::kStillStep);
        EXPECT_EQ(play.gazeChecking, c.gaze);
        EXPECT_EQ(play.motorChecking, !c.gaze);
        EXPECT_FALSE(window.video().G_bGazeChecking);
        EXPECT_FALSE(window.video().G_bMotorChecking);
        ExpectPausedOn(c.offset);
        EXPECT_EQ((c.gaze ? GazeNumber() : Phase())->value(), c.selected);
    }
}

TEST_F(Replay, APlayThatNeverReachesTheOffsetStopsAfterTenTimesTheDuration)
{
    CodeTrial();
    GazeNumber()->setValue(1);
    // 500 ms of play reach frame 115, far from the offset at 130.
    window.findChild<QLineEdit *>("txtGazeResult_0")->setText("50");
    // Ten times the 50 ms in the box is the 500 ms limit. With the true duration of 30 frames,
    // about 1 s, the limit would be about 10 s and the play would reach its offset first.
    Press(kShift);
    ASSERT_EQ(pacer.plays.size(), 1u);
    const double played = pacer.plays[0].ended - pacer.plays[0].began;
    EXPECT_GT(played, 0.5);
    // The clock moves a whole frame at a time during play, so the stop comes up to a frame late,
    // plus one frame of margin: about 0.567 s in all.
    EXPECT_LT(played, 0.5 + 2 * Video().AvgTimePerFrame());
    EXPECT_FALSE(Video().Running());
    EXPECT_LT(window.video().G_dCurrentPositionInFrames, 125);
}

TEST_F(Replay, ASequenceReplaysEveryEventFromTheSelectedOneOn)
{
    CodeTrial();
    const struct
    {
        const char *what;
        Qt::KeyboardModifiers keys;
        bool gaze;
        std::vector<double> onsets;
        long lastOffset;
    } cases[] = {{"Ctrl+Alt+Enter, phases 1 and 2", kCtrlAlt, false, {90, 95}, 140},
                 {"Shift+Ctrl+Enter, gazes 1 and 2", kShiftCtrl, true, {100, 130}, 150}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        (c.gaze ? GazeNumber() : Phase())->setValue(1);
        pacer.plays.clear();

        Press(c.keys);
        ASSERT_EQ(pacer.plays.size(), c.onsets.size());
        for (std::size_t k = 0; k < c.onsets.size(); ++k) {
            const ClockPacer::Play &play = pacer.plays[k];
            EXPECT_EQ(play.frame, c.onsets[k]) << "event " << k + 1;
            EXPECT_EQ(play.gazeChecking, c.gaze);
            EXPECT_EQ(play.motorChecking, !c.gaze);
            // The first event is timed from the key press, each later one from the end of the play
            // before it. 3 s and 0.7 s make the 3.7 s expected below.
            const double since = k == 0 ? pressedAt : pacer.plays[k - 1].ended;
            EXPECT_GE(play.began - since, 3.7) << "3 s before each event, then 0.7 s still";
        }
        EXPECT_EQ((c.gaze ? GazeNumber() : Phase())->value(), 2) << "the last one stays selected";
        ExpectPausedOn(c.lastOffset);
        EXPECT_FALSE(window.video().G_bGazeChecking);
        EXPECT_FALSE(window.video().G_bMotorChecking);
    }
}

TEST_F(Replay, AnArrowKeyEndsAGazeSequenceBeforeItsNextGazeButNotAMotorSequence)
{
    CodeTrial();
    const struct
    {
        const char *what;
        Qt::KeyboardModifiers keys;
        bool gaze;
        std::size_t plays;
    } cases[] = {{"gazes", kShiftCtrl, true, 1}, {"motor phases", kCtrlAlt, false, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        (c.gaze ? GazeNumber() : Phase())->setValue(1);
        pacer.plays.clear();
        bool stepped = false;
        // Presses the arrow once, on the first tick that finds a play recorded, so in the middle
        // of event 1. The gaze sequence then ends with one play, while the motor sequence still
        // goes on to phase 2.
        pacer.onTick = [&] {
            if (stepped || pacer.plays.empty())
                return;
            // Set before the key is sent, so that a tick arriving while the key is handled does
            // not send it again.
            stepped = true;
            QTest::keyClick(window.findChild<QScrollBar *>("HScroll1"), Qt::Key_Right);
        };
        Press(c.keys);
        // The lambda refers to locals of this loop pass, so it must not stay set beyond it.
        pacer.onTick = nullptr;
        EXPECT_TRUE(stepped);
        EXPECT_EQ(pacer.plays.size(), c.plays);
        // The number of plays is also the number of the event left selected: 1 for the gazes, 2
        // for the phases.
        EXPECT_EQ((c.gaze ? GazeNumber() : Phase())->value(), int(c.plays));
    }
}

TEST_F(Replay, OtherKeysAndBoxesWithoutNumbersStartNothing)
{
    CodeTrial();
    const struct
    {
        const char *what;
        Qt::KeyboardModifiers keys;
        std::function<void()> prepare;
    } cases[] = {
        {"Ctrl+Enter", Qt::ControlModifier,
         [] {
         }},
        {"Shift+Alt+Enter", Qt::ShiftModifier | Qt::AltModifier,
         [] {
         }},
        {"Shift+Ctrl+Alt+Enter", Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier,
         [] {
         }},
        {"Alt+Enter with an empty duration box", kAlt,
         [&] {
             window.findChild<QLineEdit *>("txtMotorResult_1")->clear();
         }},
        {"Shift+Enter with an offset box that holds no number", kShift,
         [&] {
             window.findChild<QLineEdit *>("txtGazeFrame_1")->setText("x");
         }},
        {"Shift+Ctrl+Enter on the gaze after the last one", kShiftCtrl,
         [&] {
             GazeNumber()->setValue(3);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        GazeNumber()->setValue(1);
        Phase()->setValue(2);
        window.findChild<QScrollBar *>("HScroll1")->setValue(20);
        // Runs after the boxes are set to gaze 1 and phase 2, because choosing an event afterwards
        // could undo what the row changes.
        c.prepare();
        const double before = clock->seconds();

        // The clock stands still: a replay that began would never end by itself.
        Press(c.keys, false);
        EXPECT_EQ(clock->seconds(), before);
        ExpectPausedOn(20);
    }

    // With no video open even a coded gaze must start nothing. ExpectPausedOn cannot be used here,
    // as it requires a video.
    window.findChild<QAction *>("mnuFileVideoClose")->trigger();
    GazeNumber()->setValue(1);
    Press(kShift, false);
    EXPECT_FALSE(window.findChild<QPushButton *>("cmdPause")->isEnabled())
        << "no video shown as playing";
}

TEST_F(Replay, ClosingTheVideoInTheMiddleStopsTheReplayAndLeavesNoPlayer)
{
    CodeTrial();
    // Each condition picks a moment inside a known stretch: 0.3 s lies within the 0.7 s still
    // moment, frame 110 within gaze 1 from 100 to 130, a finished first play within the 3 s before
    // gaze 2, and frame 100 within phase 2 from 95 to 140.
    const struct
    {
        const char *what;
        Qt::KeyboardModifiers keys;
        std::function<bool()> now; // the moment to close
        bool openAnother;
    } cases[] = {
        {"while it stands on the onset", kShift,
         [&] { return pacer.plays.empty() && clock->seconds() - pressedAt > 0.3; }, false},
        {"while it plays", kShift,
         [&] { return !pacer.plays.empty() && Video().ShownFrame() >= 110; }, false},
        {"in the pause before the next gaze", kShiftCtrl,
         [&] { return !pacer.plays.empty() && pacer.plays[0].ended >= 0; }, false},
        {"and another is opened in its place", kAlt,
         [&] { return !pacer.plays.empty() && Video().ShownFrame() >= 100; }, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The first row uses the trial coded above. Each row leaves the video closed, so the next
        // one opens and codes again.
        if (!window.video().G_VideoIsOpen)
            CodeTrial();
        GazeNumber()->setValue(1);
        Phase()->setValue(2);
        pacer.plays.clear();
        bool closed = false;
        pacer.onTick = [&] {
            // The order matters: once closed is set, now() is not called any more, and with it
            // Video(), which needs an open video.
            if (closed || !c.now())
                return;
            closed = true;
            window.findChild<QAction *>("mnuFileVideoClose")->trigger();
            // Opens the new video while the interrupted replay is still on the call stack, so the
            // replay comes back to a player that is not its own.
            if (c.openAnother)
                Open("h264-mp4", 200);
        };
        Press(c.keys);
        pacer.onTick = nullptr;
        ASSERT_TRUE(closed);
        EXPECT_FALSE(window.video().G_bGazeChecking);
        EXPECT_FALSE(window.video().G_bMotorChecking);
        EXPECT_LE(pacer.plays.size(), 1u) << "nothing played after the close";
        if (c.openAnother) {
            ASSERT_TRUE(window.video().m_objMediaControl);
            EXPECT_FALSE(Video().Running()) << "the new video is not the replay's";
            // Position 0 shows that the old replay did not move the new video either.
            EXPECT_EQ(Video().CurrentPosition(), 0);
            window.findChild<QAction *>("mnuFileVideoClose")->trigger();
        } else {
            EXPECT_FALSE(window.video().m_objMediaControl);
            EXPECT_FALSE(window.video().G_VideoIsOpen);
        }
    }
}

TEST_F(Replay, ExitingInTheMiddleOfAReplayIsNotBlocked)
{
    CodeTrial();
    GazeNumber()->setValue(1);
    dialogs.Answer(MessageAnswer::Ok);
    bool duringReplay = false;
    // A timer of 0 ms fires as soon as events are processed, which first happens inside the
    // replay's wait. duringReplay records that the replay was indeed under way, or the test would
    // prove nothing about it.
    QTimer::singleShot(0, &window, [&] {
        duringReplay = window.video().G_bGazeChecking;
        window.findChild<QAction *>("mnuFileExit")->trigger();
    });

    // The clock stands still, so only the exit ends the replay's wait.
    Press(kShift, false);
    EXPECT_TRUE(duringReplay);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.video().m_objMediaControl);
    EXPECT_FALSE(window.video().G_bGazeChecking);
}
