/*
 * Checks the typed parts of a timecode against rules picked by format and video standard, and
 * turns an accepted entry back into text. The parts are tested in typing order and the first that
 * fails ends the check, so a result holds either an entry or one bad part with its message. The
 * text keeps its digit widths only for values within the ranges checked here.
 */
#include "TimecodeEntry.h"

#include "NumberText.h"
#include "TimecodeArithmetic.h"

#include <QRegularExpression>

#include <limits>
#include <vector>

namespace {

struct PartRule
{
    TimecodePart part;
    const char *name;
    // No lowest value is stored, since the digit pattern lets no minus sign through.
    long highest;
};

std::optional<long> WholeWithin(const QString &text, long highest)
{
    // Ten digits at most can't overflow a long long; empty text, signs and decimals don't match.
    static const QRegularExpression digits(QStringLiteral(R"(^\s*\d{1,10}\s*$)"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    const long long value = text.trimmed().toLongLong();
    // Compared before narrowing to long, which can be 32 bits wide: "9999999999" matches the
    // pattern and is refused here.
    if (value > highest)
        return std::nullopt;
    return static_cast<long>(value);
}

QString RuleMessage(const PartRule &rule)
{
    if (rule.highest == std::numeric_limits<int>::max())
        return QString::fromLatin1(rule.name) +
               QStringLiteral(" must be a whole number of 0 or more.");
    return QString::fromLatin1(rule.name) + QStringLiteral(" must be a whole number from 0 to ") +
           WholeToText(rule.highest) + QStringLiteral(".");
}

} // namespace

TimecodeEntryCheck CheckTimecodeEntry(long format, const QString &standard,
                                      const std::array<QString, 4> &typed)
{
    const long framesPerSecond =
        standard == QLatin1String("PAL") ? kPalTimecodeRate : kNtscTimecodeRate;
    const PartRule hours{TimecodePart::Hours, "Hours", 23};
    const PartRule minutes{TimecodePart::Minutes, "Minutes", 59};
    const PartRule seconds{TimecodePart::Seconds, "Seconds", 59};
    const PartRule frames{TimecodePart::Last, "Frames", framesPerSecond - 1};
    const PartRule milliseconds{TimecodePart::Last, "Milliseconds", 999};
    const PartRule frameNumber{TimecodePart::Last, "Frame number", std::numeric_limits<int>::max()};

    // The part's enum value indexes both arrays, so its order must match the typed texts and the
    // fields of TimecodeEntry. Parts a format doesn't read stay 0.
    std::array<long, 4> values{};
    auto read = [&](const PartRule &rule) {
        const std::optional<long> value = WholeWithin(typed[size_t(rule.part)], rule.highest);
        if (value)
            values[size_t(rule.part)] = *value;
        return value.has_value();
    };
    const std::vector<PartRule> rules =
        format == 3   ? std::vector<PartRule>{frameNumber}
        : format == 2 ? std::vector<PartRule>{hours, minutes, seconds, milliseconds}
                      : std::vector<PartRule>{hours, minutes, seconds, frames};
    for (const PartRule &rule : rules) {
        if (!read(rule))
            return {std::nullopt, rule.part, RuleMessage(rule)};
    }
    return {TimecodeEntry{values[0], values[1], values[2], values[3]}, TimecodePart::Hours, {}};
}

QString EnteredTimecodeText(long format, const TimecodeEntry &entry)
{
    if (format == 3)
        return WholeToText(entry.frames);
    const QString hms = TwoDigits(entry.hours) + QLatin1Char(':') + TwoDigits(entry.minutes) +
                        QLatin1Char(':') + TwoDigits(entry.seconds) + QLatin1Char(':');
    return hms + (format == 2 ? ThreeDigits(entry.frames) : TwoDigits(entry.frames));
}
