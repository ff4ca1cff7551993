#include "VideoDecoder.h"
#include "TestVideos.h"

#include <gtest/gtest.h>

// A fast seek towards frame 247 is overtaken by a request for an earlier frame (keys pressed in
// a burst): when the decoder says that decoding on reaches that frame, it must come out, and not
// be passed over as one of the pictures the seek skips.
TEST(VideoDecoder, DecodingOnFromAnOvertakenFastSeekGivesEveryFrameItPromises)
{
    const QString path = TestVideo("h264-mp4", 300, QSize(320, 180));
    constexpr long kTarget = 247;
    for (long wanted = 240; wanted < kTarget; ++wanted) {
        SCOPED_TRACE(wanted);
        QString reason;
        auto decoder = VideoDecoder::Open(path, &reason);
        ASSERT_TRUE(decoder) << reason.toStdString();
        ASSERT_TRUE(decoder->SeekToFrame(kTarget, true));
        FramePtr frame;
        while (decoder->lastOutput() < 200)
            ASSERT_GE(decoder->DecodeNext(frame), 0);
        if (!decoder->ReachesByDecodingOn(wanted)) {
            ASSERT_TRUE(decoder->SeekToFrame(wanted));
        }
        long k = -1;
        while (k < wanted)
            ASSERT_GE(k = decoder->DecodeNext(frame), 0);
        EXPECT_EQ(k, wanted);
    }
}
