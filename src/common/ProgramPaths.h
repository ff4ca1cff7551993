#pragma once

#include <QString>

// The folders and files of the program folder, the private temporary folder and the current
// data and game files.
struct ProgramPaths
{
    QString G_sAppPath; // the program folder
    QString G_sAppPathData;
    QString G_sAppPathDataFilename;     // the default data file, Data/data.csv
    QString G_sAppPathDataFilenameUSER; // the current data file
    QString G_sDataFileNameUSER;
    QString G_sAppPathDataFileGameUSER;
    QString G_sAppPathInfoFilename;
    QString G_sAppPathInfoBAKFilename;
    QString G_sInfoFileName;
    QString G_sWindowsTempBackupPath;
    QString G_sWindowsTempBackupPathInfoFileName;
    QString G_sWindowsTempBackupPathDataUSER;
    QString G_sWindowsTempBackupPathDataUSER1;
    QString G_sAppPathDebugFilename;
    QString G_sMediaGame;
    QString G_sMediaWithPathGame;
    QString G_sMediaWithPathGameUSER;
};

// The start values of every path, before the stored settings are applied.
ProgramPaths MakeProgramPaths(const QString &programFolder, const QString &tempFolder);
