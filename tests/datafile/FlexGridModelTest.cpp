/*
 * Checks the grid model on its own, with no view attached. Row 0 and column 0 are the fixed ones,
 * so grid cell (r, c) is view index (r - 1, c - 1), and fixed cells other than the corner are
 * header data. The helpers at the top fill a grid with known texts, which show where a resize,
 * move, removal or sort has put each cell. The last two tests watch the signals, one by counting
 * them and one through Qt's model tester with a message handler that collects its complaints.
 */
#include "FlexGridModel.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QFont>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// Every cell holds its own position, "r:c", so moved and dropped cells are easy to tell.
void Fill(FlexGridModel &grid, long rows, long cols)
{
    grid.SetRows(rows);
    grid.SetCols(cols);
    for (long r = 0; r < rows; ++r)
        for (long c = 0; c < cols; ++c)
            grid.SetTextMatrix(r, c, QStringLiteral("%1:%2").arg(r).arg(c));
}

// Column c of rows 1..Rows()-1, joined with blanks.
QString ColumnText(const FlexGridModel &grid, long c)
{
    // Row 0 is left out. An empty cell still gets its separator, so a text ending in a blank means
    // that the last row is empty there.
    QStringList cells;
    for (long r = 1; r < grid.Rows(); ++r)
        cells.append(grid.TextMatrix(r, c));
    return cells.join(QLatin1Char(' '));
}

// Rows 1..n with "1".."n" in column 0 and the given keys in column 1.
void NumberedRows(FlexGridModel &grid, const QStringList &keys)
{
    // Column 0 keeps the original row number, so after a move or sort it shows where each row came
    // from. Column 2 stays empty for the tests' own texts and formats.
    grid.SetRows(keys.size() + 1);
    grid.SetCols(3);
    for (long r = 1; r < grid.Rows(); ++r) {
        grid.SetTextMatrix(r, 0, QString::number(r));
        grid.SetTextMatrix(r, 1, keys[r - 1]);
    }
}

const QColor kBlue(200, 200, 255);
const QColor kRed(255, 150, 150);

} // namespace

TEST(FlexGridModel, StartsWithTheFixedRowAndColumnAndOneCell)
{
    FlexGridModel grid;
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Cols(), 2);
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.columnCount(), 1);
    EXPECT_EQ(grid.TextMatrix(1, 1), QString());
}

TEST(FlexGridModel, ResizingKeepsTheCellsThatRemain)
{
    FlexGridModel grid;
    Fill(grid, 3, 3);
    grid.SetCellFontBold(2, 2, true);
    grid.SetCellBackColor(2, 2, kBlue);
    grid.SetCellFontBold(1, 1, true);

    grid.SetRows(5);
    grid.SetCols(6);
    EXPECT_EQ(grid.TextMatrix(2, 2), "2:2");
    EXPECT_TRUE(grid.CellFontBold(2, 2));
    EXPECT_EQ(grid.CellBackColor(2, 2), kBlue);
    EXPECT_EQ(grid.TextMatrix(4, 5), QString());
    EXPECT_EQ(grid.TextMatrix(0, 5), QString());
    EXPECT_FALSE(grid.CellFontBold(4, 5));

    grid.SetRows(2);
    grid.SetCols(2);
    EXPECT_EQ(grid.TextMatrix(1, 1), "1:1");
    EXPECT_TRUE(grid.CellFontBold(1, 1));

    // What was dropped does not come back when the grid grows again.
    grid.SetRows(3);
    grid.SetCols(3);
    // One dropped cell for each way out: past both edges, in the fixed row, in the fixed column,
    // and in the scrolling row that stayed. Each must come back empty and unformatted.
    for (const auto &[r, c] : {std::pair{2L, 2L}, {0L, 2L}, {2L, 0L}, {1L, 2L}}) {
        EXPECT_EQ(grid.TextMatrix(r, c), QString()) << r << ":" << c;
        EXPECT_FALSE(grid.CellFontBold(r, c));
        EXPECT_FALSE(grid.CellBackColor(r, c).isValid());
    }
    EXPECT_EQ(grid.TextMatrix(0, 1), "0:1");
}

