// A live game session at 1x, run by hand: the shipped game video plays, SDL's virtual joystick
// stands in for the player's controller and a script steers it to each trial's corner after
// the shot. Reports the tick gaps of the 8 ms glove sampler and of the 4 ms joystick pump over
// the run (median, p99, max), the player's saves with the reason for every trial not saved,
// and saves the surface with the "Graphical" feedback after every trial.
//
//   game_session_bench [SECONDS] [PICTURE_FOLDER]
#include "GameDevices.h"
#include "GameLoop.h"
#include "GamePictures.h"
#include "GameTrialPlan.h"
#include "GoaltendingGame.h"
#include "PrivateFolders.h"
#include "ScriptedDialogs.h"
#include "SdlJoystick.h"
#include "TestVideoPresets.h"
#include "TestVideoWriter.h"
#include "TextFile.h"

#include <SDL.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Gaps between consecutive ticks, in ms; the pauses between trials (the timer off) are left out.
void PrintGaps(const char *what, double period, const std::vector<qint64> &ticks)
{
    // Ticks are nanosecond readings of one clock and gaps are milliseconds. Sorting the gaps
    // afterwards lets the median, p99 and max be read off by position.
    std::vector<double> gaps;
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        const double gap = double(ticks[i] - ticks[i - 1]) / 1e6;
        // The cut applies to every gap of 100 ms or more, whatever caused it, so the printed max
        // is always below 100.
        if (gap < 100)
            gaps.push_back(gap);
    }
    if (gaps.empty()) {
        std::printf("%s: no ticks\n", what);
        return;
    }
    std::sort(gaps.begin(), gaps.end());
    // Takes the gap at rank q without interpolating, clamped to the last index. With 50 gaps,
    // at(0.5) reads index 25, while at(0.99) gives 49.5, cut to 49, so p99 equals the max in so
    // short a run.
    const auto at = [&](double q) {
        return gaps[std::min(gaps.size() - 1, std::size_t(q * double(gaps.size())))];
    };
    std::printf("%s (period %.0f ms): %zu gaps, median %.3f ms, p99 %.3f ms, max %.3f ms\n", what,
                period, gaps.size(), at(0.5), at(0.99), gaps.back());
}

// Why the scripted player, who always steers to the target, did not save a trial.
QString NotSavedBecause(const GameTrialValues &v, const GameTrialTable &table)
{
    // The checks run in order and the first that matches is the reason given, so a wrong Prep_On
    // stamp hides a slow or missing movement. A third phase cell that yields no whole number
    // counts as frame -1.
    const long prep = WholeCell(table[std::size_t(v.lTrialRow)].sPhases.value(2)).value_or(-1);
    if (v.lPrepOnFrame != prep)
        return QStringLiteral("Prep_On stamped at frame %1, its row's frame is %2")
            .arg(v.lPrepOnFrame)
            .arg(prep);
    if (v.sSpeedAcc == QLatin1String("Too Slow"))
        return QStringLiteral("too slow: the glove took %1 ms, the puck %2 ms")
            .arg(v.lTRT)
            .arg(v.lPuckFlight);
    if (v.lTRT == 0)
        return QStringLiteral("no movement found (%1)").arg(v.sMToffMethod);
    return QStringLiteral("the glove reached zone %1, the target is corner %2")
        .arg(v.lWhereOnNet)
        .arg(v.lTargetNum);
}

} // namespace

