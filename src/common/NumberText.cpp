#include "NumberText.h"

#include "Rounding.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

QString WholeToText(long long value)
{
    return QString::number(value);
}

QString SingleToText(float value)
{
    return QString::number(static_cast<double>(value), 'g', 7);
}

QString DoubleToText(double value)
{
    return QString::number(value, 'g', 15);
}

namespace {

// Most cells of a data file are short whole numbers: they are read without the pattern, to
// the same value.
std::optional<double> PlainWholeNumber(const QString &text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    const bool negative = n > 0 && text.at(0) == QLatin1Char('-');
    if (n > 0 && (negative || text.at(0) == QLatin1Char('+')))
        i = 1;
    // Fifteen digits fit a long long and are exact in a double; longer text, a lone sign or an
    // empty text is left to the pattern.
    if (i == n || n - i > 15)
        return std::nullopt;
    long long value = 0;
    for (; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    return negative ? -double(value) : double(value);
}

} // namespace

std::optional<double> TextToNumber(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    if (const std::optional<double> whole = PlainWholeNumber(text))
        return whole;
    static const QRegularExpression plainNumber(
        QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
    if (!plainNumber.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<long> TextToWhole(const QString &text)
{
    const std::optional<double> value = TextToNumber(text);
    if (!value)
        return std::nullopt;
    const double rounded = RoundHalfEven(*value);
    // Checked after rounding: 2147483647.4 becomes 2147483647 and is kept, 2147483648 is refused.
    if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<long>(rounded);
}
