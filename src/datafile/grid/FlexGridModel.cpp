/*
 * Stores the grid's rows as short lists of texts and formats, and tells attached views of changes
 * in their own numbering, which is one less than the grid's in both directions. Calls that take a
 * row, column or count check it before changing anything, so a refused call leaves the cells as
 * they were. Changes in the number of rows or columns run between Qt's begin and end calls, while
 * changed texts and formats are announced afterwards, through cellChanged for one cell and
 * rowsChanged for a run of rows. A view reads back through data and headerData, which add one to
 * its index and share cellData.
 */
#include "FlexGridModel.h"

#include <QBrush>
#include <QFont>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

const Qt::Alignment kDefaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;

// Counts are held as long here, but Qt's model interface numbers rows and columns with int, so a
// larger count could not be shown to a view.
void checkCount(long count, const char *what)
{
    if (count < 1 || count > std::numeric_limits<int>::max())
        throw std::out_of_range(std::string(what) + " " + std::to_string(count) + " outside 1.." +
                                std::to_string(std::numeric_limits<int>::max()));
}

// Only ever shortens: a list that already ends before size stays short, since missing entries read
// as defaults.
template<class List> void truncate(List &list, long size)
{
    if (static_cast<long>(list.size()) > size)
        list.erase(list.begin() + size, list.end());
}

} // namespace

FlexGridModel::FlexGridModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_rows(2)
{}

void FlexGridModel::SetRows(long rows)
{
    checkCount(rows, "row count");
    const long old = Rows();
    if (rows > old) {
        // View rows run one behind grid rows: growing from 2 to 5 rows inserts view rows 1 to 3,
        // and shrinking from 5 to 2 removes the same range.
        beginInsertRows(QModelIndex(), int(old - 1), int(rows - 2));
        m_rows.resize(static_cast<std::size_t>(rows));
        endInsertRows();
    } else if (rows < old) {
        beginRemoveRows(QModelIndex(), int(rows - 1), int(old - 2));
        m_rows.resize(static_cast<std::size_t>(rows));
        endRemoveRows();
    }
}

void FlexGridModel::SetCols(long cols)
{
    checkCount(cols, "column count");
    const long old = m_cols;
    if (cols > old) {
        // No row is touched when columns are added, because cells past a row's stored end already
        // read as empty.
        beginInsertColumns(QModelIndex(), int(old - 1), int(cols - 2));
        m_cols = cols;
        endInsertColumns();
    } else if (cols < old) {
        beginRemoveColumns(QModelIndex(), int(cols - 1), int(old - 2));
        m_cols = cols;
        // Stored cells beyond the new edge must go, or their old text and format would reappear
        // when the columns are added back.
        for (GridRow &row : m_rows) {
            row.texts.truncate(cols);
            truncate(row.formats, cols);
        }
        truncate(m_alignments, cols);
        endRemoveColumns();
    }
}

QString FlexGridModel::TextMatrix(long row, long col) const
{
    checkRow(row);
    checkCol(col);
    return m_rows[std::size_t(row)].texts.at(col);
}

void FlexGridModel::SetTextMatrix(long row, long col, const QString &text)
{
    checkRow(row);
    checkCol(col);
    RowTexts &texts = m_rows[std::size_t(row)].texts;
    // A cell past the stored texts is already empty, so writing nothing there neither lengthens
    // the row nor signals the view.
    if (col >= texts.size() && text.isEmpty())
        return;
    texts.set(col, text);
    cellChanged(row, col, {Qt::DisplayRole});
}

bool FlexGridModel::CellFontBold(long row, long col) const
{
    checkRow(row);
    checkCol(col);
    const CellFormat *f = format(row, col);
    return f && f->bold;
}

void FlexGridModel::SetCellFontBold(long row, long col, bool bold)
{
    checkRow(row);
    checkCol(col);
    formatForWriting(row, col).bold = bold;
    cellChanged(row, col, {Qt::FontRole});
}

QColor FlexGridModel::CellBackColor(long row, long col) const
{
    checkRow(row);
    checkCol(col);
    const CellFormat *f = format(row, col);
    return f && qAlpha(f->backColour) != 0 ? QColor::fromRgba(f->backColour) : QColor();
}

void FlexGridModel::SetCellBackColor(long row, long col, const QColor &colour)
{
    checkRow(row);
    checkCol(col);
    // An invalid QColor still yields opaque black from rgba(), so it is stored as 0, whose zero
    // alpha CellBackColor turns back into an invalid colour.
    formatForWriting(row, col).backColour = colour.isValid() ? colour.rgba() : 0;
    cellChanged(row, col, {Qt::BackgroundRole});
}

