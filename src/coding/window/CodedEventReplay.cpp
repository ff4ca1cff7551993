#include "CodedEventReplay.h"

#include "ErrorLog.h"
#include "FrameConversion.h"
#include "GazeCompleteness.h"
#include "MediaGraph.h"
#include "NumberText.h"
#include "TrialCoding.h"
#include "UpDown.h"
#include "VideoPlayback.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTimer>

#include <cmath>

namespace {

// How long a wait sleeps at most before it looks at the clock and the video again, when no
// event wakes it earlier. A frame of the video arriving on the screen wakes it at once.
constexpr int kYieldMs = 5;

constexpr long kStillBeforePlayMs = 700;
constexpr long kPauseBetweenEventsMs = 3000;

void YieldToEventQueue()
{
    QTimer wake;
    wake.setTimerType(Qt::PreciseTimer);
    wake.setSingleShot(true);
    wake.start(kYieldMs);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace

CodedEventReplay::CodedEventReplay(VideoState &video, VideoPlayback &playback, TrialCoding &coding,
                                   const TrialInHand &trial, const TaskLayout &layout,
                                   const CodingControls &controls,
                                   std::shared_ptr<MediaClock> clock)
    : m_video(video)
    , m_playback(playback)
    , m_coding(coding)
    , m_trial(trial)
    , m_layout(layout)
    , m_controls(controls)
    , m_clock(std::move(clock))
{}

// Whole milliseconds of the media clock. Elapsed times are differences of 64-bit counts, so a
// wait never ends early or hangs where a 32-bit count would wrap.
std::int64_t CodedEventReplay::timeGetTime() const
{
    return std::int64_t(std::floor(m_clock->seconds() * 1000.0));
}

// The video a replay began on is still the one open: not closed, and not closed and another
// opened in its place, while the replay yielded.
bool CodedEventReplay::StillOpen(const QPointer<MediaGraph> &graph) const
{
    return graph && m_video.G_VideoIsOpen && m_video.m_objMediaControl.get() == graph.data();
}

bool CodedEventReplay::WaitForVideoPosition(long lTimeOut, long lFrame)
{
    // Events run during the wait may close the window this replay belongs to.
    const QPointer<CodedEventReplay> self(this);
    const QPointer<MediaGraph> graph = m_video.m_objMediaControl.get();
    if (!StillOpen(graph))
        return false;
    const std::int64_t t0 = timeGetTime();
    if (lFrame == -1) {
        if (timeGetTime() - t0 > lTimeOut)
            return true;
        do {
            YieldToEventQueue();
            if (!self || !StillOpen(graph))
                return false;
        } while (timeGetTime() - t0 <= lTimeOut);
        return true;
    }
    const std::int64_t limit = 10 * std::int64_t(lTimeOut);
    if (timeGetTime() - t0 > limit)
        return true;
    for (;;) {
        YieldToEventQueue();
        if (!self || !StillOpen(graph))
            return false;
        if (double(lFrame - 1) * graph->AvgTimePerFrame() <= graph->CurrentPosition()) {
            // Held first: a pause that follows a seek during play would keep the frame still
            // on the screen, one short of the frame sought.
            graph->Pause();
            SeekToFrame(m_video, lFrame);
            return true;
        }
        if (timeGetTime() - t0 > limit)
            return true;
    }
}

bool CodedEventReplay::PlayCodedEvent(const EventBoxes &boxes, const QString &errorText)
{
    const QPointer<CodedEventReplay> self(this);
    bool stillOpen = true;
    TrapError(errorText, [&] {
        const std::optional<long> onset = TextToWhole(boxes.onset->text());
        const std::optional<long> offset = TextToWhole(boxes.offset->text());
        const std::optional<long> duration = TextToWhole(boxes.duration->text());
        if (!onset || !offset || !duration)
            return;
        boxes.jumpToOnset();
        // The jump may ask about a frame out of range, and the question lets events run. Without
        // a video nothing plays: Play would only show the transport as playing.
        stillOpen = self && WaitForVideoPosition(kStillBeforePlayMs, -1);
        if (!stillOpen)
            return;
        m_playback.Play();
        stillOpen = WaitForVideoPosition(*duration, *offset);
        if (stillOpen)
            m_playback.Pause();
    });
    return stillOpen;
}

bool CodedEventReplay::PlayMotorPhase()
{
    const auto jumpToOnset = [this] {
        m_coding.txtMotorFrame_DblClick(0);
    };
    return PlayCodedEvent({m_controls.txtMotorFrame[0], m_controls.txtMotorFrame[1],
                           m_controls.txtMotorResult[1], jumpToOnset},
                          QStringLiteral("PlayMotorPhase Error."));
}

bool CodedEventReplay::PlayGaze()
{
    const auto jumpToOnset = [this] {
        m_coding.txtGazeFrame_DblClick(0);
    };
    return PlayCodedEvent({m_controls.txtGazeFrame[0], m_controls.txtGazeFrame[1],
                           m_controls.txtGazeResult[0], jumpToOnset},
                          QStringLiteral("PlayGaze Error."));
}

void CodedEventReplay::ReplayCodedEvents(long lKind)
{
    TrapError(QStringLiteral("ReplayCodedEvents Error."), [&] {
        if (lKind != 1 && lKind != 2)
            return;
        const bool motor = lKind == 1;
        UpDown *selected = motor ? m_controls.udMotorNum : m_controls.udGazeNum;
        // A nested replay of the same kind, or an arrow key for gazes, clears the flag: the
        // sequence then ends before its next event.
        const bool &checking = motor ? m_video.G_bMotorChecking : m_video.G_bGazeChecking;
        const long last =
            motor ? m_layout.G_lNumberOfMotorPhases
                  : GetFullyCodedGazes(m_trial.G_CurrentTrial.Gaze, m_video.G_sNTSC_or_PAL);
        for (long i = selected->value(); i <= last; ++i) {
            if (!checking)
                return;
            selected->setValue(int(i));
            if (!WaitForVideoPosition(kPauseBetweenEventsMs, -1))
                return;
            if (!(motor ? PlayMotorPhase() : PlayGaze()))
                return;
        }
    });
}
