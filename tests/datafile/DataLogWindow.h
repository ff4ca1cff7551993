#pragma once

// A data log window on the offscreen screen with a data file open, for the tests of its row
// operations, its in-place editor and its sort dialog.
#include "FlexGrid.h"
#include "FrmResults.h"
#include "ScriptedDialogs.h"
#include "SettingsStore.h"
#include "TestHome.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

class DataLogWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        layout.G_lNumberOfColumns = 3;
        layout.G_lFirstGazeColumn = 1;
        window = std::make_unique<FrmResults>(layout, paths, state, dialogs, DataLogServices());
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override
    {
        window.reset();
    }

    // One saved row per key: field 0 its number, field 2 (Subject) the key, fields 13 and 14
    // (columns a sort can't take as key) "p" and the number.
    static QByteArray FileWithKeys(const QStringList &keys)
    {
        QByteArray bytes = "Row,Media,Subject,Subj#,Trial#,Cond1,Cond2,Cond3,Cond4,Outcome,"
                           "Trial On TC,Trial On Fr,Trial Duration,Phase,Phase Onset,\r\n";
        for (int i = 0; i < keys.size(); ++i) {
            const QByteArray n = QByteArray::number(i + 1);
            bytes += n + ",v" + n + ".avi," + keys[i].toUtf8() + ",3,4,5,6,7,8,9,10,11,12,p" + n +
                     "," + n + ",\r\n";
        }
        return bytes;
    }

    // The file is the open data file, as the data file commands leave it.
    void OpenFile(const QByteArray &bytes)
    {
        paths.G_sAppPathDataFilenameUSER = home.file(QStringLiteral("trials.csv"));
        WriteBytes(paths.G_sAppPathDataFilenameUSER, bytes);
        WriteSetting(QStringLiteral("UserDataFilePathNowOpen"), paths.G_sAppPathDataFilenameUSER);
        window->ReadData();
    }

    // Rows 1 .. 8, their keys a to h.
    void OpenEightRows()
    {
        OpenFile(FileWithKeys({"a", "b", "c", "d", "e", "f", "g", "h"}));
    }

    // Field 0 of each row below the titles, the live row last.
    QStringList RowIds() const
    {
        QStringList ids;
        for (long row = 1; row < grid().Rows(); ++row)
            ids.append(grid().TextMatrix(row, 0));
        return ids;
    }
    QStringList Column(long col) const
    {
        QStringList cells;
        for (long row = 1; row < grid().Rows(); ++row)
            cells.append(grid().TextMatrix(row, col));
        return cells;
    }

    // As a click on the row's fixed cell selects it.
    void SelectWholeRow(long row)
    {
        grid().SetRow(row);
        grid().SetCol(1);
        grid().SetColSel(grid().Cols() - 1);
    }

    // A key as the keyboard sends it: to the window, which hands it to the control with the
    // focus.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }

    QPoint CellCentre(long row, long col) const
    {
        return grid().visualRect(grid().model()->index(int(row - 1), int(col - 1))).center();
    }
    QWidget *RowHeader() const { return grid().verticalHeader()->viewport(); }
    QPoint RowHeaderPoint(long row) const
    {
        const QHeaderView *header = grid().verticalHeader();
        return {header->width() / 2, header->sectionViewportPosition(int(row - 1)) + 2};
    }

    FlexGrid &grid() const { return *window->grid(); }
    QLineEdit *editor() const { return window->findChild<QLineEdit *>(QStringLiteral("txtEdit")); }

    TestHome home;
    TaskLayout layout;
    ProgramPaths paths;
    DataLogState state;
    ScriptedDialogs dialogs;
    std::unique_ptr<FrmResults> window;
};
