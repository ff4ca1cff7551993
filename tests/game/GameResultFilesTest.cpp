/*
 * Checks the texts and records made from a finished game trial, from the trace line and detailed
 * block to the summaries, file names and live trial record. The tests about one trial start from
 * ScoredTrial, change only the fields they need and compare the result with literal text, so a
 * moved column or a lost blank fails. Tests that touch the disk work in a TestHome folder of their
 * own.
 */
#include "GameResultFiles.h"
#include "GameTrialPlan.h"
#include "QStringPrinter.h"
#include "TestHome.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// The target is 3 and the zone 1, so the two can't be mistaken for each other in the output.
// lTRoff less lPrepOn is 100960 - 100320 = 640, a duration the live trial test relies on.
GameTrialValues ScoredTrial()
{
    GameTrialValues v;
    v.lTrialRow = 4;
    v.lTargetNum = 3;
    v.lWhereOnNet = 1;
    v.sMToffMethod = "GloveAtTarget";
    v.sCornersMT = " 3 3";
    v.sCorners = " 3 3";
    v.sSideAcc = "Correct";
    v.sHeightAcc = "Correct";
    v.sSpeedAcc = "OK";
    v.Result = "SAVE";
    v.sLblFull = "SAVE";
    v.lPuckFlight = 320;
    v.lTRT = 136;
    v.lPrepOn = 100320;
    v.lTRoff = 100960;
    return v;
}

} // namespace

TEST(GameResultFiles, TraceRecordComparesTheCornerTexts)
{
    GameTrialValues v = ScoredTrial();
    EXPECT_EQ(TraceRecord(v), "\"TR4. sCornersMT= 3 3. sCorners= 3 3. Same\"");
    v.sCorners = " 3 1";
    EXPECT_EQ(TraceRecord(v), "\"TR4. sCornersMT= 3 3. sCorners= 3 1. Different\"");
}

TEST(GameResultFiles, DetailedBlockHasTheSwappedTitlesAndEverySample)
{
    GameTrialValues v = ScoredTrial();
    // Sample 2 alone gets values, all different, so its line shows which array fills which column.
    // The difference comes from the trial's values, the rest from the samples.
    v.sngDiffPos2D[2] = 12.5f;
    GameSamples s;
    s.G_lMouseX[2] = 210;
    s.G_lMouseY[2] = 157;
    s.G_lMouseTime[2] = 100016;
    s.G_sVarName[2] = "MTon 2";
    s.G_sngJoyCall2D[2] = 0.25f;
    const QStringList lines = DetailedBlock(v, s, "Pat \"Goalie\"", "2024-05-06 07:08:09", 123456);
    // Four heading lines, one line for each of the samples 0 to 200, and a closing line. Sample i
    // is at lines[4 + i], so sample 2 is at 6 and sample 200 at 204.
    ASSERT_EQ(lines.size(), 4 + 201 + 1);
    EXPECT_EQ(lines[0], "\"Subject Pat \"\"Goalie\"\". Trial 4. 2024-05-06 07:08:09\"");
    EXPECT_EQ(lines[1], "\"Acc Info:\",\"lWhereOnNet\",\"lTargetNum\",\"sMToffMethod\","
                        "\"sCornersMT\",\"\",\"sCorners\",\"sSideAcc\",\"sHeightAcc\","
                        "\"sSpeedAcc\",\"Result\",\"sLblFull\"");
    // The 3 is lTargetNum and the 1 is lWhereOnNet, the reverse of the titles above them.
    EXPECT_EQ(lines[2], "\"MT Info->\",\"3\",\"1\",\"GloveAtTarget\",\" 3 3\","
                        "\"GameSideAndHeightAccuracy->\",\" 3 3\",\"Correct\",\"Correct\","
                        "\"OK\",\"SAVE\",\"SAVE\"");
    EXPECT_EQ(lines[3], "\"Fr\",\"Mouse_X\",\"Mouse_Y\",\"Diff Pos2D\",\"Joystick-timer\","
                        "\"Joystick-callback\",\"VarTime\",\"VarName\",\"GamePhases\","
                        "\"Joy timestamp\",\"JoyCallX\",\"JoyCallY\",\"Joycall2D\"");
    EXPECT_EQ(lines[4], "0,0,0,0,0,0,0,\"\",\"\",0,0,0,0");
    EXPECT_EQ(lines[6], "2,210,157,12.5,100016,0,0,\"MTon 2\",\"\",0,0,0,0.25");
    EXPECT_EQ(lines[204], "200,0,0,0,0,0,0,\"\",\"\",0,0,0,0");
    EXPECT_EQ(lines[205], "\"Save Finished\",\"123456\"");
}

