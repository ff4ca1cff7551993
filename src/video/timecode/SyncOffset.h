#pragma once

#include <QString>

#include <optional>

// The frames by which the motor video runs ahead of the gaze video. It stays within the frames
// the position bar can reach, so every frame of the gaze video has its motor frame.
inline constexpr long kMaxSyncOffset = 32767;

// A whole number of frames within the range ("12", "-3", " 4 "); nothing for anything else.
std::optional<long> SyncOffsetFromText(const QString &text);
