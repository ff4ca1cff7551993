/*
 * Converts between frame totals and timecode text, counting a fixed whole number of frames to each
 * second with no drop-frame correction. The text functions share Split, which divides by the rate,
 * so framesPerSecond must not be 0.
 */
#include "TimecodeArithmetic.h"

#include "Rounding.h"

namespace {

struct TimecodeParts
{
    long long hours;
    long long minutes;
    long long seconds;
    long long frames;
};

// A negative total wraps back into the day before: at 25 frames per second a day has 2160000
// frames, so -1 becomes 2159999, or 23:59:59:24. A total past a day is not wrapped, and its hours
// run on to 24 and more.
TimecodeParts Split(long long totalFrames, int framesPerSecond)
{
    const long long perMinute = 60LL * framesPerSecond;
    const long long perHour = 60 * perMinute;
    const long long perDay = 24 * perHour;
    if (totalFrames < 0)
        totalFrames = (totalFrames % perDay + perDay) % perDay;
    TimecodeParts parts{};
    parts.hours = totalFrames / perHour;
    totalFrames -= parts.hours * perHour;
    parts.minutes = totalFrames / perMinute;
    totalFrames -= parts.minutes * perMinute;
    parts.seconds = totalFrames / framesPerSecond;
    parts.frames = totalFrames - parts.seconds * framesPerSecond;
    return parts;
}

QString HoursMinutesSeconds(const TimecodeParts &parts)
{
    return TwoDigits(parts.hours) + QLatin1Char(':') + TwoDigits(parts.minutes) + QLatin1Char(':') +
           TwoDigits(parts.seconds) + QLatin1Char(':');
}

} // namespace

long long TimecodeToFrames(long long hours, long long minutes, long long seconds, long long frames,
                           int framesPerSecond)
{
    return hours * 3600 * framesPerSecond + minutes * 60 * framesPerSecond +
           seconds * framesPerSecond + frames;
}

long long MillisecondsToFrames(long long milliseconds, int framesPerSecond)
{
    return static_cast<long long>(
        RoundHalfEven(static_cast<double>(milliseconds) * framesPerSecond / 1000.0));
}

// Rounds to the nearest millisecond: at 30 frames per second, frame 1 gives 33 and frame 29 gives
// 967. MillisecondsToFrames turns 33 back into frame 1.
long long FramesToMilliseconds(long long frames, int framesPerSecond)
{
    return static_cast<long long>(
        RoundHalfEven(static_cast<double>(frames) * 1000.0 / framesPerSecond));
}

// Two is the least width, not a limit: 5 gives "05" and 123 stays "123".
QString TwoDigits(long long value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString ThreeDigits(long long value)
{
    return QStringLiteral("%1").arg(value, 3, 10, QLatin1Char('0'));
}

QString FramesTimecodeText(long long totalFrames, int framesPerSecond)
{
    const TimecodeParts parts = Split(totalFrames, framesPerSecond);
    return HoursMinutesSeconds(parts) + TwoDigits(parts.frames);
}

QString MillisecondsTimecodeText(long long totalFrames, int framesPerSecond)
{
    const TimecodeParts parts = Split(totalFrames, framesPerSecond);
    return HoursMinutesSeconds(parts) +
           ThreeDigits(FramesToMilliseconds(parts.frames, framesPerSecond));
}