TEST(GameResultFiles, SessionSummaries)
{
    GameCounters c{4, 3, 1, 0};
    // The initializer leaves the percentage at 0, so it is stored before the summaries are made: 3
    // saves in 4 trials give 75.
    c.G_sngGamePercentage = GamePercentage(c);
    EXPECT_EQ(GameSummaryLine(c, "2024-05-06 07:08:09"),
              ",2024-05-06 07:08:09,Percent 75,Trials 4,Saves 3,Goals 1");
    EXPECT_EQ(SessionSummaryRecords(c, "2024-05-06 07:08:09"),
              (QStringList{"\"2024-05-06 07:08:09\"",
                           "\"Trials: 4\",\"Saves: 3\",\"Goals: 1\",\"Percentage: 75\""}));
    // Rounded to two decimals; with no trials the result is 0, not a division by zero.
    EXPECT_EQ(GamePercentage({3, 2, 1, 0}), 66.67f);
    EXPECT_EQ(GamePercentage({0, 0, 0, 0}), 0.0f);
}

TEST(GameResultFiles, EachSessionGetsTheNextFreeNumberedFile)
{
    TestHome home;
    const QString data = home.file("Data");
    QDir().mkpath(data);
    EXPECT_EQ(NextGameDataFile(data, "Goalie"), data + "/Goalie1VR.csv");
    WriteBytes(data + "/Goalie1VR.csv", "x");
    WriteBytes(data + "/Goalie2VR.csv", "x");
    // A folder uses up a number just as a file does, so the next free one is 4.
    QDir().mkpath(data + "/Goalie3VR.csv");
    EXPECT_EQ(NextGameDataFile(data, "Goalie"), data + "/Goalie4VR.csv");
    // A link holds its name, whether it points at a file or nowhere.
    QFile::link(data + "/Goalie1VR.csv", data + "/Goalie4VR.csv");
    // QFile::exists is false for a link that points nowhere, so that check alone would offer 5
    // again.
    QFile::link(home.file("nowhere.csv"), data + "/Goalie5VR.csv");
    EXPECT_EQ(NextGameDataFile(data, "Goalie"), data + "/Goalie6VR.csv");
}

TEST(GameResultFiles, TheSubjectNameStaysOneNamePart)
{
    // Slashes, backslashes, leading dots and outer blanks go, while a dot inside the name stays.
    // When nothing is left, the name is User.
    const std::pair<const char *, const char *> cases[] = {
        {"Goalie", "Goalie"}, {"", "User"},     {"../../etc/x", "etcx"}, {"..", "User"},
        {"a\\b/c", "abc"},    {" Pat ", "Pat"}, {"\t", "User"},          {"Jo.Ann", "Jo.Ann"},
    };
    for (const auto &[typed, name] : cases)
        EXPECT_EQ(GameSubjectName(typed), name) << typed;
}

