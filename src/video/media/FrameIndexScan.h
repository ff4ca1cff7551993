#pragma once

#include "FrameIndex.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// Indexes the rest of a video on a thread of its own, from a demuxer of its own, while the
// video is already shown from the index of its first part. Every index it publishes holds each
// frame of the one before in the same place, and more frames; the last one, every frame of the
// file. A file that can't be read to its end keeps the index published last.
class FrameIndexScan
{
public:
    // Starts at once; grown is called on the scan's thread after each index it publishes, and
    // once more when the scan ends.
    FrameIndexScan(const QString &path, int stream, std::shared_ptr<const FrameIndex> first,
                   std::function<void()> grown);
    ~FrameIndexScan();

    // Stops the scan however far it has come, and waits for its thread.
    void Stop();
    // The newest index, for any thread.
    std::shared_ptr<const FrameIndex> latest() const;
    bool finished() const { return m_finished; }

private:
    void Scan();
    void Publish(std::shared_ptr<const FrameIndex> index);

    const QString m_path;
    const int m_stream;
    const std::function<void()> m_grown;
    mutable std::mutex m_mutex;
    std::shared_ptr<const FrameIndex> m_latest;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_finished{false};
    std::thread m_thread;
};
