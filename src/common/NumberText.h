#pragma once

#include <QString>

#include <optional>

// The default number-to-text conversion: whole numbers in plain decimal, singles to 7 and
// doubles to 15 significant digits, trailing zeros and point dropped, always with ".".
QString WholeToText(long long value);
QString SingleToText(float value);
QString DoubleToText(double value);

// A plain decimal number ("12", "-3", " 2.5 "): the value, or nothing when the text is no
// number. Surrounding spaces are allowed, "." is the only decimal point.
std::optional<double> TextToNumber(const QString &text);
// The same, rounded half to even into a 32-bit whole number; out-of-range values are no number.
std::optional<long> TextToWhole(const QString &text);
