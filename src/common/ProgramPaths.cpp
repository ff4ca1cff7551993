/*
 * Builds the starting set of paths from two folders by joining strings; nothing is created or
 * looked up on disk. The current data and media files begin as copies of the defaults.
 */
#include "ProgramPaths.h"

#include <QDir>

ProgramPaths MakeProgramPaths(const QString &programFolder, const QString &tempFolder)
{
    const QDir root(programFolder);
    const QDir temp(tempFolder);
    ProgramPaths paths;
    paths.G_sAppPath = root.absolutePath();
    // filePath only joins the name to the folder as it was given, so a relative programFolder
    // leaves these paths relative, while absolutePath above does not.
    paths.G_sAppPathData = root.filePath(QStringLiteral("Data"));
    paths.G_sAppPathDataFilename = root.filePath(QStringLiteral("Data/data.csv"));
    paths.G_sAppPathDataFilenameUSER = paths.G_sAppPathDataFilename;
    paths.G_sDataFileNameUSER = QStringLiteral("data.csv");
    paths.G_sAppPathDataFileGameUSER = root.filePath(QStringLiteral("Data/DataVR.csv"));
    paths.G_sAppPathInfoFilename = root.filePath(QStringLiteral("Files/Info.fvl"));
    paths.G_sAppPathInfoBAKFilename = root.filePath(QStringLiteral("Files/InfoBAK.fvl"));
    paths.G_sInfoFileName = QStringLiteral("Info.fvl");
    paths.G_sWindowsTempBackupPath = temp.absolutePath();
    // The bare file names must be set before this point, since the temporary paths are joined from
    // them.
    paths.G_sWindowsTempBackupPathInfoFileName = temp.filePath(paths.G_sInfoFileName);
    paths.G_sWindowsTempBackupPathDataUSER = temp.filePath(paths.G_sDataFileNameUSER);
    paths.G_sAppPathDebugFilename = root.filePath(QStringLiteral("dbg.fvl"));
    paths.G_sMediaGame = QStringLiteral("Virerarivoz UZ.mov");
    paths.G_sMediaWithPathGame = root.filePath(QStringLiteral("Media/") + paths.G_sMediaGame);
    paths.G_sMediaWithPathGameUSER = paths.G_sMediaWithPathGame;
    return paths;
}
