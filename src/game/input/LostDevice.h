#pragma once

#include <QString>

// What the analyst is told when the game's controller has gone: the device as its lost() named
// it, and what became of the session (empty when none was under way).
inline QString LostDeviceMessage(const QString &device, const QString &session)
{
    QString text = device + QStringLiteral(" was lost");
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    text += session.isEmpty() ? QStringLiteral(": the game is stopped.")
                              : QStringLiteral(" during the game session: ") + session;
    return text + QStringLiteral(" Plug it in again and start it with Shift+F9.");
}
