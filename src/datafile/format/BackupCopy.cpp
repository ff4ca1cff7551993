#include "BackupCopy.h"

#include "FileAppend.h"
#include "TextFile.h"

#include <QFile>

#include <map>
#include <optional>

namespace {

// Both files as this program left them, the copy holding what the data file held.
struct InStep
{
    QString dataFile;
    FileState data;
    FileState copy;
};

std::map<QString, InStep> &Known()
{
    static std::map<QString, InStep> known;
    return known;
}

// The data file's bytes from offset on; nothing when it can't be read.
std::optional<QByteArray> BytesFrom(const QString &path, qint64 offset, qint64 size)
{
    QFile file;
    if (!OpenToRead(file, path) || !file.seek(offset))
        return std::nullopt;
    const QByteArray bytes = file.read(size);
    if (bytes.size() != size)
        return std::nullopt;
    return bytes;
}

} // namespace

void NoteCopyInStep(const QString &dataFile, const QString &copy)
{
    const std::optional<FileState> data = FileStateOf(dataFile);
    const std::optional<FileState> copied = FileStateOf(copy);
    if (data && copied && data->size == copied->size)
        Known()[copy] = {dataFile, *data, *copied};
    else
        Known().erase(copy);
}

FileResult CopyWhole(const QString &dataFile, const QString &copy)
{
    Known().erase(copy);
    FileResult copied = CopyFileAtomically(dataFile, copy);
    if (copied)
        NoteCopyInStep(dataFile, copy);
    return copied;
}

FileResult BringCopyUpToDate(const QString &dataFile, const FileState &before, const QString &copy)
{
    const auto known = Known().find(copy);
    const std::optional<FileState> data = FileStateOf(dataFile);
    const std::optional<FileState> copied = FileStateOf(copy);
    if (known == Known().end() || known->second.dataFile != dataFile ||
        known->second.data != before || !copied || known->second.copy != *copied || !data ||
        data->size < before.size)
        return CopyWhole(dataFile, copy);
    Known().erase(known);
    const std::optional<QByteArray> appended =
        BytesFrom(dataFile, before.size, data->size - before.size);
    if (!appended)
        return CopyWhole(dataFile, copy);
    // The copy ends as the data file did, so nothing is to be added to its last line.
    if (FileResult result = AppendToFile(copy, *appended, QByteArray()); !result)
        return result;
    NoteCopyInStep(dataFile, copy);
    // Another writer between the two appends would leave the copy out of step.
    if (Known().find(copy) == Known().end())
        return CopyWhole(dataFile, copy);
    return {};
}
