#pragma once

#include "MediaGraph.h"

#include <QString>

#include <memory>

// What the main window holds of the videos open for playback. One graph stands for each
// video: its position, rate, frame duration, sizes and window.
struct VideoState
{
    long G_lState = 0; // 0 nothing opened yet, 1 one video, 2 gaze and motor videos, 3 game video
    bool G_bOpenMultipleMovies = false;
    bool G_VideoIsOpen = false;
    bool G_bFirstVideoOpen = true;

    std::unique_ptr<MediaGraph> m_objMediaControl;  // video 1: the single or the gaze video
    std::unique_ptr<MediaGraph> m_objMediaControl2; // video 2: the motor video

    double m_dDuration = 0;
    double m_dStartPosition = 0;
    float G_siFrameRate = 0;
    long G_lNTSC_PAL = 0;
    QString G_sNTSC_or_PAL;

    double G_dCurrentPositionInFrames = 0;
    double G_dCurrentPositionInFrames2 = 0;
    double G_dCurrentPositionInSeconds = 0;

    QString G_sMediaRegularUSER;
    QString G_sMediaWithPathRegularUSER;
    QString G_sMediaDYAgazeUSER;
    QString G_sMediaDYAmotorUSER;
    QString G_sMediaWithPathDYAgazeUSER;
    QString G_sMediaWithPathDYAmotorUSER;
    QString G_sMediaGameUSER;

    bool bFrAdvFlag = false;
    bool bLoop = false;
    bool G_bShowFrmChooseLocations = false;
    bool G_bGazeChecking = false;
    bool G_bMotorChecking = false;
    bool G_bGameON = false;
};
