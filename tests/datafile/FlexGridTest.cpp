/*
 * Drives a FlexGrid through its own calls and through simulated mouse and key events, and checks
 * that the grid and the Qt view beneath it agree. The state they share is a current cell (Row,
 * Col), an opposite corner (RowSel, ColSel), a scroll position and the cells' texts and looks.
 * Grid positions count the fixed row 0 and column 0, while the view's model begins at cell (1, 1),
 * so view positions are one less. The fixture shows a filled grid before a test body runs, because
 * geometry and scrolling depend on a laid-out window. A timed load at the end uses a grid of its
 * own.
 */
#include "FlexGrid.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iostream>
#include <stdexcept>

namespace {

// The current cell followed by the opposite corner of the selection. The corner may lie above or
// to the left: {5, 6, 3, 4} is a block that starts at (5, 6) and reaches up to (3, 4). The tests
// fill it by position, so the order of the members matters.
struct Cell
{
    long row;
    long col;
    long rowSel;
    long colSel;
    bool operator==(const Cell &) const = default;
};

// GoogleTest finds this by argument lookup and prints cells in this form when a comparison fails,
// so it must stay in the namespace of Cell.
std::ostream &operator<<(std::ostream &out, const Cell &c)
{
    return out << "(" << c.row << ", " << c.col << ") to (" << c.rowSel << ", " << c.colSel << ")";
}

// GoogleTest builds a new fixture for each test, so changes to the grid in one test do not reach
// the next.
class FlexGridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Fill(30, 20);
        grid.resize(640, 320);
        grid.show();
        // A fatal failure here skips the test body, which could not rely on cell rectangles or
        // scrolling in a window that is not shown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    // Every cell holds its own position, "r:c".
    void Fill(long rows, long cols)
    {
        // The sizes count the fixed cells: Fill(30, 20) gives rows 0 to 29 and columns 0 to 19,
        // with "0:5" as the title of column 5.
        grid.SetRows(rows);
        grid.SetCols(cols);
        for (long r = 0; r < rows; ++r)
            for (long c = 0; c < cols; ++c)
                grid.SetTextMatrix(r, c, QStringLiteral("%1:%2").arg(r).arg(c));
    }

    Cell Current() const { return {grid.Row(), grid.Col(), grid.RowSel(), grid.ColSel()}; }
    // Moves in two steps, row first, so from (1, 1) to (3, 2) the grid passes through (3, 1). Both
    // steps collapse the selection; a test that wants a block must set the corner afterwards.
    void MakeCurrent(long row, long col)
    {
        grid.SetRow(row);
        grid.SetCol(col);
    }

    // Turns a grid position into the view's index: cell (3, 2) is view row 2, column 1. It is
    // meant for scrolling cells, as row 0 or column 0 would come out as -1.
    QModelIndex ViewCell(long row, long col) const
    {
        return grid.model()->index(int(row - 1), int(col - 1));
    }
    // The point is relative to the viewport, which is why the mouse events that use it are sent to
    // the viewport and not to the grid.
    QPoint CellCentre(long row, long col) const
    {
        return grid.visualRect(ViewCell(row, col)).center();
    }
    QWidget *RowHeader() const { return grid.verticalHeader()->viewport(); }
    // Aims at the middle of the fixed column, two pixels below the top of the row's section. The
    // section position is relative to the header's viewport, so it follows scrolling.
    QPoint RowHeaderPoint(long row) const
    {
        const QHeaderView *header = grid.verticalHeader();
        return {header->width() / 2, header->sectionViewportPosition(int(row - 1)) + 2};
    }

    FlexGrid grid;
};

} // namespace

TEST_F(FlexGridTest, MakingACellCurrentCollapsesTheSelectionOntoIt)
{
    EXPECT_EQ(Current(), (Cell{1, 1, 1, 1})) << "a new grid starts at its first scrolling cell";
    MakeCurrent(3, 2);
    EXPECT_EQ(Current(), (Cell{3, 2, 3, 2}));
    grid.SetColSel(5);
    grid.SetRowSel(6);
    EXPECT_EQ(Current(), (Cell{3, 2, 6, 5}));
    // Only the row is given, yet both corner values fall back: (3, 2) to (6, 5) becomes (4, 2)
    // alone, with the column kept.
    grid.SetRow(4);
    EXPECT_EQ(Current(), (Cell{4, 2, 4, 2}));
    grid.SetColSel(7);
    grid.SetCol(3);
    EXPECT_EQ(Current(), (Cell{4, 3, 4, 3}));
    grid.SetRowSel(9);
    // Row 4 is current already, so a setter that returned early on an unchanged value would leave
    // the corner at row 9.
    grid.SetRow(4);
    EXPECT_EQ(Current(), (Cell{4, 3, 4, 3})) << "also when the row does not change";
    grid.SetRowSel(1);
    EXPECT_EQ(Current(), (Cell{4, 3, 1, 3})) << "the corner may lie above the current cell";
}

