#include "GameSessionFixture.h"
#include "QStringPrinter.h"
#include "SettingsStore.h"

#include <QFile>
#include <QFileInfo>

TEST_F(GameSession, FourTrialsScoredSavedAndSummed)
{
    txtSession->setText("5"); // rows 4, 3, 7 and 1
    // Row 1 is answered wrongly and comes last in this order, so the three saves come first and
    // the percentage is 3 of 4, or 75.
    wrongRows = {1};
    StartMouse();
    loop.Run();

    EXPECT_EQ(dialogs.messageTexts(), QStringList());
    EXPECT_EQ(G_sAppPathDataFileGameUSER, home.file("Data/Goalie1VR.csv"));
    EXPECT_EQ(ReadSetting("UserDataFilePathGame"), home.file("Data/Goalie1VR.csv"));
    const QStringList data = Lines("Data/Goalie1VR.csv");
    // The titles, four trials and the closing summary.
    ASSERT_EQ(data.size(), 6) << data.join("\n").toStdString();
    EXPECT_EQ(data[0], "Row,Media,Subject,");
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(data[1 + i].contains(",SAVE,")) << data[1 + i].toStdString();
    EXPECT_TRUE(data[4].startsWith("1,GOAL,")) << data[4].toStdString();
    EXPECT_TRUE(data[5].startsWith(",")) << data[5].toStdString();
    EXPECT_TRUE(data[5].endsWith(",Percent 75,Trials 4,Saves 3,Goals 1")) << data[5].toStdString();
    // An empty cell, the date, Percent, Trials, Saves and Goals are six cells with five commas
    // between them. A comma in the date would push the later cells out of place.
    EXPECT_EQ(data[5].count(','), 5) << "the date carries no comma";

    const QStringList trace = Lines("Support/phases.fvl");
    ASSERT_EQ(trace.size(), 4);
    EXPECT_EQ(trace[0], "\"TR4. sCornersMT= 4 4. sCorners= 4 4. Same\"");
    const QStringList full = Lines("Support/Full Results.csv");
    // A trial takes 206 lines in this file and the session's summary two more, so the last line is
    // at 4 * 206 + 1.
    ASSERT_EQ(full.size(), 4 * 206 + 2);
    EXPECT_TRUE(full[0].startsWith("\"Subject Goalie. Trial 4. "));
    EXPECT_EQ(full[4 * 206 + 1], "\"Trials: 4\",\"Saves: 3\",\"Goals: 1\",\"Percentage: 75\"");

    // The session's end: the game mode off, the one-video mode, the data log on the game's
    // file with no data file open, the devices released.
    EXPECT_FALSE(G_bGameON);
    EXPECT_EQ(G_lState, 1);
    EXPECT_EQ(G_sAppPathDataFilenameUSER, G_sAppPathDataFileGameUSER);
    EXPECT_EQ(ReadSetting("UserDataFilePathNowOpen"), kDataFileClosed);
    EXPECT_EQ(shownGameData, 1);
    EXPECT_FALSE(devices.DeviceStarted());
    EXPECT_EQ(devices.device(), nullptr);
    EXPECT_FALSE(devices.TimerMouse()->isActive());
    EXPECT_TRUE(lstMotorPhases->isVisibleTo(&main));
    EXPECT_FALSE(media.open);

    // A second session under the same name gets a file of its own.
    media.open = true;
    G_lState = 3;
    StartMouse();
    loop.Run();
    EXPECT_EQ(G_sAppPathDataFileGameUSER, home.file("Data/Goalie2VR.csv"));
    EXPECT_EQ(Lines("Data/Goalie1VR.csv").size(), 6);
}

TEST_F(GameSession, AllSixteenTrialsOfARandomOrder)
{
    StartMouse();
    loop.Run();
    EXPECT_EQ(game.counters.G_lGameTrials, 16);
    EXPECT_EQ(game.counters.G_lGameSaves, 16);
    // This local list of row numbers hides the fixture's member of the same name, which holds the
    // values of the trials.
    std::vector<long> played;
    for (const QString &row : rows)
        played.push_back(row.section(',', 0, 0).toLong());
    std::sort(played.begin(), played.end());
    // Sorted, the rows must read 1 to 16, so a row played twice would show up as a gap even though
    // the count is right.
    for (long r = 1; r <= 16; ++r)
        EXPECT_EQ(played[std::size_t(r - 1)], r);
    EXPECT_EQ(media.seeks.size(), 16u);
}

