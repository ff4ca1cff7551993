#pragma once

#include "CodingControls.h"
#include "MediaClock.h"
#include "TaskLayout.h"
#include "TrialRecord.h"
#include "VideoState.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>

class MediaGraph;
class QLineEdit;
class TrialCoding;
class VideoPlayback;

// Replays what was coded, so the analyst can check it: the video jumps to the selected motor
// phase's or gaze's onset, stands still for a moment, plays to its offset and stops exactly
// there; a sequence does the same for every phase or gaze from the selected one on. The waits
// yield to the event queue, so the window keeps handling keys, clicks and timers meanwhile,
// and a replay stops as soon as its video is closed or replaced.
class CodedEventReplay : public QObject
{
    Q_OBJECT

public:
    CodedEventReplay(VideoState &video, VideoPlayback &playback, TrialCoding &coding,
                     const TrialInHand &trial, const TaskLayout &layout,
                     const CodingControls &controls, std::shared_ptr<MediaClock> clock);

    // With lFrame -1 a still pause of lTimeOut ms; otherwise video 1 plays on until it reaches
    // lFrame and is then held exactly there, or until 10 x lTimeOut ms have passed. False when
    // the replay has to stop: no video is open, or it was closed or replaced during the wait.
    [[nodiscard]] bool WaitForVideoPosition(long lTimeOut, long lFrame);

    // Each replays the selected event; false when its video went away meanwhile.
    bool PlayMotorPhase();
    bool PlayGaze();
    // 1 every motor phase from the selected one to the last, 2 every fully coded gaze from the
    // selected one on; each after a pause of 3 s.
    void ReplayCodedEvents(long lKind);

private:
    struct EventBoxes
    {
        QLineEdit *onset;
        QLineEdit *offset;
        QLineEdit *duration;
        std::function<void()> jumpToOnset;
    };

    bool PlayCodedEvent(const EventBoxes &boxes, const QString &errorText);
    bool StillOpen(const QPointer<MediaGraph> &graph) const;
    std::int64_t timeGetTime() const;

    VideoState &m_video;
    VideoPlayback &m_playback;
    TrialCoding &m_coding;
    const TrialInHand &m_trial;
    const TaskLayout &m_layout;
    const CodingControls &m_controls;
    std::shared_ptr<MediaClock> m_clock;
};
