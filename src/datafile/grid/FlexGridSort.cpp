#include "FlexGridSort.h"

#include "NumberText.h"

#include <algorithm>
#include <numeric>

GenericSortKey GenericSortKeyOf(const QString &cell)
{
    GenericSortKey key;
    key.number = TextToNumber(cell);
    if (!key.number)
        key.text = cell;
    return key;
}

int GenericCompare(const GenericSortKey &a, const GenericSortKey &b)
{
    if (a.number && b.number)
        return *a.number < *b.number ? -1 : *b.number < *a.number ? 1 : 0;
    if (a.number || b.number)
        return a.number ? -1 : 1;
    return a.text.compare(b.text, Qt::CaseInsensitive);
}

std::vector<std::size_t> GenericSortOrder(const std::vector<QStringList> &keys, FlexSort order)
{
    std::vector<std::vector<GenericSortKey>> parsed;
    parsed.reserve(keys.size());
    for (const QStringList &cells : keys) {
        std::vector<GenericSortKey> row;
        row.reserve(static_cast<std::size_t>(cells.size()));
        for (const QString &cell : cells)
            row.push_back(GenericSortKeyOf(cell));
        parsed.push_back(std::move(row));
    }
    const auto compareRows = [&parsed](std::size_t a, std::size_t b) {
        const std::size_t common = std::min(parsed[a].size(), parsed[b].size());
        for (std::size_t k = 0; k < common; ++k) {
            if (const int c = GenericCompare(parsed[a][k], parsed[b][k]))
                return c;
        }
        return 0;
    };
    std::vector<std::size_t> places(keys.size());
    std::iota(places.begin(), places.end(), std::size_t{0});
    const bool descending = order == FlexSort::GenericDescending;
    std::stable_sort(places.begin(), places.end(), [&](std::size_t a, std::size_t b) {
        const int c = compareRows(a, b);
        return descending ? c > 0 : c < 0;
    });
    return places;
}
