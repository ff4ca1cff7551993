#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// The system calls every writer of the file layer shares.

// The system's words for an error code.
QString SystemErrorText(int error);

// Writes all the bytes to the open file; gives the error code of the write that failed (ENOSPC
// for one that wrote nothing), or 0.
int WriteAllBytes(int fd, const QByteArray &bytes);

// Makes a file's new name (or its removal) last: the folder that holds it is flushed too.
void SyncFolderOf(const QString &path);

// Why a name that is not a regular file is refused, in words the user can act on.
QString NotRegularReason(mode_t mode);
