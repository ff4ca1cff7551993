/*
 * Keeps the gaze type texts in the order of their button indexes and finds the index for a stored
 * text.
 */
#include "GazeTypes.h"

const std::array<GazeType, kGazeTypeCount> &GazeTypes()
{
    // kGazeTypesShown refers to these positions, and position 0 is also the fallback of
    // GazeTypeIndex.
    static const std::array<GazeType, kGazeTypeCount> types{{
        {QStringLiteral("Fixation"), false},
        {QStringLiteral("Tracking"), false},
        {QStringLiteral("Saccade"), false},
        {QStringLiteral("Blink"), true},
        {QStringLiteral("Other"), true},
        {QStringLiteral("Travel Fixation"), false},
    }};
    return types;
}

int GazeTypeIndex(const QString &sType)
{
    const auto &types = GazeTypes();
    for (int i = 0; i < kGazeTypeCount; ++i) {
        if (types[i].text == sType)
            return i;
    }
    return 0;
}
