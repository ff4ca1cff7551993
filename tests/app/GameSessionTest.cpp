#include "QStringPrinter.h"

#include "FrmMain.h"
#include "GameTrialPlan.h"
#include "MediaGraph.h"
#include "ScriptedDialogs.h"
#include "TestHome.h"
#include "TextFile.h"
#include "TrialOrder.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// The game as the analyst plays it, on the real engine at 1x with the shipped game video and
// trial table: the game's five-phase task, the game video (Ctrl+G), the mouse (Shift+F12), the
// trial order, Enter.
class GameThroughTheWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.MainFormLoad();
        window.show();
        window.catalogue().G_lTaskIndex = 3;
        window.taskSetup().ChangeSport(0, false);
        ASSERT_EQ(window.catalogue().Task(3).Phases.count(), 5);
    }

    void StartGame(const char *order)
    {
        dialogs.ChooseFile(home.file("Media/Virerarivoz UZ.mov"));
        window.findChild<QAction *>("mnuFileOpenGame")->trigger();
        ASSERT_TRUE(window.video().m_objMediaControl);
        window.findChild<QLineEdit *>("txtSession")->setText(order);
        QTest::keyClick(&window, Qt::Key_F12, Qt::ShiftModifier);
        ASSERT_TRUE(window.video().G_bGameON);
    }

    QStringList Fields(const QString &line) { return line.split(QLatin1Char(',')); }

    TestHome home;
    ScriptedDialogs dialogs;
    FrmMain window{&dialogs};
};

// Every row played is stamped from its own frames, also after a seek back (orders 5 and 6) and
// in the order that runs rows 1 to 16 forward (4): "Trial On Fr" is the row's Prep_On frame, the
// phases' times are the table's frames apart, the trial lasts from Prep_On to Tr_Off.
TEST_F(GameThroughTheWindow, EveryRowWrittenIsTheTrialOfItsTableRow)
{
    PhaseTimeOffsets rtOnAdd{};
    PhaseTimeOffsets trOffAdd{};
    FillPhaseTimeOffsets(rtOnAdd, trOffAdd);
    const auto ms = [](long frames) {
        return long(std::nearbyint(double(frames) * 100.0 / 3.0));
    };
    const struct
    {
        const char *order;
        std::vector<long> rows;
    } cases[] = {
        {"5", {4, 3, 7, 1}},
        {"6", {2, 2, 2}},
        {"4", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.order);
        StartGame(c.order);
        QTest::keyClick(&window, Qt::Key_Return);
        EXPECT_FALSE(window.video().G_bGameON);
        EXPECT_EQ(dialogs.messageTexts(), QStringList());

        const QStringList lines =
            SplitLines(QString::fromLatin1(FileBytes(window.paths().G_sAppPathDataFileGameUSER)));
        ASSERT_EQ(lines.size(), int(c.rows.size()) + 2) << lines.join("\n").toStdString();
        const QStringList titles = Fields(lines[0]);
        const auto phase = [this](long k) {
            return window.catalogue().Task(3).Phases[k];
        };
        const auto column = [&](const QString &title) {
            const int at = int(titles.indexOf(title));
            EXPECT_GE(at, 0) << title.toStdString();
            return at;
        };
        const int onFrame = column("Trial On Fr");
        const int duration = column("Trial Duration");
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            const QStringList row = Fields(lines[int(i) + 1]);
            const long played = c.rows[i];
            SCOPED_TRACE(played);
            ASSERT_EQ(row[0].toLong(), played);
            const long prep = (played - 1) * kGameShotFrames + 15;
            // At 1x a loaded machine may drop the frame a phase begins on: the loop then reads the
            // next one, a frame's time later. A trial stamped from the previous trial's frames is
            // off by far more.
            const long oneFrame = ms(1) + 1; // 33 or 34 ms, as the rounding of the frames falls
            EXPECT_NEAR(row[onFrame].toLong(), prep, 1);
            // Prep_On 15, Body_On 18, Shot_On 22, RT_On 24, Tr_Off 32.
            const long A = rtOnAdd[std::size_t(played)];
            const long expected[3][3] = {
                {0, ms(3), ms(3)}, {ms(3), ms(7), ms(4)}, {ms(7), ms(9) + A, ms(2) + A}};
            for (int p = 0; p < 3; ++p) {
                const QString name = phase(p + 1);
                EXPECT_NEAR(row[column(name + " Onset")].toLong(), expected[p][0], oneFrame) << p;
                EXPECT_NEAR(row[column(name + " Offset")].toLong(), expected[p][1], oneFrame) << p;
                EXPECT_NEAR(row[column(name + " Duration")].toLong(), expected[p][2], 2 * oneFrame)
                    << p;
            }
            EXPECT_NEAR(row[column(phase(4) + " Onset")].toLong(), ms(9) + A, oneFrame);
            // Nobody moves the mouse: the trial lasts to Tr_Off.
            EXPECT_NEAR(row[duration].toLong(), ms(17) + trOffAdd[std::size_t(played)],
                        2 * oneFrame);
        }
        EXPECT_TRUE(lines.last().contains(QStringLiteral(",Trials %1,").arg(c.rows.size())))
            << lines.last().toStdString();
    }
}

