#include "Wavefronts.h"

#include "BitReader.h"

#include <cstdint>
#include <vector>

namespace {

constexpr int kPictureParameterSet = 34;

// A NAL unit's payload with the bytes that keep it from looking like a start code taken out.
std::vector<uint8_t> Payload(const uint8_t *data, std::size_t size)
{
    std::vector<uint8_t> bytes;
    int zeros = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (zeros >= 2 && data[i] == 3) {
            zeros = 0;
            continue;
        }
        zeros = data[i] == 0 ? zeros + 1 : 0;
        bytes.push_back(data[i]);
    }
    return bytes;
}

// entropy_coding_sync_enabled_flag of one picture parameter set, its two-byte NAL header
// included.
bool InWavefronts(const uint8_t *nal, std::size_t size)
{
    if (size < 3)
        return false;
    const std::vector<uint8_t> payload = Payload(nal + 2, size - 2);
    BitReader pps(payload.data(), int64_t(payload.size()));
    pps.Golomb();     // pps_pic_parameter_set_id
    pps.Golomb();     // pps_seq_parameter_set_id
    pps.Get(1);       // dependent_slice_segments_enabled_flag
    pps.Get(1);       // output_flag_present_flag
    pps.Get(3);       // num_extra_slice_header_bits
    pps.Get(1);       // sign_data_hiding_enabled_flag
    pps.Get(1);       // cabac_init_present_flag
    pps.Golomb();     // num_ref_idx_l0_default_active_minus1
    pps.Golomb();     // num_ref_idx_l1_default_active_minus1
    pps.Golomb();     // init_qp_minus26
    pps.Get(1);       // constrained_intra_pred_flag
    pps.Get(1);       // transform_skip_enabled_flag
    if (pps.Get(1))   // cu_qp_delta_enabled_flag
        pps.Golomb(); // diff_cu_qp_delta_depth
    pps.Golomb();     // pps_cb_qp_offset
    pps.Golomb();     // pps_cr_qp_offset
    pps.Get(1);       // pps_slice_chroma_qp_offsets_present_flag
    pps.Get(1);       // weighted_pred_flag
    pps.Get(1);       // weighted_bipred_flag
    pps.Get(1);       // transquant_bypass_enabled_flag
    pps.Get(1);       // tiles_enabled_flag
    const bool wavefronts = pps.Get(1) == 1;
    return wavefronts && !pps.ended();
}

int NalType(const uint8_t *nal)
{
    return (nal[0] >> 1) & 0x3f;
}

// The parameter sets of an mp4 or Matroska header (HEVCDecoderConfigurationRecord): 22 bytes,
// then arrays of NAL units of one type, each unit after its 16-bit length.
std::vector<std::pair<const uint8_t *, std::size_t>> RecordUnits(const uint8_t *data,
                                                                 std::size_t size)
{
    std::vector<std::pair<const uint8_t *, std::size_t>> units;
    std::size_t at = 22;
    if (size <= at)
        return units;
    const int arrays = data[at++];
    for (int a = 0; a < arrays && at + 3 <= size; ++a) {
        const int count = data[at + 1] << 8 | data[at + 2];
        at += 3;
        for (int u = 0; u < count && at + 2 <= size; ++u) {
            const std::size_t length = std::size_t(data[at] << 8 | data[at + 1]);
            at += 2;
            if (at + length > size)
                return units;
            units.emplace_back(data + at, length);
            at += length;
        }
    }
    return units;
}

// The NAL units of a header in the byte stream's form, each after a start code.
std::vector<std::pair<const uint8_t *, std::size_t>> StreamUnits(const uint8_t *data,
                                                                 std::size_t size)
{
    std::vector<std::pair<const uint8_t *, std::size_t>> units;
    std::size_t begin = 0;
    bool inUnit = false;
    for (std::size_t i = 0; i + 3 <= size; ++i) {
        if (data[i] != 0 || data[i + 1] != 0 || data[i + 2] != 1)
            continue;
        if (inUnit)
            units.emplace_back(data + begin, i - begin);
        begin = i + 3;
        inUnit = true;
        i += 2;
    }
    if (inUnit && begin < size)
        units.emplace_back(data + begin, size - begin);
    return units;
}

} // namespace

bool CodedInWavefronts(const AVCodecParameters *stream)
{
    if (stream->codec_id != AV_CODEC_ID_HEVC || !stream->extradata || stream->extradata_size < 4)
        return false;
    const uint8_t *data = stream->extradata;
    const auto size = std::size_t(stream->extradata_size);
    // A record begins with its version, 1; the byte stream with a start code.
    const auto units = data[0] == 1 ? RecordUnits(data, size) : StreamUnits(data, size);
    bool any = false;
    for (const auto &[nal, length] : units) {
        if (length < 2 || NalType(nal) != kPictureParameterSet)
            continue;
        if (!InWavefronts(nal, length))
            return false; // a picture that uses this set decodes row by row on one thread
        any = true;
    }
    return any;
}
