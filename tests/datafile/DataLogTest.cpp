/*
 * Tests how the data log window loads a file into its grid, adds columns, writes gaze titles and
 * colours rows. The window works on the fixture's layout, paths, state and dialogs, so a test can
 * change one between calls and see the next call act on it. Refresh and save requests go to
 * lambdas that only list them, so their number and order can be checked. LoadFile writes bytes to
 * disk and then runs ReadData on them; some derived fixtures prepare a loaded or widened grid. The
 * last suite needs no window and checks IsDataFileOpen against a stored setting.
 */
#include "DataFileOpen.h"
#include "FlexGrid.h"
#include "FrmResults.h"
#include "ScriptedDialogs.h"
#include "SettingsStore.h"
#include "TestHome.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

class DataLogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        layout.G_lNumberOfColumns = 3;
        layout.G_lFirstGazeColumn = 1;
        window = std::make_unique<FrmResults>(layout, paths, state, dialogs, Services());
    }

    // The lambdas capture this and run later, so the fixture has to outlive the window that holds
    // them.
    DataLogServices Services()
    {
        DataLogServices services;
        services.UpdateFlexGrid = [this](long column, const QString &caller) {
            calls.append(QStringLiteral("UpdateFlexGrid %1 %2").arg(column).arg(caller));
        };
        services.mnuFileSave_Click = [this] {
            calls.append(QStringLiteral("mnuFileSave_Click"));
        };
        services.GazeNumber = [this] {
            return gazeNumber;
        };
        return services;
    }

    void LoadFile(const QByteArray &bytes)
    {
        paths.G_sAppPathDataFilenameUSER = home.file(QStringLiteral("trials.csv"));
        WriteBytes(paths.G_sAppPathDataFilenameUSER, bytes);
        window->ReadData();
    }

    QStringList RowTexts(long row) const
    {
        QStringList texts;
        for (long col = 0; col < grid().Cols(); ++col)
            texts.append(grid().TextMatrix(row, col));
        return texts;
    }

    QStringList Header(long first, long count) const
    {
        QStringList texts;
        for (long col = first; col < first + count; ++col)
            texts.append(grid().TextMatrix(0, col));
        return texts;
    }

    FlexGrid &grid() const { return *window->grid(); }
    QString FilePathLabel() const
    {
        return window->findChild<QLabel *>(QStringLiteral("lblFilePath"))->text();
    }

    TestHome home;
    TaskLayout layout;
    ProgramPaths paths;
    DataLogState state;
    ScriptedDialogs dialogs;
    QStringList calls;
    long gazeNumber = 1;
    // Declared last so that it is destroyed first, while the layout, paths, state, dialogs and
    // call list it works with still exist.
    std::unique_ptr<FrmResults> window;
};

// Every field line ends in a comma; the blank line in the middle and the missing line end
// after the last trial are what files edited outside the program look like.
const QByteArray kThreeTrials = "Row,Media,Subject,\r\n"
                                "1,a.avi,Ann,\r\n"
                                "\r\n"
                                "2,b.avi,Bo,\r\n"
                                "3,c.avi,Cy,";

