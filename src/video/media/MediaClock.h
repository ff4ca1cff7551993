#pragma once

#include <chrono>

// The clock playback runs on; tests put a clock of their own in its place.
class MediaClock
{
public:
    virtual ~MediaClock() = default;
    virtual double seconds() const = 0;
};

class SteadyMediaClock : public MediaClock
{
public:
    double seconds() const override
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};
