#pragma once

#include <QString>

// Timecode as a recorder counts it: whole frames at 30 (NTSC, no drop frames) or 25 (PAL)
// frames per second, split by truncation into hours, minutes, seconds and frames.
inline constexpr int kNtscTimecodeRate = 30;
inline constexpr int kPalTimecodeRate = 25;

long long TimecodeToFrames(long long hours, long long minutes, long long seconds, long long frames,
                           int framesPerSecond);

// Milliseconds into the nearest frame and back, halves to even, so a millisecond part read
// off the running timecode enters as the frame it was shown for.
long long MillisecondsToFrames(long long milliseconds, int framesPerSecond);
long long FramesToMilliseconds(long long frames, int framesPerSecond);

// At least two digits: a leading "0" for 9 or less.
QString TwoDigits(long long value);
// At least three digits, with leading zeros.
QString ThreeDigits(long long value);

// A frame count as "HH:MM:SS:FF" and as "HH:MM:SS:MMM". A count before 00:00:00:00 is shown
// as the recorder shows it, counting back from 24:00:00:00, so every part keeps its digits.
QString FramesTimecodeText(long long totalFrames, int framesPerSecond);
QString MillisecondsTimecodeText(long long totalFrames, int framesPerSecond);
