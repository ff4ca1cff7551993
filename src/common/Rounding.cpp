#include "Rounding.h"

#include <cmath>

double RoundHalfEven(double value)
{
    // nearbyint follows the current rounding mode, which is round-to-nearest-even by default.
    return std::nearbyint(value);
}

double RoundHalfEven(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

long RoundToLong(double value)
{
    return static_cast<long>(std::nearbyint(value));
}
