#pragma once

#include <QString>

// What a file operation gives back: success, or the reason it failed, for the message that
// names the file.
struct FileResult
{
    bool ok = true;
    QString reason;

    static FileResult Failed(const QString &reason) { return {false, reason}; }
    explicit operator bool() const { return ok; }
};