TEST_F(DataLogTest, ReadDataLoadsEveryTrialPastABlankLineAndAddsTheLiveRowLast)
{
    LoadFile(kThreeTrials);

    // The header, three trials and the live row make 5 rows, the blank line adding none. The comma
    // at the end of each line opens a fourth, empty field, hence 4 columns.
    ASSERT_EQ(grid().Rows(), 5);
    ASSERT_EQ(grid().Cols(), 4);
    EXPECT_EQ(RowTexts(0), (QStringList{"Row", "Media", "Subject", ""}));
    EXPECT_EQ(RowTexts(1), (QStringList{"1", "a.avi", "Ann", ""}));
    EXPECT_EQ(RowTexts(2), (QStringList{"2", "b.avi", "Bo", ""}));
    EXPECT_EQ(RowTexts(3), (QStringList{"3", "c.avi", "Cy", ""}));
    EXPECT_EQ(RowTexts(4), (QStringList{"", "", "", ""}));
    EXPECT_FALSE(state.bDataLoadIncomplete);
    EXPECT_EQ(FilePathLabel(), QStringLiteral("Data File: ") + paths.G_sAppPathDataFilenameUSER);
    EXPECT_EQ(calls, QStringList{"UpdateFlexGrid 1 frmResults ReadData"});
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(DataLogTest, ReadDataMakesOnlyTheLiveRowBoldAndLeavesItsLastCellCurrent)
{
    LoadFile(kThreeTrials);

    for (long row = 0; row < grid().Rows(); ++row) {
        grid().SetRow(row);
        for (long col = 0; col < grid().Cols(); ++col) {
            grid().SetCol(col);
            EXPECT_EQ(grid().CellFontBold(), row == grid().Rows() - 1) << row << ", " << col;
        }
    }
    // The loop above moved the current cell, so the file is loaded again before the position
    // ReadData leaves is checked.
    LoadFile(kThreeTrials);
    EXPECT_EQ(grid().Row(), 4);
    EXPECT_EQ(grid().Col(), 3);
}

TEST_F(DataLogTest, ReadDataOfAMissingFileSaysSoAndLeavesTheHeaderAndLiveRow)
{
    // The grid is filled first, so the test shows that a failed load clears the old trials and
    // titles. The four columns stay, as the grid is not narrowed.
    LoadFile(kThreeTrials);
    paths.G_sAppPathDataFilenameUSER = home.file(QStringLiteral("gone.csv"));
    window->ReadData();

    EXPECT_EQ(dialogs.messageTexts(), QStringList{"File Does Not Exist"});
    EXPECT_EQ(dialogs.messages().value(0).buttons, MessageButtons::Ok);
    EXPECT_EQ(grid().Rows(), 2);
    EXPECT_EQ(RowTexts(0), (QStringList{"", "", "", ""}));
    EXPECT_EQ(FilePathLabel(), QStringLiteral("Data File: ") + home.file("gone.csv"));
}

TEST_F(DataLogTest, TheGridIsMarkedIncompleteUntilAWholeFileIsLoaded)
{
    EXPECT_TRUE(state.bDataLoadIncomplete) << "a new window holds no file";
    LoadFile(kThreeTrials);
    EXPECT_FALSE(state.bDataLoadIncomplete);
    paths.G_sAppPathDataFilenameUSER = home.file(QStringLiteral("gone.csv"));
    window->ReadData();
    EXPECT_TRUE(state.bDataLoadIncomplete);
    paths.G_sAppPathDataFilenameUSER = home.path(); // a folder, not a data file
    window->ReadData();
    EXPECT_TRUE(state.bDataLoadIncomplete);
    LoadFile(kThreeTrials);
    EXPECT_FALSE(state.bDataLoadIncomplete);
}

struct FileCase
{
    const char *name;
    QByteArray bytes;
    long rows;
    long cols;
    bool gameData;
};

void PrintTo(const FileCase &c, std::ostream *out)
{
    *out << c.name;
}

class DataLogFileTest : public DataLogTest, public ::testing::WithParamInterface<FileCase>
{};

TEST_P(DataLogFileTest, RowsColumnsAndGameDataAfterLoading)
{
    state.G_bIsGameData = true; // left over from the file before
    LoadFile(GetParam().bytes);
    EXPECT_EQ(grid().Rows(), GetParam().rows);
    EXPECT_EQ(grid().Cols(), GetParam().cols);
    EXPECT_EQ(layout.G_lNumberOfColumns, GetParam().cols);
    // The flag starts as true, so the cases expecting false show that loading clears it.
    EXPECT_EQ(state.G_bIsGameData, GetParam().gameData);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DataLogFileTest,
    ::testing::Values(FileCase{"Empty", "", 2, 3, false},
                      FileCase{"HeaderOnly", "Row,Media,\r\n", 2, 3, false},
                      FileCase{"OnlyBlankLines", "\r\n\r\n  \r\n", 2, 3, false},
                      FileCase{"WideLineWidensEveryRow", "Row,\r\n1,2,3,4,5,\r\n2,\r\n", 4, 6,
                               false},
                      FileCase{"Percent", "Row,Percent,\r\n1,50,\r\n", 3, 3, true},
                      FileCase{"PercentInLowerCase", "Row,percent,\r\n", 2, 3, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(DataLogTest, ALineWithFewerFieldsLeavesTheRestOfItsRowEmpty)
{
    LoadFile("Row,Media,Subject,\r\n1,\r\n");
    EXPECT_EQ(RowTexts(1), (QStringList{"1", "", "", ""}));
}

// A spreadsheet puts a field holding "," or a line break in quotes, with "" for a quote.
TEST_F(DataLogTest, AQuotedFieldIsOneCellWithoutItsQuotes)
{
    // A comma or line break inside quotes splits nothing: the last record covers two lines of the
    // file but is one row, so header, two trials and live row give 4. Each doubled quote comes out
    // as one.
    LoadFile("Row,Media,Subject,\r\n"
             "1,\"a,1.avi\",\"S01, \"\"retake\"\"\",\r\n"
             "2,\"two\r\nlines.avi\",Bo,\r\n");
    ASSERT_EQ(grid().Rows(), 4);
    EXPECT_EQ(RowTexts(1), (QStringList{"1", "a,1.avi", "S01, \"retake\"", ""}));
    EXPECT_EQ(RowTexts(2), (QStringList{"2", "two\r\nlines.avi", "Bo", ""}));
}

TEST_F(DataLogTest, ANarrowerFileKeepsTheGridsExtraColumns)
{
    // Seven titles and the field after the last comma make 8 columns. The second file needs only
    // 2, and the 7 cells after Row in the title row must then be empty, not keep the old titles.
    LoadFile("Row,1,2,3,4,5,6,\r\n");
    LoadFile("Row,\r\n1,\r\n");
    EXPECT_EQ(grid().Cols(), 8);
    EXPECT_EQ(RowTexts(0).mid(1), QStringList(7, QString()));
}

struct AddColumnsCase
{
    long n;
    long cols;
};

void PrintTo(const AddColumnsCase &c, std::ostream *out)
{
    *out << "n " << c.n;
}

class AddColumnsTest : public DataLogTest, public ::testing::WithParamInterface<AddColumnsCase>
{};

// The grid starts with 10 columns and a task layout that says 10.
TEST_P(AddColumnsTest, GrowsToHoldFieldNButNeverShrinks)
{
    window->flxResultsAddColumns(9);
    layout.G_lNumberOfColumns = 77; // what the task set-up last said
    window->flxResultsAddColumns(GetParam().n);
    EXPECT_EQ(grid().Cols(), GetParam().cols);
    // The layout is written only when the grid grows: n = 9 fits in 10 columns and leaves the 77,
    // n = 10 makes both numbers 11.
    EXPECT_EQ(layout.G_lNumberOfColumns, GetParam().cols == 10 ? 77 : GetParam().cols);
}

INSTANTIATE_TEST_SUITE_P(Columns, AddColumnsTest,
                         ::testing::Values(AddColumnsCase{-1, 10}, AddColumnsCase{3, 10},
                                           AddColumnsCase{9, 10}, AddColumnsCase{10, 11},
                                           AddColumnsCase{250, 251}));

class GazeTitlesTest : public DataLogTest
{
protected:
    void SetUp() override
    {
        DataLogTest::SetUp();
        // Field 11 gives 12 columns, numbered 0 to 11, so five titles starting at column 4 fit and
        // five starting at column 9 do not.
        window->flxResultsAddColumns(11);
        layout.G_lNumberOfColumns = 12;
        gazeNumber = 2;
    }
};

TEST_F(GazeTitlesTest, FillsOnlyTheEmptyHeaderCellsAndSavesOnce)
{
    // A gaze takes five columns: Type, Location, Onset, Offset and Duration. Counted from column
    // 4, column 5 is the place of Location, so the text already there is kept and that title is
    // skipped.
    grid().SetTextMatrix(0, 5, QStringLiteral("Kept"));
    window->AddGazeTitles(4);
    EXPECT_EQ(Header(4, 5), (QStringList{"Gaze (2) Type", "Kept", "Gaze (2) Onset",
                                         "Gaze (2) Offset", "Gaze (2) Duration"}));
    EXPECT_EQ(calls, QStringList{"mnuFileSave_Click"});
    EXPECT_EQ(grid().Row(), grid().Rows() - 1);
}

TEST_F(GazeTitlesTest, AGazeWithAllItsTitlesIsNotSavedAgain)
{
    window->AddGazeTitles(4);
    calls.clear();
    window->AddGazeTitles(4);
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(GazeTitlesTest, NothingIsWrittenWithoutAGazeOrGazeColumns)
{
    // Each half meets one reason to do nothing: first no gaze, then a column count no greater than
    // the first gaze column. The gaze number goes back to 2 in between, so the second half tests
    // the columns alone.
    gazeNumber = 0;
    window->AddGazeTitles(4);
    gazeNumber = 2;
    layout.G_lNumberOfColumns = layout.G_lFirstGazeColumn;
    window->AddGazeTitles(4);
    EXPECT_EQ(Header(4, 5), QStringList(5, QString()));
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(GazeTitlesTest, AGazeReachingPastTheGridTitlesTheColumnsThatExist)
{
    // Columns 9, 10 and 11 take the first three titles; Offset and Duration would go to 12 and 13
    // and are left out without an error.
    window->AddGazeTitles(9);
    EXPECT_EQ(Header(9, 3), (QStringList{"Gaze (2) Type", "Gaze (2) Location", "Gaze (2) Onset"}));
    EXPECT_EQ(calls, QStringList{"mnuFileSave_Click"});
}

class ColourTest : public DataLogTest
{
protected:
    void SetUp() override
    {
        DataLogTest::SetUp();
        LoadFile("Row,a,b,\r\n1,x,y,\r\n2,x,y,\r\n3,x,y,\r\n");
    }

    QList<QColor> RowColours(long row)
    {
        QList<QColor> colours;
        grid().SetRow(row);
        for (long col = 0; col < grid().Cols(); ++col) {
            grid().SetCol(col);
            colours.append(grid().CellBackColor());
        }
        return colours;
    }

    const QColor white{255, 255, 255};
    const QColor blue{200, 200, 255};
    const QColor red{255, 150, 150};
};

TEST_F(ColourTest, OneRowIsHighlightedAtATimeAndColumnZeroNever)
{
    // Column 0 is compared with the colour read from the grid before painting, so the test holds
    // whatever the standard background is.
    const QColor standard = RowColours(2).at(0);
    window->ColourRow(2, QStringLiteral("blue"));
    EXPECT_EQ(RowColours(2), (QList<QColor>{standard, blue, blue, blue}));
    window->ColourRow(3, QStringLiteral("red"));
    EXPECT_EQ(RowColours(2), (QList<QColor>{standard, white, white, white}));
    EXPECT_EQ(RowColours(3), (QList<QColor>{standard, red, red, red}));
    EXPECT_EQ(state.G_iColouredRow, 3);
}

TEST_F(ColourTest, AnotherColourNameWhitensTheLastRowAndStillRecordsTheNewOne)
{
    window->ColourRow(2, QStringLiteral("red"));
    const QList<QColor> before = RowColours(3);
    // Colour names are compared with case, so Blue with a capital is unknown: row 3 keeps its
    // colours, yet row 2 is whitened and 3 becomes the remembered row.
    window->ColourRow(3, QStringLiteral("Blue"));
    EXPECT_EQ(RowColours(2).mid(1), QList<QColor>(3, white));
    EXPECT_EQ(RowColours(3), before);
    EXPECT_EQ(state.G_iColouredRow, 3);
}

TEST_F(ColourTest, ARemovedColouredRowDoesNotStopTheNextPainting)
{
    // The grid has only 5 rows, so there is no row 40 to whiten; that step has to be skipped
    // without ending the call.
    state.G_iColouredRow = 40;
    window->ColourRow(1, QStringLiteral("blue"));
    EXPECT_EQ(RowColours(1).mid(1), QList<QColor>(3, blue));
    EXPECT_EQ(state.G_iColouredRow, 1);
}

// Row numbers are wide enough for any file: a 16-bit row would wrap past 32767.
TEST_F(DataLogTest, ARowPast32767IsColouredAndRemembered)
{
    QByteArray bytes = "Row,a,\r\n";
    for (int r = 1; r <= 40000; ++r)
        bytes += QByteArray::number(r) + ",x,\r\n";
    LoadFile(bytes);
    ASSERT_EQ(grid().Rows(), 40002);
    window->ColourRow(35000, QStringLiteral("blue"));
    EXPECT_EQ(state.G_iColouredRow, 35000);
    grid().SetRow(35000);
    grid().SetCol(1);
    EXPECT_EQ(grid().CellBackColor(), QColor(200, 200, 255));
    window->ColourRow(39999, QStringLiteral("red"));
    grid().SetRow(35000);
    EXPECT_EQ(grid().CellBackColor(), QColor(255, 255, 255))
        << "the row painted before is whitened";
}

TEST_F(ColourTest, ColourCellWhiteActsOnTheCurrentRow)
{
    window->ColourRow(2, QStringLiteral("red"));
    grid().SetRow(2);
    // The argument is a column; the row is the grid's current one, so row 2 is made current just
    // before.
    window->ColourCellWhite(2);
    EXPECT_EQ(RowColours(2).mid(1), (QList<QColor>{red, white, red}));
}

struct OpenCase
{
    const char *stored;
    bool open;
};

// A null char pointer must not be streamed, so that case prints words of its own.
void PrintTo(const OpenCase &c, std::ostream *out)
{
    *out << (c.stored ? c.stored : "never written");
}

class IsDataFileOpenTest : public ::testing::TestWithParam<OpenCase>
{
protected:
    TestHome home;
};

TEST_P(IsDataFileOpenTest, ReadsTheOpenFileSetting)
{
    if (GetParam().stored)
        WriteSetting(QStringLiteral("UserDataFilePathNowOpen"),
                     QString::fromUtf8(GetParam().stored));
    EXPECT_EQ(IsDataFileOpen(), GetParam().open);
}

INSTANTIATE_TEST_SUITE_P(Settings, IsDataFileOpenTest,
                         ::testing::Values(OpenCase{nullptr, false}, OpenCase{"", false},
                                           OpenCase{"Data File Closed", false},
                                           OpenCase{"/home/coach/Data/data.csv", true}));

} // namespace
