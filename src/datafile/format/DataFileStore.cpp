#include "DataFileStore.h"

#include "AppendFormat.h"
#include "BackupCopy.h"
#include "ErrorLog.h"
#include "FileAppend.h"
#include "ProgramFolder.h"
#include "TextFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

FileResult AppendTrialLine(const QString &path, const QString &line,
                           std::optional<FileState> *before)
{
    QString reason;
    const std::optional<TextFormat> format = AppendFormatFor(path, line, &reason);
    if (!format)
        return FileResult::Failed(reason);
    if (const QString unwritable = UnwritableLine({line}, *format); !unwritable.isEmpty())
        return FileResult::Failed(unwritable);
    std::optional<FileState> state = FileStateOf(path);
    const QByteArray bytes = EncodeLines({line}, *format);
    qint64 oldLength = -1;
    FileResult appended = AppendToFile(path, bytes, format->lineEnd, &oldLength);
    // Another copy of the program may have appended between the look and the append, or a
    // killed append's part been taken back: the file was then in another state than the one
    // looked at, and nothing known of that state may be carried over.
    if (state && state->size != oldLength)
        state.reset();
    if (appended && state)
        NoteAppended(path, *state, bytes);
    if (before)
        *before = state;
    return appended;
}

bool IsDataFileHeader(const QStringList &fields)
{
    return fields.size() >= 2 && fields[0] == QLatin1String("Row") &&
           fields[1] == QLatin1String("Media");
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
    QString reason;
    const std::optional<TextFormat> format = TextFormatOfFile(dataFile, &reason);
    if (!format)
        return FileResult::Failed(dataFile + QStringLiteral(" can't be read: ") + reason);
    if (const QString unwritable = UnwritableLine(lines, *format); !unwritable.isEmpty())
        return FileResult::Failed(unwritable);
    const QByteArray bytes = FileStart(*format) + EncodeLines(lines, *format);
    if (FileResult written = WriteFileAtomically(names.newVersion, bytes); !written)
        return FileResult::Failed(names.newVersion + QStringLiteral(" can't be written: ") +
                                  written.reason);
    // What was written is what will be read: a short write stops the rewrite before the data
    // file is touched.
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
    NoteWrittenWhole(dataFile, bytes);

    // The copies in the temporary folder are a second backup; the data file is already safe.
    // Where the private folder can't be used, the backup beside the data file stays instead.
    if (const QString problem = PreparePrivateFolder(QFileInfo(names.tempCopy).absolutePath());
        !problem.isEmpty()) {
        ReportError(QStringLiteral("RewriteDataFile copy ") + problem);
        return {};
    }
    if (FileResult copied = CopyWhole(dataFile, names.tempCopy); !copied)
        ReportError(QStringLiteral("RewriteDataFile copy ") + names.tempCopy +
                    QStringLiteral(": ") + copied.reason);
    // The previous version beside the data file goes only once its copy is made: it may be
    // the only record of rows the rewrite left out.
    if (QFileInfo::exists(names.backup)) {
        if (FileResult copied = CopyFileAtomically(names.backup, names.tempBackup); !copied)
            ReportError(QStringLiteral("RewriteDataFile copy ") + names.tempBackup +
                        QStringLiteral(": ") + copied.reason);
        else
            QFile::remove(names.backup);
    }
    return {};
}
