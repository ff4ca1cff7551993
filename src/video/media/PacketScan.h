#pragma once

#include "FrameIndex.h"
#include "Mpeg4Pictures.h"
#include "PictureOrder.h"

#include <memory>

// Reads the packets of a video stream in decode order, without decoding them, and indexes the
// frames read so far.
class PacketScan
{
public:
    PacketScan(AVFormatContext *format, int stream);

    // Reads the stream's next packet; false once the stream has ended (or can't be read
    // further).
    bool ReadOn();
    // The frames read so far whose place is final: every frame once the stream has ended, else
    // those shown before every one of the last pictures read, which no picture read later can
    // be shown before. The reason when they can't be indexed.
    QString Index(FrameIndex &index) const;

private:
    AVFormatContext *m_format;
    int m_stream;
    // MPEG-4 part 2 pictures are followed as the decoder sees them: a packed chunk holds two,
    // a placeholder none.
    bool m_mpeg4;
    Mpeg4PictureSequence m_mpeg4Pictures;
    std::unique_ptr<PictureOrder> m_bitstreamOrder;
    PacketPtr m_packet;
    std::vector<IndexedPacket> m_packets;
    FoundPictures m_found;
    bool m_keyRead = false;
    int m_result = 0; // of the last read
};
