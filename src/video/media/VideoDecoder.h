#pragma once

#include "FfmpegPointers.h"
#include "FrameBufferPool.h"
#include "FrameIndex.h"
#include "FrameIndexScan.h"

#include <QSize>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

// Decodes one video file frame by frame in presentation order. Frames are named by their
// index alone: every packet sent to the decoder carries its frame's index as its timestamp,
// so no container timestamp can shift a frame. Only local files are opened. A file whose
// container keeps no index of its own is opened from the index of its first part; the rest is
// indexed in the background, and the decoder takes each larger index between two decodes.
class VideoDecoder
{
public:
    // What is read of a file whose container keeps no index of its own before it is shown: a
    // small file is indexed whole, a long one from its first seconds.
    static constexpr int64_t kFirstPartBytes = 4 << 20;

    // pictureShare: the memory the decoder's own pictures may take; fewer frame threads are
    // run where theirs would take more.
    static std::unique_ptr<VideoDecoder> Open(const QString &path, QString *reason,
                                              std::size_t pictureShare = SIZE_MAX,
                                              int64_t firstPartBytes = kFirstPartBytes);
    ~VideoDecoder();

    // The index in use: the decoder's own thread only.
    const FrameIndex &index() const { return *m_index; }
    // The newest index of the file, for any thread: the one in use or a larger one published
    // since.
    std::shared_ptr<const FrameIndex> latestIndex() const;
    // Indexes the rest of the file in the background, when the index in use doesn't hold it
    // all; grown is called on the scan's thread whenever a larger index is ready.
    void IndexTheRest(std::function<void()> grown);
    bool indexing() const { return m_scan && !m_scan->finished(); }
    // Stops the background scan; the index stays as far as it came.
    void StopIndexing();
    // Takes the newest index into use; true when it changed. A decode in hand goes on unless
    // it ran to the end of the index before, or its pictures are named anew.
    bool TakeLatestIndex();
    AVRational sampleAspectRatio() const;
    // Degrees the picture turns clockwise to stand upright (0, 90, 180 or 270), from the
    // stream's display matrix: a phone held upright records its frames lying on their side.
    int rotation() const { return m_rotation; }
    // The size of the picture as it is shown, turned.
    QSize shownSize() const;
    // The most memory the pictures the decoder holds for itself take (those of its frame
    // threads and those the stream refers back to), besides the frame it hands out.
    std::size_t ownPictureBytes() const { return m_ownPictureBytes; }
    // The memory the decoded pictures take, wherever they are held, with the buffers kept for
    // the next ones; buffers given back while it is more than `bytes` are freed.
    std::size_t pictureMemory() const { return m_buffers.bytes(); }
    void KeepPictureMemory(std::size_t bytes) { m_buffers.Keep(bytes); }

    // Starts decoding again at the keyframe that frame n is decoded from. With fast set, the
    // pictures shown before n - 1 that no other picture refers to are not decoded at all: the
    // way to n is shorter, but they don't come out.
    bool SeekToFrame(long n, bool fast = false) { return Seek(n, fast, -1); }
    // The next frame in presentation order, with its index; -1 at the end or on failure.
    long DecodeNext(FramePtr &frame);

    // The last frame produced since the last seek (-1 before the first), and whether
    // decoding on from there reaches frame n sooner than a seek does.
    long lastOutput() const { return m_lastOutput; }
    bool ReachesByDecodingOn(long n) const;

    // Frame 0 as the opening decoded it, once: showing it first costs no second decode.
    FramePtr TakeFirstFrame() { return std::move(m_first); }

private:
    VideoDecoder() = default;
    void Restart();
    // With drainAfter a packet, the decoder is drained once that packet is sent.
    bool Seek(long n, bool fast, long drainAfter);
    bool ReadNextPacket();
    bool SendPending();

    FrameBufferPool m_buffers; // outlives the codec that draws from it
    FormatContextPtr m_format;
    CodecContextPtr m_codec;
    CodecContextPtr m_spare;
    std::thread m_flushing; // of the decoder last in use
    int m_stream = -1;
    int m_rotation = 0;
    std::size_t m_ownPictureBytes = 0;
    QString m_path;
    std::shared_ptr<const FrameIndex> m_index;
    std::unique_ptr<FrameIndexScan> m_scan;
    PacketPtr m_packet;
    FramePtr m_first;
    long m_cursor = -1; // decode index of the packet last read
    long m_validFrom = 0;
    long m_lastOutput = -1;
    long m_skipBefore = -1; // pictures shown before this one that nothing refers to are skipped
    long m_drainAfter = -1;
    bool m_canSkip = false; // the codec tells pictures that nothing refers to by itself
    bool m_positioned = false;
    bool m_draining = false;
};
