#pragma once

#include "Dialogs.h"
#include "PrivateFolders.h"

#include <QApplication>
#include <QTemporaryDir>

// The application a window target runs in: offscreen, with every folder it writes private to
// the run, made once for the whole run.
inline void StartFuzzApplication()
{
    static QTemporaryDir root;
    UsePrivateFolders(QDir(root.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    QApplication::setOrganizationName(kApplicationTitle);
    QApplication::setApplicationName(kApplicationTitle);
}

// A file of the run's private program folder holding the input.
inline QString WriteInput(const QString &relative, const char *data, std::size_t size)
{
    const QString path = QDir(qEnvironmentVariable("FOVELLE_HOME")).filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(data, qint64(size));
    return path;
}
