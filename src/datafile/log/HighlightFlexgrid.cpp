#include "HighlightFlexgrid.h"

#include "ErrorLog.h"
#include "FlexGrid.h"

#include <stdexcept>

namespace {

// A scroll or selection the grid refuses is skipped; the rest of the highlight still runs.
template<class Step> void Try(Step step)
{
    try {
        step();
    } catch (const std::exception &e) {
        ReportError(QStringLiteral("HighlightFlexgrid Error number: 0 ") +
                    QString::fromLocal8Bit(e.what()) + QStringLiteral(". "));
    }
}

// Phases scroll in groups of four, up to phase 100; beyond, each phase to its own columns.
long PhasePage(long n)
{
    return n >= 1 && n <= 100 ? 4 * ((n - 1) / 4) : n - 1;
}

void HighlightPhase(FlexGrid &grid, long n, const HighlightState &state)
{
    const long first = state.G_lFirstMotorColumn;
    if (state.G_bAllGo && !state.G_bBulkUpdate) {
        const long pageColumn = first + 4 * PhasePage(n);
        if (state.G_lMotorNumClick <= 0)
            Try([&] { grid.SetLeftCol(1); });
        else if (grid.Cols() > pageColumn)
            Try([&] { grid.SetLeftCol(pageColumn); });
    }
    if (grid.Cols() > grid.Col() + 4) {
        Try([&] { grid.SetCol(first + 4 * (n - 1) - 1); });
        Try([&] { grid.SetColSel(grid.Col() + 4); });
    }
}

std::optional<long> HighlightGaze(FlexGrid &grid, long n, long entryCol,
                                  const HighlightState &state)
{
    const long gazeColumn =
        state.G_lFirstMotorColumn + 4 * state.G_lNumberOfMotorPhases + 5 * (n - 1);
    if (gazeColumn + 4 <= grid.Cols() - 1) {
        if (state.G_bAllGo && !state.G_bBulkUpdate)
            Try([&] { grid.SetLeftCol(gazeColumn); });
        Try([&] { grid.SetCol(gazeColumn - 1); });
        Try([&] { grid.SetColSel(grid.Col() + 5); });
        return std::nullopt;
    }
    Try([&] { grid.SetCol(entryCol); });
    Try([&] { grid.SetColSel(entryCol + 5); });
    return n;
}

} // namespace

std::optional<long> HighlightFlexgrid(FlexGrid &flxResults, short iKind, short iNumber,
                                      const HighlightState &state)
{
    const long entryCol = flxResults.Col();
    Try([&] { flxResults.SetTopRow(flxResults.Rows() - 1); });
    Try([&] { flxResults.SetRow(flxResults.Rows() - 1); });

    // Phase and gaze numbers start at 1; a lower one (an up-down not yet set) has no cells.
    const bool hasCells = iNumber >= 1;
    switch (iKind) {
    case kHighlightPhase:
        if (hasCells)
            HighlightPhase(flxResults, iNumber, state);
        break;
    case kHighlightGaze:
        if (hasCells)
            return HighlightGaze(flxResults, iNumber, entryCol, state);
        break;
    case kHighlightVideoStart:
        if (state.G_bAllGo)
            Try([&] { flxResults.SetLeftCol(1); });
        break;
    default:
        break;
    }
    return std::nullopt;
}
