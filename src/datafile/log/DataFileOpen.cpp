#include "DataFileOpen.h"

#include "SettingsStore.h"

bool IsDataFileOpen()
{
    const QString open = ReadSetting(QStringLiteral("UserDataFilePathNowOpen"));
    return !open.isEmpty() && open != kDataFileClosed;
}
