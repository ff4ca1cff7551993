#pragma once

#include <QString>

#include <functional>

struct TaskCatalogue;

// The per-user settings store: one text value per key under "Fovelle Software", section
// "Settings"; a value never written reads as empty.
inline const QString kDataFileClosed = QStringLiteral("Data File Closed");

QString ReadSetting(const QString &key);
// A failed write goes to the error log, and to the handler set, which tells the analyst.
bool WriteSetting(const QString &key, const QString &value);
void SetSettingsWriteFailureHandler(std::function<void(const QString &text)> handler);

// "SAVE" stores sValue under sKey, "GET" replaces sValue by the stored value; any other
// operation does nothing. Returns sValue as it stands afterwards.
QString SaveGetFileNameToFromRegistry(const QString &sOperation, const QString &sKey,
                                      QString &sValue);

// "LastTask" and "LastTaskIndex": the applied task's name and where the next start finds it.
void SaveActiveTask(const TaskCatalogue &catalogue);
// The data file paths and the active task, for "sport"; anything else writes nothing.
void SaveSettings(const QString &sWhich, const TaskCatalogue &catalogue,
                  const QString &G_sAppPathDataFilenameUSER,
                  const QString &G_sAppPathDataFileGameUSER);
