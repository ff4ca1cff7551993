#pragma once

#include "GameSamples.h"

#include <QString>

// The values of the trial being played: the game loop's phase stamps, the movement measures
// and the scoring. They are kept from trial to trial; each step writes its own fields.
struct GameTrialValues
{
    long lTrialRow = 0;
    long lTrialOn = 0;
    long lTrialOnFrame = 0;
    long lPrepOn = 0;
    long lPrepOnFrame = 0;
    long lBodyOn = 0;
    long lBodyOnFrame = 0;
    long lShotOn = 0;
    long lShotOnFrame = 0;
    long lRTon = 0;
    long lRTonFrame = 0;
    long lTRoff = 0;
    long lMToff = 0;

    SampleArray<float> sngDiffPos2D{};
    long lTargetNum = 0;
    long lRTonIdx = 0;
    long lTRoffIdx = 0;
    long lRTonMinus400Idx = 0;
    long lMToffPlus200Idx = 0;
    long lMTonIdx = 0;
    long lMTon = 0;
    long lMToffIdx = 0;
    long lGloveAtTargetIdx = 0;
    long lMToff2_GloveAtTarget = 0;
    long lEndMvmtIdx = 0;
    long lMToff3_EndMvmt = 0;
    QString sMToffMethod;
    long lRTdur = 0;
    long lMTdur = 0;
    long lTRT = 0;
    long lPuckFlight = 0;
    bool bSpeedOK = false;

    long lWhereOnNet = 0;
    bool bCornerCorrect = false;
    QString sCornersMT;
    QString sCorners;
    QString sHeightAcc;
    QString sSideAcc;
    QString sSpeedAcc;
    QString Result;
    QString sLblFull;
};
