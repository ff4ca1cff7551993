#pragma once

#include "FlexGridSort.h"
#include "RowTexts.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QRgb>

#include <vector>

// The cells of the data log grid, addressed as the grid addresses them: rows 0..Rows()-1 and
// columns 0..Cols()-1, row 0 and column 0 fixed. A cell outside the grid is refused with
// std::out_of_range, which the callers report and step over.
//
// To a view the model offers only the scrolling cells: view row i is grid row i + 1 and view
// column j grid column j + 1; row 0 comes as the horizontal header and column 0 as the
// vertical one, cell (0, 0) through fixedCornerChanged().
//
// A data file of thousands of trials with a hundred fields each must load at once, so a row
// keeps its texts only as far as its last written cell (a loaded row as its line, RowTexts.h),
// and its formats only once one of its cells has any.
class FlexGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit FlexGridModel(QObject *parent = nullptr);

    long Rows() const { return static_cast<long>(m_rows.size()); }
    // Growing adds empty rows (or columns) and shrinking drops the last ones; the cells that
    // remain keep their text and format. Fewer than one is refused: the fixed row and column
    // always exist.
    void SetRows(long rows);
    long Cols() const { return m_cols; }
    void SetCols(long cols);

    QString TextMatrix(long row, long col) const;
    void SetTextMatrix(long row, long col, const QString &text);
    bool CellFontBold(long row, long col) const;
    void SetCellFontBold(long row, long col, bool bold);
    // An invalid (or fully transparent) colour is the grid's standard background.
    QColor CellBackColor(long row, long col) const;
    void SetCellBackColor(long row, long col, const QColor &colour);
    Qt::Alignment ColAlignment(long col) const;
    void SetColAlignment(long col, Qt::Alignment alignment);

    // Row operations move whole rows, texts and formats together. The fixed row never moves.
    void RemoveItem(long row);
    // A new row at position row (1..Rows()), its cells the tab-separated fields of item.
    void AddItem(const QString &item, long row);
    // The row at row goes to position; the rows in between shift by one.
    void SetRowPosition(long row, long position);
    // Every cell's text and format; the rows, columns and alignments stay.
    void Clear();
    // The grid gets one row for each of rows, with its texts and no format, in one step; the
    // columns and alignments stay, and texts past the last column are dropped. At least one row.
    void ReplaceRows(std::vector<RowTexts> rows);
    // Orders rows firstRow..lastRow by the key columns firstKeyCol..lastKeyCol (left to right)
    // in the generic order of FlexGridSort.h; every other row keeps its place.
    void Sort(long firstRow, long lastRow, long firstKeyCol, long lastKeyCol, FlexSort order);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Refuse a row below first or past the last, or a column outside the grid.
    void checkRow(long row, long first = 0) const;
    void checkCol(long col) const;

signals:
    void fixedCornerChanged();

private:
    struct CellFormat
    {
        QRgb backColour = 0; // alpha 0: the standard background
        bool bold = false;
    };
    struct GridRow
    {
        RowTexts texts;                  // at most m_cols; missing cells are empty
        std::vector<CellFormat> formats; // the same, for formats
    };

    const CellFormat *format(long row, long col) const;
    CellFormat &formatForWriting(long row, long col);
    QVariant cellData(long row, long col, int role) const;
    void cellChanged(long row, long col, const QList<int> &roles);
    void rowsChanged(long first, long last);

    std::vector<GridRow> m_rows;
    long m_cols = 2;
    std::vector<Qt::Alignment> m_alignments; // at most m_cols; missing columns take the default
};
