#include "MediaGraph.h"

#include "ErrorLog.h"
#include "Rounding.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

#include <utility>

MediaGraph::MediaGraph(std::shared_ptr<MediaClock> clock, std::size_t cacheBytes)
    : m_clock(std::move(clock))
    , m_cacheBytes(cacheBytes)
{}

MediaGraph::~MediaGraph()
{
    m_engine.reset(); // no frame arrives from its thread after this
    delete m_window.data();
}

bool MediaGraph::RenderFile(const QString &path, QString *reason)
{
    m_engine.reset();
    m_index.reset();
    // Pictures and growth of the file before must not reach this one.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    delete m_window.data();
    std::unique_ptr<VideoDecoder> decoder =
        VideoDecoder::Open(path, reason, PlaybackEngine::DecoderShare(m_cacheBytes));
    if (!decoder)
        return false;
    // The index the file was opened from: what the engine's scan adds is told later.
    m_index = decoder->latestIndex();
    m_path = path;
    m_indexEndTold = false;
    m_window = new VideoWindow(decoder->shownSize());
    m_shownFrame = -1;
    m_framesShown = 0;
    m_engine = std::make_unique<PlaybackEngine>(
        std::move(decoder), m_clock, m_cacheBytes,
        [this](long frame, const QImage &picture, unsigned request) {
            QMetaObject::invokeMethod(
                this, [this, frame, picture, request] { Deliver(frame, picture, request); },
                Qt::QueuedConnection);
        },
        [this, path](long frame, unsigned request) {
            QMetaObject::invokeMethod(
                this,
                [this, path, frame, request] {
                    ReportError(QStringLiteral("Frame %1 of %2 can't be decoded")
                                    .arg(frame)
                                    .arg(QDir::toNativeSeparators(path)));
                    // A seek made since is served: the frame on the screen is not forced on it.
                    if (m_engine && m_engine->request() == request)
                        emit frameNotDecoded(frame);
                },
                Qt::QueuedConnection);
        },
        [this] { QMetaObject::invokeMethod(this, &MediaGraph::IndexGrown, Qt::QueuedConnection); },
        [this, path](long frame, long last) {
            QMetaObject::invokeMethod(
                this,
                [this, path, frame, last] {
                    ReportError(QStringLiteral("Frame %1 of %2 is past its last frame, %3")
                                    .arg(frame)
                                    .arg(QDir::toNativeSeparators(path))
                                    .arg(last));
                    // Unless a seek since has taken the video elsewhere.
                    if (m_engine && m_engine->target() == last)
                        emit frameBeyondEnd(frame, last);
                },
                Qt::QueuedConnection);
        });
    m_engine->SetDisplaySize(m_window->size());
    connect(m_window, &VideoWindow::sizeChanged, this,
            [this](QSize size) { m_engine->SetDisplaySize(size); });
    return true;
}

void MediaGraph::Deliver(long frame, const QImage &picture, unsigned request)
{
    m_shownFrame = frame;
    m_shownRequest = request;
    ++m_framesShown;
    if (m_window)
        m_window->ShowPicture(picture);
}

void MediaGraph::IndexGrown()
{
    if (!m_engine)
        return;
    // Once the scan has ended, its last index is the newest.
    const bool ended = !m_engine->indexing();
    if (std::shared_ptr<const FrameIndex> latest = m_engine->index(); latest != m_index) {
        m_index = std::move(latest);
        emit durationChanged();
    }
    // A file that can't be read to its end (damaged, or changed since it was opened) keeps the
    // frames indexed so far.
    if (ended && !m_index->complete && !std::exchange(m_indexEndTold, true))
        ReportError(QStringLiteral("Frames after frame %1 of %2 can't be indexed")
                        .arg(FrameCount() - 1)
                        .arg(QDir::toNativeSeparators(m_path)));
}

void MediaGraph::Run()
{
    if (m_engine)
        m_playRequest = m_engine->Run();
}

// A frame delivered once play began may still be one shown before it (the frame a seek just
// left): only a frame the play itself showed is the play's position.
bool MediaGraph::ShownByThePlay() const
{
    return m_shownFrame >= 0 && int(m_shownRequest - m_playRequest) >= 0;
}

void MediaGraph::Pause()
{
    if (m_engine)
        m_engine->Pause(ShownByThePlay() ? m_shownFrame : m_engine->target());
}

bool MediaGraph::Running() const
{
    return m_engine && m_engine->playing();
}

long MediaGraph::FrameCount() const
{
    return m_index ? m_index->count() : 0;
}

double MediaGraph::AvgTimePerFrame() const
{
    return m_index ? m_index->frameDuration : 0;
}

double MediaGraph::Duration() const
{
    return FrameCount() * AvgTimePerFrame();
}

double MediaGraph::CurrentPosition() const
{
    if (!m_engine)
        return 0;
    // While playing, the frame on the screen, or where play began until it shows one; while
    // paused, the frame asked for, which the screen shows as soon as it is decoded.
    const long frame = m_engine->playing() && ShownByThePlay() ? m_shownFrame : m_engine->target();
    return frame * AvgTimePerFrame();
}

void MediaGraph::SetCurrentPosition(double seconds)
{
    if (!m_engine)
        return;
    const double duration = AvgTimePerFrame();
    m_engine->SetTarget(duration > 0 ? RoundToLong(seconds / duration) : 0);
}

double MediaGraph::Rate() const
{
    return m_engine ? m_engine->rate() : 1;
}

bool MediaGraph::SetRate(double rate)
{
    if (!m_engine || !(rate > 0) || rate > 16)
        return false;
    m_engine->SetRate(rate);
    return true;
}

long MediaGraph::VideoWidth() const
{
    return m_engine ? m_engine->shownSize().width() : 0;
}

long MediaGraph::SourceHeight() const
{
    return m_engine ? m_engine->shownSize().height() : 0;
}

long MediaGraph::DestinationWidth() const
{
    return m_window ? m_window->pictureSize().width() : 0;
}

long MediaGraph::DestinationHeight() const
{
    return m_window ? m_window->pictureSize().height() : 0;
}

long MediaGraph::FramesDecoded() const
{
    return m_engine ? m_engine->decodedFrames() : 0;
}

// Sleeps between events: the decoder's threads have every core.
bool MediaGraph::WaitForFrame(long n, int timeoutMs)
{
    QTimer timeout;
    timeout.setSingleShot(true);
    timeout.start(timeoutMs);
    while (m_shownFrame != n && timeout.isActive())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return m_shownFrame == n;
}

bool MediaGraph::Indexing() const
{
    // Until this thread has taken the scan's last index, the duration and the frame count it
    // reads are those of a part: a frame past them may still be in the file.
    return m_engine && (m_engine->indexing() || m_engine->index() != m_index);
}

bool MediaGraph::WaitForIndex(int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (Indexing()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    IndexGrown();
    return true;
}
