#pragma once

#include <QString>

#include <array>

// One trial's record of the glove: the 8 ms timer samples, the input device's callback samples,
// the phase labels and the named events, each at sample indexes 0 to 200. A time of 0 means
// nothing was recorded there. Every array has its full size from the start, so recording never
// allocates.
inline constexpr long kLastSample = 200;
inline constexpr std::size_t kSampleCount = kLastSample + 1;

template<class T> using SampleArray = std::array<T, kSampleCount>;

struct GameSamples
{
    SampleArray<long> G_lMouseX{};
    SampleArray<long> G_lMouseY{};
    SampleArray<long> G_lMouseTime{};
    SampleArray<long> G_lJoyCallTime{};
    SampleArray<long> G_lJoyCallX{};
    SampleArray<long> G_lJoyCallY{};
    SampleArray<long> G_lJoyTimeStamp{};
    SampleArray<float> G_sngJoyCall2D{};
    SampleArray<long> G_lVarTime{};
    SampleArray<QString> G_sVarName{};
    SampleArray<QString> G_sGamePhases{};

    void Clear() { *this = GameSamples(); }

    static bool IsSample(long k) { return k >= 0 && k <= kLastSample; }
    // The time of sample k: the callback's time where one was recorded, else the timer's.
    long SampleTime(long k) const
    {
        const long joystick = G_lJoyCallTime[std::size_t(k)];
        return joystick >= 1000 ? joystick : G_lMouseTime[std::size_t(k)];
    }
};
