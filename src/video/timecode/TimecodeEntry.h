#pragma once

#include <QString>

#include <array>
#include <optional>

// The recorder's timecode as the analyst types it in the timecode dialog: hours, minutes,
// seconds and a last part that is frames (format 1), milliseconds (format 2) or, alone, a
// frame number (format 3).
struct TimecodeEntry
{
    long hours = 0;
    long minutes = 0;
    long seconds = 0;
    long frames = 0;
};

enum class TimecodePart { Hours, Minutes, Seconds, Last };

struct TimecodeEntryCheck
{
    std::optional<TimecodeEntry> entry;
    TimecodePart badPart = TimecodePart::Hours;
    QString message; // names the bad part and the values it takes
};

// The typed texts, in the order of TimecodePart. The frames of a second are those of the
// video's standard: 25 for "PAL", 30 otherwise. Format 3 reads the last part alone.
TimecodeEntryCheck CheckTimecodeEntry(long format, const QString &standard,
                                      const std::array<QString, 4> &typed);

// The entry as G_sTCEntered holds it: "HH:MM:SS:FF", "HH:MM:SS:MMM" or the frame number.
QString EnteredTimecodeText(long format, const TimecodeEntry &entry);