TEST_F(FlexGridTest, TheCurrentCellsTextBoldAndColourAreThatCellsAlone)
{
    MakeCurrent(2, 3);
    EXPECT_EQ(grid.Text(), "2:3");
    grid.SetText(QStringLiteral("new"));
    grid.SetCellFontBold(true);
    grid.SetCellBackColor(QColor(255, 30, 30));
    EXPECT_EQ(grid.TextMatrix(2, 3), "new");
    EXPECT_TRUE(grid.CellFontBold());
    EXPECT_EQ(grid.CellBackColor(), QColor(255, 30, 30));
    // The neighbours to the right, below, left and above still have their own text, no bold and an
    // invalid colour, which stands for no colour set.
    for (const auto &[r, c] : {std::pair{2L, 4L}, {3L, 3L}, {2L, 2L}, {1L, 3L}}) {
        MakeCurrent(r, c);
        EXPECT_EQ(grid.Text(), QStringLiteral("%1:%2").arg(r).arg(c));
        EXPECT_FALSE(grid.CellFontBold());
        EXPECT_FALSE(grid.CellBackColor().isValid());
    }

    // A selection does not widen what the current cell's properties reach.
    MakeCurrent(5, 1);
    grid.SetColSel(6);
    grid.SetText(QStringLiteral("only here"));
    grid.SetCellFontBold(true);
    EXPECT_EQ(grid.TextMatrix(5, 2), "5:2");
    // Column 2 lay inside the selection from column 1 to 6. Bold can be read for the current cell
    // alone, so the cell has to be made current first.
    grid.SetCol(2);
    EXPECT_FALSE(grid.CellFontBold());

    // The fixed cells are cells like the others.
    MakeCurrent(0, 0);
    grid.SetText(QStringLiteral("Row"));
    grid.SetCellFontBold(true);
    EXPECT_EQ(grid.TextMatrix(0, 0), "Row");
    EXPECT_TRUE(grid.CellFontBold());
}

TEST_F(FlexGridTest, ARefusedStepChangesNeitherTheCurrentCellNorTheView)
{
    // Each step must throw std::out_of_range. The limits differ by call: row 0 can be current, but
    // it cannot be the top row or be removed, since it is fixed.
    const struct
    {
        const char *name;
        std::function<void(FlexGrid &)> step;
    } cases[] = {
        {"row -1",
         [](FlexGrid &g) {
             g.SetRow(-1);
         }},
        {"row past the last",
         [](FlexGrid &g) {
             g.SetRow(g.Rows());
         }},
        {"column past the last",
         [](FlexGrid &g) {
             g.SetCol(g.Cols());
         }},
        {"corner row past the last",
         [](FlexGrid &g) {
             g.SetRowSel(g.Rows());
         }},
        {"corner column past the last",
         [](FlexGrid &g) {
             g.SetColSel(g.Cols());
         }},
        {"corner column -1",
         [](FlexGrid &g) {
             g.SetColSel(-1);
         }},
        {"the fixed row at the top",
         [](FlexGrid &g) {
             g.SetTopRow(0);
         }},
        {"top row past the last",
         [](FlexGrid &g) {
             g.SetTopRow(g.Rows());
         }},
        {"the fixed column at the left",
         [](FlexGrid &g) {
             g.SetLeftCol(0);
         }},
        {"left column past the last",
         [](FlexGrid &g) {
             g.SetLeftCol(g.Cols());
         }},
        {"width of a column past the last",
         [](FlexGrid &g) {
             g.SetColWidth(g.Cols(), 10);
         }},
        {"negative width",
         [](FlexGrid &g) {
             g.SetColWidth(2, -1);
         }},
        {"removing the fixed row",
         [](FlexGrid &g) {
             g.RemoveItem(0);
         }},
        {"text past the last column",
         [](FlexGrid &g) {
             g.SetTextMatrix(1, g.Cols(), "x");
         }},
    };
    // Current cell, corner, top row and left column all differ from those of a new grid, so a
    // refused step that resets or half applies something shows up.
    MakeCurrent(4, 3);
    grid.SetColSel(5);
    grid.SetTopRow(3);
    grid.SetLeftCol(2);
    // The spy starts after the set-up, whose own moves leave cells and would be counted.
    QSignalSpy leaving(&grid, &FlexGrid::LeaveCell);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(c.step(grid), std::out_of_range);
        EXPECT_EQ(Current(), (Cell{4, 3, 4, 5}));
        EXPECT_EQ(grid.TopRow(), 3);
        EXPECT_EQ(grid.LeftCol(), 2);
        EXPECT_EQ(grid.Rows(), 30);
        EXPECT_EQ(grid.Cols(), 20);
    }
    // A handler of LeaveCell may write into the grid, so a refused move must not signal before it
    // throws.
    EXPECT_EQ(leaving.count(), 0);
}

