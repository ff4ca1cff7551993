/*
 * Builds the sort dialog, fills its key box from the grid's title row and sorts the grid's saved
 * rows on request. The combo box and the two radio buttons only store a choice in vSortKey and
 * lSortOrder; no row moves until cmdSort_Click reads both. FormLoad has to run before a key is
 * chosen, since it counts m_columnEntries, by which cboSort_Click tells a column from "None". The
 * grid is held by reference, so it must outlive the dialog.
 */
#include "FrmSort.h"

#include "DataFileOpen.h"
#include "DataLogRows.h"
#include "ErrorLog.h"
#include "FlexGrid.h"
#include "NamedWidget.h"
#include "Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <stdexcept>

namespace {

constexpr long kLastKeyColumn = 12;

} // namespace

FrmSort::FrmSort(FlexGrid &flxResults, std::function<void()> sorted)
    : QWidget(nullptr, Qt::Dialog)
    , m_grid(flxResults)
    , m_sorted(std::move(sorted))
    , lblSortBy(NamedWidget<QLabel>(this, QStringLiteral("lblSortBy")))
    , cboSort(NamedWidget<QComboBox>(this, QStringLiteral("cboSort")))
    , optSortAscOrDesc_0(NamedWidget<QRadioButton>(this, QStringLiteral("optSortAscOrDesc_0")))
    , optSortAscOrDesc_1(NamedWidget<QRadioButton>(this, QStringLiteral("optSortAscOrDesc_1")))
    , cmdSort(NamedWidget<QPushButton>(this, QStringLiteral("cmdSort")))
    , cmdCancel(NamedWidget<QPushButton>(this, QStringLiteral("cmdCancel")))
{
    setObjectName(QStringLiteral("frmSort"));
    setWindowTitle(QStringLiteral("Sort Data"));
    // Closing the window deletes the object, so the chosen key and order do not last from one
    // opening to the next.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(TwipsToPixels(4680), TwipsToPixels(3480));

    lblSortBy->setText(QStringLiteral("Sort By"));
    lblSortBy->move(TwipsToPixels(480), TwipsToPixels(480));
    lblSortBy->adjustSize();
    cboSort->setGeometry(TwipsToPixels(480), TwipsToPixels(840), TwipsToPixels(1575),
                         cboSort->sizeHint().height());
    optSortAscOrDesc_0->setText(QStringLiteral("Ascending"));
    optSortAscOrDesc_0->move(TwipsToPixels(2520), TwipsToPixels(840));
    optSortAscOrDesc_0->adjustSize();
    optSortAscOrDesc_1->setText(QStringLiteral("Descending"));
    optSortAscOrDesc_1->move(TwipsToPixels(2520), TwipsToPixels(1200));
    optSortAscOrDesc_1->adjustSize();
    cmdSort->setText(QStringLiteral("Sort"));
    cmdSort->setGeometry(TwipsToPixels(3480), TwipsToPixels(2160), TwipsToPixels(975),
                         TwipsToPixels(375));
    cmdCancel->setText(QStringLiteral("Close"));
    cmdCancel->setGeometry(TwipsToPixels(3480), TwipsToPixels(2640), TwipsToPixels(975),
                           TwipsToPixels(375));

    FormLoad();

    connect(cboSort, &QComboBox::currentIndexChanged, this, &FrmSort::cboSort_Click);
    // A radio button also emits toggled when it is switched off, so only the one switched on may
    // set the order.
    connect(optSortAscOrDesc_0, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            lSortOrder = 1;
    });
    connect(optSortAscOrDesc_1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            lSortOrder = 2;
    });
    connect(cmdSort, &QPushButton::clicked, this, &FrmSort::cmdSort_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
}

// Each step that fails is skipped: a grid narrower than thirteen columns offers the columns it
// has, and "None" after them.
void FrmSort::FormLoad()
{
    optSortAscOrDesc_0->setChecked(true);
    lSortOrder = 1;
    vSortKey = -1;
    if (!IsDataFileOpen())
        return;
    const QSignalBlocker blocker(cboSort);
    try {
        // The titles are read by moving the grid's current cell along the title row, and it stays
        // on the last one reached.
        m_grid.SetRow(0);
        for (long col = 0; col <= kLastKeyColumn && col < m_grid.Cols(); ++col) {
            m_grid.SetCol(col);
            cboSort->addItem(m_grid.Text());
            // Counted only once the entry is in the box, so the count still matches the entries if
            // a later column throws.
            ++m_columnEntries;
        }
    } catch (const std::exception &e) {
        ReportError(QStringLiteral("Error frmSort load number: 0 ") +
                    QString::fromLocal8Bit(e.what()));
    }
    cboSort->addItem(QStringLiteral("None"));
    // A drop-down list starts with nothing chosen.
    cboSort->setCurrentIndex(-1);
}

void FrmSort::cboSort_Click()
{
    vSortKey = -1;
    const int index = cboSort->currentIndex();
    // A grid of five columns gives entries 0 to 4 and "None" at 5; 5 is not below m_columnEntries,
    // so the key stays -1, as it does when nothing is chosen.
    if (index >= 0 && index < m_columnEntries)
        vSortKey = short(index);
}

// Only saved rows take part, whatever is selected: the title row and the live row keep their
// places. The grid's sort is a total order (numbers by value before texts), so a column mixing
// numbers and texts sorts too.
void FrmSort::cmdSort_Click()
{
    const long row = m_grid.Row();
    const long rowSel = m_grid.RowSel();
    if (vSortKey < 0)
        return;
    const auto range = SortRange(row, rowSel, m_grid.Rows());
    // The box was filled when the dialog was created, and the grid may have fewer columns by now.
    if (!range || vSortKey >= m_grid.Cols())
        return;
    try {
        m_grid.SetRow(range->first);
        m_grid.SetCol(vSortKey);
        m_grid.SetRowSel(range->second);
        m_grid.SetColSel(vSortKey);
        m_grid.SetSort(lSortOrder == 2 ? FlexSort::GenericDescending : FlexSort::GenericAscending);
    } catch (const std::exception &e) {
        ReportError(QStringLiteral("Error frmSort number: 0 ") + QString::fromLocal8Bit(e.what()));
        // Leaves before the callback, which is meant for rows that were reordered; the data log
        // uses it to forget its picked row.
        return;
    }
    if (m_sorted)
        m_sorted();
}
