/*
 * Keeps the log settings in one shared object and appends timed reports to the file they name.
 */
#include "ErrorLog.h"

#include "Cp1252.h"
#include "FileAppend.h"

#include <QDateTime>

ErrorLogSettings &ErrorLog()
{
    static ErrorLogSettings settings;
    return settings;
}

QString ReportTime()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

void ReportError(const QString &text)
{
    const ErrorLogSettings &log = ErrorLog();
    // With saving off or no file name set, the report is dropped silently.
    if (!log.G_b_SAVE_ERROR_MESSAGES_TO_FILE || log.G_sAppPathDebugFilename.isEmpty())
        return;
    AppendToFile(log.G_sAppPathDebugFilename,
                 EncodeCp1252(text + QLatin1Char(' ') + ReportTime()) + "\r\n");
}
