#pragma once

#include "MediaClock.h"
#include "PlaybackEngine.h"
#include "VideoWindow.h"

#include <QObject>
#include <QPointer>

#include <memory>

// One open video: what the rest of the system asks of it (build it for a file, run, pause,
// duration, position, rate, frame duration, sizes) and the window it is shown in. Positions
// are seconds, frame n standing at n x the frame duration; the frame shown is always the frame
// the position names. A file whose container keeps no index of its own is shown as soon as its
// first frames are indexed: the duration and the frame count then grow while the rest is
// indexed. A position past the frames indexed so far is held while the rest is indexed, and
// shown once it is.
class MediaGraph : public QObject
{
    Q_OBJECT

public:
    explicit MediaGraph(std::shared_ptr<MediaClock> clock = std::make_shared<SteadyMediaClock>(),
                        std::size_t cacheBytes = PlaybackEngine::kDefaultCacheBytes);
    ~MediaGraph() override;

    // Opens the file and shows frame 0, paused. On failure nothing stays built and the reason
    // says why.
    bool RenderFile(const QString &path, QString *reason);

    void Run();
    void Pause();
    bool Running() const;
    double Duration() const;
    double CurrentPosition() const;
    void SetCurrentPosition(double seconds);
    double Rate() const;
    bool SetRate(double rate); // false, and nothing changed, for a rate that can't be played
    double AvgTimePerFrame() const;
    long VideoWidth() const;
    long SourceHeight() const;
    long DestinationWidth() const;
    long DestinationHeight() const;
    VideoWindow *window() const { return m_window; }

    long FrameCount() const;
    // The frame on the screen, and how many frames have reached it.
    long ShownFrame() const { return m_shownFrame; }
    long FramesShown() const { return m_framesShown; }
    long FramesDecoded() const;
    // Lets events run until the window shows frame n, at most the given time.
    bool WaitForFrame(long n, int timeoutMs);
    // Whether the rest of the file is still being indexed.
    bool Indexing() const;
    // Lets events run until the whole file is indexed (or can't be indexed further), at most
    // the given time.
    bool WaitForIndex(int timeoutMs);

signals:
    // A frame asked for can't be decoded (the file changed while open); the screen keeps the
    // frame it showed.
    void frameNotDecoded(long frame);
    // More of the file is indexed: the duration and the frame count have grown.
    void durationChanged();
    // A frame asked for before the file was indexed whole lies past its end: the last frame is
    // shown, and is the position, in its place.
    void frameBeyondEnd(long frame, long last);

private:
    void Deliver(long frame, const QImage &picture, unsigned request);
    bool ShownByThePlay() const;
    void IndexGrown();

    std::shared_ptr<MediaClock> m_clock;
    std::size_t m_cacheBytes;
    std::unique_ptr<PlaybackEngine> m_engine;
    std::shared_ptr<const FrameIndex> m_index; // as far as this thread has been told
    QString m_path;
    bool m_indexEndTold = false;
    QPointer<VideoWindow> m_window;
    long m_shownFrame = -1;
    unsigned m_shownRequest = 0; // the engine's request the frame on the screen was shown for
    unsigned m_playRequest = 0;  // the request that began the last play
    long m_framesShown = 0;
};
