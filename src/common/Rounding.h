#pragma once

// Every rounding in the system goes to the nearest value with halves to the even neighbour.
double RoundHalfEven(double value);
double RoundHalfEven(double value, int decimals);
// A double converted to a 32-bit whole number the same way.
long RoundToLong(double value);
