/*
 * Checks the list of column titles built for a task record and the header line joined from it. The
 * list has three runs: the fixed titles, four titles for each phase, then five for each gaze
 * group. Its length is therefore 19 (21 in the golf layout) + 4 × phases + 5 × gaze groups, and
 * the indices used in the tests follow from that sum.
 */
#include "QStringPrinter.h"

#include "ColumnTitles.h"

#include <gtest/gtest.h>

namespace {

// Leaves the condition names at their defaults, so tests that set none expect Cond1 to Cond4.
TaskRecord TaskWith(const QStringList &phases)
{
    TaskRecord task;
    for (const QString &phase : phases)
        task.Phases.append(phase);
    return task;
}

const QStringList kFixedTitles = {
    "Row",   "Media",  "Subject", "Subj#",       "Trial#",      "Cond1",          "Cond2",
    "Cond3", "Cond4",  "Outcome", "Trial On TC", "Trial On Fr", "Trial Duration", "FV Location",
    "FV on", "FV off", "FV dur",  "Fix Count",   "Gaze Count"};

} // namespace

TEST(ColumnTitles, TwoPhasesAndOneGazeGive77Titles)
{
    // 19 fixed + 2 × 4 phase titles + 10 × 5 gaze titles = 77: one gaze is asked for, but ten
    // groups are the minimum.
    const QStringList titles = ColumnTitles(TaskWith({"Prep", "Release"}), {19, false, false, 1});
    ASSERT_EQ(titles.size(), 77);
    EXPECT_EQ(titles.mid(0, 19), kFixedTitles);
    EXPECT_EQ(titles.mid(19, 8),
              QStringList({"Prep", "Prep Onset", "Prep Offset", "Prep Duration", "Release",
                           "Release Onset", "Release Offset", "Release Duration"}));
    EXPECT_EQ(titles.mid(27, 5),
              QStringList({"Gaze (1) Type", "Gaze (1) Location", "Gaze (1) Onset",
                           "Gaze (1) Offset", "Gaze (1) Duration"}));
    EXPECT_EQ(titles[32], "Gaze (2) Type");
    // Gaze group n starts at 27 + 5 × (n - 1), so the tenth starts at 72.
    EXPECT_EQ(titles[72], "Gaze (10) Type");
    EXPECT_EQ(titles[76], "Gaze (10) Duration");

    const QString header = HeaderLine(titles);
    // Each title is followed by a comma, the last one too, so there are as many commas as titles.
    EXPECT_EQ(header.count(','), 77);
    EXPECT_TRUE(header.startsWith("Row,Media,Subject,Subj#,Trial#,Cond1,Cond2,Cond3,Cond4,"
                                  "Outcome,Trial On TC,Trial On Fr,Trial Duration,FV Location,"
                                  "FV on,FV off,FV dur,Fix Count,Gaze Count,Prep,Prep Onset,"));
    EXPECT_TRUE(header.endsWith(",Gaze (10) Offset,Gaze (10) Duration,"));
    EXPECT_FALSE(header.contains('\r') || header.contains('\n'));
}

TEST(ColumnTitles, GolfTaskHasAnEmptyColumnAndFVDwell)
{
    // The two extra titles sit between Gaze Count and the first phase and push what follows two
    // places on: 21 + 8 + 50 = 79.
    const QStringList titles = ColumnTitles(TaskWith({"Prep", "Release"}), {21, true, true, 1});
    ASSERT_EQ(titles.size(), 79);
    EXPECT_EQ(titles.mid(0, 19), kFixedTitles);
    EXPECT_EQ(titles[19], "");
    EXPECT_EQ(titles[20], "FV Dwell");
    EXPECT_EQ(titles[21], "Prep");
    EXPECT_EQ(titles[25], "Release");
    EXPECT_EQ(titles[28], "Release Duration");
    EXPECT_EQ(titles[29], "Gaze (1) Type");
    EXPECT_EQ(titles[78], "Gaze (10) Duration");
    EXPECT_EQ(HeaderLine(titles).count(','), 79);
    EXPECT_TRUE(HeaderLine(titles).contains(",Gaze Count,,FV Dwell,Prep,"));
}

TEST(ColumnTitles, PhaseAndGazeGroupCounts)
{
    // The minimum of ten groups covers 0, 1 and 3 gazes; 11 gazes with one phase give 19 + 4 + 55
    // = 78.
    const struct
    {
        long phases;
        long gazes;
        qsizetype size;
        const char *last;
    } cases[] = {
        {0, 1, 19 + 50, "Gaze (10) Duration"},  {0, 3, 19 + 50, "Gaze (10) Duration"},
        {1, 10, 23 + 50, "Gaze (10) Duration"}, {1, 11, 23 + 55, "Gaze (11) Duration"},
        {2, 12, 27 + 60, "Gaze (12) Duration"}, {0, 0, 19 + 50, "Gaze (10) Duration"},
    };
    for (const auto &c : cases) {
        QStringList phases;
        for (long k = 1; k <= c.phases; ++k)
            phases.append(QString("P%1").arg(k));
        const QStringList titles = ColumnTitles(TaskWith(phases), {19, false, false, c.gazes});
        ASSERT_EQ(titles.size(), c.size) << c.phases << " phases, " << c.gazes << " gazes";
        EXPECT_EQ(titles.last(), c.last);
        EXPECT_EQ(titles[19 + 4 * c.phases], "Gaze (1) Type");
    }
}

TEST(ColumnTitles, ConditionNamesOrTheirNumbers)
{
    TaskRecord task = TaskWith({"Aim"});
    // Names 1 to 4 land in titles 5 to 8; position 0 is skipped, and an empty name falls back to
    // Cond plus its number.
    task.ConditionNames = {"never read", "Speed", "", "Light", ""};
    QStringList titles = ColumnTitles(task, {19, false, false, 1});
    EXPECT_EQ(titles.mid(5, 4), QStringList({"Speed", "Cond2", "Light", "Cond4"}));

    // A comma stays in the title, so the header gets one more field than there are titles.
    task.ConditionNames[2] = "Hot,Cold";
    titles = ColumnTitles(task, {19, false, false, 1});
    EXPECT_EQ(titles[6], "Hot,Cold");
    EXPECT_EQ(titles.size(), 73);
    EXPECT_EQ(HeaderLine(titles).count(','), 74);
}

TEST(ColumnTitles, NamesAreTakenAsTheyAre)
{
    const QString longName = QString(45, 'x') + " <b>,\"q\"";
    // An empty phase name still takes its four columns: the first title is empty and the next
    // begins with the space before Onset.
    const QStringList titles = ColumnTitles(TaskWith({longName, ""}), {19, false, false, 1});
    EXPECT_EQ(titles[19], longName);
    EXPECT_EQ(titles[22], longName + " Duration");
    EXPECT_EQ(titles[23], "");
    EXPECT_EQ(titles[24], " Onset");
}
