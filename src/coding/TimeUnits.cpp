#include "TimeUnits.h"

#include "Rounding.h"

#include <algorithm>

namespace {

const QString kNtsc = QStringLiteral("NTSC");
const QString kPal = QStringLiteral("PAL");

// The frame product is rounded before G_lTrOnMs is taken off; after would differ only for a
// product exactly halfway between two whole numbers.
std::optional<long> VideoMs(double F, const QString &sNTSC_or_PAL)
{
    const std::optional<double> frameMs = FrameMs(sNTSC_or_PAL);
    if (!frameMs)
        return std::nullopt;
    return RoundToLong(*frameMs * F);
}

} // namespace

std::optional<double> FrameMs(const QString &sNTSC_or_PAL)
{
    if (sNTSC_or_PAL == kNtsc)
        return static_cast<double>(33.333332f);
    if (sNTSC_or_PAL == kPal)
        return 40.0;
    return std::nullopt;
}

long RoundGenericMS(long ms, const QString &sNTSC_or_PAL)
{
    if (sNTSC_or_PAL == kPal)
        return ms;
    if (sNTSC_or_PAL != kNtsc)
        return 0;

    // The rule works on the text, so a minus sign is part of the head and -1 keeps its tail.
    const QString t = QString::number(ms);
    const QString head = t.size() == 1 ? QString() : t.chopped(2);
    const QString tail = t.size() == 1 ? t : t.right(2);
    if (tail == QLatin1String("1") || tail == QLatin1String("01"))
        return (head + QLatin1String("00")).toLong();
    if (tail == QLatin1String("34"))
        return (head + QLatin1String("33")).toLong();
    if (tail == QLatin1String("66"))
        return (head + QLatin1String("67")).toLong();
    if (tail == QLatin1String("99")) {
        if (head.isEmpty())
            return 100;
        // A negative x99 moves away from zero as a positive one does: -99 to -100, -199 to
        // -200. A head of "-" alone is no number.
        if (head == QLatin1String("-"))
            return -100;
        const long hundreds = head.toLong();
        return (hundreds < 0 ? hundreds - 1 : hundreds + 1) * 100;
    }
    return ms;
}

std::optional<long> TrialOnsetMs(double F0, const QString &sNTSC_or_PAL)
{
    const std::optional<long> videoMs = VideoMs(F0, sNTSC_or_PAL);
    if (!videoMs)
        return std::nullopt;
    return RoundGenericMS(*videoMs, sNTSC_or_PAL);
}

std::optional<long> EventTimeMs(double F, long G_lTrOnMs, const QString &sNTSC_or_PAL)
{
    const std::optional<long> videoMs = VideoMs(F, sNTSC_or_PAL);
    if (!videoMs)
        return std::nullopt;
    return RoundGenericMS(*videoMs - G_lTrOnMs, sNTSC_or_PAL);
}

std::optional<long> RebasedOffsetMs(double F, long G_lTrOnMs, const QString &sNTSC_or_PAL)
{
    const std::optional<long> videoMs = VideoMs(F, sNTSC_or_PAL);
    if (!videoMs)
        return std::nullopt;
    return RoundGenericMS(RoundGenericMS(*videoMs, sNTSC_or_PAL) - G_lTrOnMs, sNTSC_or_PAL);
}

std::optional<long> DurationMs(long onFrame, long offFrame, const QString &sNTSC_or_PAL)
{
    const std::optional<double> frameMs = FrameMs(sNTSC_or_PAL);
    if (!frameMs)
        return std::nullopt;
    return RoundToLong(*frameMs * static_cast<double>(offFrame - onFrame));
}

std::optional<long> GazeDurationMs(long onFrame, long offFrame, const QString &sNTSC_or_PAL)
{
    const std::optional<long> duration = DurationMs(onFrame, offFrame, sNTSC_or_PAL);
    if (!duration)
        return std::nullopt;
    return std::max(*duration, 0L);
}

long GazeOffsetFrame(double F)
{
    return RoundToLong(F) + 1;
}
