/*
 * Runs HighlightFlexgrid on a real, shown FlexGrid and reads back where the selection and the
 * scroll position end up. A shared fixture parks the current cell at row 3, column 5, so a case
 * that selects no columns shows 5 and 5 again. One parameter table checks the selected range and
 * the returned value, another the leftmost column under the state's flags. Two single tests cover
 * the right edge and the vertical scroll.
 */
#include "HighlightFlexgrid.h"
#include "FlexGrid.h"

#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

// Two motor phases from column 19, so gaze g's five columns start at 27 + 5 (g - 1); the grid
// holds gazes 1 and 2 and the live row is row 49.
class HighlightTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        grid.SetRows(50);
        grid.SetCols(37);
        grid.resize(400, 200);
        grid.show();
        // Scrolling depends on the size the grid has on screen, so wait until its window is up. A
        // failure here is fatal and the test body is not run.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
        grid.SetRow(3);
        grid.SetCol(5);
        state.G_lNumberOfMotorPhases = 2;
    }

    FlexGrid grid;
    HighlightState state;
};

struct SelectionCase
{
    const char *name;
    short kind;
    short number;
    long col;
    long colSel;
    // The expected return value: the number of a gaze that doesn't fit, otherwise nothing. Gaze 3
    // would end at 27 + 5 * 2 + 4 = 41, past the last column 36.
    std::optional<long> gazeMax;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SelectionCase.
void PrintTo(const SelectionCase &c, std::ostream *out)
{
    *out << c.name;
}

class HighlightSelectionTest : public HighlightTest,
                               public ::testing::WithParamInterface<SelectionCase>
{};

TEST_P(HighlightSelectionTest, SelectsTheEventsColumnsAndTheOneBeforeInTheLiveRow)
{
    const SelectionCase &c = GetParam();
    EXPECT_EQ(HighlightFlexgrid(grid, c.kind, c.number, state), c.gazeMax);
    EXPECT_EQ(grid.Row(), 49);
    EXPECT_EQ(grid.RowSel(), 49);
    EXPECT_EQ(grid.Col(), c.col);
    EXPECT_EQ(grid.ColSel(), c.colSel);
}

// A phase takes four columns: phase 2 covers 23 to 26, so its range with the column before is 22
// to 26. For gaze 3 the start stays at 5 but the end still moves, to 5 + 5 = 10.
INSTANTIATE_TEST_SUITE_P(Kinds, HighlightSelectionTest,
                         ::testing::Values(SelectionCase{"Phase1", 1, 1, 18, 22, std::nullopt},
                                           SelectionCase{"Phase2", 1, 2, 22, 26, std::nullopt},
                                           SelectionCase{"Gaze1", 2, 1, 26, 31, std::nullopt},
                                           SelectionCase{"Gaze2", 2, 2, 31, 36, std::nullopt},
                                           SelectionCase{"GazePastTheGrid", 2, 3, 5, 10, 3},
                                           SelectionCase{"GazeZero", 2, 0, 5, 5, std::nullopt},
                                           SelectionCase{"VideoStart", 4, 1, 5, 5, std::nullopt},
                                           SelectionCase{"OtherKind", 7, 1, 5, 5, std::nullopt}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(HighlightTest, ThePhaseRangeIsLeftAloneWhenTheCurrentColumnIsNearTheEnd)
{
    // Four columns on from 33 is 37, one past the last column 36; phase 1 would otherwise select
    // 18 to 22.
    grid.SetCol(33);
    HighlightFlexgrid(grid, 1, 1, state);
    EXPECT_EQ(grid.Col(), 33);
    EXPECT_EQ(grid.ColSel(), 33);
}

TEST_F(HighlightTest, TheLiveRowComesIntoView)
{
    HighlightFlexgrid(grid, 7, 1, state);
    EXPECT_GT(grid.TopRow(), 40);
}

struct ScrollCase
{
    const char *name;
    bool allGo;
    bool bulkUpdate;
    long motorNumClick;
    short kind;
    short number;
    long leftCol;
};

void PrintTo(const ScrollCase &c, std::ostream *out)
{
    *out << c.name;
}

class HighlightScrollTest : public HighlightTest, public ::testing::WithParamInterface<ScrollCase>
{};

TEST_P(HighlightScrollTest, ScrollsToTheFirstColumnOrTheEventsPage)
{
    const ScrollCase &c = GetParam();
    // Column 10 is none of the scroll targets 1, 19 and 27, so reading 10 back means that the grid
    // did not scroll.
    grid.SetLeftCol(10);
    state.G_bAllGo = c.allGo;
    state.G_bBulkUpdate = c.bulkUpdate;
    state.G_lMotorNumClick = c.motorNumClick;
    HighlightFlexgrid(grid, c.kind, c.number, state);
    EXPECT_EQ(grid.LeftCol(), c.leftCol);
}

INSTANTIATE_TEST_SUITE_P(
    Scrolls, HighlightScrollTest,
    ::testing::Values(ScrollCase{"PhaseBeforeAnyArrowClick", true, false, 0, 1, 2, 1},
                      ScrollCase{"PhaseAfterAnArrowClick", true, false, 2, 1, 2, 19},
                      ScrollCase{"PhaseFourStaysOnItsPage", true, false, 4, 1, 4, 19},
                      ScrollCase{"PhaseWhileBulkUpdate", true, true, 2, 1, 2, 10},
                      ScrollCase{"PhaseBeforeStartUpEnds", false, false, 2, 1, 2, 10},
                      ScrollCase{"Gaze", true, false, 0, 2, 1, 27},
                      ScrollCase{"GazeWhileBulkUpdate", true, true, 0, 2, 1, 10},
                      ScrollCase{"VideoStart", true, false, 0, 4, 1, 1},
                      ScrollCase{"VideoStartBeforeStartUpEnds", false, false, 0, 4, 1, 10}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
