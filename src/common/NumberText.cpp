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

std::optional<double> TextToNumber(const QString &text)
{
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
    if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<long>(rounded);
}
