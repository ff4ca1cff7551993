#pragma once

#include <QString>

#include <optional>

// The trial progress display of the data log: where the current frame lies
// against the coded trial, as the progress bar and its two labels show it. Frames are those of
// video 1:
//   F  the current frame (G_dCurrentPositionInFrames, a whole number)
//   A  the trial-onset frame the main window holds (G_lTrOnFr; -1 when none is coded)
//   O  the trial-onset frame of the trial record (G_CurrentTrial.lTrialOnFr; 0 after a reset)
//   B  the trial-offset frame, the offset of the last phase (G_lTrOffFr; -1 when none)

enum class ProgressColour { Window, Yellow, Red };

struct TrialProgressView
{
    // The offset side, shown only once an offset after the onset is coded and the current
    // frame has reached the onset; otherwise the bar and the offset label keep what they show.
    struct Offset
    {
        long maximum = 0; // the bar runs from 0 to B - A
        long value = 0;
        QString caption;
        ProgressColour colour = ProgressColour::Window;
    };
    std::optional<Offset> offset;
    // The frame lies before the coded onset: the bar goes to its minimum (after the offset
    // side, so it wins).
    bool barToMinimum = false;
    QString onsetCaption;
    ProgressColour onsetColour = ProgressColour::Window;
};

TrialProgressView TrialProgressAt(double F, long A, long O, long B);
