// Deleting, marking and moving saved rows of the data log with the keys, and the
// in-place editor of its cells.
#include "DataLogWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>

namespace {

// Characters as a keyboard layout types them, one key press each, whatever their code.
void Type(QWidget *widget, const QString &text)
{
    // Key code 0 leaves the receiving widget only the event's text to go by, so "ł" or "€" arrives
    // as itself and needs no key code of its own. The loop steps by QChar: a character made of two
    // surrogates would arrive as two separate presses.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// Field 0 of every row below the title row: index i is grid row i + 1, and the empty string at the
// end is the live row. It is what RowIds() gives after OpenEightRows(), so comparing with it means
// that no row was deleted or moved.
const QStringList kEight = {"1", "2", "3", "4", "5", "6", "7", "8", ""};

using RowKeysTest = DataLogWindowTest;

TEST_F(RowKeysTest, DeleteOnAWholeSavedRowRemovesItAndTheLiveRowStaysLast)
{
    OpenEightRows();
    SelectWholeRow(3);
    Press(Qt::Key_Delete);
    EXPECT_EQ(RowIds(), (QStringList{"1", "2", "4", "5", "6", "7", "8", ""}));
    // CellFontBold() takes no position and tells about the current cell, so row and column are set
    // first. Title, seven saved rows and the live row make nine rows, which puts the live row at
    // index 8 instead of 9.
    grid().SetRow(grid().Rows() - 1);
    grid().SetCol(0);
    EXPECT_TRUE(grid().CellFontBold()) << "the live row moved up and is still the live row";

    // From here on a row's place and its field 0 differ: once "1" is gone, row 1 holds "2". Later
    // checks must name rows by place and expect the ids that moved up.
    SelectWholeRow(1);
    Press(Qt::Key_Backspace);
    EXPECT_EQ(RowIds(), (QStringList{"2", "4", "5", "6", "7", "8", ""}));
    EXPECT_EQ(grid().TextMatrix(0, 0), "Row") << "field 0 is not renumbered";
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(RowKeysTest, ClickingTheRowsFixedCellThenDeleteRemovesThatRow)
{
    OpenEightRows();
    // No SelectWholeRow() here: the click on the fixed cell alone has to make the whole-row
    // selection that Delete acts on.
    QTest::mouseClick(RowHeader(), Qt::LeftButton, {}, RowHeaderPoint(5));
    Press(Qt::Key_Delete);
    EXPECT_EQ(RowIds(), (QStringList{"1", "2", "3", "4", "6", "7", "8", ""}));
}

TEST_F(RowKeysTest, TheKeysAreKnownByTheirCodeAloneWhateverTheModifiers)
{
    OpenEightRows();
    SelectWholeRow(2);
    Press(Qt::Key_Delete, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(RowIds().first(), "1");
    EXPECT_EQ(RowIds().at(1), "3");
    // Row 1 still holds "1", as the delete took the row below it. No mark was set before this
    // press, so PickedRow() can be 1 only if Ctrl+X counts as a plain X.
    SelectWholeRow(1);
    Press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(window->PickedRow(), 1);
}

// One value of the setting that means no data file is open. The name becomes the end of the test's
// name, where GoogleTest takes only letters, digits and underscores, and must be unique among the
// cases.
struct ClosedCase
{
    const char *name;
    const char *setting;
};

class RowKeysClosedTest : public DataLogWindowTest, public ::testing::WithParamInterface<ClosedCase>
{};

TEST_P(RowKeysClosedTest, WithNoDataFileOpenNoKeyChangesARow)
{
    OpenEightRows();
    // Changed only after the rows are loaded: the grid still shows eight saved rows and row 3 is
    // validly selected, so nothing but this setting can hold the keys back.
    WriteSetting(QStringLiteral("UserDataFilePathNowOpen"), QString::fromUtf8(GetParam().setting));
    SelectWholeRow(3);
    Press(Qt::Key_Delete);
    Press(Qt::Key_X);
    SelectWholeRow(6);
    Press(Qt::Key_V);
    EXPECT_EQ(RowIds(), kEight);
    EXPECT_EQ(window->PickedRow(), 0);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Settings, RowKeysClosedTest,
                         ::testing::Values(ClosedCase{"Closed", "Data File Closed"},
                                           ClosedCase{"Empty", ""}),
                         [](const auto &info) { return std::string(info.param.name); });

// A selection as its anchor cell (row, col) and its opposite corner (rowSel, colSel). -1 in row or
// rowSel stands for the last row, the live one; it is resolved in the test, when the number of
// rows is known.
struct SelectionCase
{
    const char *name;
    long row, col, rowSel, colSel; // colSel -1: the last column
};

class RowKeysSelectionTest : public DataLogWindowTest,
                             public ::testing::WithParamInterface<SelectionCase>
{};

// Only one whole saved row is a row to act on: not a cell, not several cells, not several rows,
// not the title row and not the live row.
TEST_P(RowKeysSelectionTest, NoKeyActsWithoutAWholeRowSelectionOfASavedRow)
{
    OpenEightRows();
    const SelectionCase &c = GetParam();
    const long last = grid().Cols() - 1;
    // Turns the case into a selection on the loaded grid. LiveRow, for example, becomes row 9 from
    // column 1 to the last column, as the grid has ten rows: the title, eight saved ones and the
    // live one.
    const auto select = [&] {
        grid().SetRow(c.row == -1 ? grid().Rows() - 1 : c.row);
        grid().SetCol(c.col);
        grid().SetRowSel(c.rowSel == -1 ? grid().Rows() - 1 : c.rowSel);
        grid().SetColSel(c.colSel == -1 ? last : c.colSel);
    };
    // The selection is made anew before each key, so that every press meets exactly the case's
    // selection, whatever the key before it did to the grid.
    select();
    Press(Qt::Key_Delete);
    select();
    Press(Qt::Key_Backspace);
    select();
    Press(Qt::Key_X);
    EXPECT_EQ(window->PickedRow(), 0);

    // V without a mark moves nothing in any case, so a valid mark is set on row 2 first. Only then
    // does an unchanged order show that V refused the selection itself.
    SelectWholeRow(2);
    Press(Qt::Key_X);
    select();
    Press(Qt::Key_V);
    EXPECT_EQ(RowIds(), kEight);
}

// A whole row runs from column 1 to the last one. FromTheFixedColumn differs from it only by
// starting at column 0, and that is enough for the keys to ignore it.
INSTANTIATE_TEST_SUITE_P(Selections, RowKeysSelectionTest,
                         ::testing::Values(SelectionCase{"OneCell", 3, 2, 3, 2},
                                           SelectionCase{"SeveralCells", 3, 1, 3, 4},
                                           SelectionCase{"SeveralRows", 3, 1, 5, -1},
                                           SelectionCase{"FromTheFixedColumn", 3, 0, 3, -1},
                                           SelectionCase{"TitleRow", 0, 1, 0, -1},
                                           SelectionCase{"LiveRow", -1, 1, -1, -1}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(RowKeysTest, XOnRowThreeAndVOnRowSixMovesTheThirdRowToSix)
{
    OpenEightRows();
    SelectWholeRow(3);
    Press(Qt::Key_X);
    EXPECT_EQ(window->PickedRow(), 3);
    EXPECT_EQ(grid().Col(), 0) << "the marked row shows selected from its fixed cell on";
    EXPECT_EQ(grid().ColSel(), grid().Cols() - 1);
    EXPECT_EQ(RowIds(), kEight) << "marking moves nothing";

    // The target has to be selected as a whole row again: X leaves the marked row selected from
    // column 0, a selection the keys don't act on.
    SelectWholeRow(6);
    Press(Qt::Key_V);
    // The row is taken out of place 3 and ends up at place 6: "4", "5" and "6" each move up by
    // one, and "3" stands at index 5 of the list, which is grid row 6.
    EXPECT_EQ(RowIds(), (QStringList{"1", "2", "4", "5", "6", "3", "7", "8", ""}));
    EXPECT_EQ(Column(13).at(5), "p3") << "the row moves whole";
    EXPECT_EQ(window->PickedRow(), 3) << "the mark stays on the place";

    // The mark names a place: V again moves the row that now sits at position 3.
    SelectWholeRow(1);
    // Place 3 now holds "4", so that row goes to place 1, and "1" and "2" each move down by one.
    Press(Qt::Key_V);
    EXPECT_EQ(RowIds(), (QStringList{"4", "1", "2", "5", "6", "3", "7", "8", ""}));
}

TEST_F(RowKeysTest, VBeforeAnyXMovesNothing)
{
    OpenEightRows();
    SelectWholeRow(6);
    Press(Qt::Key_V);
    EXPECT_EQ(RowIds(), kEight);
}

TEST_F(RowKeysTest, ADeleteAReloadAndASortDropTheMark)
{
    OpenEightRows();
    SelectWholeRow(3);
    Press(Qt::Key_X);
    // The deleted row lies below the mark, so place 3 still holds the same row. The mark is
    // dropped all the same: any delete clears it, not only one that shifts the marked row.
    SelectWholeRow(8);
    Press(Qt::Key_Delete);
    EXPECT_EQ(window->PickedRow(), 0);
    SelectWholeRow(6);
    Press(Qt::Key_V);
    EXPECT_EQ(RowIds(), (QStringList{"1", "2", "3", "4", "5", "6", "7", ""}));

    SelectWholeRow(3);
    Press(Qt::Key_X);
    // The reload brings "8" back, since the Delete took it out of the grid only. With all eight
    // rows there again, the checks below can compare with kEight.
    window->ReadData();
    EXPECT_EQ(window->PickedRow(), 0);
    SelectWholeRow(6);
    Press(Qt::Key_V);
    EXPECT_EQ(RowIds(), kEight);

    SelectWholeRow(3);
    Press(Qt::Key_X);
    window->cmdSort_Click();
    FrmSort *sort = window->frmSort();
    ASSERT_TRUE(sort);
    // Sorting by a column already in order leaves the rows where they are, so a lost mark can't be
    // put down to rows changing places, and V's effect would show against kEight.
    sort->findChild<QComboBox *>(QStringLiteral("cboSort"))->setCurrentIndex(2);
    sort->cmdSort_Click();
    EXPECT_EQ(window->PickedRow(), 0);
    SelectWholeRow(6);
    Press(Qt::Key_V);
    EXPECT_EQ(RowIds(), kEight) << "sorted by a column already in order, and nothing moved";
}

TEST_F(RowKeysTest, AMarkThatNowNamesTheLiveRowMovesNothing)
{
    OpenEightRows();
    SelectWholeRow(8);
    Press(Qt::Key_X);
    // Rows taken out by others than the row keys: the marked place is now the live row's.
    grid().RemoveItem(1);
    // The removal went past the window's key handling, so the mark stays at 8 while the live row
    // moves from 9 to 8. The test means nothing unless the two meet, hence the assertion.
    ASSERT_EQ(grid().Rows() - 1, 8);
    SelectWholeRow(2);
    Press(Qt::Key_V);
    // Had V gone by the mark alone, the live row would now stand at place 2 and a saved row would
    // be last.
    EXPECT_EQ(RowIds(), (QStringList{"2", "3", "4", "5", "6", "7", "8", ""}));
    grid().SetRow(grid().Rows() - 1);
    grid().SetCol(0);
    EXPECT_TRUE(grid().CellFontBold());
}

TEST_F(RowKeysTest, ClosingTheDataFileDropsTheMark)
{
    OpenEightRows();
    SelectWholeRow(3);
    Press(Qt::Key_X);
    window->ShowDataFileClosed();
    EXPECT_EQ(window->PickedRow(), 0);
}

using CellEditTest = DataLogWindowTest;

TEST_F(CellEditTest, ADoubleClickOpensTheEditorOverTheCellWithItsTextAndTheCaretAtItsEnd)
{
    OpenEightRows();
    QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, CellCentre(4, 2));
    ASSERT_TRUE(editor()->isVisible());
    EXPECT_EQ(editor()->text(), "d");
    EXPECT_EQ(editor()->cursorPosition(), 1);
    EXPECT_TRUE(editor()->hasFocus());
    EXPECT_EQ(editor()->font().family(), grid().font().family());
    // The model counts neither the fixed row nor the fixed column, so grid cell (4, 2) is model
    // index (3, 1). The cell's corner is then mapped from the viewport to the window, the
    // coordinates the editor's geometry is compared in.
    const QRect cell = grid().visualRect(grid().model()->index(3, 1));
    const QPoint cellTopLeft = grid().viewport()->mapTo(window.get(), cell.topLeft());
    EXPECT_EQ(editor()->geometry().topLeft(), cellTopLeft);
    EXPECT_EQ(editor()->width(), grid().CellWidth());
    EXPECT_EQ(editor()->height(), grid().CellHeight());
}

TEST_F(CellEditTest, EscLeavesTheCellAsItWasAndEnterWritesTheText)
{
    OpenEightRows();
    QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, CellCentre(4, 2));
    QTest::keyClicks(editor(), "ora");
    Press(Qt::Key_Escape);
    EXPECT_FALSE(editor()->isVisible());
    EXPECT_EQ(grid().TextMatrix(4, 2), "d");
    EXPECT_TRUE(grid().hasFocus());

    // The same typing as before, now committed: the caret starts behind "d", so "ora" makes
    // "dora". That the result isn't "doraora" also shows that nothing of the cancelled edit is
    // left.
    QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, CellCentre(4, 2));
    QTest::keyClicks(editor(), "ora");
    Press(Qt::Key_Return);
    EXPECT_FALSE(editor()->isVisible());
    EXPECT_EQ(grid().TextMatrix(4, 2), "dora");
    EXPECT_TRUE(grid().hasFocus());
    EXPECT_EQ(grid().Row(), 4);
}

TEST_F(CellEditTest, LeavingTheCellCommitsTheEditIntoTheCellThatWasEdited)
{
    OpenEightRows();
    QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, CellCentre(2, 3));
    editor()->selectAll();
    QTest::keyClicks(editor(), "Ann");
    // The click makes another cell current while the edit is still open. The text has to go into
    // the cell the editor was opened on, (2, 3), and (6, 5) has to keep its "5".
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, CellCentre(6, 5));
    EXPECT_FALSE(editor()->isVisible());
    EXPECT_EQ(grid().TextMatrix(2, 3), "Ann");
    EXPECT_EQ(grid().TextMatrix(6, 5), "5");
    EXPECT_EQ(grid().Row(), 6);
}

TEST_F(CellEditTest, ADoubleClickWhileEditingCommitsTheOpenEditFirst)
{
    OpenEightRows();
    QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, CellCentre(2, 2));
    QTest::keyClicks(editor(), "1");
    // One double-click both ends the first edit, "b" plus "1", and opens the next, which has to
    // start from row 5's own text "e" and not from what was typed before.
    QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, CellCentre(5, 2));
    EXPECT_EQ(grid().TextMatrix(2, 2), "b1");
    ASSERT_TRUE(editor()->isVisible());
    EXPECT_EQ(editor()->text(), "e");
}

