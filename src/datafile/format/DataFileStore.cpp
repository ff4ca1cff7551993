#include "DataFileStore.h"

#include "Cp1252.h"
#include "ErrorLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// What the file's last line lacks of its CR LF: an append cut short can stop anywhere, also
// between the CR and the LF.
QByteArray MissingLineEnd(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return {};
    file.seek(file.size() - 1);
    const QByteArray last = file.read(1);
    if (last == "\n")
        return {};
    return last == "\r" ? QByteArray("\n") : QByteArray("\r\n");
}

} // namespace

bool EndsWithoutLineEnd(const QString &path)
{
    return !MissingLineEnd(path).isEmpty();
}

FileResult AppendLines(const QString &path, const QStringList &lines)
{
    QByteArray bytes = MissingLineEnd(path);
    bytes += EncodeLinesCrLf(lines);
    const bool existed = QFileInfo::exists(path);
    const qint64 before = QFileInfo(path).size();
    const FileResult appended = AppendToFile(path, bytes);
    // A write cut short (a full disk) must not leave half a trial at the end of the file.
    if (!appended && QFileInfo(path).isFile()) {
        if (!existed)
            QFile::remove(path);
        else if (QFileInfo(path).size() != before)
            QFile::resize(path, before);
    }
    return appended;
}

FileResult AppendTrialLine(const QString &path, const QString &line)
{
    return AppendLines(path, {line});
}

RewriteNames RewriteNamesFor(const QString &dataFile, const QString &tempFolder)
{
    const QFileInfo info(dataFile);
    const QString stem = info.completeBaseName();
    const QDir folder = info.absoluteDir();
    const QDir temp(tempFolder);
    return {folder.filePath(stem + QStringLiteral("-1.csv")),
            folder.filePath(stem + QStringLiteral("Backup-1.csv")), temp.filePath(info.fileName()),
            temp.filePath(stem + QStringLiteral("Backup-1.csv"))};
}

FileResult RewriteDataFile(const QString &dataFile, const QStringList &lines,
                           const RewriteNames &names)
{
    if (FileResult written = WriteFileAtomically(names.newVersion, EncodeLinesCrLf(lines));
        !written)
        return FileResult::Failed(names.newVersion + QStringLiteral(" can't be written: ") +
                                  written.reason);
    // What was written is what will be read: a text the file's code page can't hold, or a
    // short write, stops the rewrite before the data file is touched.
    QString reason;
    const std::optional<QStringList> readBack = ReadTextLines(names.newVersion, &reason);
    if (!readBack)
        return FileResult::Failed(names.newVersion + QStringLiteral(" can't be read back: ") +
                                  reason);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        if (n >= readBack->size() || readBack->at(n) != lines[n])
            return FileResult::Failed(QStringLiteral("line %1 of %2 does not read back as written")
                                          .arg(n)
                                          .arg(names.newVersion));
    }
    if (readBack->size() != lines.size())
        return FileResult::Failed(names.newVersion + QStringLiteral(" has lines after the last"));

    if (FileResult renamed = RenameOver(names.newVersion, dataFile, names.backup); !renamed)
        return FileResult::Failed(dataFile + QStringLiteral(" can't be replaced: ") +
                                  renamed.reason);

    // The copies in the temporary folder are a second backup; the data file is already safe.
    QDir().mkpath(QFileInfo(names.tempCopy).absolutePath());
    if (FileResult copied = CopyFileAtomically(dataFile, names.tempCopy); !copied)
        ReportError(QStringLiteral("RewriteDataFile copy ") + names.tempCopy +
                    QStringLiteral(": ") + copied.reason);
    if (QFileInfo::exists(names.backup)) {
        if (FileResult copied = CopyFileAtomically(names.backup, names.tempBackup); !copied)
            ReportError(QStringLiteral("RewriteDataFile copy ") + names.tempBackup +
                        QStringLiteral(": ") + copied.reason);
        QFile::remove(names.backup);
    }
    return {};
}
