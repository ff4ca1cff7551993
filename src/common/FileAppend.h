#pragma once

#include "FileResult.h"

#include <QByteArray>
#include <QString>

// Adds the bytes at the end of the file at path as one block, creating the file when nothing
// holds its name, and flushes them to disk. The file is always its old version or its old
// version and the whole block: a write that fails or is cut short (a full disk, a quota, a file
// size limit) is cut back to the old length, and a file this append created is removed again.
// Only a regular file is written: never through a link, and never a FIFO, a device or a
// folder, which could block or write elsewhere. A last line without a complete line end is
// first given one (lineEnd, or what it lacks of it), so the block starts a line of its own.
// lengthBefore gets the file's length the block was added at, once the file is this append's
// alone (-1 for a file it created), which tells a caller whether anything wrote to the file
// since it last looked.
FileResult AppendToFile(const QString &path, const QByteArray &bytes,
                        const QByteArray &lineEnd = QByteArrayLiteral("\r\n"),
                        qint64 *lengthBefore = nullptr);