TEST(FlexGridModel, WhatLiesOutsideTheGridIsRefusedAndChangesNothing)
{
    // Each step runs on a fresh 3 by 3 grid, so 0 to 2 are the valid indexes and 3 is the first
    // one past the end.
    const struct
    {
        const char *name;
        std::function<void(FlexGridModel &)> step;
    } cases[] = {
        {"text of row -1",
         [](FlexGridModel &g) {
             g.TextMatrix(-1, 0);
         }},
        {"text past the last row",
         [](FlexGridModel &g) {
             g.TextMatrix(3, 0);
         }},
        {"text past the last column",
         [](FlexGridModel &g) {
             g.TextMatrix(0, 3);
         }},
        {"writing past the last row",
         [](FlexGridModel &g) {
             g.SetTextMatrix(3, 0, "x");
         }},
        {"writing past the last column",
         [](FlexGridModel &g) {
             g.SetTextMatrix(1, 3, "x");
         }},
        {"bold past the last column",
         [](FlexGridModel &g) {
             g.SetCellFontBold(0, 3, true);
         }},
        {"colour past the last row",
         [](FlexGridModel &g) {
             g.SetCellBackColor(3, 1, kRed);
         }},
        {"alignment past the last column",
         [](FlexGridModel &g) {
             g.ColAlignment(3);
         }},
        {"no rows",
         [](FlexGridModel &g) {
             g.SetRows(0);
         }},
        {"no columns",
         [](FlexGridModel &g) {
             g.SetCols(0);
         }},
        {"negative columns",
         [](FlexGridModel &g) {
             g.SetCols(-5);
         }},
        {"removing the fixed row",
         [](FlexGridModel &g) {
             g.RemoveItem(0);
         }},
        {"removing past the last row",
         [](FlexGridModel &g) {
             g.RemoveItem(3);
         }},
        {"adding above the fixed row",
         [](FlexGridModel &g) {
             g.AddItem("x", 0);
         }},
        {"adding past the end",
         [](FlexGridModel &g) {
             // AddItem accepts the row count itself, here 3, as the place for a new last row, so 4
             // is the first position refused.
             g.AddItem("x", 4);
         }},
        {"moving the fixed row",
         [](FlexGridModel &g) {
             g.SetRowPosition(0, 1);
         }},
        {"moving into the fixed row",
         [](FlexGridModel &g) {
             g.SetRowPosition(1, 0);
         }},
        {"moving past the last row",
         [](FlexGridModel &g) {
             g.SetRowPosition(1, 3);
         }},
        {"sorting the fixed row",
         [](FlexGridModel &g) {
             g.Sort(0, 2, 1, 1, FlexSort::GenericAscending);
         }},
        {"sorting past the last row",
         [](FlexGridModel &g) {
             g.Sort(1, 3, 1, 1, FlexSort::GenericAscending);
         }},
        {"sorting by a column past the last",
         [](FlexGridModel &g) {
             g.Sort(1, 2, 1, 3, FlexSort::GenericAscending);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FlexGridModel grid;
        Fill(grid, 3, 3);
        // The exception alone is not enough: size and all nine texts are compared too, so a step
        // that changed one of them before it threw would fail.
        EXPECT_THROW(c.step(grid), std::out_of_range);
        EXPECT_EQ(grid.Rows(), 3);
        EXPECT_EQ(grid.Cols(), 3);
        for (long r = 0; r < 3; ++r)
            for (long col = 0; col < 3; ++col)
                EXPECT_EQ(grid.TextMatrix(r, col), QStringLiteral("%1:%2").arg(r).arg(col));
    }
}

TEST(FlexGridModel, AFormatBelongsToOneCell)
{
    FlexGridModel grid;
    Fill(grid, 3, 3);
    // An invalid QColor stands for the standard background. White is a colour like any other, so
    // passing QColor() is the way to take a cell's colour off again.
    EXPECT_FALSE(grid.CellBackColor(1, 1).isValid()) << "the standard background";

    grid.SetCellFontBold(1, 1, true);
    grid.SetCellBackColor(1, 2, kBlue);
    EXPECT_TRUE(grid.CellFontBold(1, 1));
    EXPECT_FALSE(grid.CellFontBold(1, 2));
    EXPECT_FALSE(grid.CellFontBold(2, 1));
    EXPECT_EQ(grid.CellBackColor(1, 2), kBlue);
    EXPECT_FALSE(grid.CellBackColor(1, 1).isValid());
    EXPECT_FALSE(grid.CellBackColor(2, 2).isValid());

    grid.SetCellBackColor(1, 2, Qt::white);
    EXPECT_EQ(grid.CellBackColor(1, 2), QColor(Qt::white)) << "white is not the standard";
    grid.SetCellBackColor(1, 2, QColor());
    EXPECT_FALSE(grid.CellBackColor(1, 2).isValid());
    grid.SetCellFontBold(1, 1, false);
    EXPECT_FALSE(grid.CellFontBold(1, 1));
    EXPECT_EQ(grid.TextMatrix(1, 1), "1:1");

    EXPECT_EQ(grid.ColAlignment(2), Qt::AlignLeft | Qt::AlignVCenter);
    grid.SetColAlignment(2, Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(grid.ColAlignment(2), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(grid.ColAlignment(1), Qt::AlignLeft | Qt::AlignVCenter);
}

// A row as a data file's line: its fields between the commas.
static RowTexts LineRow(const QString &line)
{
    // Holds the offset at which each field ends: the place of each comma, then the length of the
    // line for the last field. For 1,a.avi,, this gives 1, 7, 8 and 9, so four fields of which the
    // last two are empty. Quotes get no special treatment here.
    std::vector<int> ends;
    for (qsizetype i = 0; i < line.size(); ++i)
        if (line.at(i) == QLatin1Char(','))
            ends.push_back(int(i));
    ends.push_back(int(line.size()));
    return RowTexts(line, std::move(ends));
}

// Rows put in as lines read their fields cell by cell, and stay right through every change
// that turns them into cells of their own or moves them.
TEST(FlexGridModel, ReplacedRowsReadAsTheirFieldsThroughEveryChange)
{
    FlexGridModel grid;
    Fill(grid, 3, 3);
    grid.SetCellFontBold(1, 1, true);
    grid.SetCols(5);
    std::vector<RowTexts> rows;
    for (const char *line :
         {"Row,Media,Subject,", "2,b.avi,S02,", "1,a.avi,,", "3,c.avi,S03,x,y,z"})
        rows.push_back(LineRow(QString::fromLatin1(line)));
    rows.emplace_back();
    grid.ReplaceRows(std::move(rows));

    ASSERT_EQ(grid.Rows(), 5);
    // Replacing rows sets the row count but not the width: the last line has six fields, yet the
    // grid keeps its 5 columns and z is not shown.
    EXPECT_EQ(grid.Cols(), 5);
    EXPECT_EQ(ColumnText(grid, 1), "b.avi a.avi c.avi ");
    EXPECT_EQ(ColumnText(grid, 2), "S02  S03 ");
    // Past its last field, or past the last column, a row is empty; no old format is left.
    EXPECT_EQ(ColumnText(grid, 4), "  y ");
    EXPECT_EQ(grid.TextMatrix(0, 4), QString());
    EXPECT_FALSE(grid.CellFontBold(1, 1));

    // One cell written: the row's other cells keep their texts.
    grid.SetTextMatrix(1, 2, QStringLiteral("S20"));
    // Row 2 came in with four fields, 0 to 3, so column 4 lies past its last one and the write
    // still has to be kept.
    grid.SetTextMatrix(2, 4, QStringLiteral("new"));
    EXPECT_EQ(ColumnText(grid, 2), "S20  S03 ");
    EXPECT_EQ(ColumnText(grid, 1), "b.avi a.avi c.avi ");
    EXPECT_EQ(ColumnText(grid, 4), " new y ");

    // Only rows 1 to 3 are sorted, so the empty row 4 stays last. Rows 1 and 2 were written to
    // above and row 3 was not; both kinds have to move with their texts.
    grid.Sort(1, 3, 0, 0, FlexSort::GenericAscending);
    EXPECT_EQ(ColumnText(grid, 0), "1 2 3 ");
    EXPECT_EQ(ColumnText(grid, 2), " S20 S03 ");

    // Dropped columns do not come back when the grid grows again.
    grid.SetCols(3);
    // The last line came in with x, y and z after its first three fields. Those have to be cut off
    // when the grid narrows to 3 columns, or x and y would show again in columns 3 and 4.
    grid.SetCols(5);
    EXPECT_EQ(ColumnText(grid, 3), "   ");
    EXPECT_EQ(ColumnText(grid, 4), "   ");
    EXPECT_EQ(grid.TextMatrix(3, 2), "S03");
}

TEST(FlexGridModel, RowPositionMovesOneRowAndShiftsTheRowsBetween)
{
    // The position is where the row ends up after the move. Moving 3 to 6 shifts rows 4, 5 and 6
    // up by one, giving 1 2 4 5 6 3 7; moving 6 to 3 shifts rows 3, 4 and 5 down.
    const struct
    {
        long row;
        long position;
        const char *order;
    } cases[] = {
        {3, 6, "1 2 4 5 6 3 7"}, {6, 3, "1 2 6 3 4 5 7"}, {1, 7, "2 3 4 5 6 7 1"},
        {7, 1, "7 1 2 3 4 5 6"}, {4, 4, "1 2 3 4 5 6 7"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << " to " << c.position);
        FlexGridModel grid;
        NumberedRows(grid, {"a", "b", "c", "d", "e", "f", "g"});
        grid.SetCellFontBold(c.row, 2, true);
        grid.SetRowPosition(c.row, c.position);
        EXPECT_EQ(ColumnText(grid, 0), QLatin1String(c.order));
        EXPECT_EQ(grid.TextMatrix(c.position, 1), QString(QChar(char16_t(u'a' + c.row - 1))));
        EXPECT_TRUE(grid.CellFontBold(c.position, 2)) << "the format moves with its row";
        EXPECT_EQ(grid.Rows(), 8);
    }
}

TEST(FlexGridModel, RemoveItemClosesTheGap)
{
    FlexGridModel grid;
    NumberedRows(grid, {"a", "b", "c", "d", "e"});
    grid.SetCellBackColor(3, 1, kRed);
    grid.RemoveItem(2);
    EXPECT_EQ(grid.Rows(), 5);
    EXPECT_EQ(ColumnText(grid, 0), "1 3 4 5");
    EXPECT_EQ(grid.CellBackColor(2, 1), kRed);
    EXPECT_FALSE(grid.CellBackColor(3, 1).isValid());
    grid.RemoveItem(4);
    EXPECT_EQ(ColumnText(grid, 1), "a c d");
}

TEST(FlexGridModel, AddItemPutsTabSeparatedFieldsIntoANewRow)
{
    FlexGridModel grid;
    NumberedRows(grid, {"a", "b"});
    grid.AddItem(QStringLiteral("x\ty\tz\tbeyond the last column"), 1);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(ColumnText(grid, 0), "x 1 2");
    EXPECT_EQ(grid.TextMatrix(1, 2), "z");
    grid.AddItem(QStringLiteral("last"), grid.Rows());
    EXPECT_EQ(ColumnText(grid, 0), "x 1 2 last");
    EXPECT_EQ(grid.TextMatrix(4, 1), QString());
}

TEST(FlexGridModel, ClearEmptiesEveryCellAndKeepsTheShape)
{
    FlexGridModel grid;
    Fill(grid, 4, 5);
    grid.SetCellFontBold(0, 0, true);
    grid.SetCellFontBold(3, 4, true);
    grid.SetCellBackColor(2, 0, kBlue);
    // Alignment is a property of the column, not of its cells, so it is the one setting here that
    // Clear() must leave alone.
    grid.SetColAlignment(3, Qt::AlignLeft | Qt::AlignTop);
    grid.Clear();
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.Cols(), 5);
    for (long r = 0; r < 4; ++r) {
        for (long c = 0; c < 5; ++c) {
            EXPECT_EQ(grid.TextMatrix(r, c), QString()) << r << ":" << c;
            EXPECT_FALSE(grid.CellFontBold(r, c));
            EXPECT_FALSE(grid.CellBackColor(r, c).isValid());
        }
    }
    EXPECT_EQ(grid.ColAlignment(3), Qt::AlignLeft | Qt::AlignTop);
}

TEST(FlexGridModel, SortMovesWholeRowsWithinTheRangeOnly)
{
    FlexGridModel grid;
    NumberedRows(grid, {"z", "y", "10", "b", "9", "x", "a"});
    grid.SetCellBackColor(4, 2, kBlue);
    grid.SetTextMatrix(4, 2, QStringLiteral("with b"));

    // Generic order compares numbers by value and puts them before text, so 10, b, 9 becomes 9,
    // 10, b; as plain text 10 would come before 9.
    grid.Sort(3, 5, 1, 1, FlexSort::GenericAscending);
    EXPECT_EQ(ColumnText(grid, 1), "z y 9 10 b x a");
    EXPECT_EQ(ColumnText(grid, 0), "1 2 5 3 4 6 7") << "the first field moves with its row";
    EXPECT_EQ(grid.TextMatrix(5, 2), "with b");
    EXPECT_EQ(grid.CellBackColor(5, 2), kBlue);

    // The bounds may be given in either order, so 7 to 1 sorts rows 1 to 7. Descending turns the
    // whole generic order round, which puts the numbers last.
    grid.Sort(7, 1, 1, 1, FlexSort::GenericDescending);
    EXPECT_EQ(ColumnText(grid, 1), "z y x b a 10 9");
    EXPECT_EQ(grid.TextMatrix(0, 1), "") << "the fixed row is not part of a sort";
}

TEST(FlexGridModel, AViewSeesTheScrollingCellsAndTheFixedOnesAsHeaders)
{
    FlexGridModel grid;
    Fill(grid, 4, 5);
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.columnCount(), 4);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(grid.index(i, j).data().toString(), grid.TextMatrix(i + 1, j + 1));
        EXPECT_EQ(grid.headerData(i, Qt::Vertical).toString(), grid.TextMatrix(i + 1, 0));
    }
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(grid.headerData(j, Qt::Horizontal).toString(), grid.TextMatrix(0, j + 1));
    EXPECT_FALSE(grid.headerData(4, Qt::Horizontal).isValid());
    EXPECT_FALSE(grid.headerData(3, Qt::Vertical).isValid());

    grid.SetCellFontBold(2, 3, true);
    grid.SetCellBackColor(2, 3, kBlue);
    grid.SetCellFontBold(0, 2, true);
    grid.SetCellBackColor(3, 0, kRed);
    grid.SetColAlignment(3, Qt::AlignLeft | Qt::AlignTop);
    // View index (1, 2) is grid cell (2, 3), the one made bold and blue above. Index (1, 1) is its
    // unformatted neighbour and must return no value for these roles, which leaves a view to its
    // own defaults.
    const QModelIndex cell = grid.index(1, 2);
    EXPECT_TRUE(cell.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(cell.data(Qt::BackgroundRole).value<QBrush>().color(), kBlue);
    EXPECT_EQ(cell.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignTop));
    EXPECT_FALSE(grid.index(1, 1).data(Qt::FontRole).isValid());
    EXPECT_FALSE(grid.index(1, 1).data(Qt::BackgroundRole).isValid());
    EXPECT_TRUE(grid.headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(grid.headerData(2, Qt::Vertical, Qt::BackgroundRole).value<QBrush>().color(), kRed);
}

TEST(FlexGridModel, AChangeIsAnnouncedWhereTheCellIsDrawn)
{
    const struct
    {
        const char *name;
        long row;
        long col;
        int corner;
        int horizontal; // header section, or -1
        int vertical;
        // Here x holds the view row and y the view column, so grid cell (4, 3) is written as {3,
        // 2}.
        QPoint cell; // view cell, or (-1, -1)
    } cases[] = {
        {"corner", 0, 0, 1, -1, -1, {-1, -1}},
        {"fixed row", 0, 3, 0, 2, -1, {-1, -1}},
        {"fixed column", 4, 0, 0, -1, 3, {-1, -1}},
        {"scrolling cell", 4, 3, 0, -1, -1, {3, 2}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FlexGridModel grid;
        Fill(grid, 6, 6);
        // The spies are attached after Fill(), whose many changes would otherwise be counted.
        QSignalSpy corner(&grid, &FlexGridModel::fixedCornerChanged);
        QSignalSpy headers(&grid, &QAbstractItemModel::headerDataChanged);
        QSignalSpy cells(&grid, &QAbstractItemModel::dataChanged);
        for (int step = 0; step < 3; ++step) {
            if (step == 0)
                grid.SetTextMatrix(c.row, c.col, QStringLiteral("new"));
            else if (step == 1)
                grid.SetCellFontBold(c.row, c.col, true);
            else
                grid.SetCellBackColor(c.row, c.col, kBlue);
            // Each of the three setters has to send exactly one signal, of one kind. The counts
            // hold for a single step, because the spies are emptied before the next one.
            EXPECT_EQ(corner.count(), c.corner);
            EXPECT_EQ(headers.count(), c.horizontal >= 0 || c.vertical >= 0 ? 1 : 0);
            EXPECT_EQ(cells.count(), c.cell.x() >= 0 ? 1 : 0);
            if (!headers.isEmpty()) {
                const QList<QVariant> h = headers.takeFirst();
                const bool horizontal = h[0].value<Qt::Orientation>() == Qt::Horizontal;
                EXPECT_EQ(horizontal, c.horizontal >= 0);
                EXPECT_EQ(h[1].toInt(), horizontal ? c.horizontal : c.vertical);
                EXPECT_EQ(h[2].toInt(), h[1].toInt());
            }
            if (!cells.isEmpty()) {
                const QList<QVariant> d = cells.takeFirst();
                EXPECT_EQ(d[0].toModelIndex(), grid.index(c.cell.x(), c.cell.y()));
                EXPECT_EQ(d[1].toModelIndex(), d[0].toModelIndex());
            }
            corner.clear();
        }
    }
}

namespace {

// A global, because qInstallMessageHandler() takes a plain function pointer, which can't carry a
// reference to a local list.
QStringList g_modelFailures;

void CollectFailures(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_modelFailures.append(message);
}

} // namespace

// Qt's own checker watches every signal the model sends while the grid changes shape.
TEST(FlexGridModel, KeepsTheItemModelContractThroughEveryOperation)
{
    g_modelFailures.clear();
    // The handler stays in place until the block below has ended, so messages sent while the
    // tester and the grid are destroyed are collected too. It is put back before the final check.
    const QtMessageHandler previous = qInstallMessageHandler(CollectFailures);
    {
        FlexGridModel grid;
        // Warning mode reports a broken rule as a message and lets the run go on, so one run can
        // collect several failures. The tester is declared after the grid and so is destroyed
        // before it.
        QAbstractItemModelTester tester(&grid,
                                        QAbstractItemModelTester::FailureReportingMode::Warning);
        Fill(grid, 6, 5);
        grid.SetRows(9);
        grid.SetCols(8);
        grid.AddItem(QStringLiteral("a\tb"), 3);
        grid.AddItem(QStringLiteral("c"), grid.Rows());
        grid.RemoveItem(1);
        grid.RemoveItem(grid.Rows() - 1);
        grid.SetRowPosition(2, 6);
        grid.Sort(1, grid.Rows() - 1, 0, 2, FlexSort::GenericDescending);
        grid.SetColAlignment(4, Qt::AlignTop);
        grid.Clear();
        grid.SetCols(3);
        grid.SetRows(2);
        // Down to the fixed row and column alone, which leaves a view no rows or columns, and then
        // up again from nothing.
        grid.SetRows(1);
        grid.SetCols(1);
        grid.SetRows(4);
        grid.SetCols(4);
        grid.SetTextMatrix(3, 3, QStringLiteral("last"));
        // Replacing is tried with more rows than the 4 present, then with fewer, then with the
        // same number, so that growing, shrinking and keeping the row count are covered.
        grid.ReplaceRows(std::vector<RowTexts>(7));
        grid.ReplaceRows(std::vector<RowTexts>(2));
        grid.ReplaceRows(std::vector<RowTexts>(2));
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(g_modelFailures.isEmpty()) << g_modelFailures.join('\n').toStdString();
}
