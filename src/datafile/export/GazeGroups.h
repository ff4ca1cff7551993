#pragma once

#include <QString>

#include <optional>

// The four gaze-type groups of the export, in the order of their column blocks.
enum class GazeGroup { FT, Saccade, Blink, Other };

// The group of a type text: the whole text, case-sensitive and untrimmed, is "Fixation",
// "Travel Fixation" or "Tracking" (F/T), "Saccade", "Blink" or "Other"; any other text, the
// empty one included, belongs to no group.
std::optional<GazeGroup> GroupOfType(const QString &sType);
