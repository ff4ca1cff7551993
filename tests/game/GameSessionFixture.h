#pragma once

#include "FileAppend.h"
#include "GameDevices.h"
#include "GameLoop.h"
#include "GamePictures.h"
#include "GameTrialPlan.h"
#include "ScriptedDevice.h"
#include "ScriptedDialogs.h"
#include "TestHome.h"
#include "TextFile.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

// The game clock of a test: it moves only when the session lets events run, 1 ms a time.
class FakeGameClock : public GameClock
{
public:
    long timeGetTime() const override { return now; }
    long now = 5'000'000;
};

// The game video of a test: 30000/1001 frames a second, playing on the fake clock from every
// seek; a stalled video stays where it was put.
class FakeGameMedia : public GameMedia
{
public:
    explicit FakeGameMedia(const FakeGameClock &clock)
        : m_clock(clock)
    {}

    bool IsOpen() const override { return open; }
    double Duration() const override { return kGameShots * kGameShotFrames * FrameDuration(); }
    double CurrentPosition() const override
    {
        return stalled ? m_seekTo : m_seekTo + double(m_clock.now - m_seekAt) / 1000.0;
    }
    void SetCurrentPosition(double seconds) override
    {
        seeks.push_back(seconds);
        m_seekTo = seconds;
        m_seekAt = m_clock.now;
    }
    double FrameDuration() const override { return 1001.0 / 30000.0; }
    // Puts the video at a frame without counting a seek.
    void Jump(long frame)
    {
        m_seekTo = double(frame) * FrameDuration();
        m_seekAt = m_clock.now;
    }

    bool open = true;
    bool stalled = false;
    std::vector<double> seeks;

private:
    const FakeGameClock &m_clock;
    double m_seekTo = 0;
    long m_seekAt = 0;
};

// A whole game set-up on the fake clock: the program folder with the shipped table and
// pictures, the main window's controls, the scripted mouse and the session. The player moves
// the glove to a corner after each shot: the trial's target, or the opposite one for the rows
// in wrongRows.
class GameSession : public ::testing::Test
{
protected:
    GameSession()
    {
        QDir().mkpath(home.file("sim"));
        WriteBytes(home.file("sim/Virerarivoz UZ hq.csv"), GameTableText().toLatin1());
        PaintGoalPicture().save(home.file("sim/goal.bmp"), "BMP");
        PaintGlovePicture().save(home.file("sim/glove.bmp"), "BMP");
        main.resize(800, 600);
        txtSession->setText(QStringLiteral("R"));
        txtName->setText(QStringLiteral("Goalie"));
        trial.Motor.resize(5);
        G_sMediaGameUSER = QStringLiteral("Virerarivoz UZ.mov");
    }

    GameDeviceServices DeviceServices()
    {
        GameDeviceServices services;
        services.AttachedJoysticks = [this] {
            return joysticks;
        };
        services.MakeJoystick = [this] {
            auto device = std::make_unique<ScriptedDevice>();
            joystick = device.get();
            return device;
        };
        services.MakeMouse = [this] {
            auto device = std::make_unique<ScriptedDevice>();
            mouse = device.get();
            return device;
        };
        services.CloseVideo = [this] {
            media.open = false;
        };
        return services;
    }

