/*
 * Maps a condition number to its list of levels, so callers can loop over k.
 */
#include "TaskRecord.h"

#include <stdexcept>
#include <string>
#include <utility>

OneBasedList<QString> &TaskRecord::ConditionOptions(int k)
{
    // as_const picks the const overload; without it this function would call itself endlessly.
    return const_cast<OneBasedList<QString> &>(std::as_const(*this).ConditionOptions(k));
}

const OneBasedList<QString> &TaskRecord::ConditionOptions(int k) const
{
    switch (k) {
    case 1:
        return Condition1Options;
    case 2:
        return Condition2Options;
    case 3:
        return Condition3Options;
    case 4:
        return Condition4Options;
    case 5:
        return Outcomes;
    }
    // Reached for k = 0 or 6, for example.
    throw std::out_of_range("no condition list " + std::to_string(k));
}
