#pragma once

#include <QString>

// The error step of every procedure: one line, the procedure's text and the time, appended to
// the error log. It never interrupts the user; failures that leave work unwritten are shown by
// their own procedures.
struct ErrorLogSettings
{
    bool G_b_SAVE_ERROR_MESSAGES_TO_FILE = true;
    QString G_sAppPathDebugFilename; // program folder and "dbg.fvl"
};

ErrorLogSettings &ErrorLog();
void ReportError(const QString &text);
// The date and time as the reports carry them.
QString ReportTime();