TEST_F(CellEditTest, ADoubleClickOnARowsFixedCellEditsField0)
{
    OpenEightRows();
    QTest::mouseDClick(RowHeader(), Qt::LeftButton, {}, RowHeaderPoint(3));
    ASSERT_TRUE(editor()->isVisible());
    EXPECT_EQ(grid().Col(), 0);
    EXPECT_EQ(editor()->text(), "3");
    editor()->selectAll();
    QTest::keyClicks(editor(), "30");
    // Key_Enter is the keypad's key, Key_Return the main keyboard's; both commit.
    Press(Qt::Key_Enter);
    EXPECT_EQ(grid().TextMatrix(3, 0), "30");
}

TEST_F(CellEditTest, DownAndUpCommitAndMoveOneRowDownIntoTheLiveRowAndUpToRowOne)
{
    OpenEightRows();
    // The moves are bounded by row 1 and the live row, here 9. At a bound the row stays as it is,
    // but the edit is still committed and the editor closed: Up in row 1 writes "a?".
    QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, CellCentre(8, 2));
    QTest::keyClicks(editor(), "!");
    Press(Qt::Key_Down);
    EXPECT_EQ(grid().TextMatrix(8, 2), "h!");
    EXPECT_EQ(grid().Row(), 9) << "the live row";
    EXPECT_FALSE(editor()->isVisible());

    QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, CellCentre(9, 2));
    Press(Qt::Key_Down);
    EXPECT_EQ(grid().Row(), 9) << "nothing below the live row";

    QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, CellCentre(2, 2));
    Press(Qt::Key_Up);
    EXPECT_EQ(grid().Row(), 1);
    QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, CellCentre(1, 2));
    QTest::keyClicks(editor(), "?");
    Press(Qt::Key_Up);
    EXPECT_EQ(grid().Row(), 1) << "the title row is fixed";
    EXPECT_EQ(grid().TextMatrix(1, 2), "a?");
    EXPECT_EQ(grid().TextMatrix(0, 2), "Subject");
}

