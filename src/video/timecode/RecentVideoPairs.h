#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The ten gaze and motor pairs opened last, newest first, in the settings "DYARecent0" to
// "DYARecent9". Each is stored as "gaze,motor,offset"; a "%" or "," inside a path is stored
// as "%25" or "%2C", so a path holding a comma reads back whole.
struct VideoPair
{
    QString gazePath;
    QString motorPath;
    long offset = 0;

    bool operator==(const VideoPair &) const = default;
};

inline constexpr int kRecentVideoPairs = 10;

QString EncodeVideoPair(const VideoPair &pair);
// Nothing for an entry that is not three fields with a whole-number offset.
std::optional<VideoPair> DecodeVideoPair(const QString &entry);

// The stored entries 0 to 9 as they stand, empty ones included.
QStringList ReadRecentVideoPairs();

// The pair just opened becomes entry 0; the others move down one, the oldest dropping out.
// The same two videos as entry 0 only take the new offset.
void RememberVideoPair(const VideoPair &pair);

// Gives a stored entry 0 the offset; an empty or unreadable entry 0 stays as it is.
void SetNewestPairOffset(long offset);
