/*
 * Checks that CodedInWavefronts finds its answer in the header data of an HEVC stream, first with
 * bytes built by hand and then with an encoded file. The helpers pack small parameter sets into a
 * configuration record or a byte stream, and InWavefronts hands the result over as codec
 * parameters.
 */
#include "Wavefronts.h"
#include "TestVideos.h"
#include "VideoDemuxer.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A picture parameter set whose every field is zero but entropy_coding_sync_enabled_flag, with
// its NAL header (type 34).
std::vector<uint8_t> ParameterSet(bool wavefronts)
{
    // The two variants differ in a single bit of the last byte.
    return {0x44, 0x01, 0xC0, 0x71, uint8_t(wavefronts ? 0x83 : 0x81)};
}

// An HEVCDecoderConfigurationRecord holding the given parameter sets.
std::vector<uint8_t> Record(const std::vector<std::vector<uint8_t>> &sets)
{
    // The fixed part is 22 bytes, followed by the number of arrays, here one, and then that
    // array's type and its two-byte count of sets.
    std::vector<uint8_t> record(22, 0);
    record[0] = 1;
    record.push_back(1);
    record.push_back(0x80 | 34);
    record.push_back(0);
    record.push_back(uint8_t(sets.size()));
    for (const auto &set : sets) {
        // Each set follows its length in two bytes, high byte first. The high byte is fixed at 0,
        // so a set must be shorter than 256 bytes.
        record.push_back(0);
        record.push_back(uint8_t(set.size()));
        record.insert(record.end(), set.begin(), set.end());
    }
    return record;
}

std::vector<uint8_t> ByteStream(const std::vector<uint8_t> &set)
{
    // In a byte stream a start code marks where a set begins, and no length is given.
    std::vector<uint8_t> stream = {0, 0, 0, 1};
    stream.insert(stream.end(), set.begin(), set.end());
    return stream;
}

bool InWavefronts(AVCodecID codec, std::vector<uint8_t> extradata)
{
    AVCodecParameters *stream = avcodec_parameters_alloc();
    stream->codec_id = codec;
    // FFmpeg wants zeroed padding behind the extradata that is not counted in extradata_size. The
    // bytes are copied with av_memdup because avcodec_parameters_free releases them with FFmpeg's
    // own allocator.
    extradata.resize(extradata.size() + AV_INPUT_BUFFER_PADDING_SIZE);
    stream->extradata = static_cast<uint8_t *>(av_memdup(extradata.data(), extradata.size()));
    stream->extradata_size = int(extradata.size() - AV_INPUT_BUFFER_PADDING_SIZE);
    const bool result = CodedInWavefronts(stream);
    avcodec_parameters_free(&stream);
    return result;
}

} // namespace

// Only a stream whose every picture parameter set codes in wavefronts decodes a picture on
// many threads: one set without them leaves those pictures to a single thread.
TEST(Wavefronts, ReadFromThePictureParameterSetsOfTheHeader)
{
    const struct
    {
        const char *what;
        AVCodecID codec;
        std::vector<uint8_t> extradata;
        bool wavefronts;
    } cases[] = {
        {"record, in wavefronts", AV_CODEC_ID_HEVC, Record({ParameterSet(true)}), true},
        {"record, row by row", AV_CODEC_ID_HEVC, Record({ParameterSet(false)}), false},
        {"record, one set of each", AV_CODEC_ID_HEVC,
         Record({ParameterSet(true), ParameterSet(false)}), false},
        {"record without sets", AV_CODEC_ID_HEVC, Record({}), false},
        {"record cut short", AV_CODEC_ID_HEVC,
         [] {
             std::vector<uint8_t> cut = Record({ParameterSet(true)});
             // The length still promises five bytes, but three are left, so the set must not be
             // read past the end.
             cut.resize(cut.size() - 2);
             return cut;
         }(),
         false},
        {"byte stream, in wavefronts", AV_CODEC_ID_HEVC, ByteStream(ParameterSet(true)), true},
        {"byte stream, row by row", AV_CODEC_ID_HEVC, ByteStream(ParameterSet(false)), false},
        {"not HEVC", AV_CODEC_ID_H264, Record({ParameterSet(true)}), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(InWavefronts(c.codec, c.extradata), c.wavefronts) << c.what;
}

// libx265 codes in wavefronts unless told otherwise.
TEST(Wavefronts, AnHevcFileFromLibx265IsInWavefronts)
{
    int stream = -1;
    const AVCodec *codec = nullptr;
    QString reason;
    const FormatContextPtr format =
        OpenVideoDemuxer(TestVideo("hevc-mp4-4k", 10, QSize(320, 240)), &stream, &codec, &reason);
    // Stops the test on failure, since the next line dereferences the format.
    ASSERT_TRUE(format) << reason.toStdString();
    EXPECT_TRUE(CodedInWavefronts(format->streams[stream]->codecpar));
}
