/*
 * Checks the trial table a game session plays from and the order in which its rows are played.
 * Load writes a text to disk and reads it back with mOpenPhaseFile; GameTableProblem then judges
 * whether the rows that were read can be played. Reading and judging are separate steps: a file
 * can load and still lack what a session needs. The order tests use no file and work on fixed
 * arrays of 17 entries.
 */
#include "GameTrialTable.h"
#include "GameTrialPlan.h"
#include "QStringPrinter.h"
#include "TestHome.h"
#include "TrialOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// The file name is fixed, so a second load in the same home replaces the first one's file.
PhaseFileResult Load(const TestHome &home, const QString &text, GameTrialTable &table)
{
    const QString path = home.file("table.csv");
    WriteBytes(path, text.toLatin1());
    return mOpenPhaseFile(path, table);
}

} // namespace

TEST(GameTrialTable, ReadsConditionAndPhaseColumnsAndIgnoresTheRest)
{
    TestHome home;
    GameTrialTable table;
    ASSERT_EQ(Load(home, GameTableText(), table).load, PhaseFileLoad::Loaded);
    // Entry 0 holds the headings, so 16 trials make 17 entries and trial r is at table[r].
    ASSERT_EQ(table.size(), 17u);
    EXPECT_EQ(table[0].sConditions.size(), 3);
    EXPECT_EQ(table[0].sPhases.size(), 7);
    EXPECT_EQ(table[0].sTrial, QStringList{"trial"});
    EXPECT_EQ(table[2].sConditions, (QStringList{"Shooter 1", "Wrist", "2 corner"}));
    // Row 2 starts at (2 - 1) * 60 = 60, and the other phases lie 2, 15, 18, 22, 24 and 32 frames
    // later.
    EXPECT_EQ(table[2].sPhases, (QStringList{"60", "62", "75", "78", "82", "84", "92"}));
    EXPECT_EQ(GameTableProblem(table), "");
}

TEST(GameTrialTable, AFileWithoutLineEndAtItsLastLineLoadsWhole)
{
    TestHome home;
    GameTrialTable table;
    QString text = GameTableText();
    text.chop(2);
    ASSERT_EQ(Load(home, text, table).load, PhaseFileLoad::Loaded);
    EXPECT_EQ(table.size(), 17u);
    // The last field of the cut line is complete: 15 * 60 + 32 = 932.
    EXPECT_EQ(table[16].sPhases.value(6), "932");
}

TEST(GameTrialTable, FailedReadsKeepTheRowsBeforeTheFault)
{
    struct Case
    {
        const char *what;
        QString text;
        std::size_t rowsKept;
    };
    const QString good = GameTableText(3);
    QString capital = good;
    capital.replace("condition shooter", "Condition shooter");
    QString phaseFirst = good;
    phaseFirst.replace("trial,condition shooter", "trial,phase first");
    QStringList blank = good.split("\r\n");
    blank.insert(2, QString());
    QString shortLine = good + "4,a,b\r\n";
    // The counts include the headings and the entry at which reading stopped. A blank line after
    // row 1 gives 3: headings, row 1 and the blank one. The short fourth trial gives 5.
    const Case cases[] = {
        {"capital Condition", capital, 2},
        {"phase column first", phaseFirst, 2},
        {"blank line after row 1", blank.join("\r\n"), 3},
        {"too few fields", shortLine, 5},
    };
    TestHome home;
    for (const Case &c : cases) {
        GameTrialTable table;
        EXPECT_EQ(Load(home, c.text, table).load, PhaseFileLoad::Failed) << c.what;
        EXPECT_EQ(table.size(), c.rowsKept) << c.what;
    }
}

TEST(GameTrialTable, AMissingFileLeavesTheTableAsItWas)
{
    TestHome home;
    // Filled beforehand, because an empty table couldn't show whether a missing file clears it.
    GameTrialTable table(2);
    table[1].sTrial = {"kept"};
    EXPECT_EQ(mOpenPhaseFile(home.file("none.csv"), table).load, PhaseFileLoad::Missing);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[1].sTrial, QStringList{"kept"});
    EXPECT_TRUE(PhaseFilePath(home.path()).endsWith("/sim/Virerarivoz UZ hq.csv"));
}

