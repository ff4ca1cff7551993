/*
 * Keeps text values in QSettings, opening a fresh store object for each read or write.
 * WriteSetting is the one place that writes and checks the outcome; the SAVE/GET function,
 * SaveSettings and SaveActiveTask all go through it. A failed write is logged and then passed to
 * one process-wide handler, which may be unset.
 */
#include "SettingsStore.h"

#include "Dialogs.h"
#include "ErrorLog.h"
#include "TaskCatalogue.h"
#include "TaskIdentity.h"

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

// The static local is created on first use, so a handler can be set however early in start-up that
// happens.
std::function<void(const QString &)> &WriteFailureHandler()
{
    static std::function<void(const QString &)> handler;
    return handler;
}

} // namespace

void SetSettingsWriteFailureHandler(std::function<void(const QString &text)> handler)
{
    WriteFailureHandler() = std::move(handler);
}

QString ReadSetting(const QString &key)
{
    SettingsSection section;
    return section.store.value(key).toString();
}

bool WriteSetting(const QString &key, const QString &value)
{
    SettingsSection section;
    section.store.setValue(key, value);
    // setValue only changes the value in memory. Without sync the status would not yet show
    // whether the file could be written.
    section.store.sync();
    const QSettings::Status status = section.store.status();
    if (status == QSettings::NoError)
        return true;
    const QString text =
        QStringLiteral("The settings can't be written to ") + section.store.fileName() +
        (status == QSettings::FormatError ? QStringLiteral(": the file is not a settings file")
                                          : QStringLiteral(": the file can't be written")) +
        QStringLiteral(". \"") + key + QStringLiteral("\" is not stored.");
    ReportError(text);
    if (const auto &handler = WriteFailureHandler())
        handler(text);
    return false;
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
    // The callee takes its value by non-const reference, so each path is copied into a local
    // first.
    QString value = G_sAppPathDataFilenameUSER;
    SaveGetFileNameToFromRegistry(QStringLiteral("SAVE"),
                                  QStringLiteral("UserDataFilePathLastOpened"), value);
    value = G_sAppPathDataFileGameUSER;
    SaveGetFileNameToFromRegistry(QStringLiteral("SAVE"), QStringLiteral("UserDataFilePathGame"),
                                  value);
    value = kDataFileClosed;
    SaveGetFileNameToFromRegistry(QStringLiteral("SAVE"), QStringLiteral("UserDataFilePathNowOpen"),
                                  value);
    SaveActiveTask(catalogue);
}

void SaveActiveTask(const TaskCatalogue &catalogue)
{
    // Only an index that names a task is saved; anything else saves task 0.
    const long active = catalogue.TaskIndexOrFirst(catalogue.G_lActiveTaskIndex);
    WriteSetting(QStringLiteral("LastTask"), catalogue.Task(active).Name);
    WriteSetting(QStringLiteral("LastTaskIndex"), QString::number(StoredTaskIndex(catalogue)));
}
