/*
 * Checks the generic sort on plain strings, without a grid. GenericSortOrder takes one list of key
 * cells per row and returns row indices in sorted order, while GenericSortKeyOf and GenericCompare
 * are tried directly as a comparison of two cells. One test compares whole sorted columns, one
 * checks the laws the comparison must obey, and one sorts rows by more than one key.
 */
#include "FlexGridSort.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

QStringList Column(std::initializer_list<const char *> cells)
{
    QStringList column;
    for (const char *cell : cells)
        column.append(QString::fromLatin1(cell));
    return column;
}

// The column's cells in the order the sort puts them.
QStringList Sorted(const QStringList &column, FlexSort order)
{
    // Each cell becomes a row with a single key, so no later key can settle a tie and the result
    // shows how equal cells are placed.
    std::vector<QStringList> keys;
    for (const QString &cell : column)
        keys.push_back({cell});
    QStringList sorted;
    // The order lists where each cell comes from: for "10", "9", "100" ascending it is 1, 0, 2,
    // which reads out as 9, 10, 100.
    for (std::size_t from : GenericSortOrder(keys, order))
        sorted.append(column[qsizetype(from)]);
    return sorted;
}

// The mixed cells a data file holds: numbers, texts, blanks, numbers in other spellings.
const QStringList kMixed = Column({"10", "9a", "abc", "", "-3", "B", " 7 ", "1e3", "Abd", "9",
                                   "x10", "2.5", "a", "100", "1,5", "-0.5"});

} // namespace

TEST(FlexGridSort, OrdersAColumn)
{
    // Descending can be the exact reverse on kMixed because no two of its cells tie; cells that do
    // tie keep their given order in both directions. A blank is a text that comes before the other
    // texts, and "1,5" is a text too, while " 7 " and "1e3" count as 7 and 1000.
    const struct
    {
        const char *name;
        QStringList column;
        FlexSort order;
        QStringList sorted;
    } cases[] = {
        {"numbers by value, not as texts", Column({"10", "9", "100"}), FlexSort::GenericAscending,
         Column({"9", "10", "100"})},
        {"numbers descending", Column({"10", "9", "100"}), FlexSort::GenericDescending,
         Column({"100", "10", "9"})},
        {"mixed, ascending: numbers first, then texts ignoring case", kMixed,
         FlexSort::GenericAscending,
         Column({"-3", "-0.5", "2.5", " 7 ", "9", "10", "100", "1e3", "", "1,5", "9a", "a", "abc",
                 "Abd", "B", "x10"})},
        {"mixed, descending: the exact reverse", kMixed, FlexSort::GenericDescending,
         Column({"x10", "B", "Abd", "abc", "a", "9a", "1,5", "", "1e3", "100", "10", "9", " 7 ",
                 "2.5", "-0.5", "-3"})},
        {"texts that differ only in case keep their order", Column({"b", "B", "a", "A"}),
         FlexSort::GenericAscending, Column({"a", "A", "b", "B"})},
        {"and keep it descending too", Column({"b", "B", "a", "A"}), FlexSort::GenericDescending,
         Column({"b", "B", "a", "A"})},
        {"equal numbers keep their order", Column({"1.0", "2", "1", "01"}),
         FlexSort::GenericAscending, Column({"1.0", "1", "01", "2"})},
        {"an empty column stays as it is", Column({"", "", ""}), FlexSort::GenericDescending,
         Column({"", "", ""})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Sorted(c.column, c.order), c.sorted);
    }
}

// A comparison that takes numbers as numbers and everything else as text is cyclic on mixed
// columns ("10" < "1a" < "2" < "10"); the sort needs a strict weak order or it may crash.
TEST(FlexGridSort, TheOrderIsAStrictWeakOrderOnMixedCells)
{
    QStringList cells = kMixed;
    // "1a" and "2" complete the cycle with "10"; "ABC" ties with "abc" and "10.0" with "10", so
    // ties between different cells are covered too.
    cells << QStringLiteral("1a") << QStringLiteral("2") << QStringLiteral("ABC")
          << QStringLiteral("10.0");
    std::vector<GenericSortKey> keys;
    for (const QString &cell : cells)
        keys.push_back(GenericSortKeyOf(cell));
    const auto less = [](const GenericSortKey &a, const GenericSortKey &b) {
        return GenericCompare(a, b) < 0;
    };
    const auto tied = [](const GenericSortKey &a, const GenericSortKey &b) {
        return GenericCompare(a, b) == 0;
    };
    // All triples of the 20 keys are tried, 8000 in all, so a cycle of three cannot hide behind a
    // lucky input order.
    for (const auto &a : keys) {
        EXPECT_FALSE(less(a, a)) << a.text.toStdString();
        for (const auto &b : keys) {
            EXPECT_EQ(GenericCompare(a, b) < 0, GenericCompare(b, a) > 0);
            for (const auto &c : keys) {
                if (less(a, b) && less(b, c)) {
                    EXPECT_TRUE(less(a, c));
                }
                // Ties must carry over as well: if a ties with b and b with c, but a sorts before
                // c, the groups of equal cells have no clear bounds.
                if (tied(a, b) && tied(b, c)) {
                    EXPECT_TRUE(tied(a, c));
                }
            }
        }
    }
}

TEST(FlexGridSort, LaterKeysBreakTies)
{
    // Ascending puts the "a" rows first, 9 before 10 (rows 3, 1), then the "b" rows, 1 before 2
    // (rows 2, 0). Descending turns both keys round.
    const std::vector<QStringList> keys = {Column({"b", "2"}), Column({"a", "10"}),
                                           Column({"b", "1"}), Column({"a", "9"})};
    EXPECT_EQ(GenericSortOrder(keys, FlexSort::GenericAscending),
              (std::vector<std::size_t>{3, 1, 2, 0}));
    EXPECT_EQ(GenericSortOrder(keys, FlexSort::GenericDescending),
              (std::vector<std::size_t>{0, 2, 1, 3}));
}