TEST_F(CellEditTest, TheRowKeysTypedInTheEditorOnlyEditItsText)
{
    OpenEightRows();
    QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, CellCentre(3, 2));
    // Step by step the text goes "c", "cx", "cxv", "cxvx", back to "cxv" by Backspace, then
    // "cxvv". Home and Delete then take the "c" off the front. If the row keys saw these presses,
    // row 3 would be marked or gone.
    QTest::keyClick(editor(), Qt::Key_X);
    QTest::keyClick(editor(), Qt::Key_V);
    Press(Qt::Key_X);
    Press(Qt::Key_Backspace);
    Press(Qt::Key_V);
    EXPECT_EQ(editor()->text(), "cxvv");
    EXPECT_EQ(window->PickedRow(), 0);
    Press(Qt::Key_Home);
    Press(Qt::Key_Delete);
    EXPECT_EQ(editor()->text(), "xvv");
    Press(Qt::Key_Return);
    EXPECT_EQ(RowIds(), kEight);
    EXPECT_EQ(grid().TextMatrix(3, 2), "xvv");
}

TEST_F(CellEditTest, TheEditorRefusesACommaOrALineBreakNamingIt)
{
    OpenEightRows();
    QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, CellCentre(3, 2));
    // A comma separates the fields of a line and a line break ends it, so either one in a cell
    // would shift or split the saved trial. Typed text loses only the refused key: "a" and "b"
    // still go in.
    QTest::keyClicks(editor(), "a,b");
    EXPECT_EQ(editor()->text(), "cab");
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messageTexts().at(0).contains("a comma (,)"));

    QApplication::clipboard()->setText(QStringLiteral("x\ny"));
    // A paste is refused as a whole: neither "x" nor "y" gets in.
    editor()->paste();
    EXPECT_EQ(editor()->text(), "cab");
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_TRUE(dialogs.messageTexts().at(1).contains("a line break"));
    Press(Qt::Key_Return);
    EXPECT_EQ(grid().TextMatrix(3, 2).indexOf(QLatin1Char(',')), -1);
    EXPECT_EQ(grid().TextMatrix(3, 2).indexOf(QLatin1Char('\n')), -1);
}