    GameLoopContext LoopContext()
    {
        GameLoopContext c;
        c.frmMain = &main;
        c.txtSession = txtSession;
        c.txtName = txtName;
        c.txtFileName = txtFileName;
        c.txtSubjectNum = txtSubjectNum;
        c.lblTestGame = lblTestGame;
        c.lblTestGame2 = lblTestGame2;
        c.lstMotorPhases = lstMotorPhases;
        c.programFolder = home.path();
        c.G_sAppPathDataFileGameUSER = &G_sAppPathDataFileGameUSER;
        c.G_sAppPathDataFilenameUSER = &G_sAppPathDataFilenameUSER;
        c.G_sMediaGameUSER = &G_sMediaGameUSER;
        c.G_dCurrentPositionInFrames = &G_dCurrentPositionInFrames;
        c.G_CurrentTrial = &trial;
        c.ColumnTitles = [] {
            return QStringList{"Row", "Media", "Subject"};
        };
        c.ActiveTaskPhases = [this] {
            return taskPhases;
        };
        c.ProcessEvents = [this] {
            Yield();
        };
        c.SaveTrialToData = [this] {
            rows.append(QStringLiteral("%1,%2,%3,%4")
                            .arg(trial.lRow)
                            .arg(trial.sOutcome, trial.sCond2, trial.sCond4));
            if (!rowFailure.isEmpty())
                return rowFailure;
            const FileResult written =
                AppendToFile(G_sAppPathDataFileGameUSER, (rows.last() + "\r\n").toLatin1());
            return written ? QString() : written.reason;
        };
        c.CloseVideo = [this] {
            media.open = false;
        };
        c.ShowGameData = [this] {
            ++shownGameData;
        };
        return c;
    }

    // One pass of events: a millisecond goes by, the sampler ticks every 8 ms while it runs,
    // and the player's hand moves the glove.
    void Yield()
    {
        ++clock.now;
        if (devices.TimerMouse()->isActive() && clock.now - lastTick >= 8) {
            lastTick = clock.now;
            devices.glove().TimerMouse_Timer();
        }
        if (!devices.TimerMouse()->isActive()) {
            glove = {210, 157};
        } else if (loop.values().lRTon > loop.values().lPrepOn && clock.now % 8 == 0) {
            const long row = loop.values().lTrialRow;
            long corner = (row - 1) % 4 + 1;
            if (wrongRows.count(row))
                corner = 5 - corner;
            const QPoint aim(corner % 2 == 1 ? 380 : 40, corner <= 2 ? 40 : 280);
            glove.rx() += std::clamp(aim.x() - glove.x(), -15, 15);
            glove.ry() += std::clamp(aim.y() - glove.y(), -15, 15);
        }
        devices.glove().Mouse_Move(glove.x(), glove.y());
        if (onYield)
            onYield();
    }

    void StartMouse()
    {
        devices.StartOrStopMouse();
        ASSERT_TRUE(devices.DeviceStarted());
    }

    QStringList Lines(const QString &relative)
    {
        return SplitLines(QString::fromLatin1(FileBytes(home.file(relative))));
    }

    TestHome home;
    ScriptedDialogs dialogs;
    QWidget main;
    QLineEdit *txtSession = new QLineEdit(&main);
    QLineEdit *txtName = new QLineEdit(&main);
    QLineEdit *txtFileName = new QLineEdit(&main);
    QLineEdit *txtSubjectNum = new QLineEdit(&main);
    QLabel *lblTestGame = new QLabel(&main);
    QLabel *lblTestGame2 = new QLabel(&main);
    QListWidget *lstMotorPhases = new QListWidget(&main);
    TrialRecord trial;
    QString G_sAppPathDataFileGameUSER;
    QString G_sAppPathDataFilenameUSER;
    QString G_sMediaGameUSER;
    double G_dCurrentPositionInFrames = 0;
    long G_lState = 3;
    bool G_bGameON = false;
    long taskPhases = 5;
    std::set<long> wrongRows;
    std::function<void()> onYield;
    QStringList rows;
    QString rowFailure; // what the row writer fails with, when set
    int shownGameData = 0;
    QPoint glove{210, 157};
    long lastTick = 0;
    ScriptedDevice *mouse = nullptr;
    ScriptedDevice *joystick = nullptr;
    int joysticks = 0;

    FakeGameClock clock;
    FakeGameMedia media{clock};
    GameState game;
    GameScene scene{{&main, lstMotorPhases, lblTestGame, lblTestGame2}, dialogs, home.path()};
    GameDevices devices{game,           scene,   clock,       G_lState,        G_bGameON,
                        lstMotorPhases, dialogs, home.path(), DeviceServices()};
    GameLoop loop{game, scene, devices, media, clock, G_lState, G_bGameON, dialogs, LoopContext()};
};