// The data log's editor commits its text when the grid leaves a cell: the cell being left
// must still be the current one then.
TEST_F(FlexGridTest, LeaveCellComesWhileTheCellBeingLeftIsStillCurrent)
{
    std::vector<std::pair<long, long>> left;
    QObject::connect(&grid, &FlexGrid::LeaveCell, [&] {
        // The handler reads the position and writes through the current cell. If the grid had
        // moved already, the list would hold the destinations and the text would land in the wrong
        // cell.
        left.emplace_back(grid.Row(), grid.Col());
        grid.SetText(QStringLiteral("committed"));
    });
    // MakeCurrent leaves (1, 1) and then (3, 1). The corner changes and SetRow(3) leave nothing.
    // The click on (5, 4) leaves (3, 2), the Down key leaves (5, 4), the click on (6, 4) hits the
    // cell that is current already, and the last click leaves (6, 4).
    MakeCurrent(3, 2);
    grid.SetRowSel(6);
    grid.SetColSel(4);
    grid.SetRow(3);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(5, 4));
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(6, 4));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(2, 4));
    EXPECT_EQ(left, (std::vector<std::pair<long, long>>{{1, 1}, {3, 1}, {3, 2}, {5, 4}, {6, 4}}))
        << "not on a change of the corner, nor on making the same cell current again";
    EXPECT_EQ(grid.TextMatrix(3, 2), "committed");
    EXPECT_EQ(grid.TextMatrix(5, 4), "committed") << "the cell left by the key";
    EXPECT_EQ(grid.TextMatrix(6, 4), "committed");
    // The cell arrived at keeps its own text, so no commit went to it.
    EXPECT_EQ(grid.Text(), "2:4");
}

TEST_F(FlexGridTest, TheViewShowsThePartOfTheSelectionInTheScrollingCells)
{
    const struct
    {
        const char *name;
        Cell selection;
        // QRect takes the column first: cells (2, 1) to (3, 4) become left 0, top 1, 4 wide and 2
        // high. Column 0 has no place in the view, so a row selected from column 0 shows the same
        // 19 cells as one from column 1.
        QRect shown; // view rows and columns; empty when nothing shows
        bool currentShown;
    } cases[] = {
        {"a block", {2, 1, 3, 4}, {0, 1, 4, 2}, true},
        {"a block upwards and leftwards", {5, 6, 3, 4}, {3, 2, 3, 3}, true},
        {"a whole row", {4, 1, 4, 19}, {0, 3, 19, 1}, true},
        {"a row over the fixed column", {4, 0, 4, 19}, {0, 3, 19, 1}, false},
        {"the fixed row", {0, 3, 0, 5}, {}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        MakeCurrent(c.selection.row, c.selection.col);
        grid.SetRowSel(c.selection.rowSel);
        grid.SetColSel(c.selection.colSel);
        QItemSelectionModel *shown = grid.selectionModel();
        // A default QRect is 0 by 0, so for the fixed row the expected count is 0 and no cell is
        // contained.
        EXPECT_EQ(shown->selectedIndexes().size(), c.shown.width() * c.shown.height());
        for (int r = 0; r < grid.model()->rowCount(); ++r)
            for (int col = 0; col < grid.model()->columnCount(); ++col)
                EXPECT_EQ(shown->isSelected(grid.model()->index(r, col)), c.shown.contains(col, r))
                    << r << ":" << col;
        // A current cell in the fixed row or column has no index in the view's model, so the view
        // must then have no current index, not a nearby one.
        EXPECT_EQ(shown->currentIndex().isValid(), c.currentShown);
        if (c.currentShown) {
            EXPECT_EQ(shown->currentIndex(), ViewCell(c.selection.row, c.selection.col));
        }
    }
}

TEST_F(FlexGridTest, RowZeroAndColumnZeroAreFixedHeadersThatNeverScrollAway)
{
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 1);
    QAbstractItemModel *model = grid.model();
    // Header sections are view positions: section 4 is titled by cell (0, 5), and vertical section
    // 6 by cell (7, 0).
    EXPECT_EQ(model->headerData(4, Qt::Horizontal).toString(), "0:5");
    EXPECT_EQ(model->headerData(6, Qt::Vertical).toString(), "7:0");

    const QHeaderView *titles = grid.horizontalHeader();
    const QHeaderView *fixedCol = grid.verticalHeader();
    // Both places are noted before scrolling, to be compared with those after it.
    const int fixedLeft = fixedCol->x();
    const int titlesTop = titles->y();
    grid.SetLeftCol(8);
    grid.SetTopRow(12);
    EXPECT_EQ(grid.LeftCol(), 8);
    EXPECT_EQ(grid.TopRow(), 12);
    EXPECT_TRUE(fixedCol->isVisible());
    EXPECT_TRUE(titles->isVisible());
    EXPECT_EQ(fixedCol->x(), fixedLeft);
    EXPECT_EQ(titles->y(), titlesTop);
    EXPECT_EQ(grid.columnAt(0), 7) << "column 8 is the first in view";
    EXPECT_EQ(grid.rowAt(0), 11) << "row 12 is the first in view";
    EXPECT_EQ(fixedCol->logicalIndexAt(0), 11) << "the fixed column scrolls with the rows";

    MakeCurrent(12, 0);
    EXPECT_EQ(grid.CellLeft(), fixedLeft) << "the fixed cell stays at the left edge";
    // CellLeft is measured in the grid, not in its viewport. For a cell scrolled away it still
    // gives a place, here wholly to the left of the scrolling area.
    grid.SetCol(1);
    EXPECT_LT(grid.CellLeft() + grid.CellWidth(), grid.viewport()->x())
        << "column 1 has scrolled out of view";
}