int main(int argc, char **argv)
{
    // Declared first and so destroyed last: the folder is deleted only after the application, the
    // game and the media graph are gone.
    QTemporaryDir root;
    UsePrivateFolders(QDir(root.path()));
    QApplication app(argc, argv);
    // Text that is not a number gives 0 seconds, and then no session is played.
    const double seconds = argc > 1 ? std::atof(argv[1]) : 60;
    const QString pictures = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

    const QDir program(qEnvironmentVariable("FOVELLE_HOME"));
    program.mkpath(QStringLiteral("sim"));
    program.mkpath(QStringLiteral("Media"));
    // The video's file name has to match G_sMediaGameUSER below, and the table in sim carries the
    // same base name.
    const QString video = program.filePath(QStringLiteral("Media/Virerarivoz UZ.mov"));
    WriteTestVideo(*FindTestVideoPreset("qt"), kGameShots * kGameShotFrames, 320, 240,
                   video.toStdString());
    QFile table(program.filePath(QStringLiteral("sim/Virerarivoz UZ hq.csv")));
    if (!table.open(QIODevice::WriteOnly) || table.write(GameTableText().toLatin1()) < 0)
        return 1;
    // QFile buffers its writes and this object lives until main returns, so without the close the
    // game could read a table that is still short.
    table.close();
    PaintGoalPicture().save(program.filePath(QStringLiteral("sim/goal.bmp")), "BMP");
    PaintGlovePicture().save(program.filePath(QStringLiteral("sim/glove.bmp")), "BMP");

    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0)
        return 1;
    // Two axes, two buttons and no hat. The player timer below drives axes 0 and 1.
    const int stickIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 2, 0);
    SdlJoystick::Attached();
    // SDL finds the virtual joystick by its instance only once it is open.
    const SDL_JoystickID stickId = SDL_JoystickGetDeviceInstanceID(stickIndex);

    // The widgets created with new belong to this one, which deletes them. The game is declared
    // later, so it is destroyed before the widgets it points to.
    QWidget main;
    main.resize(640, 520);
    auto *txtSession = new QLineEdit(QStringLiteral("R"), &main);
    auto *txtName = new QLineEdit(QStringLiteral("Bench"), &main);
    auto *txtFileName = new QLineEdit(&main);
    auto *txtSubjectNum = new QLineEdit(QStringLiteral("1"), &main);
    auto *lblTestGame = new QLabel(&main);
    auto *lblTestGame2 = new QLabel(&main);
    auto *lstMotorPhases = new QListWidget(&main);
    main.show();
    ScriptedDialogs dialogs;
    VideoState state;
    state.G_lState = 3;
    state.G_sMediaGameUSER = QStringLiteral("Virerarivoz UZ.mov");
    QString reason;
    state.m_objMediaControl = std::make_unique<MediaGraph>();
    if (!state.m_objMediaControl->RenderFile(video, &reason)) {
        std::fprintf(stderr, "game_session_bench: %s\n", qPrintable(reason));
        return 1;
    }

    std::vector<qint64> samplerTicks;
    std::vector<qint64> pumpTicks;
    // Room for 160 s of ticks in both lists (20,000 at 8 ms, 40,000 at 4 ms), so that up to then
    // recording a tick doesn't reallocate and disturb the timing. Longer runs still work, as the
    // lists grow.
    samplerTicks.reserve(20000);
    pumpTicks.reserve(40000);
    QElapsedTimer clock;
    clock.start();
    SdlJoystick *joystick = nullptr;
    GameDeviceServices services;
    services.AttachedJoysticks = [] {
        return SdlJoystick::Attached();
    };
    services.MakeJoystick = [&] {
        auto made = std::make_unique<SdlJoystick>();
        joystick = made.get();
        // Connected before ownership passes to the caller, so the ticks of every joystick the game
        // asks for go to the one list, on the same clock as the sampler's.
        QObject::connect(made->pumpTimer(), &QTimer::timeout,
                         [&] { pumpTicks.push_back(clock.nsecsElapsed()); });
        return made;
    };
    TrialRecord trial;
    // The same count as ActiveTaskPhases returns below; change the two together.
    trial.Motor.resize(5);
    QString gameFile;
    QString dataFile;
    double frames = 0;
    int saved = 0;
    int saves = 0;
    QStringList notSaved;
    // The context holds pointers and references to locals of main, so these must be declared
    // before the game and outlive it.
    GameLoopContext context;
    context.frmMain = &main;
    context.txtSession = txtSession;
    context.lblTestGame = lblTestGame;
    context.lblTestGame2 = lblTestGame2;
    context.lstMotorPhases = lstMotorPhases;
    context.programFolder = program.path();
    context.G_sAppPathDataFileGameUSER = &gameFile;
    context.G_sAppPathDataFilenameUSER = &dataFile;
    context.G_sMediaGameUSER = &state.G_sMediaGameUSER;
    context.G_dCurrentPositionInFrames = &frames;
    context.G_CurrentTrial = &trial;
    context.ColumnTitles = [] {
        return QStringList{"Row"};
    };
    context.ActiveTaskPhases = [] {
        return 5L;
    };
    context.Subject = [txtName] {
        return txtName->text();
    };
    context.SubjectNumber = [txtSubjectNum] {
        return txtSubjectNum->text();
    };
    context.ShowMedia = [txtFileName](const QString &media) {
        txtFileName->setText(media);
    };
    context.ShowSubject = [txtName](const QString &subject) {
        txtName->setText(subject);
    };
    // main never enters app.exec(), so the Qt timers for the sampler, the pump and the player fire
    // only while something processes events, as this callback does for the loop.
    context.ProcessEvents = [] {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    };
    // The callback below needs the game, but it has to be handed to the game's constructor. It
    // therefore reads this pointer, which is set right after construction and before any session
    // runs.
    GoaltendingGame *game = nullptr;
    // Stands in for the data file's save and only keeps counts: `saved` is every trial that ends
    // here, `saves` those whose result is "SAVE".
    context.SaveTrialToData = [&] {
        ++saved;
        const GameTrialValues &v = game->loop.values();
        if (v.Result == QLatin1String("SAVE"))
            ++saves;
        else
            notSaved.append(QStringLiteral("  trial %1 (row %2): %3")
                                .arg(saved)
                                .arg(v.lTrialRow)
                                .arg(NotSavedBecause(v, game->state.G_arrGameTrials)));
        // The numbers run on across sessions, so a later session doesn't overwrite earlier
        // pictures. Trial 7 becomes trial-07.png.
        if (!pictures.isEmpty())
            game->scene.pbSurface()->hDC()->save(QDir(pictures).filePath(
                QStringLiteral("trial-%1.png").arg(saved, 2, 10, QChar('0'))));
        return QString();
    };
    GoaltendingGame made(state, {&main, lstMotorPhases, lblTestGame, lblTestGame2}, dialogs,
                         program.path(), lstMotorPhases, std::move(services), std::move(context));
    game = &made;
    made.state.G_sFeedback = QStringLiteral("Graphical");
    QObject::connect(made.devices.TimerMouse(), &QTimer::timeout,
                     [&] { samplerTicks.push_back(clock.nsecsElapsed()); });

    // The player: after each shot the stick moves to the trial's corner, and back to the middle
    // between trials.
    QTimer player;
    player.setInterval(8);
    QObject::connect(&player, &QTimer::timeout, [&] {
        const GameTrialValues &v = made.loop.values();
        long x = 32767;
        long y = 32767;
        if (made.devices.TimerMouse()->isActive() && v.lRTon > v.lPrepOn) {
            // Rows take the corners 1 to 4 in turn: row 6 gives (6 - 1) % 4 + 1 = 2. Corners 1 and
            // 3 have the high x, corners 1 and 2 the low y.
            const long corner = (v.lTrialRow - 1) % 4 + 1;
            x = corner % 2 == 1 ? 60000 : 5000;
            y = corner <= 2 ? 5000 : 60000;
        }
        if (SDL_Joystick *stick = SDL_JoystickFromInstanceID(stickId)) {
            // Positions count from 0 to 65535 and the axis from -32768 to 32767, hence the shift:
            // 60000 becomes 27232, 5000 becomes -27768 and the middle, 32767, becomes -1.
            SDL_JoystickSetVirtualAxis(stick, 0, Sint16(x - 32768));
            SDL_JoystickSetVirtualAxis(stick, 1, Sint16(y - 32768));
        }
    });
    player.start();

    int sessions = 0;
    // The time is checked only between sessions, so the last one is played to its end and the run
    // can exceed the seconds asked for.
    while (double(clock.elapsed()) / 1000 < seconds) {
        // The first session uses the graph opened above. Each later one needs a new graph, because
        // the loop drops it after every session.
        if (!state.m_objMediaControl) {
            state.m_objMediaControl = std::make_unique<MediaGraph>();
            state.m_objMediaControl->RenderFile(video, &reason);
        }
        state.G_lState = 3;
        made.devices.mAcquireOrPollJoystick();
        if (!made.devices.DeviceStarted()) {
            std::fprintf(stderr, "game_session_bench: the joystick did not start: %s\n",
                         qPrintable(dialogs.messageTexts().join(QStringLiteral("; "))));
            return 1;
        }
        // The video is rewound and started before the game loop, which returns when the session is
        // over.
        state.m_objMediaControl->SetCurrentPosition(0);
        state.m_objMediaControl->Run();
        made.loop.Run();
        state.m_objMediaControl.reset();
        ++sessions;
    }
    std::printf("%d sessions, %d trials, %d saved, in %.1f s\n", sessions, saved, saves,
                double(clock.elapsed()) / 1000);
    for (const QString &line : notSaved)
        std::printf("%s\n", qPrintable(line));
    PrintGaps("glove sampler", 8, samplerTicks);
    PrintGaps("joystick pump", 4, pumpTicks);
    SDL_JoystickDetachVirtual(stickIndex);
    // Any message shown through the dialogs makes the run fail. Trials the player did not save are
    // only reported and leave the exit code at 0.
    return dialogs.messageTexts().isEmpty() ? 0 : 1;
}
