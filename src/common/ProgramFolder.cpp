#include "ProgramFolder.h"

#include "TextFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>

QString ProgramFolder()
{
    const QString home = qEnvironmentVariable("FOVELLE_HOME");
    if (!home.isEmpty())
        return QDir(home).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString PrepareProgramFolder(const QString &programFolder, const QString &shippedFolder)
{
    const QDir root(programFolder);
    for (const char *sub : {"Data", "Media", "Files", "Support", "sim"}) {
        if (!root.mkpath(QString::fromLatin1(sub)))
            return QStringLiteral("can't create %1").arg(root.filePath(QString::fromLatin1(sub)));
    }
    QDirIterator shipped(shippedFolder, QDir::Files, QDirIterator::Subdirectories);
    while (shipped.hasNext()) {
        const QString source = shipped.next();
        const QString relative = QDir(shippedFolder).relativeFilePath(source);
        const QString target = root.filePath(relative);
        if (QFile::exists(target))
            continue;
        root.mkpath(QFileInfo(relative).path());
        CopyFileAtomically(source, target);
    }
    return QString();
}

QString PrivateTempFolder()
{
    const QString folder =
        QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).filePath("FVL");
    QDir().mkpath(folder);
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    return folder;
}
