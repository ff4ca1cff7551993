/*
 * Reads the timecode format from the settings and gives each format its text for frame zero.
 */
#include "TimecodeFormat.h"

#include "NumberText.h"
#include "SettingsStore.h"

#include <QLabel>

QString ZeroTimecode(long format)
{
    switch (format) {
    case 2:
        return QStringLiteral("00:00:00:000");
    case 3:
        return QStringLiteral("0");
    // Any other stored number, such as 0 or 7, is shown like format 1.
    default:
        return QStringLiteral("00:00:00:00");
    }
}

void ApplyTimecodeFormat(const QString &caller, TimecodeState &state, QLabel *lblDYATimecode)
{
    state.G_lTCFormat = TextToWhole(ReadSetting(QStringLiteral("TC format"))).value_or(1);
    // For other callers only the state changes and the label keeps its text.
    if (caller == QLatin1String("Place_lbls_frmMain") ||
        caller == QLatin1String("frmMain.OpenVideoDialog"))
        lblDYATimecode->setText(ZeroTimecode(state.G_lTCFormat));
}
