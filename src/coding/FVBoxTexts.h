#pragma once

#include "FVMeasure.h"

#include <QString>

// What the main window's FV result boxes txtGazeFrame(4) .. (7) show after a run.
struct FVBoxTexts
{
    QString onset;    // (4)
    QString offset;   // (5)
    QString duration; // (6)
    QString location; // (7)
};

FVBoxTexts FVBoxes(const FVResult &result);
