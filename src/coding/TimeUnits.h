#pragma once

#include <QString>

#include <optional>

// Trial times are whole milliseconds from the trial onset, taken from video frames. Every rule
// reads the video standard text ("NTSC", "PAL", anything else) it is given; with a standard
// that has no frame duration nothing can be converted, and the mark buttons store nothing.

// The frame duration in ms: NTSC's single-precision 33.333332 (not 100/3) widened to double,
// or 40 for PAL.
std::optional<double> FrameMs(const QString &sNTSC_or_PAL);

// Snaps an NTSC value onto the frame grid 0, 33, 67, 100... by rewriting its last two decimal
// digits; PAL values pass unchanged, any other standard gives 0.
long RoundGenericMS(long ms, const QString &sNTSC_or_PAL);

// G_lTrOnMs for phase 1's onset marked at frame F0: the onset on the video's own ms scale.
std::optional<long> TrialOnsetMs(double F0, const QString &sNTSC_or_PAL);

// An onset or offset marked at frame F, in ms from the trial onset.
std::optional<long> EventTimeMs(double F, long G_lTrOnMs, const QString &sNTSC_or_PAL);

// An offset moved onto a new trial onset: its video time is snapped once more before the onset
// is taken off.
std::optional<long> RebasedOffsetMs(double F, long G_lTrOnMs, const QString &sNTSC_or_PAL);

// A duration in ms from its frames, never snapped (NTSC: one frame 33, two frames 67). A motor
// phase keeps a negative duration when its frames are reversed.
std::optional<long> DurationMs(long onFrame, long offFrame, const QString &sNTSC_or_PAL);
// A gaze's duration never goes below 0.
std::optional<long> GazeDurationMs(long onFrame, long offFrame, const QString &sNTSC_or_PAL);

// The frame a gaze offset press stores: the one after the frame on screen, so that the gaze
// includes the frame it was still seen on.
long GazeOffsetFrame(double F);