TEST_F(CellEditTest, TheEditorRefusesACharacterTheDataFilesCodePageCantHold)
{
    OpenEightRows();
    QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, CellCentre(3, 2));
    Type(editor(), QString::fromUtf8("é€"));
    EXPECT_EQ(editor()->text(), QString::fromUtf8("cé€")) << "both are in Windows-1252";
    EXPECT_TRUE(dialogs.messages().isEmpty());
    Type(editor(), QString::fromUtf8("ł"));
    EXPECT_EQ(editor()->text(), QString::fromUtf8("cé€"));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messageTexts().at(0).contains(QString::fromUtf8("\"ł\"")));
}

TEST_F(CellEditTest, AReloadDropsAnOpenEdit)
{
    OpenEightRows();
    QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, CellCentre(3, 2));
    QTest::keyClicks(editor(), "zz");
    window->ReadData();
    EXPECT_FALSE(editor()->isVisible());
    // A click on another cell commits an open edit, so this one would bring out an edit that the
    // reload had only hidden.
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, CellCentre(5, 5));
    // The space at the end comes from the live row's empty cell, joined as the ninth. The loop
    // below looks at every cell, as a stray commit could land outside column 2.
    EXPECT_EQ(Column(2).join(QLatin1Char(' ')), "a b c d e f g h ");
    for (long row = 0; row < grid().Rows(); ++row)
        for (long col = 0; col < grid().Cols(); ++col)
            EXPECT_FALSE(grid().TextMatrix(row, col).contains("zz")) << row << ", " << col;
}

