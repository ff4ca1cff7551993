#pragma once

#include "GameSamples.h"
#include "GameTrialValues.h"

// A played trial of timer samples every 8 ms from t0: the glove rests at `from` and, from
// sample `moveAt` on, moves by (dx, dy) per sample for `steps` samples, then rests again.
// RT_On falls on sample 80 and Tr_Off on sample 120; 190 samples are recorded.
struct GlovePath
{
    static constexpr long t0 = 100000;
    static constexpr long recorded = 190;

    long fromX = 210;
    long fromY = 157;
    long moveAt = 90;
    long dx = 0;
    long dy = 0;
    long steps = 0;

    static long Time(long k) { return t0 + 8 * k; }

    GameSamples Samples() const
    {
        GameSamples samples;
        long x = fromX;
        long y = fromY;
        for (long k = 0; k < recorded; ++k) {
            if (k >= moveAt && k < moveAt + steps) {
                x += dx;
                y += dy;
            }
            samples.G_lMouseTime[std::size_t(k)] = Time(k);
            samples.G_lMouseX[std::size_t(k)] = x;
            samples.G_lMouseY[std::size_t(k)] = y;
        }
        return samples;
    }

    static GameTrialValues Stamps(long row)
    {
        GameTrialValues values;
        values.lTrialRow = row;
        values.lTrialOn = Time(5);
        values.lPrepOn = Time(40);
        values.lBodyOn = Time(52);
        values.lShotOn = Time(70);
        values.lRTon = Time(80);
        values.lTRoff = Time(120);
        values.lMToff = values.lTRoff;
        values.lTrialOnFrame = 2;
        values.lPrepOnFrame = 100;
        values.lBodyOnFrame = 103;
        values.lShotOnFrame = 107;
        values.lRTonFrame = 110;
        return values;
    }
};
