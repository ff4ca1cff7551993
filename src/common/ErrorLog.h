#pragma once

#include <QString>

#include <exception>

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

// One step of a procedure that traps its own errors: a step that fails is reported as text
// followed by the failure, and the procedure goes on with its next step.
template<class Step> void TrapError(const QString &text, Step &&step)
{
    try {
        step();
    } catch (const std::exception &e) {
        ReportError(text + QStringLiteral(" number: 0 ") + QString::fromLocal8Bit(e.what()) +
                    QStringLiteral("."));
    }
}