TEST(GameResultFiles, NamedEventsWithTheFixedListWrittenLast)
{
    GameTrialValues v = ScoredTrial();
    v.lTrialOn = 100040;
    v.lTrialOnFrame = 62;
    v.lRTonIdx = 3;
    v.lRTon = 100640;
    // MT on has no sample here, yet the fixed list still reports it at entry 2, with -1 as both
    // index and time.
    v.lMTonIdx = -1;
    v.lMTon = -1;
    v.lTRoffIdx = 120;
    v.lMToffIdx = 199;
    v.lMToff = 101592;
    v.lMToff2_GloveAtTarget = 101592;
    v.lMToff3_EndMvmt = -1;
    v.lMToffPlus200Idx = 145;
    v.lRTonMinus400Idx = 30;
    GameSamples s;
    // The event 200 ms after MT off gets its time from the sample at its own index, so that sample
    // needs one before the call.
    s.G_lMouseTime[145] = 101160;
    s.G_lMouseTime[30] = 100240;
    s.G_sGamePhases[0] = "Trial_On";
    RecordNamedEvents(v, s, 67);
    EXPECT_EQ(s.G_sGamePhases[0], "62");
    EXPECT_EQ(s.G_lVarTime[0], 100040);
    EXPECT_EQ(s.G_sVarName[0], "lTrialOn");
    EXPECT_EQ(s.G_sVarName[2], "MTon -1");
    EXPECT_EQ(s.G_lVarTime[2], -1);
    EXPECT_EQ(s.G_sVarName[3], "MToff 199") << "the fixed list replaces RT on's own entry";
    EXPECT_EQ(s.G_lVarTime[3], 101592);
    EXPECT_EQ(s.G_sVarName[9], "Joystick Lag Compensation Subtracted");
    EXPECT_EQ(s.G_lVarTime[9], 67);
    EXPECT_EQ(s.G_sVarName[120], "TRoff 120");
    EXPECT_EQ(s.G_sVarName[199], "MToff 199");
    EXPECT_EQ(s.G_sVarName[200], "lMToff2_GloveAtTarget");
    EXPECT_EQ(s.G_sVarName[145], "MToff + 200ms");
    EXPECT_EQ(s.G_lVarTime[145], 101160);
    EXPECT_EQ(s.G_sVarName[30], "RT on - 400ms");
}

TEST(GameResultFiles, TheLiveTrialTakesTheScoreAndTheTableRow)
{
    TestHome home;
    WriteBytes(home.file("t.csv"), GameTableText().toLatin1());
    GameTrialTable table;
    mOpenPhaseFile(home.file("t.csv"), table);
    TrialRecord trial;
    trial.Motor.resize(5);
    trial.Motor[5].lOff = 700;
    trial.lSubjNum = 9;
    const GameTrialValues v = ScoredTrial();
    FillGameTrialRecord(v, table, {"Virerarivoz UZ.mov", "Goalie", "x"}, trial);
    EXPECT_EQ(trial.lRow, 4);
    EXPECT_EQ(trial.lTrialNum, 4);
    EXPECT_EQ(trial.lSubjNum, 9) << "a subject number that is no number keeps the old one";
    // Taken from table row 4, whose shooter is 4 % 2 + 1 = 1.
    EXPECT_EQ(trial.sCond1, "Shooter 1");
    // The corner text brings its own leading blank, hence the two blanks after Correct.
    EXPECT_EQ(trial.sCond2, "Correct  3 3");
    EXPECT_EQ(trial.sCond3, "Correct");
    EXPECT_EQ(trial.sCond4, "OK. 320 136");
    EXPECT_EQ(trial.sOutcome, "SAVE");
    EXPECT_EQ(trial.sTrialOnTC, "00:00:00:00");
    EXPECT_EQ(trial.lTrialDuration, 700);
    EXPECT_EQ(trial.FVGaze.sngDur, 0);
    // With -1 as the phase's end, the duration falls back to lTRoff less lPrepOn, 640.
    trial.Motor[5].lOff = -1;
    FillGameTrialRecord(v, table, {"m", "s", "12"}, trial);
    EXPECT_EQ(trial.lTrialDuration, 640);
    EXPECT_EQ(trial.lSubjNum, 12);
}
