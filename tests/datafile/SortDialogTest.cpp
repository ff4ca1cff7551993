// The sort dialog orders the saved rows of the data log by one of its first
// thirteen columns.
#include "DataLogWindow.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Drives the dialog through its widgets, found by object name, and reads the result from the data
// log's grid. In the expected columns the last, usually empty, entry belongs to the live row,
// which sorting must leave in place.
class SortDialogTest : public DataLogWindowTest
{
protected:
    // The data log's Sort button.
    FrmSort *OpenDialog()
    {
        // The dialog has a button of the same name, but it has no parent, so a search from the
        // window doesn't reach it.
        window->findChild<QPushButton *>(QStringLiteral("cmdSort"))->click();
        return window->frmSort();
    }

    QComboBox *KeyBox(FrmSort *dialog) const
    {
        return dialog->findChild<QComboBox *>(QStringLiteral("cboSort"));
    }
    QStringList KeyBoxEntries(FrmSort *dialog) const
    {
        QStringList entries;
        for (int i = 0; i < KeyBox(dialog)->count(); ++i)
            entries.append(KeyBox(dialog)->itemText(i));
        return entries;
    }
    void Choose(FrmSort *dialog, const QString &entry)
    {
        // findText gives -1 for an entry that isn't there, which clears the choice instead of
        // failing; a misspelt entry would make a test sort nothing.
        KeyBox(dialog)->setCurrentIndex(KeyBox(dialog)->findText(entry));
    }
    void Descending(FrmSort *dialog)
    {
        dialog->findChild<QRadioButton *>(QStringLiteral("optSortAscOrDesc_1"))->click();
    }
    void Sort(FrmSort *dialog)
    {
        dialog->findChild<QPushButton *>(QStringLiteral("cmdSort"))->click();
    }
    // Selects whole rows apart from column 0. The first row may lie below the last one, as in a
    // selection dragged upwards.
    void SelectRows(long first, long last)
    {
        // Setting the current cell collapses the selection to that cell, so the far corner has to
        // be set afterwards.
        grid().SetRow(first);
        grid().SetCol(1);
        grid().SetRowSel(last);
        grid().SetColSel(grid().Cols() - 1);
    }
};

TEST_F(SortDialogTest, OpensWithTheTitlesOfColumnsZeroToTwelveNothingChosenAndAscending)
{
    OpenEightRows();
    FrmSort *dialog = OpenDialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Sort Data");
    EXPECT_EQ(dialog->parent(), nullptr) << "without an owner";
    EXPECT_EQ(
        KeyBoxEntries(dialog),
        (QStringList{"Row", "Media", "Subject", "Subj#", "Trial#", "Cond1", "Cond2", "Cond3",
                     "Cond4", "Outcome", "Trial On TC", "Trial On Fr", "Trial Duration", "None"}))
        << "the phase columns after column 12 can't be chosen";
    // No entry is current yet, and the sort key is -1 just as it is for "None". Sort order 1 is
    // ascending, 2 descending.
    EXPECT_EQ(KeyBox(dialog)->currentIndex(), -1);
    EXPECT_EQ(dialog->SortKey(), -1);
    EXPECT_EQ(dialog->SortOrder(), 1);
    EXPECT_TRUE(
        dialog->findChild<QRadioButton *>(QStringLiteral("optSortAscOrDesc_0"))->isChecked());
    // Opening the dialog leaves the current cell on the title of column 12, the last column it
    // offers.
    EXPECT_EQ(grid().Row(), 0);
    EXPECT_EQ(grid().Col(), 12);
}

