#pragma once

#include <QString>

class QLabel;

// The timecode format: 1 "HR:MIN:SEC:FR", 2 "HR:MIN:SEC:MS", 3 a frame number.
struct TimecodeState
{
    long G_lTCFormat = 1;
};

// The running-timecode label's text at frame zero in a format.
QString ZeroTimecode(long format);

// Reads the "TC format" setting into the state (anything but a number gives 1); for the
// callers that lay out a fresh label, also shows that format's zero timecode in it.
void ApplyTimecodeFormat(const QString &caller, TimecodeState &state, QLabel *lblDYATimecode);