TEST_F(GameSession, RepeatedRowsSeekEachTimeAndAddTheirMilliseconds)
{
    txtSession->setText("6"); // row 2 three times
    StartMouse();
    loop.Run();
    ASSERT_EQ(media.seeks.size(), 3u);
    // Row 2 starts at frame 60, and at 30000 / 1001 frames a second that is 2.002 s. The seek has
    // to come for each repeat, though the row stays the same.
    for (double seek : media.seeks)
        EXPECT_NEAR(seek, 60 * 1001.0 / 30000.0, 1e-9);
    // Row 2: 17 ms added to RT_On, none to Tr_Off; its 8 frames of puck flight take 267 ms.
    EXPECT_NEAR(loop.values().lPuckFlight, 267 - 17, 1);

    txtSession->setText("4");
    onYield = [this] {
        // Stopping after the fourth trial leaves row 4's values in the loop, where the checks
        // below read them.
        if (game.counters.G_lGameTrials == 4)
            G_bGameON = false;
    };
    media.open = true;
    G_lState = 3;
    StartMouse();
    loop.Run();
    EXPECT_EQ(loop.values().lTrialRow, 4);
    // The puck flies from RT_On to Tr_Off. Time added to Tr_Off lengthens the flight to 284 ms,
    // while row 2's addition to RT_On shortened it to 250.
    EXPECT_NEAR(loop.values().lPuckFlight, 267 + 17, 1) << "row 4 adds 17 ms to Tr_Off";
}

// The shipped table's rows are 60 frames apart; every order but 4 seeks back at least once
// (order 6 to the start of the row it has just played), and a seek during play is shown late.
TEST_F(GameSession, EveryTrialIsStampedAtTheFramesOfItsRowWhateverTheOrder)
{
    PhaseTimeOffsets rtOnAdd{};
    PhaseTimeOffsets trOffAdd{};
    FillPhaseTimeOffsets(rtOnAdd, trOffAdd);
    for (const char *order : {"4", "5", "6", "2"}) {
        SCOPED_TRACE(order);
        txtSession->setText(order);
        played.clear();
        playedFrames.clear();
        media.open = true;
        G_lState = 3;
        StartMouse();
        loop.Run();
        ASSERT_FALSE(played.empty());
        for (std::size_t i = 0; i < played.size(); ++i) {
            const GameTrialValues &v = played[i];
            // Row 7, for example, starts at 6 * 60 = 360, so its Prep_On belongs at frame 375. If
            // the frame still shown from the trial before were taken for the new one's, the stamps
            // would miss these values.
            const long start = (v.lTrialRow - 1) * kGameShotFrames;
            SCOPED_TRACE(v.lTrialRow);
            EXPECT_EQ(v.lTrialOnFrame, start + 2);
            EXPECT_EQ(v.lPrepOnFrame, start + 15);
            EXPECT_EQ(v.lBodyOnFrame, start + 18);
            EXPECT_EQ(v.lShotOnFrame, start + 22);
            EXPECT_EQ(v.lRTonFrame, start + 24);
            EXPECT_EQ(playedFrames[i], start + 15);
            // From Prep_On (frame 15) to Tr_Off (frame 32), 17 frames of 33.4 ms and the row's
            // added milliseconds.
            EXPECT_NEAR(v.lTRoff - v.lPrepOn, 567 + trOffAdd[std::size_t(v.lTrialRow)], 2);
        }
        EXPECT_EQ(game.counters.G_lGameSaves, game.counters.G_lGameTrials);
    }
}

TEST_F(GameSession, APausedVideoStaysPausedThroughTheSeek)
{
    media.playing = false;
    int passes = 0;
    onYield = [&] {
        // A paused video never reaches the end of a trial, so the test ends the session itself
        // after a hundred passes.
        if (++passes == 100)
            G_bGameON = false;
    };
    StartMouse();
    loop.Run();
    EXPECT_EQ(media.seeks.size(), 1u);
    EXPECT_FALSE(media.playing) << "the session stalls as a paused video does";
}