TEST_F(SortDialogTest, NumbersSortAsNumbers)
{
    // Compared as text these keys would come out as 10, 100, 9. The saved rows are numbered 1 to 3
    // in field 0 and carry p1 to p3 in column 13, which shows whether whole rows move.
    OpenFile(FileWithKeys({"10", "9", "100"}));
    FrmSort *dialog = OpenDialog();
    Choose(dialog, "Subject");
    EXPECT_EQ(dialog->SortKey(), 2);
    Sort(dialog);
    EXPECT_EQ(Column(2), (QStringList{"9", "10", "100", ""}));
    EXPECT_EQ(RowIds(), (QStringList{"2", "1", "3", ""})) << "field 0 moves with its row";
    EXPECT_EQ(Column(13), (QStringList{"p2", "p1", "p3", ""})) << "every field moves with it";

    Descending(dialog);
    EXPECT_EQ(dialog->SortOrder(), 2);
    Sort(dialog);
    EXPECT_EQ(Column(2), (QStringList{"100", "10", "9", ""}));
    EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";
}

TEST_F(SortDialogTest, OneCellSelectedSortsEverySavedRowAndTheTitleAndLiveRowsStay)
{
    OpenFile(FileWithKeys({"d", "b", "e", "a", "c"}));
    FrmSort *dialog = OpenDialog();
    Choose(dialog, "Subject");
    // A single current cell is not a range: row 3 is selected here, yet rows 1 to 5 are sorted.
    grid().SetRow(3);
    grid().SetCol(4);
    Sort(dialog);
    EXPECT_EQ(Column(2), (QStringList{"a", "b", "c", "d", "e", ""}));
    EXPECT_EQ(grid().TextMatrix(0, 2), "Subject");
    // The live row is recognised by its bold font, since its key cell is as empty as that of a
    // saved row without a subject.
    grid().SetRow(grid().Rows() - 1);
    grid().SetCol(0);
    EXPECT_TRUE(grid().CellFontBold()) << "the live row is still last";
}

TEST_F(SortDialogTest, ARangeSortTouchesOnlyTheSelectedRows)
{
    OpenFile(FileWithKeys({"z", "y", "h", "g", "f", "e", "d", "b", "a"}));
    FrmSort *dialog = OpenDialog();
    Choose(dialog, "Subject");
    // Rows 3 to 7 hold h, g, f, e, d and come out as d to h, while z, y, b and a stay outside. The
    // range is given from the bottom up, and the sort leaves it running from 3 to 7.
    SelectRows(7, 3);
    Sort(dialog);
    EXPECT_EQ(Column(2), (QStringList{"z", "y", "d", "e", "f", "g", "h", "b", "a", ""}));
    EXPECT_EQ(grid().Row(), 3);
    EXPECT_EQ(grid().RowSel(), 7);
}

TEST_F(SortDialogTest, ARangeReachingTheLiveRowSortsOnlyTheSavedRowsInIt)
{
    OpenFile(FileWithKeys({"c", "b", "a", "f", "e"}));
    FrmSort *dialog = OpenDialog();
    Choose(dialog, "Subject");
    // This text would sort ahead of "a", so it would move up if the live row took part.
    grid().SetTextMatrix(grid().Rows() - 1, 2, QStringLiteral("0 live"));
    SelectRows(3, grid().Rows() - 1);
    Sort(dialog);
    EXPECT_EQ(Column(2), (QStringList{"c", "b", "a", "e", "f", "0 live"}));
}

TEST_F(SortDialogTest, AColumnOfNumbersAndTextsSortsNumbersByValueBeforeTexts)
{
    OpenFile(FileWithKeys({"b", "10", "", "x", "2", "1a", "B", "-3", "a", "2.5"}));
    FrmSort *dialog = OpenDialog();
    Choose(dialog, "Subject");
    Sort(dialog);
    // The empty key counts as a text: it comes after 10 but before "1a", which is a text too
    // because it isn't a number as a whole.
    EXPECT_EQ(Column(2), (QStringList{"-3", "2", "2.5", "10", "", "1a", "a", "b", "B", "x", ""}))
        << "texts after the numbers, letter case ignored, equal keys in their order";
    Descending(dialog);
    Sort(dialog);
    // "b" still precedes "B": descending order reverses the comparison, not the order of equal
    // keys.
    EXPECT_EQ(Column(2), (QStringList{"x", "b", "B", "a", "1a", "", "10", "2.5", "2", "-3", ""}));
}

