#include "DataLogRows.h"

#include <algorithm>

bool IsSavedRow(long row, long rows)
{
    return row >= 1 && row <= rows - 2;
}

bool IsWholeRowSelection(const GridSelection &s)
{
    return s.col == 1 && s.colSel == s.cols - 1 && s.row == s.rowSel;
}

std::optional<std::pair<long, long>> SortRange(long row, long rowSel, long rows)
{
    long first = 1;
    long last = rows - 2;
    if (row != rowSel) {
        first = std::max(first, std::min(row, rowSel));
        last = std::min(last, std::max(row, rowSel));
    }
    if (first >= last)
        return std::nullopt;
    return std::make_pair(first, last);
}