TEST_F(FlexGridTest, TopRowAndLeftColScrollAsFarAsTheGridCan)
{
    Fill(100, 60);
    grid.SetTopRow(50);
    EXPECT_EQ(grid.TopRow(), 50);
    // Row 99 is the last one and cannot come to the top while rows above it still fill the view,
    // so the grid stops earlier and TopRow reports the row really reached.
    grid.SetTopRow(99);
    EXPECT_LT(grid.TopRow(), 99);
    EXPECT_GT(grid.TopRow(), 50);
    const QRect last = grid.visualRect(ViewCell(99, 1));
    EXPECT_GE(last.top(), 0);
    EXPECT_LE(last.bottom(), grid.viewport()->height()) << "the last row is in view";

    grid.SetLeftCol(59);
    // visualRect is relative to the viewport, so a left edge of at least 0 and a right edge within
    // its width mean that the whole column is in view.
    const QRect lastCol = grid.visualRect(ViewCell(99, 59));
    EXPECT_GE(lastCol.left(), 0);
    EXPECT_LE(lastCol.right(), grid.viewport()->width());
    grid.SetLeftCol(1);
    EXPECT_EQ(grid.LeftCol(), 1);

    // Right after the grid grows, before the view has laid itself out again.
    grid.SetRows(300);
    // No events are processed between the two calls. A scroll range still meant for 100 rows would
    // stop far short of row 250.
    grid.SetTopRow(250);
    EXPECT_EQ(grid.TopRow(), 250);
    grid.SetRows(301);
    // With a single row added, a range that is out of date by one row would leave row 300 below
    // the lower edge.
    grid.SetTopRow(300);
    EXPECT_LE(grid.visualRect(ViewCell(300, 1)).bottom(), grid.viewport()->height());
    EXPECT_GE(grid.visualRect(ViewCell(300, 1)).top(), 0);
}

TEST_F(FlexGridTest, ColumnWidthsArePixelsAndOutliveTheCells)
{
    // Column 0 is not a column of the view; its width is that of the vertical header. Column 3 is
    // the view's column 2.
    grid.SetColWidth(0, 60);
    grid.SetColWidth(3, 90);
    grid.SetColWidth(19, 45);
    EXPECT_EQ(grid.ColWidth(0), 60);
    EXPECT_EQ(grid.ColWidth(3), 90);
    EXPECT_EQ(grid.verticalHeader()->width(), 60);
    EXPECT_EQ(grid.columnWidth(2), 90);

    // The widths must survive clearing the cells, dropping to 2 rows, and adding columns and rows.
    grid.Clear();
    grid.SetRows(2);
    grid.SetCols(40);
    grid.SetRows(500);
    EXPECT_EQ(grid.ColWidth(0), 60);
    EXPECT_EQ(grid.ColWidth(3), 90);
    EXPECT_EQ(grid.ColWidth(19), 45);
    EXPECT_EQ(grid.verticalHeader()->width(), 60);
    // Column 20 came with the growth to 40 and was given no width, so it must get a visible
    // default.
    EXPECT_GT(grid.ColWidth(20), 0);
}

namespace {

// Whether a header shows text whole in a section of the given width: the label's room is what
// the style leaves inside the section, and what does not fit is clipped.
bool ShowsWhole(const QHeaderView *header, const QString &text, int width, bool bold)
{
    QStyleOptionHeader option;
    // Takes the state, font and palette from the header, so that the style answers as it would for
    // the real widget.
    option.initFrom(header);
    QFont font = header->font();
    // Bold is set on a copy of the font and matters for the measured text alone; the style's label
    // rectangle comes from the option.
    font.setBold(bold);
    option.rect = QRect(0, 0, width,
                        header->orientation() == Qt::Horizontal ? header->height()
                                                                : header->defaultSectionSize());
    option.text = text;
    const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
    // The text's width is rounded up because part of a pixel still needs a whole one: 59.2 does
    // not fit in 59.
    return std::ceil(QFontMetricsF(font).horizontalAdvance(text)) <= label.width();
}

} // namespace