TEST_F(SortDialogTest, ChoosingNoneAfterAKeySortsNothing)
{
    OpenFile(FileWithKeys({"c", "b", "a"}));
    FrmSort *dialog = OpenDialog();
    Choose(dialog, "Subject");
    Choose(dialog, "None");
    EXPECT_EQ(dialog->SortKey(), -1);
    Sort(dialog);
    EXPECT_EQ(Column(2), (QStringList{"c", "b", "a", ""}));
}

TEST_F(SortDialogTest, WithoutAChosenKeySortDoesNothing)
{
    OpenFile(FileWithKeys({"c", "b", "a"}));
    Sort(OpenDialog());
    EXPECT_EQ(Column(2), (QStringList{"c", "b", "a", ""}));
}

TEST_F(SortDialogTest, OpenedWithNoDataFileOpenItsKeyBoxIsEmptyAndSortDoesNothing)
{
    OpenFile(FileWithKeys({"c", "b", "a"}));
    // The grid keeps its rows; just the setting says that no file is open. It has to be written
    // before the dialog opens, because the key box is filled then.
    WriteSetting(QStringLiteral("UserDataFilePathNowOpen"), kDataFileClosed);
    FrmSort *dialog = OpenDialog();
    EXPECT_EQ(KeyBox(dialog)->count(), 0);
    Sort(dialog);
    EXPECT_EQ(Column(2), (QStringList{"c", "b", "a", ""}));
}

TEST_F(SortDialogTest, AGridNarrowerThanThirteenColumnsOffersTheColumnsItHas)
{
    // The comma at the end of each line makes a fourth column without a title, which is offered as
    // an empty entry.
    OpenFile("Row,Media,Subject,\r\n1,a,z,\r\n2,b,y,\r\n");
    FrmSort *dialog = OpenDialog();
    EXPECT_EQ(KeyBoxEntries(dialog), (QStringList{"Row", "Media", "Subject", "", "None"}));
    Choose(dialog, "Subject");
    Sort(dialog);
    EXPECT_EQ(Column(2), (QStringList{"y", "z", ""}));
    // "None" follows the last column offered, so its index depends on the grid: 4 here, 13 in a
    // grid with thirteen columns or more.
    KeyBox(dialog)->setCurrentIndex(4);
    EXPECT_EQ(dialog->SortKey(), -1) << "None";
}

TEST_F(SortDialogTest, ShownAgainItKeepsItsKeyBoxAndClosedItStartsAfresh)
{
    OpenEightRows();
    FrmSort *dialog = OpenDialog();
    Choose(dialog, "Media");
    Descending(dialog);
    OpenFile("Other,Titles,\r\n1,2,\r\n");
    EXPECT_EQ(OpenDialog(), dialog);
    // The grid's first title is "Other" by now; an open dialog is shown again without its key box
    // being refilled.
    EXPECT_EQ(KeyBoxEntries(dialog).at(0), "Row");
    EXPECT_EQ(dialog->SortKey(), 1);
    EXPECT_EQ(dialog->SortOrder(), 2);

    dialog->findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
    // No event loop runs in the test, so the posted deletion has to be delivered by hand. From
    // here on the old dialog pointer must not be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->frmSort(), nullptr);
    FrmSort *fresh = OpenDialog();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(KeyBoxEntries(fresh).at(0), "Other");
    EXPECT_EQ(fresh->SortKey(), -1);
    EXPECT_EQ(fresh->SortOrder(), 1);
}

TEST_F(SortDialogTest, ClosingTheDataLogClosesTheDialog)
{
    OpenEightRows();
    OpenDialog();
    // The dialog has no parent, so Qt doesn't close it along with the window; the window has to
    // see to that itself.
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->frmSort(), nullptr);
}

} // namespace
