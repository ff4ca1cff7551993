#pragma once

#include <optional>
#include <utility>

// Which rows of the data log the row operations and the sort may touch. Row 0 holds the
// titles and the last row is the live row, the trial being coded: neither is ever removed,
// moved or sorted, so the live row stays last.

// Where the grid's current cell and selection corner are, and its size.
struct GridSelection
{
    long row = 0;
    long col = 0;
    long rowSel = 0;
    long colSel = 0;
    long rows = 0;
    long cols = 0;
};

// A row of a saved trial: 1 to rows - 2.
bool IsSavedRow(long row, long rows);

// One row selected from column 1 to the last column, as a click on the row's fixed cell
// selects it.
bool IsWholeRowSelection(const GridSelection &selection);

// The rows the sort orders, first and last: the selected rows when more than one is
// selected, else every saved row; always limited to the saved rows. Nothing when fewer than
// two rows would take part.
std::optional<std::pair<long, long>> SortRange(long row, long rowSel, long rows);
