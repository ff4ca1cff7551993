/*
 * Keeps the recent video pairs as text in the settings, one key for each entry, and converts
 * between a pair and its text. No list is held in memory, so each call works on what is stored at
 * that moment. RememberVideoPair reads all entries before it writes, while SetNewestPairOffset
 * rewrites entry 0 alone.
 */
#include "RecentVideoPairs.h"

#include "NumberText.h"
#include "SettingsStore.h"
#include "SyncOffset.h"

#include <QUrl>

namespace {

QString Key(int entry)
{
    return QStringLiteral("DYARecent") + QString::number(entry);
}

void WriteEntry(int entry, QString value)
{
    SaveGetFileNameToFromRegistry(QStringLiteral("SAVE"), Key(entry), value);
}

// "%" has to be replaced first, or the "%" of a new "%2C" would be escaped again. "a,b%" becomes
// "a%2Cb%25".
QString EscapePath(QString path)
{
    return path.replace(QLatin1Char('%'), QStringLiteral("%25"))
        .replace(QLatin1Char(','), QStringLiteral("%2C"));
}

// Every "%" of a stored path starts an escape, so decoding all of them gives the path back.
QString UnescapePath(const QString &stored)
{
    return QUrl::fromPercentEncoding(stored.toUtf8());
}

} // namespace

QString EncodeVideoPair(const VideoPair &pair)
{
    return EscapePath(pair.gazePath) + QLatin1Char(',') + EscapePath(pair.motorPath) +
           QLatin1Char(',') + WholeToText(pair.offset);
}

std::optional<VideoPair> DecodeVideoPair(const QString &entry)
{
    // Commas inside paths are escaped, so a proper entry splits into exactly three fields; empty
    // ones count too.
    const QStringList fields = entry.split(QLatin1Char(','));
    if (fields.size() != 3)
        return std::nullopt;
    const std::optional<long> offset = SyncOffsetFromText(fields[2]);
    if (!offset)
        return std::nullopt;
    return VideoPair{UnescapePath(fields[0]), UnescapePath(fields[1]), *offset};
}

QStringList ReadRecentVideoPairs()
{
    QStringList entries;
    for (int entry = 0; entry < kRecentVideoPairs; ++entry) {
        QString value;
        entries.append(SaveGetFileNameToFromRegistry(QStringLiteral("GET"), Key(entry), value));
    }
    return entries;
}

void RememberVideoPair(const VideoPair &pair)
{
    // This snapshot feeds the shift below, so no entry is lost by being overwritten. Only entry 0
    // is compared: a pair that stands further down is added again at the top and keeps its old
    // place too.
    const QStringList entries = ReadRecentVideoPairs();
    const std::optional<VideoPair> newest = DecodeVideoPair(entries[0]);
    const bool sameVideos =
        newest && newest->gazePath == pair.gazePath && newest->motorPath == pair.motorPath;
    if (!sameVideos) {
        for (int entry = kRecentVideoPairs - 1; entry > 0; --entry)
            WriteEntry(entry, entries[entry - 1]);
    }
    WriteEntry(0, EncodeVideoPair(pair));
}

void SetNewestPairOffset(long offset)
{
    QString value;
    SaveGetFileNameToFromRegistry(QStringLiteral("GET"), Key(0), value);
    if (value.isEmpty())
        return;
    std::optional<VideoPair> newest = DecodeVideoPair(value);
    if (!newest)
        return;
    newest->offset = offset;
    WriteEntry(0, EncodeVideoPair(*newest));
}
