#pragma once

#include "GameClock.h"
#include "GameDevices.h"
#include "GameMedia.h"
#include "GameScene.h"
#include "GameState.h"
#include "GameTrialValues.h"
#include "TrialOrder.h"
#include "TrialRecord.h"

#include <QString>
#include <QStringList>

#include <functional>

class Dialogs;
class QLabel;
class QLineEdit;
class QListWidget;
class QWidget;

// What a session touches of the main window and the data file.
struct GameLoopContext
{
    QWidget *frmMain = nullptr;
    QLineEdit *txtSession = nullptr;
    QLabel *lblTestGame = nullptr;
    QLabel *lblTestGame2 = nullptr;
    QListWidget *lstMotorPhases = nullptr;

    QString programFolder;
    QString *G_sAppPathDataFileGameUSER = nullptr;
    QString *G_sAppPathDataFilenameUSER = nullptr;
    QString *G_sMediaGameUSER = nullptr;
    double *G_dCurrentPositionInFrames = nullptr;
    TrialRecord *G_CurrentTrial = nullptr;
    std::function<QStringList()> ColumnTitles; // of the active task
    std::function<long()> ActiveTaskPhases;
    // The trial information on the main window: the subject as typed, and the session's
    // media and subject shown there.
    std::function<QString()> Subject;
    std::function<QString()> SubjectNumber;
    std::function<void(const QString &media)> ShowMedia;
    std::function<void(const QString &subject)> ShowSubject;

    std::function<void()> ProcessEvents;      // lets timers, input and the window run
    std::function<QString()> SaveTrialToData; // why the row was not written; empty when it was
    std::function<void()> Pause;
    std::function<void()> CloseVideo;
    std::function<void()> ShowGameData; // the data log shows the game data file
};

// One game session: from Play while the game mode is on until the order is played out, the
// time runs out, the game mode is switched off or the video or window closes. It steers the
// video from trial to trial, stamps each trial's phases on the game clock, switches the glove
// sampler around the trial, then analyses, scores, shows and saves it, and ends with the
// session's summaries.
class GameLoop
{
public:
    GameLoop(GameState &game, GameScene &scene, GameDevices &devices, GameMedia &media,
             const GameClock &clock, long &G_lState, bool &G_bGameON, Dialogs &dialogs,
             GameLoopContext context);

    // Whether a session can start now, told to the analyst when it can't; a session under way
    // may be played on.
    bool MayStart();
    void Run();
    bool Running() const { return m_running; }
    // The window is closing: the session ends at its next pass without its waits or its
    // hand-over to the data log.
    void EndForClose() { m_windowClosing = true; }

    const GameTrialValues &values() const { return m_values; }
    const TrialOrder &order() const { return m_order; }

private:
    QString Refusal() const;
    void CreateGameResultFile();
    bool PlayTrials();
    void Stamp(long phase, long frame, long row);
    // Analyses, scores, shows and saves the trial; false when the controller went before.
    bool EndTrial();
    void ShowGameFeedback();
    void SaveGameTrialResults();
    void EndSession();
    void Wait(long ms);
    void Append(const QString &path, const QStringList &lines);
    void NoteFailure(const QString &path, const QString &reason);

    GameState &m_game;
    GameScene &m_scene;
    GameDevices &m_devices;
    GameMedia &m_media;
    const GameClock &m_clock;
    long &G_lState;
    bool &G_bGameON;
    Dialogs &m_dialogs;
    GameLoopContext m_context;

    GameTrialValues m_values;
    TrialOrder m_order{};
    PhaseTimeOffsets m_rtOnAdd{};
    PhaseTimeOffsets m_trOffAdd{};
    float m_frameDuration = 0;
    bool m_running = false;
    bool m_windowClosing = false;
    QString m_sessionFile; // the game data file this session made
    // Each file the session failed to write, with the first reason, for the message at its end.
    QStringList m_failedFiles;
    QStringList m_failures;
};
