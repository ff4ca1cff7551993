/*
 * Fills the list of trial rows to play, from a preset or by shuffling rows 1 to 16, and closes it
 * with kOrderEnd because presets differ in length. It also supplies the millisecond offsets per
 * trial row.
 */
#include "TrialOrder.h"

#include <algorithm>
#include <vector>

void FillPhaseTimeOffsets(PhaseTimeOffsets &lRTOnAddMs, PhaseTimeOffsets &lTrOffAddMs)
{
    lRTOnAddMs = {-1, 0, 17, 0, 0, 17, 0, 0, 17, 17, 17, 17, 17, 17, 17, 17, 0};
    lTrOffAddMs = {-1, 0, 0, 0, 17, 0, 17, 0, 17, 17, 17, 17, 0, 0, 17, 0, 17};
}

void SetPresetTrialOrder(TrialOrder &lTrialOrder, long code)
{
    static const std::vector<long> kOrders[] = {
        {1, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 16},
        {8, 9, 10, 11, 12, 13, 14, 15, 16, 7, 6, 5, 4, 3, 2, 1},
        {3, 5, 7, 9, 11, 13, 15, 1, 2, 16, 14, 12, 10, 8, 6, 4},
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
        {4, 3, 7, 1},
        {2, 2, 2},
        {2, 5, 6, 8, 10, 14},
    };
    if (code < 1 || code > 7)
        return;
    const std::vector<long> &rows = kOrders[code - 1];
    std::size_t i = 0;
    for (; i < rows.size(); ++i)
        lTrialOrder[i] = rows[i];
    // i is now the order's length: code 5 puts the mark at index 4, and entries behind it keep
    // their old values.
    lTrialOrder[i] = kOrderEnd;
}

void SetRandomTrialOrder(TrialOrder &lTrialOrder, std::mt19937 &generator)
{
    std::vector<long> pool;
    for (long row = 1; row <= 16; ++row)
        pool.push_back(row);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    for (std::size_t i = 0; i < 16; ++i) {
        // The cap holds the index in range should the product round up to the pool's size. A first
        // draw of 0.5 gives index 8, row 9, which then leaves the pool.
        const auto r =
            std::min(std::size_t(double(pool.size()) * uniform(generator)), pool.size() - 1);
        lTrialOrder[i] = pool[r];
        pool.erase(pool.begin() + std::ptrdiff_t(r));
    }
    lTrialOrder[16] = kOrderEnd;
}
