#pragma once

#include <QStringList>

#include <cstddef>
#include <optional>
#include <vector>

// The grid's sort settings, numbered as the data log's sort dialog keeps them.
enum class FlexSort {
    GenericAscending = 1,
    GenericDescending = 2,
};

// A cell as the generic order sees it, worked out once per cell rather than per comparison.
struct GenericSortKey
{
    std::optional<double> number; // set when the whole text is a plain number
    QString text;
};

GenericSortKey GenericSortKeyOf(const QString &cell);

// Comparing numbers with numbers and texts with texts alone is no order at all ("10" < "1a" as
// texts, "1a" < "2" as texts, "2" < "10" as numbers), and sorting by it can crash; so every
// number comes before every text, numbers by value, texts ignoring letter case.
// Negative, zero or positive as a is before, level with or after b.
int GenericCompare(const GenericSortKey &a, const GenericSortKey &b);

// The new order of rows given the key cells of each (the first key decides, the next breaks
// ties): entry i is the index of the row that goes to place i. Rows that tie keep their order,
// in both directions.
std::vector<std::size_t> GenericSortOrder(const std::vector<QStringList> &keys, FlexSort order);
