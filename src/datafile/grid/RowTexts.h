#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// The texts of one grid row. A row loaded from a file keeps its line whole, with the end of
// each field in it: a data file of tens of thousands of trials with hundreds of fields then
// costs one string per row to load and to hold, not one per cell. The first cell written into
// such a row gives the row a text of its own for every cell.
class RowTexts
{
public:
    RowTexts() = default;
    explicit RowTexts(QStringList cells);
    // The fields of line: field i runs from the end of field i - 1 (plus its separator, one
    // character) to ends[i]. ends is in order and within the line.
    RowTexts(QString line, std::vector<int> ends);

    // The cells held; every cell past them is empty.
    qsizetype size() const { return m_packed ? qsizetype(m_ends.size()) : m_cells.size(); }
    QString at(qsizetype col) const;
    // A cell past the ones held makes room for it; an empty text there needs none.
    void set(qsizetype col, const QString &text);
    // Drops the cells from size on.
    void truncate(qsizetype size);

private:
    void unpack();

    bool m_packed = false;
    QString m_line;
    std::vector<int> m_ends;
    QList<QString> m_cells;
};
