#pragma once

#include <QString>

// The text the motor onset and offset buttons show before "On" and "Off": the phase name
// with its words joined in camel case, cut to 11 characters, or to 8 in lower case when the
// name looks wide.
QString MotorCaptionStem(const QString &phaseName);