TEST_F(GameSession, AJumpPastSeveralPhasesStampsThemOnePassEach)
{
    txtSession->setText("4");
    bool jumped = false;
    onYield = [&] {
        // At frame 16 Prep_On (15) is already stamped and Body_On (18) is not, so the jump to 25
        // skips exactly three phases.
        if (!jumped && G_dCurrentPositionInFrames >= 16) {
            media.Jump(25); // past Body_On (18), Shot_On (22) and RT_On (24)
            jumped = true;
        }
        if (game.counters.G_lGameTrials == 1)
            G_bGameON = false;
    };
    StartMouse();
    loop.Run();
    const GameTrialValues &v = loop.values();
    // The skipped phases are stamped in their order, 1 ms apart, and carry frame 25, where the
    // video really was, not the 18 and 24 of the table.
    EXPECT_EQ(v.lShotOn - v.lBodyOn, 1);
    EXPECT_EQ(v.lRTon - v.lShotOn, 1);
    EXPECT_EQ(v.lBodyOnFrame, 25);
    EXPECT_EQ(v.lRTonFrame, 25);
    EXPECT_EQ(game.counters.G_lGameTrials, 1);
}

TEST_F(GameSession, AStalledVideoEndsAtItsDurationAndTenSeconds)
{
    media.stalled = true;
    StartMouse();
    const long start = clock.now;
    loop.Run();
    // The limit is worked out in whole milliseconds, as the clock counts them.
    const long limit = long(std::nearbyint(media.Duration() * 1000)) + 10000;
    // The limit, then the two closing waits of a second each.
    EXPECT_NEAR(clock.now - start, limit + 2000, 5);
    EXPECT_EQ(game.counters.G_lGameTrials, 0);
    // With no trial played the percentage is written as 0, so the summary must not divide by the
    // number of trials.
    EXPECT_TRUE(Lines("Data/Goalie1VR.csv").last().endsWith(",Percent 0,Trials 0,Saves 0,Goals 0"));
}

TEST_F(GameSession, ClosingTheVideoMidSessionSumsUpAndReleasesTheDevices)
{
    onYield = [this] {
        if (game.counters.G_lGameTrials == 2)
            media.open = false;
    };
    StartMouse();
    loop.Run();
    EXPECT_EQ(game.counters.G_lGameTrials, 2);
    EXPECT_TRUE(Lines("Data/Goalie1VR.csv").last().endsWith(",Trials 2,Saves 2,Goals 0"));
    EXPECT_FALSE(devices.DeviceStarted());
    EXPECT_FALSE(G_bGameON);
}

TEST_F(GameSession, AClosingWindowSkipsTheWaitsAndTheHandOver)
{
    onYield = [this] {
        if (game.counters.G_lGameTrials == 1)
            loop.EndForClose();
    };
    StartMouse();
    const long before = clock.now;
    loop.Run();
    EXPECT_EQ(shownGameData, 0);
    EXPECT_TRUE(media.open) << "the window's own closing closes the video";
    // One trial takes about 1.1 s up to Tr_Off and half a second after it. The two closing waits
    // would add 2 s and bring the total above this limit.
    EXPECT_LT(clock.now - before, 3000);
    EXPECT_TRUE(Lines("Data/Goalie1VR.csv").last().endsWith(",Trials 1,Saves 1,Goals 0"));
    EXPECT_EQ(devices.device(), nullptr);
}

TEST_F(GameSession, NothingStartsWithoutWhatASessionNeeds)
{
    struct Case
    {
        const char *what;
        std::function<void()> spoil;
        const char *message;
    };
    // A case spoils one condition and names a part of the message it must lead to. StartMouse
    // comes first in the later cases, because without a device the session would be refused for
    // that reason instead.
    const Case cases[] = {
        {"no device", [] {}, "start the joystick (Shift+F9) or the mouse (Shift+F12) first"},
        {"no video",
         [this] {
             StartMouse();
             media.open = false;
         },
         "open the game video first"},
        {"bad table",
         [this] {
             StartMouse();
             game.G_arrGameTrials.resize(10);
         },
         "fewer than 16 trials"},
        {"order",
         [this] {
             StartMouse();
             txtSession->setText("8");
         },
         "the trial order \"8\""},
        {"task",
         [this] {
             StartMouse();
             taskPhases = 3;
         },
         "fewer than five motor phases"},
    };
    for (const Case &c : cases) {
        c.spoil();
        dialogs.clear();
        loop.Run();
        ASSERT_EQ(dialogs.messageTexts().size(), 1) << c.what;
        EXPECT_TRUE(dialogs.messageTexts()[0].startsWith("The game can't start: ")) << c.what;
        EXPECT_TRUE(dialogs.messageTexts()[0].contains(c.message))
            << c.what << ": " << dialogs.messageTexts()[0].toStdString();
        // The folders themselves must be missing, so the conditions have to be checked before
        // anything is created on the disk.
        EXPECT_FALSE(QFileInfo::exists(home.file("Data"))) << c.what << ": nothing written";
        EXPECT_FALSE(QFileInfo::exists(home.file("Support"))) << c.what;
        devices.ReleaseAll();
        G_lState = 3;
        media.open = true;
        txtSession->setText("R");
        taskPhases = 5;
    }
}

