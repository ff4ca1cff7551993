#pragma once

#include <QString>

// The program folder holds the user's data, media, info file and result files:
// $FOVELLE_HOME when set, else the per-user application data folder.
QString ProgramFolder();

// Creates the program folder with its sub-folders Data, Media, Files, Support and sim, and
// copies in every shipped default file (the files below shippedFolder, keeping their relative
// paths) that is missing. Returns the reason when the folder can't be made.
QString PrepareProgramFolder(const QString &programFolder, const QString &shippedFolder);

// A private folder for backup copies ("FVL" in the per-user cache), created with mode 0700:
// a fixed name in the shared /tmp would let another user plant a link there. What keeps it
// from being used is reported to the error log.
QString PrivateTempFolder();

// Creates the private folder when missing and makes sure what is at its path is a real folder
// (no link) that the user owns, with mode 0700; gives the reason it can't be used, or an empty
// text. A link or another user's folder is never followed, changed or written to.
QString PreparePrivateFolder(const QString &folder);
