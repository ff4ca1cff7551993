#pragma once

#include "MediaClock.h"

#include <atomic>

// A clock that moves only when a test moves it, so play shows exactly the frames the test
// expects.
class FakeClock : public MediaClock
{
public:
    double seconds() const override { return m_now; }
    void advance(double seconds) { m_now = m_now + seconds; }

private:
    std::atomic<double> m_now{100.0};
};
