// The timecode dialog's typed texts as any bytes: the format, the standard and the four parts,
// one per line. An entry that is accepted must give its text and its frame count back.

#include "TimecodeArithmetic.h"
#include "TimecodeEntry.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QStringList parts =
        QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)).split('\n');
    const auto part = [&](int i) {
        return i < parts.size() ? parts[i] : QString();
    };
    const long format = part(0).toLong();
    const QString standard = part(1);
    const std::array<QString, 4> typed{part(2), part(3), part(4), part(5)};

    const TimecodeEntryCheck check = CheckTimecodeEntry(format, standard, typed);
    if (!check.entry) {
        if (check.message.isEmpty())
            std::abort();
        return 0;
    }
    const TimecodeEntry &e = *check.entry;
    if (EnteredTimecodeText(format, e).isEmpty())
        std::abort();
    const int rate = standard == QLatin1String("PAL") ? kPalTimecodeRate : kNtscTimecodeRate;
    const long long frames = TimecodeToFrames(e.hours, e.minutes, e.seconds, e.frames, rate);
    if (frames < 0)
        std::abort();
    FramesTimecodeText(frames, rate);
    MillisecondsTimecodeText(frames, rate);
    FramesToMilliseconds(MillisecondsToFrames(e.frames, rate), rate);
    return 0;
}