// Widths are given for another font: a column is drawn as wide as it was given, or as its
// title needs if that is wider, and column 0 also shows every digit of the last row's number.
TEST_F(FlexGridTest, NoTitleOrRowNumberIsCutOff)
{
    // The last row is 10001, so row numbers have up to five digits. The texts of rows 9991 and
    // 10000 stand for the four-digit and five-digit ones, and the longer is made bold.
    grid.SetRows(10002);
    grid.SetTextMatrix(9991, 0, QStringLiteral("9991"));
    grid.SetTextMatrix(10000, 0, QStringLiteral("10000"));
    MakeCurrent(10000, 0);
    grid.SetCellFontBold(true);

    const struct
    {
        long col;
        QString title;
        int given;
        bool bold;
        // The width may be given before or after the title and its bold. The drawn width must come
        // out right in both orders, so either change has to work it out again.
        bool titleFirst;
    } cases[] = {
        {0, QStringLiteral("Row"), 27, false, false},
        {1, QStringLiteral("Trial Duration"), 60, false, false},
        {2, QStringLiteral("Trial Duration"), 60, false, true},
        {3, QStringLiteral("Gaze (10) Location"), 90, true, false},
        {4, QStringLiteral("FV on"), 70, false, false},
        {5, QString(), 40, false, true},
        {6, QStringLiteral("Phase 1 Duration"), 40, false, true},
    };
    for (const auto &c : cases) {
        const std::string name = std::to_string(c.col) + " " + c.title.toStdString();
        if (!c.titleFirst)
            grid.SetColWidth(c.col, c.given);
        grid.SetTextMatrix(0, c.col, c.title);
        MakeCurrent(0, c.col);
        grid.SetCellFontBold(c.bold);
        if (c.titleFirst)
            grid.SetColWidth(c.col, c.given);

        // Column 0 is drawn as the vertical header and has that header's width; the others are
        // sections of the horizontal header, numbered one lower.
        const QHeaderView *header = c.col == 0 ? grid.verticalHeader() : grid.horizontalHeader();
        const int shown = c.col == 0 ? header->width() : header->sectionSize(int(c.col - 1));
        // ColWidth gives back the width that was set, even when the column is drawn wider.
        EXPECT_EQ(grid.ColWidth(c.col), c.given) << name;
        // For column 0 the title and both row numbers must fit. The numbers are measured in bold,
        // as row 10000 is drawn.
        const auto showsAll = [&](int width) {
            bool all = ShowsWhole(grid.horizontalHeader(), c.title, width, c.bold);
            if (c.col == 0)
                for (const QString &number : {QStringLiteral("9991"), QStringLiteral("10000")})
                    all = all && ShowsWhole(header, number, width, true);
            return all;
        };
        EXPECT_TRUE(showsAll(shown)) << name << " in " << shown;
        // Whether a given width is enough depends on the font and style of the machine, so it is
        // worked out here: a width that fits must be kept exactly, and one that does not must have
        // grown.
        if (showsAll(c.given))
            EXPECT_EQ(shown, c.given) << name << ": fits as given";
        else
            EXPECT_GT(shown, c.given) << name;
    }
    grid.SetTopRow(9985);
    // Lets pending layout and painting happen before the picture is taken. Saving returns false
    // when the file cannot be written, and that fails the test.
    QCoreApplication::processEvents();
    EXPECT_TRUE(grid.grab().save(
        QDir(QStringLiteral(FOVELLE_TEST_OUTPUT)).filePath("flxResults-widths.png")));
}

TEST_F(FlexGridTest, TheCurrentCellsRectangleIsWhereTheCellIsDrawn)
{
    grid.SetColWidth(0, 40);
    MakeCurrent(3, 2);
    // visualRect counts from the viewport's corner but CellLeft and CellTop from the grid's, so
    // the viewport's position is added before comparing.
    const QRect drawn = grid.visualRect(ViewCell(3, 2)).translated(grid.viewport()->pos());
    EXPECT_EQ(QRect(grid.CellLeft(), grid.CellTop(), grid.CellWidth(), grid.CellHeight()), drawn);

    // In the fixed column the left edge and the width come from the vertical header, while top and
    // height stay those of row 3.
    grid.SetCol(0);
    EXPECT_EQ(QRect(grid.CellLeft(), grid.CellTop(), grid.CellWidth(), grid.CellHeight()),
              QRect(grid.verticalHeader()->x(), drawn.top(), 40, drawn.height()));

    // In the fixed row it is the other way round: left and width are those of column 2, top and
    // height those of the title row.
    MakeCurrent(0, 2);
    EXPECT_EQ(QRect(grid.CellLeft(), grid.CellTop(), grid.CellWidth(), grid.CellHeight()),
              QRect(drawn.left(), grid.horizontalHeader()->y(), drawn.width(),
                    grid.horizontalHeader()->height()));
}

