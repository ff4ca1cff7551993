#pragma once

#include "TaskCatalogue.h"
#include "TextFile.h"

#include <QStringList>

class Dialogs;

// One parsed key line of the info file.
struct InfoFileEntry
{
    QString Key; // "Phase", "GazeLocation", "Condition", "Outcome", or empty for any other line
    long Index = 0;
    QString Value;
};

InfoFileEntry ParseFileDat(const QString &line);
long ParseVar(const QString &line);
QString DoBrackets(const QString &mode, const QString &line);

// Replaces the catalogue by the tasks the lines hold. A task, phase or location name holding ","
// is stored with ";" in its place; gives those names as the lines held them.
QStringList PlaceInfoIntoRecords(TaskCatalogue &catalogue, const QStringList &lines);
// Reads the info file into the catalogue; refuses while a save is under way or when there is
// no file (with the message saying so), and leaves the catalogue alone when the read fails (the
// message names the file and the reason). Names stored with ";" for "," are told in one message.
// True when the catalogue was replaced.
bool ReadInfoFile(TaskCatalogue &catalogue, const QString &path, Dialogs &dialogs);

// The info file's lines for the catalogue, names cut to maxNameLength (phases, conditions and
// outcomes keep their first characters, gaze locations their last, so an FV "*" survives).
QStringList InfoFileLines(const TaskCatalogue &catalogue, int maxNameLength);
// The reduced copy: names in full, conditions without levels, no outcome line.
QStringList InfoFileCopyLines(const TaskCatalogue &catalogue);

struct InfoFilePaths
{
    QString info;   // Files/Info.fvl
    QString backup; // Files/InfoBAK.fvl
    QString copy;   // Info.fvl in the private temporary folder
};

// Writes the catalogue to the info file, the previous version kept as the backup, then the
// reduced copy. The info file is replaced in one step: a failure leaves it as it was and is
// returned for the caller to show. A failing copy is only reported.
FileResult SaveInfoFile(TaskCatalogue &catalogue, const InfoFilePaths &paths, int maxNameLength);
