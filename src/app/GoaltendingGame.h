/*
 * Puts the main window's video behind the interface the game loop plays through, and builds the
 * game's parts in one object, handing the earlier ones to the later. The adapter keeps no playback
 * state: a call goes to the graph the video state holds at that moment.
 */
#pragma once

#include "GameClock.h"
#include "GameDevices.h"
#include "GameLoop.h"
#include "GameMedia.h"
#include "GameScene.h"
#include "GameState.h"
#include "VideoState.h"

// The game video as the game loop sees it: video 1 of the main window.
class VideoGameMedia : public GameMedia
{
public:
    explicit VideoGameMedia(VideoState &video)
        : m_video(video)
    {}

    // Asked afresh on each call, so opening or closing the video needs no notice here; with no
    // graph the numbers read 0 and the commands do nothing.
    bool IsOpen() const override { return m_video.m_objMediaControl != nullptr; }
    double Duration() const override { return IsOpen() ? Graph().Duration() : 0; }
    double CurrentPosition() const override { return IsOpen() ? Graph().CurrentPosition() : 0; }
    void SetCurrentPosition(double seconds) override
    {
        if (IsOpen())
            Graph().SetCurrentPosition(seconds);
    }
    double FrameDuration() const override { return IsOpen() ? Graph().AvgTimePerFrame() : 0; }
    bool Running() const override { return IsOpen() && Graph().Running(); }
    void Run() override
    {
        if (IsOpen())
            Graph().Run();
    }
    void Pause() override
    {
        if (IsOpen())
            Graph().Pause();
    }

private:
    // Dereferences without a test, so callers check IsOpen() first.
    MediaGraph &Graph() const { return *m_video.m_objMediaControl; }
    VideoState &m_video;
};

// Everything of the goaltending game the main window holds: its state and clock, the scene,
// the devices and the session.
struct GoaltendingGame
{
    GoaltendingGame(VideoState &video, GameScene::Controls sceneControls, Dialogs &dialogs,
                    const QString &programFolder, QListWidget *lstMotorPhases,
                    GameDeviceServices deviceServices, GameLoopContext loopContext)
        : media(video)
        , scene(sceneControls, dialogs, programFolder)
        , devices(state, scene, clock, video.G_lState, video.G_bGameON, lstMotorPhases, dialogs,
                  programFolder, std::move(deviceServices))
        , loop(state, scene, devices, media, clock, video.G_lState, video.G_bGameON, dialogs,
               std::move(loopContext))
    {}

    // Members are built in the order declared here, whatever the initializer list says: devices
    // takes state, scene and clock, and loop takes devices and media too, so each must stand above
    // its users.
    GameState state;
    SteadyGameClock clock;
    VideoGameMedia media;
    GameScene scene;
    GameDevices devices;
    GameLoop loop;
};
