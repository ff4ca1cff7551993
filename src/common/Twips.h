#pragma once

#include <cmath>

// Window sizes kept from the old layout's units, 15 twips to a pixel.
inline int TwipsToPixels(double twips)
{
    return int(std::nearbyint(twips / 15.0));
}
