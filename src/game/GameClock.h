#pragma once

#include <chrono>

// The game's millisecond clock: every phase stamp and sample reads it, so they compare
// directly. Readings are whole milliseconds far above 1000 (a time of 0 marks a sample that was
// never recorded) and do not wrap within a run of the program.
class GameClock
{
public:
    virtual ~GameClock() = default;
    virtual long timeGetTime() const = 0;
};

class SteadyGameClock : public GameClock
{
public:
    long timeGetTime() const override
    {
        using namespace std::chrono;
        return kOffsetMs + long(duration_cast<milliseconds>(steady_clock::now() - m_start).count());
    }

private:
    static constexpr long kOffsetMs = 1'000'000;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};
