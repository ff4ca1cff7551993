/*
 * Stores the shared state, controls and services it is given, and at the end releases the video
 * graphs and the video window.
 */
#include "VideoPlayback.h"

// The reference arguments are not copied, so the objects behind them must outlive this one.
VideoPlayback::VideoPlayback(VideoState &video, TimecodeState &timecode, ProgramPaths &paths,
                             QWidget *frmMain, TransportControls &controls, Dialogs &dialogs,
                             ChooserPlace &chooser, VideoPlaybackServices services,
                             std::shared_ptr<MediaClock> clock, std::size_t cacheBytes)
    : m_video(video)
    , m_timecode(timecode)
    , m_paths(paths)
    , m_frmMain(frmMain)
    , m_controls(controls)
    , m_dialogs(dialogs)
    , m_chooser(chooser)
    , m_services(std::move(services))
    , m_clock(std::move(clock))
    , m_cacheBytes(cacheBytes)
{}

VideoPlayback::~VideoPlayback()
{
    // Both graphs are released before the window. The QPointer is null if the window is already
    // gone, and deleting null does nothing.
    m_video.m_objMediaControl.reset();
    m_video.m_objMediaControl2.reset();
    delete m_frmVideo.data();
}