TEST_F(FlexGridTest, ClicksAndDragsSelectAsTheDataLogExpects)
{
    const long last = grid.Cols() - 1;
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(3, 2));
    EXPECT_EQ(Current(), (Cell{3, 2, 3, 2}));

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ShiftModifier, CellCentre(5, 4));
    EXPECT_EQ(Current(), (Cell{3, 2, 5, 4})) << "Shift moves the corner";

    // The press makes (2, 2) current and the move takes the corner to (4, 3). The release comes at
    // the same point and must change nothing more.
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, CellCentre(2, 2));
    QTest::mouseMove(grid.viewport(), CellCentre(4, 3));
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, CellCentre(4, 3));
    EXPECT_EQ(Current(), (Cell{2, 2, 4, 3})) << "a drag keeps the cell it started from current";

    // The current cell becomes column 1, not the fixed cell that was clicked, and the corner goes
    // to the last column.
    QTest::mouseClick(RowHeader(), Qt::LeftButton, {}, RowHeaderPoint(4));
    EXPECT_EQ(Current(), (Cell{4, 1, 4, last})) << "a fixed cell selects its whole row";
    EXPECT_TRUE(grid.hasFocus());

    QTest::mousePress(RowHeader(), Qt::LeftButton, {}, RowHeaderPoint(2));
    QTest::mouseMove(RowHeader(), RowHeaderPoint(5));
    QTest::mouseRelease(RowHeader(), Qt::LeftButton, {}, RowHeaderPoint(5));
    EXPECT_EQ(Current(), (Cell{2, 1, 5, last})) << "a drag over fixed cells selects rows";

    // View column 3 is grid column 4. The rows selected by the drag before are still there, so an
    // effect of the click on the title would show.
    QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(grid.columnViewportPosition(3) + 5, 5));
    EXPECT_EQ(Current(), (Cell{2, 1, 5, last})) << "a title selects nothing";
}

TEST_F(FlexGridTest, ADoubleClickMakesItsCellCurrentAndIsSignalled)
{
    std::vector<Cell> clicked;
    // The position is copied while the signal runs, so the clicked cell must be current before
    // DblClick is sent. A double click on the fixed column finds its whole row selected.
    QObject::connect(&grid, &FlexGrid::DblClick, [&] { clicked.push_back(Current()); });
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(3, 2));
    QTest::mouseDClick(RowHeader(), Qt::LeftButton, {}, RowHeaderPoint(6));
    EXPECT_EQ(clicked, (std::vector<Cell>{{3, 2, 3, 2}, {6, 1, 6, grid.Cols() - 1}}));
}

