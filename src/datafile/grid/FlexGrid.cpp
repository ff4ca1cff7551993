#include "FlexGrid.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStylePainter>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

FlexGrid::FlexGrid(QWidget *parent)
    : QTableView(parent)
    , m_model(new FlexGridModel(this))
    , m_colWidths(std::size_t(m_model->Cols()), horizontalHeader()->defaultSectionSize())
{
    setModel(m_model);
    // Cells are edited by the data log's own editor, and user input is turned into moves of
    // the current cell here (FlexGridInput.cpp), so the view never selects or scrolls by itself.
    setEditTriggers(NoEditTriggers);
    setSelectionMode(NoSelection);
    setTabKeyNavigation(false);
    setAutoScroll(false);
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerItem);
    setWordWrap(false);
    setCornerButtonEnabled(false);

    QHeaderView *fixedCol = verticalHeader();
    fixedCol->setSectionsClickable(false);
    fixedCol->setSectionResizeMode(QHeaderView::Fixed);
    fixedCol->setFixedWidth(m_colWidths[0]);
    const int rowHeight = fontMetrics().height() + 4;
    fixedCol->setMinimumSectionSize(rowHeight);
    fixedCol->setDefaultSectionSize(rowHeight);
    fixedCol->viewport()->installEventFilter(this);
    horizontalHeader()->setSectionsClickable(false);

    connect(m_model, &FlexGridModel::headerDataChanged, this,
            [this](Qt::Orientation orientation, int first, int last) {
                if (orientation == Qt::Horizontal)
                    for (int section = first; section <= last; ++section)
                        showColWidth(section + 1);
            });
    connect(m_model, &FlexGridModel::fixedCornerChanged, this, [this] { showColWidth(0); });
    connect(m_model, &FlexGridModel::rowsInserted, this, &FlexGrid::showRowColWidth);
    connect(m_model, &FlexGridModel::rowsRemoved, this, &FlexGrid::showRowColWidth);
    showRowColWidth();

    // Cell (0, 0) sits in the view's corner, which draws no text of its own.
    m_corner = findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly);
    if (m_corner) {
        m_corner->installEventFilter(this);
        connect(m_model, &FlexGridModel::fixedCornerChanged, m_corner,
                qOverload<>(&QWidget::update));
    }
    showSelection();
}

void FlexGrid::SetRows(long rows)
{
    m_model->SetRows(rows);
    keepCurrentCellInside();
}

void FlexGrid::SetCols(long cols)
{
    m_model->SetCols(cols);
    m_colWidths.resize(std::size_t(Cols()), horizontalHeader()->defaultSectionSize());
    keepCurrentCellInside();
}

void FlexGrid::SetRow(long row)
{
    m_model->checkRow(row);
    moveCurrentCell(row, m_col);
}

void FlexGrid::SetCol(long col)
{
    m_model->checkCol(col);
    moveCurrentCell(m_row, col);
}

void FlexGrid::SetRowSel(long row)
{
    m_model->checkRow(row);
    extendSelection(row, m_colSel);
}

void FlexGrid::SetColSel(long col)
{
    m_model->checkCol(col);
    extendSelection(m_rowSel, col);
}

long FlexGrid::TopRow() const
{
    return verticalScrollBar()->value() + FixedRows();
}

void FlexGrid::SetTopRow(long row)
{
    m_model->checkRow(row, FixedRows());
    // The scroll range follows a change of the row count only once the view lays itself out.
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(int(row - FixedRows()));
}

long FlexGrid::LeftCol() const
{
    return horizontalScrollBar()->value() + FixedCols();
}

void FlexGrid::SetLeftCol(long col)
{
    m_model->checkCol(col);
    if (col < FixedCols())
        throw std::out_of_range("column " + std::to_string(col) + " is fixed");
    executeDelayedItemsLayout();
    horizontalScrollBar()->setValue(int(col - FixedCols()));
}

int FlexGrid::ColWidth(long col) const
{
    m_model->checkCol(col);
    return m_colWidths[std::size_t(col)];
}

void FlexGrid::SetColWidth(long col, int pixels)
{
    m_model->checkCol(col);
    if (pixels < 0)
        throw std::out_of_range("column width " + std::to_string(pixels) + " below 0");
    m_colWidths[std::size_t(col)] = pixels;
    showColWidth(col);
}

// The width a header cell needs to show text whole: the header draws its label inside a
// margin on either side and its section line.
int FlexGrid::textFits(const QString &text, bool bold) const
{
    if (text.isEmpty())
        return 0;
    QFont font = horizontalHeader()->font();
    font.setBold(bold);
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader());
    return int(std::ceil(QFontMetricsF(font).horizontalAdvance(text))) + 2 * margin + 2;
}

void FlexGrid::showColWidth(long col)
{
    const int given = m_colWidths[std::size_t(col)];
    if (col == 0) {
        // Any row number may be bold, and a font's digits need not be equally wide.
        int numbers = 0;
        for (char digit = '0'; digit <= '9'; ++digit)
            numbers = std::max(numbers, textFits(QString(m_rowDigits, QLatin1Char(digit)), true));
        verticalHeader()->setFixedWidth(
            std::max({given, textFits(TextMatrix(0, 0), m_model->CellFontBold(0, 0)), numbers}));
        updateGeometries();
    } else {
        horizontalHeader()->resizeSection(
            int(col - 1),
            std::max(given, textFits(TextMatrix(0, col), m_model->CellFontBold(0, col))));
    }
}

