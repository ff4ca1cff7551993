#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The composition offsets of one track of an mp4 or QuickTime file, read from its sample table
// (the ctts box) without touching the samples themselves: with the decoding times libavformat
// keeps in its index, they give every sample's presentation time. Nothing when the file can't
// tell them exactly: a fragmented file, whose samples are described along the way, or a sample
// count other than the one given.
std::optional<std::vector<int64_t>> ReadCompositionOffsets(const QString &path, int trackId,
                                                           int64_t sampleCount);