Qt::Alignment FlexGridModel::ColAlignment(long col) const
{
    checkCol(col);
    return std::size_t(col) < m_alignments.size() ? m_alignments[std::size_t(col)]
                                                  : kDefaultAlignment;
}

void FlexGridModel::SetColAlignment(long col, Qt::Alignment alignment)
{
    checkCol(col);
    // Columns skipped over get the default alignment, so setting column 4 first fills in 0 to 3 as
    // well.
    if (std::size_t(col) >= m_alignments.size())
        m_alignments.resize(std::size_t(col) + 1, kDefaultAlignment);
    m_alignments[std::size_t(col)] = alignment;
    // Column 0 has no view index, and with only the fixed row there is no cell to report.
    if (col >= 1 && Rows() > 1)
        emit dataChanged(index(0, int(col - 1)), index(int(Rows() - 2), int(col - 1)),
                         {Qt::TextAlignmentRole});
}

void FlexGridModel::RemoveItem(long row)
{
    checkRow(row, 1);
    beginRemoveRows(QModelIndex(), int(row - 1), int(row - 1));
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

void FlexGridModel::AddItem(const QString &item, long row)
{
    // A row equal to Rows() is allowed and appends; row 0 is refused because the new row would
    // push the fixed one down.
    if (row < 1 || row > Rows())
        throw std::out_of_range("row " + std::to_string(row) + " outside 1.." +
                                std::to_string(Rows()));
    checkCount(Rows() + 1, "row count");
    GridRow added;
    added.texts = RowTexts(item.split(QLatin1Char('\t')));
    added.texts.truncate(m_cols);
    beginInsertRows(QModelIndex(), int(row - 1), int(row - 1));
    m_rows.insert(m_rows.begin() + row, std::move(added));
    endInsertRows();
}

void FlexGridModel::SetRowPosition(long row, long position)
{
    checkRow(row, 1);
    checkRow(position, 1);
    const auto at = [this](long r) {
        return m_rows.begin() + r;
    };
    // Moving row 2 to position 4 turns rows A B C at 2 to 4 into B C A; moving row 4 to position 2
    // gives C A B. Views are told that the contents changed, not that rows moved, so a selection
    // stays at its place.
    if (row < position)
        std::rotate(at(row), at(row + 1), at(position + 1));
    else if (position < row)
        std::rotate(at(position), at(row), at(row + 1));
    if (row != position)
        rowsChanged(std::min(row, position), std::max(row, position));
}

void FlexGridModel::Clear()
{
    for (GridRow &row : m_rows)
        row = GridRow();
    // rowsChanged covers the scrolling rows and their column 0 only, so the titles and the corner
    // need signals of their own. FlexGrid also measures its column widths again on these.
    rowsChanged(1, Rows() - 1);
    if (m_cols > 1)
        emit headerDataChanged(Qt::Horizontal, 0, int(m_cols - 2));
    emit fixedCornerChanged();
}

void FlexGridModel::ReplaceRows(std::vector<RowTexts> rows)
{
    checkCount(static_cast<long>(rows.size()), "row count");
    const long old = Rows();
    const long count = static_cast<long>(rows.size());
    // One insertion or removal for the lot: a view told of every row alone spends time in
    // proportion to the rows it already has.
    if (count > old)
        beginInsertRows(QModelIndex(), int(old - 1), int(count - 2));
    else if (count < old)
        beginRemoveRows(QModelIndex(), int(count - 1), int(old - 2));
    m_rows.resize(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The first entry becomes the fixed title row. Assigning a whole new GridRow drops the
        // formats of rows that were there before.
        m_rows[r] = GridRow{std::move(rows[r]), {}};
        m_rows[r].texts.truncate(m_cols);
    }
    if (count > old)
        endInsertRows();
    else if (count < old)
        endRemoveRows();
    // The insertion or removal told views about the tail only, so the rows that stayed must be
    // reported as changed. This waits until the end call, when the row count and the contents
    // agree again.
    rowsChanged(1, Rows() - 1);
    if (m_cols > 1)
        emit headerDataChanged(Qt::Horizontal, 0, int(m_cols - 2));
    emit fixedCornerChanged();
}

void FlexGridModel::Sort(long firstRow, long lastRow, long firstKeyCol, long lastKeyCol,
                         FlexSort order)
{
    checkRow(firstRow, 1);
    checkRow(lastRow, 1);
    checkCol(firstKeyCol);
    checkCol(lastKeyCol);
    if (firstRow > lastRow)
        std::swap(firstRow, lastRow);
    if (firstKeyCol > lastKeyCol)
        std::swap(firstKeyCol, lastKeyCol);
    std::vector<QStringList> keys;
    keys.reserve(std::size_t(lastRow - firstRow + 1));
    for (long r = firstRow; r <= lastRow; ++r) {
        QStringList cells;
        for (long c = firstKeyCol; c <= lastKeyCol; ++c)
            cells.append(TextMatrix(r, c));
        keys.push_back(std::move(cells));
    }
    // Each place is an offset from firstRow naming the row that comes next: with firstRow 3,
    // places 2, 0, 1 put row 5 first, then 3, then 4. The rows are moved out, so each offset has
    // to occur exactly once.
    const std::vector<std::size_t> places = GenericSortOrder(keys, order);
    std::vector<GridRow> sorted;
    sorted.reserve(places.size());
    for (std::size_t from : places)
        sorted.push_back(std::move(m_rows[std::size_t(firstRow) + from]));
    std::move(sorted.begin(), sorted.end(), m_rows.begin() + firstRow);
    rowsChanged(firstRow, lastRow);
}

int FlexGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(Rows() - 1);
}

int FlexGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_cols - 1);
}

QVariant FlexGridModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return QVariant();
    // Alignment belongs to the column, so it is answered here; cellData has no case for it, which
    // leaves headers to their own default.
    if (role == Qt::TextAlignmentRole)
        return ColAlignment(index.column() + 1).toInt();
    return cellData(index.row() + 1, index.column() + 1, role);
}

QVariant FlexGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const bool horizontal = orientation == Qt::Horizontal;
    // A section out of range gets an empty answer, since cellData would throw into the view that
    // asked.
    if (section < 0 || section >= (horizontal ? columnCount() : rowCount()))
        return QVariant();
    return horizontal ? cellData(0, section + 1, role) : cellData(section + 1, 0, role);
}

// Passing first as 1 protects the fixed row. With only that row left, such a check refuses every
// number.
void FlexGridModel::checkRow(long row, long first) const
{
    if (row < first || row >= Rows())
        throw std::out_of_range("row " + std::to_string(row) + " outside " + std::to_string(first) +
                                ".." + std::to_string(Rows() - 1));
}

void FlexGridModel::checkCol(long col) const
{
    if (col < 0 || col >= m_cols)
        throw std::out_of_range("column " + std::to_string(col) + " outside 0.." +
                                std::to_string(m_cols - 1));
}

// Null means the cell has default format. Neither this nor formatForWriting checks its arguments,
// so callers must do so first.
const FlexGridModel::CellFormat *FlexGridModel::format(long row, long col) const
{
    const std::vector<CellFormat> &formats = m_rows[std::size_t(row)].formats;
    return std::size_t(col) < formats.size() ? &formats[std::size_t(col)] : nullptr;
}

// Entries up to col are created with defaults. The reference holds only until that row's formats
// grow or are replaced, so it is used at once.
FlexGridModel::CellFormat &FlexGridModel::formatForWriting(long row, long col)
{
    std::vector<CellFormat> &formats = m_rows[std::size_t(row)].formats;
    if (std::size_t(col) >= formats.size())
        formats.resize(std::size_t(col) + 1);
    return formats[std::size_t(col)];
}

QVariant FlexGridModel::cellData(long row, long col, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        return TextMatrix(row, col);
    case Qt::FontRole:
        if (CellFontBold(row, col)) {
            // Only the weight is set, so the view's own font fills in the rest.
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return QVariant();
    case Qt::BackgroundRole: {
        const QColor colour = CellBackColor(row, col);
        return colour.isValid() ? QVariant(QBrush(colour)) : QVariant();
    }
    default:
        return QVariant();
    }
}

// The roles reach views for scrolling cells only, as the header and corner signals carry none.
void FlexGridModel::cellChanged(long row, long col, const QList<int> &roles)
{
    if (row == 0 && col == 0) {
        emit fixedCornerChanged();
    } else if (row == 0) {
        emit headerDataChanged(Qt::Horizontal, int(col - 1), int(col - 1));
    } else if (col == 0) {
        emit headerDataChanged(Qt::Vertical, int(row - 1), int(row - 1));
    } else {
        const QModelIndex cell = index(int(row - 1), int(col - 1));
        emit dataChanged(cell, cell, roles);
    }
}

void FlexGridModel::rowsChanged(long first, long last)
{
    // Callers pass 1 and Rows() - 1, which is the empty range 1 to 0 when only the fixed row
    // exists.
    if (first > last)
        return;
    emit headerDataChanged(Qt::Vertical, int(first - 1), int(last - 1));
    if (m_cols > 1)
        emit dataChanged(index(int(first - 1), 0), index(int(last - 1), int(m_cols - 2)));
}
