/*
 * Checks that the trial form's text boxes and the fields of a trial record match in both
 * directions. A record is shown and read back through the form, and boxes are also changed
 * directly to see what the form stores and which column it announces. The boxes are reached by
 * object name under the parent widget, so those names are part of what is tested.
 */
#include "TrialInfoForm.h"

#include "ScriptedDialogs.h"
#include "TrialColumns.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Member order matters: the form is built from the three members above it and destroyed before
// them.
struct TrialInfoFormTest : ::testing::Test
{
    QWidget central;
    TaskLayout layout;
    ScriptedDialogs dialogs;
    TrialInfoForm form{&central, layout, dialogs};

    // Gives null for an unknown name, and the tests use the result unchecked.
    QLineEdit *Box(const char *name) { return central.findChild<QLineEdit *>(name); }
};

// A trial shown and read back is the same trial, field by field: no box stands for another
// field's column.
TEST_F(TrialInfoFormTest, ATrialShownReadsBackFieldByField)
{
    // Each field gets a different value, so two boxes swapped with each other would show up.
    TrialRecord shown;
    shown.sMedia = "clip.avi";
    shown.sSubject = "Ann";
    shown.lSubjNum = 7;
    shown.lTrialNum = 12;
    shown.sCond1 = "left";
    shown.sCond2 = "near";
    shown.sCond3 = "fast";
    shown.sCond4 = "day";
    shown.sOutcome = "save";
    form.Show(shown);

    TrialRecord read;
    read.lRow = 3;
    read.sTrialOnTC = "00:00:01:00";
    form.ReadInto(read);
    for (const FixedColumn &column : kFixedColumns) {
        // Skips the row number and everything from colTrialOnTC on, which the boxes don't hold.
        if (column.index == colRow || column.index >= colTrialOnTC)
            continue;
        EXPECT_EQ(FixedCellText(read, column), FixedCellText(shown, column)) << column.title.data();
    }
    // Fields that are not the boxes' are left to their owners.
    EXPECT_EQ(read.lRow, 3);
    EXPECT_EQ(read.sTrialOnTC, "00:00:01:00");
}

TEST_F(TrialInfoFormTest, ANumberBoxWithoutAWholeNumberLeavesItsField)
{
    TrialRecord trial;
    trial.lSubjNum = 4;
    trial.lTrialNum = 9;
    Box("txtSubjectNum")->setText("x");
    Box("txtTrialNumber")->setText("");
    form.ReadInto(trial);
    // Unreadable and empty text both keep the old number instead of storing 0.
    EXPECT_EQ(trial.lSubjNum, 4);
    EXPECT_EQ(trial.lTrialNum, 9);
}

// An edit refreshes the column of the field the box holds.
TEST_F(TrialInfoFormTest, AnEditedBoxNamesItsColumn)
{
    const struct
    {
        const char *box;
        TrialColumn column;
    } cases[] = {
        {"txtFileName", colMedia},       {"txtName", colSubject},     {"txtSubjectNum", colSubjNum},
        {"txtTrialNumber", colTrialNum}, {"txtCondition", colCond1},  {"txtCondition2", colCond2},
        {"txtCondition3", colCond3},     {"txtCondition4", colCond4}, {"txtAccuracy", colOutcome}};
    for (const auto &c : cases) {
        // A new spy for each box, so the count of 1 covers that edit alone.
        QSignalSpy edited(&form, &TrialInfoForm::FieldEdited);
        // The text is valid for number boxes too. QLineEdit emits textChanged for setText but not
        // textEdited, so changes made by code must be announced as well.
        Box(c.box)->setText("1");
        ASSERT_EQ(edited.count(), 1) << c.box;
        EXPECT_EQ(edited.at(0).at(0).value<short>(), short(c.column)) << c.box;
    }
}

} // namespace
