#pragma once

#include <QString>

#include <array>

// The six gaze types by the index of their option button. Blink and Other are also the
// location of such a gaze.
struct GazeType
{
    QString text;
    bool setsLocation = false;
};

inline constexpr int kGazeTypeCount = 6;

const std::array<GazeType, kGazeTypeCount> &GazeTypes();

// The indexes from top to bottom as the chooser shows them.
inline constexpr std::array<int, kGazeTypeCount> kGazeTypesShown{0, 5, 1, 2, 3, 4};

// The button matching a stored type, by exact comparison; any other text is button 0.
int GazeTypeIndex(const QString &sType);
