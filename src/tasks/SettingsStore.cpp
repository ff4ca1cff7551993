#include "SettingsStore.h"

#include "Dialogs.h"
#include "ErrorLog.h"
#include "TaskCatalogue.h"

#include <QSettings>

namespace {

struct SettingsSection
{
    SettingsSection()
        : store(kApplicationTitle, kApplicationTitle)
    {
        store.beginGroup(QStringLiteral("Settings"));
    }
    QSettings store;
};

} // namespace

QString ReadSetting(const QString &key)
{
    SettingsSection section;
    return section.store.value(key).toString();
}

bool WriteSetting(const QString &key, const QString &value)
{
    SettingsSection section;
    section.store.setValue(key, value);
    section.store.sync();
    return section.store.status() == QSettings::NoError;
}

QString SaveGetFileNameToFromRegistry(const QString &sOperation, const QString &sKey,
                                      QString &sValue)
{
    if (sOperation == QLatin1String("SAVE")) {
        if (!WriteSetting(sKey, sValue))
            ReportError(QStringLiteral("ErrorSaveGetFileNameToFromRegistry. "));
    } else if (sOperation == QLatin1String("GET")) {
        sValue = ReadSetting(sKey);
    }
    return sValue;
}

void SaveSettings(const QString &sWhich, const TaskCatalogue &catalogue,
                  const QString &G_sAppPathDataFilenameUSER,
                  const QString &G_sAppPathDataFileGameUSER)
{
    if (sWhich != QLatin1String("sport"))
        return;
    QString value = G_sAppPathDataFilenameUSER;
    SaveGetFileNameToFromRegistry(QStringLiteral("SAVE"),
                                  QStringLiteral("UserDataFilePathLastOpened"), value);
    value = G_sAppPathDataFileGameUSER;
    SaveGetFileNameToFromRegistry(QStringLiteral("SAVE"), QStringLiteral("UserDataFilePathGame"),
                                  value);
    value = kDataFileClosed;
    SaveGetFileNameToFromRegistry(QStringLiteral("SAVE"), QStringLiteral("UserDataFilePathNowOpen"),
                                  value);
    // Only an index that names a task is saved; anything else saves task 0.
    const long active = catalogue.G_lActiveTaskIndex;
    const long saved = active >= 0 && active < catalogue.TaskCount() ? active : 0;
    WriteSetting(QStringLiteral("LastTask"), catalogue.Task(saved).Name);
    WriteSetting(QStringLiteral("LastTaskIndex"), QString::number(saved));
}
