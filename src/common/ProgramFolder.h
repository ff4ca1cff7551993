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
// a fixed name in the shared /tmp would let another user plant a link there.
QString PrivateTempFolder();
