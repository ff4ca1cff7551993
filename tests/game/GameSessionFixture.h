#pragma once

#include "FileAppend.h"
#include "GameDevices.h"
#include "GameLoop.h"
#include "GamePictures.h"
#include "GameTrialPlan.h"
#include "ScriptedDevice.h"
#include "ScriptedDialogs.h"
#include "SdlJoystick.h"
#include "TestHome.h"
#include "TextFile.h"

#include <SDL.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

// The game clock of a test: it moves only when the session lets events run, 1 ms a time.
class FakeGameClock : public GameClock
{
public:
    long timeGetTime() const override { return now; }
    long now = 5'000'000;
};

// The game video of a test: 30000/1001 frames a second on the fake clock, playing as the game
// finds it. As the real engine does, a request is on the screen only kShowMs after it was made:
// a seek during play leaves the frame the play had reached as the position until then, and a
// play started names the frame it starts from. A stalled video stays where it was put.
class FakeGameMedia : public GameMedia
{
public:
    static constexpr long kShowMs = 40;

    explicit FakeGameMedia(const FakeGameClock &clock)
        : m_clock(clock)
    {}

    bool IsOpen() const override { return open; }
    double Duration() const override { return kGameShots * kGameShotFrames * FrameDuration(); }
    double CurrentPosition() const override { return double(Frame()) * FrameDuration(); }
    void SetCurrentPosition(double seconds) override
    {
        seeks.push_back(seconds);
        const long frame = std::lround(seconds / FrameDuration());
        if (playing)
            Show(Frame(), frame);
        m_target = frame;
    }
    double FrameDuration() const override { return 1001.0 / 30000.0; }
    bool Running() const override { return playing; }
    void Run() override
    {
        if (playing)
            return;
        playing = true;
        Show(m_target, m_target);
    }
    void Pause() override
    {
        m_target = Frame();
        playing = false;
    }
    // Puts the video at a frame at once without counting a seek.
    void Jump(long frame)
    {
        m_target = frame;
        m_playFrom = frame;
        m_playSince = m_clock.now;
        m_shownSince = m_clock.now;
    }

    bool open = true;
    bool stalled = false;
    bool playing = true;
    std::vector<double> seeks;

private:
    long Frame() const
    {
        if (!playing || stalled)
            return m_target;
        if (m_clock.now < m_shownSince)
            return m_onScreen;
        return m_playFrom + long(double(m_clock.now - m_playSince) / 1000.0 / FrameDuration());
    }
    // The screen keeps one frame until the request's first frame arrives; play runs from the
    // moment of the request.
    void Show(long onScreen, long from)
    {
        m_onScreen = onScreen;
        m_playFrom = from;
        m_playSince = m_clock.now;
        m_shownSince = m_clock.now + kShowMs;
    }

    const FakeGameClock &m_clock;
    long m_target = 0;
    long m_onScreen = 0;
    long m_playFrom = 0;
    long m_playSince = 0;
    long m_shownSince = 0;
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
            return sdlJoystick ? SdlJoystick::Attached() : joysticks;
        };
        services.MakeJoystick = [this]() -> std::unique_ptr<InputDevice> {
            if (sdlJoystick)
                return std::make_unique<SdlJoystick>();
            auto device = std::make_unique<ScriptedDevice>();
            joystick = device.get();
            return device;
        };
        services.ShowPollTest = [this](const JoystickState &state) {
            if (pollTest)
                pollTest(state);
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
        c.Subject = [this] {
            return txtName->text();
        };
        c.SubjectNumber = [this] {
            return txtSubjectNum->text();
        };
        c.ShowMedia = [this](const QString &media) {
            txtFileName->setText(media);
        };
        c.ShowSubject = [this](const QString &subject) {
            txtName->setText(subject);
        };
        c.ProcessEvents = [this] {
            Yield();
        };
        c.SaveTrialToData = [this] {
            played.push_back(loop.values());
            playedFrames.push_back(trial.lTrialOnFr);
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

    // SDL's virtual joystick plugged in, which the game then takes for its controller; its
    // device index, or -1 with SDL's error.
    int PlugVirtualJoystick()
    {
        sdlJoystick = true;
        if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0)
            return -1;
        return SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 0);
    }

    // Lets events run, as a real device needs, until done or two seconds have passed.
    template<class Done> bool WaitUntil(Done done)
    {
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return done();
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
    // Each saved trial's values and its row's "Trial On Fr".
    std::vector<GameTrialValues> played;
    std::vector<long> playedFrames;
    QString rowFailure; // what the row writer fails with, when set
    int shownGameData = 0;
    QPoint glove{210, 157};
    long lastTick = 0;
    ScriptedDevice *mouse = nullptr;
    ScriptedDevice *joystick = nullptr;
    int joysticks = 0;
    // The joystick is SDL's first controller (a virtual one in a test) instead of a script.
    bool sdlJoystick = false;
    std::function<void(const JoystickState &)> pollTest;

    FakeGameClock clock;
    FakeGameMedia media{clock};
    GameState game;
    GameScene scene{{&main, lstMotorPhases, lblTestGame, lblTestGame2}, dialogs, home.path()};
    GameDevices devices{game,           scene,   clock,       G_lState,        G_bGameON,
                        lstMotorPhases, dialogs, home.path(), DeviceServices()};
    GameLoop loop{game, scene, devices, media, clock, G_lState, G_bGameON, dialogs, LoopContext()};
};
