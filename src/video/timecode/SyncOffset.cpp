/*
 * Reads a sync offset from text, where the limit of nine digits keeps toLong from overflowing
 * before the range check.
 */
#include "SyncOffset.h"

#include <QRegularExpression>

std::optional<long> SyncOffsetFromText(const QString &text)
{
    static const QRegularExpression whole(QStringLiteral(R"(^\s*[+-]?\d{1,9}\s*$)"));
    if (!whole.match(text).hasMatch())
        return std::nullopt;
    const long offset = text.trimmed().toLong();
    if (offset < -kMaxSyncOffset || offset > kMaxSyncOffset)
        return std::nullopt;
    return offset;
}
