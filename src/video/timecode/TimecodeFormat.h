#pragma once

#include "TimecodeState.h"

#include <QString>

class QLabel;

// The running-timecode label's text at frame zero in a format.
QString ZeroTimecode(long format);

// Reads the "TC format" setting into the state (anything but a number gives 1); for the
// callers that lay out a fresh label, also shows that format's zero timecode in it.
void ApplyTimecodeFormat(const QString &caller, TimecodeState &state, QLabel *lblDYATimecode);
