#include "RowTexts.h"

RowTexts::RowTexts(QStringList cells)
    : m_cells(std::move(cells))
{}

RowTexts::RowTexts(QString line, std::vector<int> ends)
    : m_packed(true)
    , m_line(std::move(line))
    , m_ends(std::move(ends))
{}

QString RowTexts::at(qsizetype col) const
{
    if (col >= size())
        return QString();
    if (!m_packed)
        return m_cells[col];
    const int start = col == 0 ? 0 : m_ends[std::size_t(col) - 1] + 1;
    return m_line.mid(start, m_ends[std::size_t(col)] - start);
}

void RowTexts::set(qsizetype col, const QString &text)
{
    if (col >= size() && text.isEmpty())
        return;
    unpack();
    if (col >= m_cells.size())
        m_cells.resize(col + 1);
    m_cells[col] = text;
}

void RowTexts::truncate(qsizetype size)
{
    if (size >= this->size())
        return;
    if (m_packed)
        m_ends.resize(std::size_t(size));
    else
        m_cells.resize(size);
}

void RowTexts::unpack()
{
    if (!m_packed)
        return;
    QList<QString> cells;
    cells.reserve(size());
    for (qsizetype col = 0; col < size(); ++col)
        cells.append(at(col));
    m_cells = std::move(cells);
    m_packed = false;
    m_line.clear();
    m_ends = {};
}
