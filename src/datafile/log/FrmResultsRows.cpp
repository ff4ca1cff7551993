// The row operations (delete, mark and move a saved row) and the in-place editor of
// the data log's cells.
#include "FrmResults.h"

#include "DataFileOpen.h"
#include "DataLogRows.h"
#include "ErrorLog.h"
#include "FlexGrid.h"
#include "FrmSort.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>
#include <stdexcept>

namespace {

QString Failure(const QString &prefix, const std::exception &e)
{
    return prefix + QStringLiteral(". 0. ") + QString::fromLocal8Bit(e.what()) +
           QStringLiteral(".");
}

GridSelection SelectionOf(const FlexGrid &grid)
{
    return {grid.Row(), grid.Col(), grid.RowSel(), grid.ColSel(), grid.Rows(), grid.Cols()};
}

} // namespace

// Key preview: a key reaches the window first, once, on its way to the control that has the
// focus (a key the control passes on to the window is not seen again), and goes on to that
// control afterwards; the keys of the editor come next.
bool FrmResults::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return QWidget::eventFilter(watched, event);
    auto *widget = static_cast<QWidget *>(watched);
    if (widget->window() != this)
        return QWidget::eventFilter(watched, event);
    QWidget *target = focusWidget() ? focusWidget() : this;
    if (widget != target)
        return QWidget::eventFilter(watched, event);

    const int key = static_cast<QKeyEvent *>(event)->key();
    const QPointer<FrmResults> alive(this);
    Form_KeyDown(key);
    if (!alive)
        return true;
    if (watched == txtEdit && txtEdit_KeyDown(key))
        return true;
    return QWidget::eventFilter(watched, event);
}

// Keys are recognised by their code alone: Shift, Ctrl and Alt are not looked at.
void FrmResults::Form_KeyDown(int key)
{
    switch (key) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        DeleteRow(1);
        break;
    case Qt::Key_X:
        DeleteRow(2);
        break;
    case Qt::Key_V:
        DeleteRow(3);
        break;
    default:
        break;
    }
}

// Nothing is said and nothing is saved: the changes live in the grid until the data file is
// next rewritten from it. The mark of a move is dropped by a delete (as by a reload and a
// sort), since the rows it named have shifted; a move never takes the live row.
void FrmResults::DeleteRow(int mode)
{
    try {
        if (!IsDataFileOpen())
            return;
        const GridSelection selection = SelectionOf(*flxResults);
        if (!IsWholeRowSelection(selection) || !IsSavedRow(selection.row, selection.rows))
            return;
        const long r = selection.row;
        switch (mode) {
        case 1:
            flxResults->RemoveItem(r);
            lPickedRow = 0;
            break;
        case 2:
            flxResults->SetCol(0);
            flxResults->SetColSel(flxResults->Cols() - 1);
            lPickedRow = r;
            break;
        case 3:
            if (lPickedRow != 0 && IsSavedRow(lPickedRow, flxResults->Rows()))
                flxResults->SetRowPosition(lPickedRow, r);
            break;
        default:
            break;
        }
    } catch (const std::exception &e) {
        ReportError(Failure(QStringLiteral("Error DeleteRow"), e));
    }
}

void FrmResults::flxResults_DblClick()
{
    try {
        // Only one edit at a time: an open one is committed before the next opens.
        CommitCellEdit(QStringLiteral("ErrorFormResultsLostFocus"));
        if (flxResults->ColSel() == flxResults->Cols() - 1)
            flxResults->SetCol(0);
        if (m_state.G_b_ALLOW_EDIT_FLEXGRID)
            StartCellEdit(32);
    } catch (const std::exception &e) {
        ReportError(Failure(QStringLiteral("ErrorFormResultsDblClick"), e));
    }
}

void FrmResults::StartCellEdit(short c)
{
    if (!m_state.G_b_ALLOW_EDIT_FLEXGRID)
        return;
    QFont font = txtEdit->font();
    font.setFamilies(flxResults->font().families());
    if (flxResults->font().pointSizeF() > 0)
        font.setPointSizeF(flxResults->font().pointSizeF());
    else
        font.setPixelSize(flxResults->font().pixelSize());
    txtEdit->setFont(font);

    if (c > 32 || c < 0) {
        txtEdit->setText(QString(QChar(char16_t(c))));
        txtEdit->setCursorPosition(1);
    } else {
        txtEdit->setText(flxResults->Text());
        txtEdit->setCursorPosition(int(txtEdit->text().size()));
    }
    txtEdit->setGeometry(flxResults->x() + flxResults->CellLeft(),
                         flxResults->y() + flxResults->CellTop(), flxResults->CellWidth(),
                         flxResults->CellHeight());
    m_editRow = flxResults->Row();
    m_editCol = flxResults->Col();
    txtEdit->show();
    txtEdit->raise();
    txtEdit->setFocus(Qt::OtherFocusReason);
}

// The text lands in the cell the edit was opened over: when the grid leaves a cell that cell
// is still current, and when it gets the focus back its current cell has not moved yet. If the
// grid was changed under the editor so that another cell is current, the edit is dropped
// rather than written into a cell that was never edited.
void FrmResults::CommitCellEdit(const QString &failureText)
{
    if (!m_state.G_b_ALLOW_EDIT_FLEXGRID || txtEdit->isHidden())
        return;
    try {
        const QString text = txtEdit->text();
        const bool sameCell = flxResults->Row() == m_editRow && flxResults->Col() == m_editCol;
        DropCellEdit();
        if (sameCell)
            flxResults->SetText(text);
    } catch (const std::exception &e) {
        ReportError(Failure(failureText, e));
    }
}

void FrmResults::DropCellEdit()
{
    m_editRow = m_editCol = -1;
    txtEdit->hide();
}

// Esc cancels, Enter commits, Down and Up commit and move one row. Giving the grid the focus
// commits; where the window is not active the focus change is only recorded, so the commit is
// made here as well. True when the key is used up.
bool FrmResults::txtEdit_KeyDown(int key)
{
    if (!m_state.G_b_ALLOW_EDIT_FLEXGRID)
        return false;
    const auto toGrid = [this] {
        flxResults->setFocus(Qt::OtherFocusReason);
        CommitCellEdit(QStringLiteral("ErrorFormResultsLostFocus"));
    };
    switch (key) {
    case Qt::Key_Escape:
        DropCellEdit();
        flxResults->setFocus(Qt::OtherFocusReason);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        toGrid();
        return true;
    case Qt::Key_Down:
    case Qt::Key_Up: {
        toGrid();
        const QPointer<FrmResults> alive(this);
        QCoreApplication::processEvents();
        if (!alive)
            return true;
        try {
            const long row = flxResults->Row();
            if (key == Qt::Key_Down && row < flxResults->Rows() - 1)
                flxResults->SetRow(row + 1);
            else if (key == Qt::Key_Up && row > flxResults->FixedRows())
                flxResults->SetRow(row - 1);
            else
                return true;
            flxResults->scrollTo(flxResults->model()->index(
                int(flxResults->Row() - 1), int(std::max(flxResults->Col(), 1L) - 1)));
        } catch (const std::exception &e) {
            ReportError(Failure(QStringLiteral("ErrorFormResultsLostFocus"), e));
        }
        return true;
    }
    default:
        return false;
    }
}

void FrmResults::cmdSort_Click()
{
    if (!m_frmSort) {
        m_frmSort = new FrmSort(*flxResults, [this] { lPickedRow = 0; });
    }
    m_frmSort->show();
    m_frmSort->raise();
    m_frmSort->activateWindow();
}
