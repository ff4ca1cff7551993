#include "FrameIndexScan.h"

#include "PacketScan.h"
#include "VideoDemuxer.h"

#include <QElapsedTimer>

namespace {

// How often the frames read so far are ordered anew while the scan runs, and the index grows.
constexpr qint64 kPublishEveryMs = 100;

} // namespace

FrameIndexScan::FrameIndexScan(const QString &path, int stream,
                               std::shared_ptr<const FrameIndex> first, std::function<void()> grown)
    : m_path(path)
    , m_stream(stream)
    , m_grown(std::move(grown))
    , m_latest(std::move(first))
{
    m_thread = std::thread([this] { Scan(); });
}

FrameIndexScan::~FrameIndexScan()
{
    Stop();
}

void FrameIndexScan::Stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

std::shared_ptr<const FrameIndex> FrameIndexScan::latest() const
{
    std::lock_guard lock(m_mutex);
    return m_latest;
}

void FrameIndexScan::Publish(std::shared_ptr<const FrameIndex> index)
{
    {
        std::lock_guard lock(m_mutex);
        m_latest = std::move(index);
    }
    m_grown();
}

void FrameIndexScan::Scan()
{
    // Ends a read that waits on the file as soon as the scan is stopped.
    const AVIOInterruptCB interrupt{
        [](void *stop) { return int(static_cast<std::atomic<bool> *>(stop)->load()); }, &m_stop};
    int stream = -1;
    const AVCodec *codec = nullptr;
    const FormatContextPtr format = OpenVideoDemuxer(m_path, &stream, &codec, nullptr, &interrupt);
    if (format && stream == m_stream) {
        PacketScan scan(format.get(), stream);
        QElapsedTimer sinceIndexed;
        sinceIndexed.start();
        for (bool more = true; more && !m_stop;) {
            more = scan.ReadOn();
            if (more && sinceIndexed.elapsed() < kPublishEveryMs)
                continue;
            sinceIndexed.restart();
            auto next = std::make_shared<FrameIndex>();
            if (!scan.Index(*next).isEmpty())
                break;
            // Until the scan has passed the part the video was opened from, there is nothing new.
            const std::shared_ptr<const FrameIndex> current = latest();
            if (next->count() <= current->count() && !next->complete)
                continue;
            // A frame's duration and the picture's size are the video's from its opening on.
            next->frameDuration = current->frameDuration;
            next->width = current->width;
            next->height = current->height;
            // The file changed under the scan: the frames named so far stay what they were.
            if (!current->IsPartOf(*next))
                break;
            Publish(std::move(next));
        }
    }
    m_finished = true;
    m_grown();
}
