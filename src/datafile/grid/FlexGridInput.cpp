// The user's clicks, drags and keys, turned into the grid's own moves of the current cell and
// the selection corner, so that they follow the same rules as the procedures' moves.
#include "FlexGrid.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

bool FlexGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_corner && event->type() == QEvent::Paint) {
        paintCorner();
        return true;
    }
    if (watched == verticalHeader()->viewport() && rowHeaderEvent(event))
        return true;
    return QTableView::eventFilter(watched, event);
}

// A click on a row's fixed cell selects the whole row (Col 1 to the last column), a drag over
// the fixed cells several rows; a double-click there is the grid's double-click as well.
bool FlexGrid::rowHeaderEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        const int section = verticalHeader()->logicalIndexAt(mouse->position().toPoint());
        if (section < 0)
            return true;
        setFocus(Qt::MouseFocusReason);
        if (mouse->modifiers() & Qt::ShiftModifier)
            extendSelection(section + 1, m_colSel);
        else
            selectWholeRow(section + 1);
        m_drag = Drag::Rows;
        if (event->type() == QEvent::MouseButtonDblClick)
            emit DblClick();
        return true;
    }
    case QEvent::MouseMove: {
        if (m_drag != Drag::Rows)
            return false;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const int section = verticalHeader()->logicalIndexAt(mouse->position().toPoint());
        if (section >= 0)
            extendSelection(section + 1, m_colSel);
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (m_drag != Drag::Rows)
            return false;
        m_drag = Drag::None;
        return true;
    default:
        return false;
    }
}

void FlexGrid::focusInEvent(QFocusEvent *event)
{
    // The view picks a current cell of its own when it gets the focus; the grid's stays.
    QTableView::focusInEvent(event);
    showSelection();
    emit GotFocus();
}

void FlexGrid::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex cell = indexAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !cell.isValid())
        return;
    if (event->modifiers() & Qt::ShiftModifier)
        extendSelection(cell.row() + 1, cell.column() + 1);
    else
        moveCurrentCell(cell.row() + 1, cell.column() + 1);
    m_drag = Drag::Cells;
}

void FlexGrid::mouseMoveEvent(QMouseEvent *event)
{
    const QModelIndex cell = indexAt(event->position().toPoint());
    if (m_drag == Drag::Cells && cell.isValid())
        extendSelection(cell.row() + 1, cell.column() + 1);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent *)
{
    m_drag = Drag::None;
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QModelIndex cell = indexAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !cell.isValid())
        return;
    moveCurrentCell(cell.row() + 1, cell.column() + 1);
    emit DblClick();
}

// Arrows, Page Up and Down, Home and End move the current cell within the scrolling cells,
// with Shift its selection corner; the moved-to cell is scrolled into view. Other keys go on
// to the window: a character typed on the grid does nothing here.
void FlexGrid::keyPressEvent(QKeyEvent *event)
{
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const bool toCorner = event->modifiers() & Qt::ControlModifier;
    long row = extend ? m_rowSel : m_row;
    long col = extend ? m_colSel : m_col;
    const long page = std::max(1, viewport()->height() / verticalHeader()->defaultSectionSize());
    switch (event->key()) {
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    case Qt::Key_Left:
        --col;
        break;
    case Qt::Key_Right:
        ++col;
        break;
    case Qt::Key_PageUp:
        row -= page;
        break;
    case Qt::Key_PageDown:
        row += page;
        break;
    case Qt::Key_Home:
        col = FixedCols();
        if (toCorner)
            row = FixedRows();
        break;
    case Qt::Key_End:
        col = Cols() - 1;
        if (toCorner)
            row = Rows() - 1;
        break;
    default:
        event->ignore();
        return;
    }
    if (Rows() <= FixedRows() || Cols() <= FixedCols())
        return;
    row = std::clamp(row, FixedRows(), Rows() - 1);
    col = std::clamp(col, FixedCols(), Cols() - 1);
    if (extend)
        extendSelection(row, col);
    else
        moveCurrentCell(row, col);
    scrollTo(m_model->index(int(row - 1), int(col - 1)));
}