// Sized by the digits of the last row's number rather than by the cells, so a file of
// thousands of rows is not measured row by row as it loads.
void FlexGrid::showRowColWidth()
{
    const int digits = int(QString::number(Rows() - 1).size());
    if (digits == m_rowDigits)
        return;
    m_rowDigits = digits;
    showColWidth(0);
}

void FlexGrid::RemoveItem(long row)
{
    m_model->RemoveItem(row);
    keepCurrentCellInside();
}

void FlexGrid::AddItem(const QString &item, std::optional<long> row)
{
    m_model->AddItem(item, row.value_or(Rows()));
    keepCurrentCellInside();
}

void FlexGrid::SetRowPosition(long row, long position)
{
    m_model->SetRowPosition(row, position);
}

void FlexGrid::Clear()
{
    m_model->Clear();
}

void FlexGrid::ReplaceRows(std::vector<RowTexts> rows)
{
    m_model->ReplaceRows(std::move(rows));
    keepCurrentCellInside();
}

void FlexGrid::SetSort(FlexSort order)
{
    const long first = std::max(FixedRows(), std::min(m_row, m_rowSel));
    const long last = std::max(m_row, m_rowSel);
    if (first <= last)
        m_model->Sort(first, last, std::min(m_col, m_colSel), std::max(m_col, m_colSel), order);
}

void FlexGrid::moveCurrentCell(long row, long col)
{
    if (row != m_row || col != m_col)
        emit LeaveCell();
    m_row = m_rowSel = row;
    m_col = m_colSel = col;
    showSelection();
}

void FlexGrid::extendSelection(long row, long col)
{
    m_rowSel = row;
    m_colSel = col;
    showSelection();
}

void FlexGrid::selectWholeRow(long row)
{
    moveCurrentCell(row, std::min(FixedCols(), Cols() - 1));
    extendSelection(row, Cols() - 1);
}

void FlexGrid::keepCurrentCellInside()
{
    m_row = std::min(m_row, Rows() - 1);
    m_rowSel = std::min(m_rowSel, Rows() - 1);
    m_col = std::min(m_col, Cols() - 1);
    m_colSel = std::min(m_colSel, Cols() - 1);
    showSelection();
}

// The view shows the part of the selection that lies in the scrolling cells.
void FlexGrid::showSelection()
{
    const long top = std::max(FixedRows(), std::min(m_row, m_rowSel));
    const long bottom = std::max(m_row, m_rowSel);
    const long left = std::max(FixedCols(), std::min(m_col, m_colSel));
    const long right = std::max(m_col, m_colSel);
    QItemSelection shown;
    if (top <= bottom && left <= right)
        shown.select(m_model->index(int(top - 1), int(left - 1)),
                     m_model->index(int(bottom - 1), int(right - 1)));
    selectionModel()->select(shown, QItemSelectionModel::ClearAndSelect);
    const bool scrolling = m_row >= FixedRows() && m_col >= FixedCols();
    selectionModel()->setCurrentIndex(scrolling ? m_model->index(int(m_row - 1), int(m_col - 1))
                                                : QModelIndex(),
                                      QItemSelectionModel::NoUpdate);
}

// A scrolling cell's text is drawn inside its grid lines, so an editor laid over it covers
// the cell and leaves the lines showing.
QRect FlexGrid::currentCellRect() const
{
    const int gridLine = showGrid() ? 1 : 0;
    QRect cell;
    if (m_col == 0) {
        cell.setLeft(verticalHeader()->x());
        cell.setWidth(verticalHeader()->width());
    } else {
        cell.setLeft(viewport()->x() + columnViewportPosition(int(m_col - 1)));
        cell.setWidth(columnWidth(int(m_col - 1)) - gridLine);
    }
    if (m_row == 0) {
        cell.setTop(horizontalHeader()->y());
        cell.setHeight(horizontalHeader()->height());
    } else {
        cell.setTop(viewport()->y() + rowViewportPosition(int(m_row - 1)));
        cell.setHeight(rowHeight(int(m_row - 1)) - gridLine);
    }
    return cell;
}

void FlexGrid::paintCorner()
{
    QStyleOptionHeader option;
    // The corner button is kept disabled so that a click selects nothing; the cell it shows is
    // drawn as enabled as the grid.
    option.initFrom(this);
    option.rect = m_corner->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.orientation = Qt::Vertical;
    option.textAlignment = verticalHeader()->defaultAlignment();
    option.text = m_model->TextMatrix(0, 0);
    QStylePainter painter(m_corner);
    if (m_model->CellFontBold(0, 0)) {
        QFont bold = painter.font();
        bold.setBold(true);
        painter.setFont(bold);
    }
    painter.drawControl(QStyle::CE_Header, option);
}