TEST_F(GameSession, ASecondPlayDuringASessionStartsNothing)
{
    int inner = 0;
    onYield = [&] {
        // The nested call comes from inside the running session and has to return at once. A
        // second session would show as another seek, more lines or a file named Goalie2VR.csv.
        if (inner++ == 100)
            loop.Run();
        if (game.counters.G_lGameTrials == 1)
            G_bGameON = false;
    };
    StartMouse();
    loop.Run();
    EXPECT_EQ(media.seeks.size(), 1u);
    // The titles, the one trial and the summary.
    EXPECT_EQ(Lines("Data/Goalie1VR.csv").size(), 3);
    EXPECT_FALSE(QFileInfo::exists(home.file("Data/Goalie2VR.csv")));
}

// The controller goes while a trial is played, or in the half second after its last phase: the
// session ends there, nothing after the loss is written as a trial, and the analyst and the
// summaries say why.
TEST_F(GameSession, ALostControllerEndsTheSessionAndWritesNoTrialAfterIt)
{
    struct Case
    {
        const char *when;
        std::function<bool()> now;
    };
    const Case cases[] = {
        {"during the third trial",
         [this] {
             // Row 3 starts at frame 120. Twenty frames later Body_On is past and Shot_On (22) is
             // still to come, so the trial is half played.
             return game.counters.G_lGameTrials == 2 && loop.values().lTrialRow == 3 &&
                    G_dCurrentPositionInFrames >= 120 + 20;
         }},
        {"after the third trial's last phase",
         [this] {
             // A Tr_Off later than Prep_On means that the trial's last phase is stamped, while the
             // count of 2 shows that the trial has not been scored yet.
             return game.counters.G_lGameTrials == 2 && loop.values().lTrialRow == 3 &&
                    loop.values().lTRoff > loop.values().lPrepOn;
         }},
    };
    joysticks = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.when);
        txtSession->setText("4");
        dialogs.clear();
        rows.clear();
        media.open = true;
        G_lState = 3;
        devices.mAcquireOrPollJoystick();
        ASSERT_TRUE(devices.DeviceStarted());
        bool lost = false;
        onYield = [&] {
            if (!lost && c.now()) {
                lost = true;
                joystick->Lose("the joystick (Pad)");
            }
        };
        loop.Run();
        // The function refers to lost and c, which end with this round of the loop. Left in place,
        // it would be called with dead references by the session played after the loop.
        onYield = nullptr;
        ASSERT_TRUE(lost);
        EXPECT_EQ(rows.size(), 2) << rows.join("\n").toStdString();
        EXPECT_EQ(game.counters.G_lGameTrials, 2);
        // The second round gets a data file with a new number, so the path is taken from the
        // global and not written out.
        const QStringList data =
            SplitLines(QString::fromLatin1(FileBytes(G_sAppPathDataFileGameUSER)));
        EXPECT_TRUE(data.last().endsWith(
            ",Trials 2,Saves 2,Goals 0,Session ended: the joystick (Pad) was lost"))
            << data.last().toStdString();
        EXPECT_EQ(Lines("Support/Full Results.csv").last(),
                  "\"Session ended: the joystick (Pad) was lost\"");
        ASSERT_EQ(dialogs.messageTexts().size(), 1);
        // The message opens with the device's description, its first letter made a capital; the
        // files keep it as it was given.
        EXPECT_TRUE(dialogs.messageTexts()[0].startsWith(
            "The joystick (Pad) was lost during the game session: the session ended after 2 "
            "trials"))
            << dialogs.messageTexts()[0].toStdString();
        EXPECT_FALSE(G_bGameON);
        EXPECT_FALSE(devices.DeviceStarted());
        EXPECT_EQ(devices.device(), nullptr);
        // Both rounds write to this one file, so it is removed to let the next round start with an
        // empty one.
        QFile::remove(home.file("Support/Full Results.csv"));
    }

    // Plugged in again, the controller plays the next session whole.
    txtSession->setText("5");
    dialogs.clear();
    media.open = true;
    G_lState = 3;
    devices.mAcquireOrPollJoystick();
    loop.Run();
    EXPECT_EQ(dialogs.messageTexts(), QStringList());
    EXPECT_EQ(game.counters.G_lGameTrials, 4);
    EXPECT_TRUE(Lines("Support/Full Results.csv").last().endsWith("\"Percentage: 100\""));
}
