#pragma once

#include "ChooserPlace.h"
#include "FrmVideo.h"
#include "MediaClock.h"
#include "PlaybackEngine.h"
#include "ProgramPaths.h"
#include "TimecodeState.h"
#include "TransportControls.h"
#include "VideoState.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class Dialogs;
class QWidget;
class QTimer;

// What video playback needs of the trial coding, the data log, the timecode and the game,
// wired by the main window. Any of them may be left empty.
struct VideoPlaybackServices
{
    std::function<void()> ResetTrial;
    std::function<bool()> MayDropTrial; // asked before a new video resets the trial in hand
    std::function<void(short kind, short number)> HighlightFlexgrid;
    std::function<void()> MarkLiveRow;            // every cell of the data log's live row
    std::function<QWidget *()> frmResults;        // the data log window
    std::function<QWidget *()> frmChooseLocation; // the gaze chooser, created hidden if need be
    std::function<void()> ShowTwoVideoDialog;     // frmOpenMultipleVideos
    std::function<void()> SyncMotorToGaze;
    std::function<void()> ShowRunningTimecode; // the running-timecode procedure of the format
    std::function<void()> lblPositionFrames_Change;
    std::function<void(const QString &media)> ShowMedia; // the trial's media box
    std::function<void()> FocusSubject;
    std::function<QString()> GazeResults;  // the selected gaze's result boxes, for the caption
    std::function<QString()> MotorResults; // the selected phase's result boxes, likewise
    // The coding's list of phases and the game's controls, which the game's video changes.
    std::function<void(bool shown)> ShowMotorPhases;
    std::function<void(bool shown)> ShowSession; // the game's trial order
    std::function<void()> PlaceTestGameLabel;    // lblTestGame beside lblTestGame2
    // Whether the game can start its session, the analyst told why when it can't.
    std::function<bool()> GameMayStart;
    std::function<void()> GameLoop;
};

// Opening, closing, playing and stepping the videos, the position bar, the 100 ms position
// poll and the window sizes, as procedures of the main window.
class VideoPlayback : public QObject
{
    Q_OBJECT

public:
    VideoPlayback(VideoState &video, TimecodeState &timecode, ProgramPaths &paths, QWidget *frmMain,
                  TransportControls &controls, Dialogs &dialogs, ChooserPlace &chooser,
                  VideoPlaybackServices services,
                  std::shared_ptr<MediaClock> clock = std::make_shared<SteadyMediaClock>(),
                  std::size_t cacheBytes = PlaybackEngine::kDefaultCacheBytes);
    ~VideoPlayback() override;

    void mnuFileOpenVideo1_Click();
    void mnuFileOpenVideo2_Click();
    void mnuFileOpenGame_Click();
    void mnuFileVideoClose_Click() { CloseVideo(); }
    bool OpenVideoDialog(long which);
    void OpenVideo(long which);
    void CloseVideo();

    void Play();
    void Pause();
    void Stop();
    void FrAdv();
    void FrBack();
    void FrBackSetButtons();
    void EnableVideoControlButtons();
    void DisableVideoControlButtons();

    void HScroll1_Change();
    void HScroll1_Scroll();
    void UpdateHScroll1();
    void sldVideoSpeed_Change();

    void Timer1_Timer();
    QTimer *Timer1() const { return m_timer1; }

    void VideoRegularSize(int size);
    void mnuVideoControls_Click();
    void mnuLoop_Click();
    void mnuVideoGetInfo_Click();

    FrmVideo *frmVideo() const { return m_frmVideo; }

private:
    bool MayDropTrial();
    void FrameNotDecoded(long frame);
    void FrameBeyondEnd(long frame, long last);
    void VideoLengthChanged();
    void SetPositionBarRange();
    bool BuildGraph(std::unique_ptr<MediaGraph> &graph, const QString &path, QString *reason);
    void ArrangeWindows();
    void ShowFrameRateClass();
    void FailOpen(const QString &path, const QString &stage, const QString &reason);
    void SetTransport(bool playing);
    void FocusPositionBar();
    void SetSpeed(int position, double rate, const QString &text);

    VideoState &m_video;
    TimecodeState &m_timecode;
    ProgramPaths &m_paths;
    QWidget *m_frmMain;
    TransportControls &m_controls;
    Dialogs &m_dialogs;
    ChooserPlace &m_chooser;
    VideoPlaybackServices m_services;
    std::shared_ptr<MediaClock> m_clock;
    std::size_t m_cacheBytes;
    QTimer *m_timer1 = nullptr;
    QPointer<FrmVideo> m_frmVideo;
    bool m_bFileChangeTold = false; // the open video's file was found changed, and it was said
    long m_barFrames = 0;           // the frames of video 1 the bar was last set for
    int m_speedPosition = 4;
};
