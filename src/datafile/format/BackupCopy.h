#pragma once

#include "FileResult.h"
#include "FileState.h"

#include <QString>

// The copy of the data file in the private folder, which after every saved trial holds the
// whole data file. Where this program knows the copy held exactly what the data file held
// before the trial's line was appended, the same bytes are appended to it, at a cost that does
// not grow with the file; anywhere else (the first save of a session, a copy or data file changed
// by something else) the data file is copied whole, through a temporary file and a rename.

// Brings the copy up to date with the data file, which was in the state before when this
// program last appended to it.
FileResult BringCopyUpToDate(const QString &dataFile, const FileState &before, const QString &copy);

// Copies the data file whole over the copy; afterwards the copy is known to be in step.
FileResult CopyWhole(const QString &dataFile, const QString &copy);

// The copy was just made whole from the data file by other means.
void NoteCopyInStep(const QString &dataFile, const QString &copy);