TEST_F(CellEditTest, AnEditOfTheLiveRowChangesOnlyTheGrid)
{
    OpenEightRows();
    QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, CellCentre(9, 2));
    QTest::keyClicks(editor(), "live");
    Press(Qt::Key_Return);
    EXPECT_EQ(grid().TextMatrix(9, 2), "live");
    // The file still holds just the eight saved trials, byte for byte: a committed edit of the
    // live row is not a save.
    EXPECT_EQ(FileBytes(paths.G_sAppPathDataFilenameUSER),
              FileWithKeys({"a", "b", "c", "d", "e", "f", "g", "h"}));
}

TEST_F(CellEditTest, ACharacterCodeOpensTheEditorWithThatCharacterAlone)
{
    OpenEightRows();
    grid().SetRow(2);
    grid().SetCol(4);
    // A character code replaces the cell's text with that character, while 0 opens the editor on
    // the text as it is. Escape in between discards the "Q", which is why the second opening shows
    // the cell's own "4".
    window->StartCellEdit('Q');
    EXPECT_EQ(editor()->text(), "Q");
    EXPECT_EQ(editor()->cursorPosition(), 1);
    Press(Qt::Key_Escape);
    window->StartCellEdit(0);
    EXPECT_EQ(editor()->text(), "4");
}

TEST_F(CellEditTest, NothingOpensWhileEditingIsNotAllowed)
{
    OpenEightRows();
    // Turned off only once the rows are loaded, so there is a cell with text to edit. Both ways in
    // are tried, as the double-click and the direct call must each respect the flag.
    state.G_b_ALLOW_EDIT_FLEXGRID = false;
    QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, CellCentre(3, 2));
    EXPECT_FALSE(editor()->isVisible());
    window->StartCellEdit(32);
    EXPECT_FALSE(editor()->isVisible());
}

} // namespace