TEST(GameTrialTable, ATableASessionCantPlayIsNamed)
{
    struct Case
    {
        const char *what;
        QString from;
        QString to;
        int rows;
        const char *problem;
    };
    // Each case but the first spoils a good table by one replacement. The 255 is found only in row
    // 5, as 240 + 15. "1 corner" also stands in rows 5, 9 and 13, and the first bad row is the one
    // named.
    const Case cases[] = {
        {"15 trials", "", "", 15, "fewer than 16 trials"},
        {"two conditions", "condition corner", "phase corner", 16, "fewer than 3 condition"},
        {"six phases", "phase off", "off", 16, "fewer than 7 phase"},
        {"label", "\r\n5,", "\r\nfive,", 16, "trial row 5 has no whole-number trial label"},
        {"frame", ",255,", ",2x5,", 16, "trial row 5 has no whole-number frame"},
        {"corner 5", "1 corner", "5 corner", 16, "trial row 1 has no target corner"},
        {"corner blank", "2 corner", "", 16, "trial row 2 has no target corner"},
    };
    TestHome home;
    for (const Case &c : cases) {
        QString text = GameTableText(c.rows);
        if (!c.from.isEmpty())
            text.replace(c.from, c.to);
        GameTrialTable table;
        Load(home, text, table);
        EXPECT_TRUE(GameTableProblem(table).contains(c.problem))
            << c.what << ": " << GameTableProblem(table).toStdString();
    }
}

TEST(TrialOrders, PresetOrdersEndWithTheEndMarkAndKeepLaterEntries)
{
    struct Case
    {
        long code;
        std::vector<long> expected;
    };
    // Code 5 writes four rows and the end mark in entries 0 to 4 and leaves 5 to 16 alone. Codes 0
    // and 8 are no presets and change nothing, so they add no end mark either.
    const Case cases[] = {
        {1, {1, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 16, 9999}},
        {2, {8, 9, 10, 11, 12, 13, 14, 15, 16, 7, 6, 5, 4, 3, 2, 1, 9999}},
        {3, {3, 5, 7, 9, 11, 13, 15, 1, 2, 16, 14, 12, 10, 8, 6, 4, 9999}},
        {4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 9999}},
        {5, {4, 3, 7, 1, 9999, -5, -6, -7, -8, -9, -10, -11, -12, -13, -14, -15, -16}},
        {6, {2, 2, 2, 9999, -4, -5, -6, -7, -8, -9, -10, -11, -12, -13, -14, -15, -16}},
        {7, {2, 5, 6, 8, 10, 14, 9999, -7, -8, -9, -10, -11, -12, -13, -14, -15, -16}},
        {0, {0, -1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12, -13, -14, -15, -16}},
        {8, {0, -1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12, -13, -14, -15, -16}},
    };
    for (const Case &c : cases) {
        TrialOrder order;
        // Minus its own index in each entry shows which ones the call left untouched.
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = -long(i);
        SetPresetTrialOrder(order, c.code);
        EXPECT_EQ(std::vector<long>(order.begin(), order.end()), c.expected) << "code " << c.code;
    }
}

TEST(TrialOrders, EveryRandomOrderIsAPermutationOfTheSixteenRows)
{
    // A fixed seed gives the same draws on each run, so the count of different orders below can't
    // fail by chance.
    std::mt19937 generator(12345);
    std::set<std::vector<long>> seen;
    for (int run = 0; run < 50; ++run) {
        TrialOrder order{};
        SetRandomTrialOrder(order, generator);
        std::vector<long> rows(order.begin(), order.begin() + 16);
        EXPECT_EQ(order[16], kOrderEnd);
        // Stored before the sort; sorted rows are alike in every run and would leave a single
        // order in the set.
        seen.insert(rows);
        std::sort(rows.begin(), rows.end());
        for (long r = 1; r <= 16; ++r)
            EXPECT_EQ(rows[std::size_t(r - 1)], r);
    }
    // One generator for the session: the orders differ from draw to draw.
    EXPECT_GT(seen.size(), 45u);
}

TEST(TrialOrders, PhaseTimeOffsetsByRow)
{
    PhaseTimeOffsets rtOn{};
    PhaseTimeOffsets trOff{};
    FillPhaseTimeOffsets(rtOn, trOff);
    // Entry 0 belongs to no row and must be set to -1, since the arrays start at zero. The two
    // lists are independent: row 2 has 17 only for RT on, row 4 only for TR off, and row 8 for
    // both.
    const PhaseTimeOffsets expectedRt = {-1, 0,  17, 0,  0,  17, 0,  0, 17,
                                         17, 17, 17, 17, 17, 17, 17, 0};
    const PhaseTimeOffsets expectedOff = {-1, 0,  0,  0, 17, 0,  17, 0, 17,
                                          17, 17, 17, 0, 0,  17, 0,  17};
    EXPECT_EQ(rtOn, expectedRt);
    EXPECT_EQ(trOff, expectedOff);
}
