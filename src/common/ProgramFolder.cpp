/*
 * Finds and fills the folder that holds the user's files, and sets up a private folder for copies.
 * PrepareProgramFolder takes the path from its caller and adds what is missing, so it can run
 * again on a filled folder. PrivateTempFolder puts its folder through PreparePrivateFolder and
 * logs the reason when that fails.
 */
#include "ProgramFolder.h"

#include "ErrorLog.h"
#include "TextFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
        // What is already there stays, so a default file the user has changed is not overwritten.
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
    // The path is returned even after a problem, so having it doesn't mean the folder passed the
    // checks.
    if (const QString problem = PreparePrivateFolder(folder); !problem.isEmpty())
        ReportError(problem);
    return folder;
}

QString PreparePrivateFolder(const QString &folder)
{
    // mkpath makes the parents alone; the folder itself is left to mkdir, which gives it mode 0700
    // from the start.
    QDir().mkpath(QFileInfo(folder).absolutePath());
    const QByteArray native = QFile::encodeName(folder);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return QStringLiteral("The private folder %1 can't be created: %2")
            .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    // Opened without following a link, so that the checks and the mode apply to the folder
    // itself and never to what a planted link points at.
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return QStringLiteral("The private folder %1 is not a folder of its own (%2): the copies "
                              "there are skipped")
            .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    struct stat info = {};
    QString problem;
    // The owner is checked before the mode is changed. 077 picks the bits for group and others:
    // 0755 leaves 055 and is set to 0700, while 0700 leaves 0 and stays.
    if (::fstat(fd, &info) != 0)
        problem = QString::fromLocal8Bit(std::strerror(errno));
    else if (info.st_uid != ::geteuid())
        problem = QStringLiteral("it belongs to another user");
    else if ((info.st_mode & 077) != 0 && ::fchmod(fd, 0700) != 0)
        problem = QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd);
    if (problem.isEmpty())
        return problem;
    return QStringLiteral("The private folder %1 can't be used (%2): the copies there are skipped")
        .arg(folder, problem);
}
