#pragma once

#include <QDir>
#include <QFile>
#include <QString>

// Points the home, the settings, the data, cache and runtime folders and the program folder at
// sub-folders of root, so a run never touches the user's own files.
inline void UsePrivateFolders(const QDir &root)
{
    const struct
    {
        const char *variable;
        const char *folder;
    } folders[] = {{"HOME", "home"},
                   {"XDG_CONFIG_HOME", "config"},
                   {"XDG_DATA_HOME", "data"},
                   {"XDG_CACHE_HOME", "cache"},
                   {"XDG_RUNTIME_DIR", "runtime"},
                   {"FOVELLE_HOME", "program"}};
    for (const auto &f : folders) {
        const QString path = root.filePath(QString::fromLatin1(f.folder));
        root.mkpath(path);
        qputenv(f.variable, QFile::encodeName(path));
    }
    // Qt warns about a runtime folder others may read.
    QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