TEST_F(FlexGridTest, KeysMoveTheCurrentCellWithinTheScrollingCells)
{
    const long lastRow = grid.Rows() - 1;
    const long lastCol = grid.Cols() - 1;
    // Plain arrows start from the current cell, not from the corner: Right on (2, 2) to (3, 5)
    // gives (2, 3). With Shift the current cell stays and the corner moves from row 3 to row 4.
    // From column 0, Left still ends in column 1, as keys lead into the scrolling cells.
    const struct
    {
        const char *name;
        Cell start;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Cell end;
    } cases[] = {
        {"down", {2, 2, 2, 2}, Qt::Key_Down, {}, {3, 2, 3, 2}},
        {"right", {2, 2, 2, 2}, Qt::Key_Right, {}, {2, 3, 2, 3}},
        {"up stops below the fixed row", {1, 2, 1, 2}, Qt::Key_Up, {}, {1, 2, 1, 2}},
        {"left stops beside the fixed column", {2, 1, 2, 1}, Qt::Key_Left, {}, {2, 1, 2, 1}},
        {"down stops at the last row",
         {lastRow, 2, lastRow, 2},
         Qt::Key_Down,
         {},
         {lastRow, 2, lastRow, 2}},
        {"from the fixed column", {4, 0, 4, 0}, Qt::Key_Left, {}, {4, 1, 4, 1}},
        {"shift moves the corner", {2, 2, 3, 5}, Qt::Key_Down, Qt::ShiftModifier, {2, 2, 4, 5}},
        {"an arrow collapses a selection", {2, 2, 3, 5}, Qt::Key_Right, {}, {2, 3, 2, 3}},
        {"end", {4, 3, 4, 3}, Qt::Key_End, {}, {4, lastCol, 4, lastCol}},
        {"home", {4, 3, 4, 3}, Qt::Key_Home, {}, {4, 1, 4, 1}},
        {"ctrl end",
         {4, 3, 4, 3},
         Qt::Key_End,
         Qt::ControlModifier,
         {lastRow, lastCol, lastRow, lastCol}},
        {"ctrl home", {4, 3, 4, 3}, Qt::Key_Home, Qt::ControlModifier, {1, 1, 1, 1}},
        {"a letter does nothing", {4, 3, 4, 3}, Qt::Key_X, {}, {4, 3, 4, 3}},
        {"nor does Delete", {4, 3, 4, 3}, Qt::Key_Delete, {}, {4, 3, 4, 3}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        MakeCurrent(c.start.row, c.start.col);
        // The corner is set after MakeCurrent, which would otherwise collapse it again.
        grid.SetRowSel(c.start.rowSel);
        grid.SetColSel(c.start.colSel);
        QTest::keyClick(&grid, c.key, c.modifiers);
        EXPECT_EQ(Current(), c.end);
    }

    MakeCurrent(2, 2);
    QTest::keyClick(&grid, Qt::Key_PageDown);
    // How far a page goes depends on the row height and the window, so only a lower bound is
    // checked.
    EXPECT_GT(grid.Row(), 4) << "a page is more than a row or two";
    QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_GT(grid.TopRow(), 1) << "the cell moved to is scrolled into view";
    // The centre is worked out after the scroll, so this shows that the last cell is in view in
    // both directions.
    EXPECT_TRUE(grid.viewport()->rect().contains(CellCentre(lastRow, lastCol)));
}

TEST_F(FlexGridTest, GettingTheFocusIsSignalledAndKeepsTheCurrentCell)
{
    // A second widget must hold the focus first, or giving it to the grid would be no change and
    // send no signal.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *other = new QLineEdit(&window);
    auto *inWindow = new FlexGrid(&window);
    layout->addWidget(other);
    layout->addWidget(inWindow);
    window.show();
    window.activateWindow();
    // Focus events go to the active window, so being exposed is not enough here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    inWindow->SetRows(5);
    inWindow->SetCols(4);
    // Cell (0, 0) is the hard case: the view has no current index for it, and a Qt item view
    // without one picks a cell by itself when it gets the focus. That must not move the grid's
    // current cell.
    inWindow->SetRow(0);
    inWindow->SetCol(0);
    other->setFocus();
    QSignalSpy focus(inWindow, &FlexGrid::GotFocus);
    inWindow->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(focus.count(), 1);
    EXPECT_EQ(inWindow->Row(), 0);
    EXPECT_EQ(inWindow->Col(), 0);
    EXPECT_FALSE(inWindow->selectionModel()->currentIndex().isValid());
}

TEST_F(FlexGridTest, RowOperationsKeepTheCurrentCellInsideTheGrid)
{
    MakeCurrent(29, 19);
    // The current row is the one removed. The current cell and its corner move to row 28, the new
    // last row.
    grid.RemoveItem(29);
    EXPECT_EQ(Current(), (Cell{28, 19, 28, 19}));
    EXPECT_EQ(grid.TextMatrix(28, 0), "28:0");

    // Shrinking pulls in whichever part lies outside: with 5 columns, column 19 becomes 4 and row
    // 28 stays; with 3 rows, row 28 becomes 2.
    grid.SetCols(5);
    EXPECT_EQ(Current(), (Cell{28, 4, 28, 4}));
    grid.SetRows(3);
    EXPECT_EQ(Current(), (Cell{2, 4, 2, 4}));
    EXPECT_EQ(grid.selectionModel()->currentIndex(), ViewCell(2, 4));

    // Rows are places: a row added above leaves the current cell at its place.
    MakeCurrent(2, 2);
    // The text before the first tab goes to column 0. The old row 1 is pushed to row 2, so the
    // current cell keeps its position but now reads "1:2".
    grid.AddItem(QStringLiteral("a\tb"), 1);
    EXPECT_EQ(Current(), (Cell{2, 2, 2, 2}));
    EXPECT_EQ(grid.Text(), "1:2");
    EXPECT_EQ(grid.selectionModel()->currentIndex(), ViewCell(2, 2));
    grid.AddItem(QStringLiteral("end"));
    EXPECT_EQ(grid.TextMatrix(grid.Rows() - 1, 0), "end");

    // Row 1 moves to place 3 and the rows between move up by one. The current cell again stays at
    // its place.
    grid.SetRowPosition(1, 3);
    EXPECT_EQ(grid.TextMatrix(3, 0), "a");
    EXPECT_EQ(Current(), (Cell{2, 2, 2, 2}));
}

TEST_F(FlexGridTest, SortOrdersTheSelectedRowsByTheCurrentColumn)
{
    const QStringList keys = {"b", "10", "9", "100", "a", "B", "x", "1"};
    // Two rows more than keys: the fixed row at the top and a last row, "live", that must stay out
    // of the sorts.
    grid.SetRows(keys.size() + 2);
    for (long r = 1; r <= keys.size(); ++r)
        grid.SetTextMatrix(r, 2, keys[r - 1]);
    grid.SetTextMatrix(grid.Rows() - 1, 2, QStringLiteral("live"));
    const auto column = [this](long c) {
        QStringList cells;
        for (long r = 0; r < grid.Rows(); ++r)
            cells.append(grid.TextMatrix(r, c));
        return cells.join(QLatin1Char(' '));
    };

    // Rows 3 to 6 are selected and hold 9, 100, a and B, so the rows outside them must not move.
    MakeCurrent(3, 2);
    grid.SetRowSel(6);
    grid.SetSort(FlexSort::GenericAscending);
    EXPECT_EQ(column(2), "0:2 b 10 9 100 a B x 1 live") << "9, 100, a and B were in order";
    grid.SetSort(FlexSort::GenericDescending);
    EXPECT_EQ(column(2), "0:2 b 10 B a 100 9 x 1 live");
    // Whole rows move with their keys: column 0 shows rows 3 to 6 turned round. The selection
    // stays on the same places and does not follow the rows.
    EXPECT_EQ(column(0), "0:0 1:0 2:0 6:0 5:0 4:0 3:0 7:0 8:0 9:0");
    EXPECT_EQ(Current(), (Cell{3, 2, 6, 2}));

    // From the fixed row down to the live row's neighbour, upwards: the fixed row stays.
    grid.SetRow(grid.Rows() - 2);
    grid.SetRowSel(0);
    grid.SetSort(FlexSort::GenericAscending);
    EXPECT_EQ(column(2), "0:2 1 9 10 100 a b B x live");
}

TEST_F(FlexGridTest, TheLookFollowsTheCells)
{
    Fill(8, 6);
    grid.SetColWidth(0, 40);
    MakeCurrent(0, 0);
    grid.SetText(QStringLiteral("Row"));
    MakeCurrent(2, 3);
    // The coloured cell is emptied so that the pixel taken from its centre later is background and
    // not part of a letter.
    grid.SetText(QString());
    grid.SetCellBackColor(QColor(200, 200, 255));
    for (long c = 0; c < grid.Cols(); ++c) {
        grid.SetRow(grid.Rows() - 1);
        grid.SetCol(c);
        grid.SetCellFontBold(true);
    }
    // Moves the current cell away from (2, 3), so that its highlight does not cover the colour
    // under test.
    grid.SetRow(5);
    grid.SetCol(5);
    QCoreApplication::processEvents();
    const QImage picture = grid.grab().toImage();
    EXPECT_TRUE(picture.save(QDir(QStringLiteral(FOVELLE_TEST_OUTPUT)).filePath("flxResults.png")));

    // The picture covers the whole grid, so the viewport's offset is added to the cell's centre.
    const QPoint painted = grid.visualRect(ViewCell(2, 3)).center() + grid.viewport()->pos();
    EXPECT_EQ(picture.pixelColor(painted), QColor(200, 200, 255));

    // The corner shows cell (0, 0): its picture changes with the text.
    const QRect corner(grid.verticalHeader()->x(), grid.horizontalHeader()->y(),
                       grid.verticalHeader()->width(), grid.horizontalHeader()->height());
    // The corner is cut out before the text changes. If clearing cell (0, 0) did not repaint it,
    // both pictures would be equal.
    const QImage withTitle = picture.copy(corner);
    grid.SetTextMatrix(0, 0, QString());
    QCoreApplication::processEvents();
    EXPECT_NE(grid.grab().toImage().copy(corner), withTitle);
}

// A data file of 2000 trials with 120 fields each, put in cell by cell as the data log loads
// it: the time is printed for a person to compare, not judged here.
TEST(FlexGridLoad, TwoThousandTrialsOfOneHundredAndTwentyFields)
{
    // Uses a grid of its own, as the fixture would fill 30 by 20 cells first.
    FlexGrid grid;
    grid.resize(1200, 340);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    const long lines = 2000;
    const long fields = 120;
    QStringList line;
    for (long i = 0; i < fields; ++i)
        line.append(QStringLiteral("field %1").arg(i));

    QElapsedTimer timer;
    timer.start();
    // Redrawing is off while the cells are filled and on again before the last row is made bold,
    // so the bold changes are timed with redrawing on.
    grid.SetRedraw(false);
    grid.Clear();
    grid.SetRows(2);
    // Row r is filled first and the grid then grows to r + 2 rows, so the next row exists before
    // the next pass writes to it. The first pass fills the fixed row, and after the last pass row
    // 2000 is left blank.
    for (long r = 0; r < lines; ++r) {
        // Once the grid has 121 columns this is false for the remaining rows, so the columns are
        // not set again. Column 120 stays empty.
        if (fields >= grid.Cols())
            grid.SetCols(fields + 1);
        for (long i = 0; i < fields; ++i)
            grid.SetTextMatrix(r, i, line[i]);
        grid.SetRows(r + 2);
    }
    grid.SetRedraw(true);
    grid.SetRow(grid.Rows() - 1);
    for (long c = 0; c < grid.Cols(); ++c) {
        grid.SetCol(c);
        grid.SetCellFontBold(true);
    }
    // Scrolling to the end and processing the events brings layout and painting into the measured
    // time.
    grid.SetTopRow(grid.Rows() - 1);
    QCoreApplication::processEvents();
    const qint64 elapsed = timer.elapsed();
    std::cout << "[ LOAD     ] " << lines << " rows x " << fields << " fields in " << elapsed
              << " ms" << std::endl;
    ::testing::Test::RecordProperty("load_ms", int(elapsed));

    // 2000 filled rows and the blank one after them make 2001, which the empty cell in row 2000
    // confirms.
    EXPECT_EQ(grid.Rows(), lines + 1);
    EXPECT_EQ(grid.Cols(), fields + 1);
    EXPECT_EQ(grid.TextMatrix(lines - 1, fields - 1), QStringLiteral("field %1").arg(fields - 1));
    EXPECT_EQ(grid.TextMatrix(lines, 3), QString());
}
