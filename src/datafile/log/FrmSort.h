#pragma once

#include <QWidget>

#include <functional>

class FlexGrid;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The sort dialog "Sort Data": orders the saved rows of the data log by one of
// its first thirteen columns, ascending or descending. Modeless and without an owner; the data
// log shows it and closes it with itself. The key box is filled once, when the dialog is
// created, from the header row of the grid, and only while a data file is open.
class FrmSort : public QWidget
{
    Q_OBJECT

public:
    // sorted runs after each sort that ordered rows.
    FrmSort(FlexGrid &flxResults, std::function<void()> sorted);

    short SortKey() const { return vSortKey; }
    long SortOrder() const { return lSortOrder; }

    void cboSort_Click();
    void cmdSort_Click();

private:
    void FormLoad();

    FlexGrid &m_grid;
    std::function<void()> m_sorted;
    // The key box's first entries name the grid's columns 0 up to 12 in order, then "None".
    int m_columnEntries = 0;
    short vSortKey = -1; // the key column, or -1 for none
    long lSortOrder = 1; // the grid's sort: 1 ascending, 2 descending

    QLabel *lblSortBy;
    QComboBox *cboSort;
    QRadioButton *optSortAscOrDesc_0;
    QRadioButton *optSortAscOrDesc_1;
    QPushButton *cmdSort;
    QPushButton *cmdCancel;
};
