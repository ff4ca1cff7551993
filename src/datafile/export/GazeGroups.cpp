/*
 * Sorts a gaze's type text into an export group; the nullopt for other texts lets callers pass
 * over a gaze without treating it as an error.
 */
#include "GazeGroups.h"

std::optional<GazeGroup> GroupOfType(const QString &sType)
{
    if (sType == QLatin1String("Fixation") || sType == QLatin1String("Travel Fixation") ||
        sType == QLatin1String("Tracking"))
        return GazeGroup::FT;
    if (sType == QLatin1String("Saccade"))
        return GazeGroup::Saccade;
    if (sType == QLatin1String("Blink"))
        return GazeGroup::Blink;
    if (sType == QLatin1String("Other"))
        return GazeGroup::Other;
    return std::nullopt;
}
