#pragma once

#include "FlexGridModel.h"

#include <QTableView>

#include <optional>
#include <vector>

class QAbstractButton;

// The data log grid: a table whose row 0 and column 0 are fixed (drawn as its headers, never
// scrolled away), used the way the data log's procedures use it. They address a cell by
// making it current (Row, Col) and then read or set its text, colour or bold; the selection
// runs from the current cell to its corner (RowSel, ColSel). Rows, columns and cells outside
// the grid are refused with std::out_of_range, which the callers report and step over.
//
// Making a cell current collapses the selection onto it, from code as from a click, and
// LeaveCell() is emitted first, while the cell being left is still current. Nothing scrolls on
// its own when code moves the current cell: the procedures scroll with TopRow and LeftCol.
//
// Lengths are pixels of the grid's own coordinates.
class FlexGrid : public QTableView
{
    Q_OBJECT

public:
    explicit FlexGrid(QWidget *parent = nullptr);

    long Rows() const { return m_model->Rows(); }
    void SetRows(long rows);
    long Cols() const { return m_model->Cols(); }
    void SetCols(long cols);
    long FixedRows() const { return 1; }
    long FixedCols() const { return 1; }

    QString TextMatrix(long row, long col) const { return m_model->TextMatrix(row, col); }
    void SetTextMatrix(long row, long col, const QString &text)
    {
        m_model->SetTextMatrix(row, col, text);
    }

    long Row() const { return m_row; }
    void SetRow(long row);
    long Col() const { return m_col; }
    void SetCol(long col);
    long RowSel() const { return m_rowSel; }
    void SetRowSel(long row);
    long ColSel() const { return m_colSel; }
    void SetColSel(long col);

    // The current cell.
    QString Text() const { return m_model->TextMatrix(m_row, m_col); }
    void SetText(const QString &text) { m_model->SetTextMatrix(m_row, m_col, text); }
    QColor CellBackColor() const { return m_model->CellBackColor(m_row, m_col); }
    void SetCellBackColor(const QColor &colour) { m_model->SetCellBackColor(m_row, m_col, colour); }
    bool CellFontBold() const { return m_model->CellFontBold(m_row, m_col); }
    void SetCellFontBold(bool bold) { m_model->SetCellFontBold(m_row, m_col, bold); }
    int CellLeft() const { return currentCellRect().left(); }
    int CellTop() const { return currentCellRect().top(); }
    int CellWidth() const { return currentCellRect().width(); }
    int CellHeight() const { return currentCellRect().height(); }

    // The first scrolling row and column in view. Setting them scrolls as far as the grid can
    // towards putting that row at the top or that column at the left.
    long TopRow() const;
    void SetTopRow(long row);
    long LeftCol() const;
    void SetLeftCol(long col);

    // The width a column was given. It is drawn no narrower than its title, and column 0 no
    // narrower than the largest row number, in the grid's font: widths are often given for
    // another font.
    int ColWidth(long col) const;
    void SetColWidth(long col, int pixels);
    Qt::Alignment ColAlignment(long col) const { return m_model->ColAlignment(col); }
    void SetColAlignment(long col, Qt::Alignment alignment)
    {
        m_model->SetColAlignment(col, alignment);
    }

    void RemoveItem(long row);
    // Without a row the new row goes to the end.
    void AddItem(const QString &item, std::optional<long> row = std::nullopt);
    void SetRowPosition(long row, long position);
    void Clear();
    // The grid gets one row for each of rows, with its texts and no format, in one step (see
    // FlexGridModel::ReplaceRows).
    void ReplaceRows(std::vector<RowTexts> rows);
    // Sorts the selected rows (never the fixed row) by the selected columns.
    void SetSort(FlexSort order);

    // While false the grid is not drawn, so filling it cell by cell costs no painting.
    bool Redraw() const { return updatesEnabled(); }
    void SetRedraw(bool redraw) { setUpdatesEnabled(redraw); }

signals:
    void DblClick();
    void LeaveCell();
    void GotFocus();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    enum class Drag { None, Cells, Rows };

    void moveCurrentCell(long row, long col);
    void extendSelection(long row, long col);
    void selectWholeRow(long row);
    void keepCurrentCellInside();
    void showSelection();
    QRect currentCellRect() const;
    bool rowHeaderEvent(QEvent *event);
    void paintCorner();
    int textFits(const QString &text, bool bold) const;
    void showColWidth(long col);
    void showRowColWidth();

    FlexGridModel *m_model;
    QAbstractButton *m_corner = nullptr;
    long m_row = 1;
    long m_col = 1;
    long m_rowSel = 1;
    long m_colSel = 1;
    // Given widths, by grid column.
    std::vector<int> m_colWidths;
    int m_rowDigits = 0;
    Drag m_drag = Drag::None;
};