// A start the game refuses (here a task of two phases) plays nothing and leaves the game mode on,
// so the next Enter asks again instead of pausing a video nobody meant to play.
TEST_F(GameThroughTheWindow, ARefusedStartPlaysNothing)
{
    window.catalogue().G_lTaskIndex = 0;
    window.taskSetup().ChangeSport(0, false);
    StartGame("R");
    MediaGraph &video = *window.video().m_objMediaControl;
    for (int press = 0; press < 2; ++press) {
        dialogs.clear();
        QTest::keyClick(&window, Qt::Key_Return);
        ASSERT_EQ(dialogs.messageTexts().size(), 1) << press;
        EXPECT_TRUE(dialogs.messageTexts()[0].contains("fewer than five motor phases")) << press;
        EXPECT_FALSE(video.Running()) << press;
        EXPECT_TRUE(window.findChild<QPushButton *>("cmdPlay")->isEnabled()) << press;
        EXPECT_FALSE(window.findChild<QPushButton *>("cmdPause")->isEnabled()) << press;
        EXPECT_TRUE(window.video().G_bGameON) << press;
        EXPECT_EQ(video.CurrentPosition(), 0) << press;
    }
}

// Every text the feedback can show, "Text Full" included, is whole in its label at the font in
// use, and neither label lies on another control, with the game video open.
TEST_F(GameThroughTheWindow, TheFeedbackIsReadable)
{
    dialogs.ChooseFile(home.file("Media/Virerarivoz UZ.mov"));
    window.findChild<QAction *>("mnuFileOpenGame")->trigger();
    QTest::keyClick(&window, Qt::Key_F12, Qt::ShiftModifier);
    ASSERT_TRUE(window.video().G_bGameON);
    auto *lblTestGame = window.findChild<QLabel *>("lblTestGame");
    auto *lblTestGame2 = window.findChild<QLabel *>("lblTestGame2");
    const QStringList texts = {"SAVE",
                               "GOAL",
                               "Guess. SAVE",
                               "GUESS. Side & Height correct. GOAL",
                               "GUESS. Wrong height. GOAL",
                               "GUESS. Wrong side. GOAL",
                               "GUESS. Wrong height and side. GOAL",
                               "Side & Height OK. GOAL",
                               "Wrong height. GOAL",
                               "Wrong side. GOAL",
                               "Wrong side and height. GOAL",
                               "Too slow. GOAL",
                               "Too slow. Wrong Height. GOAL",
                               "Too slow. Wrong side. GOAL",
                               "Too slow. Wrong side and height. GOAL",
                               "99999"};
    const auto whole = [](const QLabel *label, const QString &text) {
        return label->fontMetrics().horizontalAdvance(text) <= label->contentsRect().width() &&
               label->fontMetrics().height() <= label->contentsRect().height();
    };
    for (const QString &text : texts)
        EXPECT_TRUE(whole(lblTestGame, text)) << text.toStdString();
    EXPECT_TRUE(whole(lblTestGame2, "16"));

    QWidget *central = lblTestGame->parentWidget();
    for (const QLabel *label : {lblTestGame, lblTestGame2}) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_TRUE(central->rect().contains(label->geometry()));
        for (const QWidget *other : central->findChildren<QWidget *>()) {
            if (other == label || other->parentWidget() != central || !other->isVisible())
                continue;
            EXPECT_FALSE(other->geometry().intersects(label->geometry()))
                << other->objectName().toStdString();
        }
    }
    QTest::keyClick(&window, Qt::Key_F12, Qt::ShiftModifier);
}
