/*
 * Converts between the lines of Info.fvl and the task catalogue. On reading, PlaceInfoIntoRecords
 * finds the header lines, treats the lines up to the next header as one task, and passes them
 * through ParseFileDat to PlaceEntry. On saving, TaskLines produces the same layout and
 * SaveInfoFile writes it, then a reduced copy. The line after a header is read as MTOnset by its
 * position, so the writer must keep it there. G_bSavingInfoFile keeps a read from starting during
 * a save.
 */
#include "InfoFile.h"

#include "Dialogs.h"
#include "ErrorLog.h"
#include "NumberText.h"
#include "ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace {

bool IsHeaderLine(const QString &line)
{
    // The first "]" must also be the last character: "[Putt]" is a header, "[a]b]" is not.
    return line.startsWith(QLatin1Char('[')) && line.indexOf(QLatin1Char(']')) == line.size() - 1;
}

QStringList SplitValue(const QString &value)
{
    // Splitting an empty text would give one empty field, so an empty "Outcome=" line would count
    // as one outcome without a name.
    return value.isEmpty() ? QStringList() : value.split(QLatin1Char(','));
}

void PlaceEntry(TaskCatalogue &catalogue, long t, const InfoFileEntry &entry)
{
    TaskRecord &task = catalogue.Task(t);
    if (entry.Key == QLatin1String("Phase")) {
        AddInfoMotorPhase(catalogue, t, false);
        // The value goes to the number written in the line. A number outside the list, such as the
        // 0 that stands for an unreadable one, stores nothing.
        if (entry.Index >= 1 && entry.Index <= task.Phases.count())
            task.Phases[entry.Index] = entry.Value;
    } else if (entry.Key == QLatin1String("GazeLocation")) {
        AddInfoGazeLoc(catalogue, t, false);
        if (entry.Index >= 1 && entry.Index <= task.GazeLocations.count()) {
            task.GazeLocations[entry.Index] = entry.Value;
            // FV means that the first "*" is the last character: "Ball*" is one, "B*all*" is not.
            // An empty value also passes, as -1 equals 0 - 1, which is why PlaceInfoIntoRecords
            // clears the flag of nameless locations afterwards.
            task.IsFVLocation[entry.Index] =
                entry.Value.indexOf(QLatin1Char('*')) == entry.Value.size() - 1;
        }
    } else if (entry.Key == QLatin1String("Condition")) {
        const QStringList parts = SplitValue(entry.Value);
        // The throw is caught in PlaceInfoIntoRecords, so it costs this one line and not the rest
        // of the task.
        if (entry.Index < 0 || entry.Index > 4)
            throw std::out_of_range("condition number outside 0-4");
        // The first field is the name and the others are levels: "Condition2=Hand,Left,Right"
        // names condition 2 "Hand" and makes "Left" level 1 and "Right" level 2.
        task.ConditionNames[std::size_t(entry.Index)] =
            parts.isEmpty() ? QStringLiteral("Cond") + QString::number(entry.Index) : parts.first();
        if (entry.Index < 1)
            return;
        // AddConditionOption is passed no condition number, so the current condition has to be set
        // before the loop adds levels.
        catalogue.G_lCurrentCondition = entry.Index;
        OneBasedList<QString> &levels = task.ConditionOptions(int(entry.Index));
        for (long m = 1; m < parts.size(); ++m) {
            AddConditionOption(catalogue, t);
            levels[m] = parts[m];
        }
    } else if (entry.Key == QLatin1String("Outcome")) {
        const QStringList parts = SplitValue(entry.Value);
        AddInfoOutcome(catalogue, t, long(parts.size()));
        for (long m = 1; m <= parts.size(); ++m)
            task.Outcomes[m] = parts[m - 1];
    }
}

QString OutcomeLine(const TaskRecord &task, int maxNameLength)
{
    QStringList outcomes;
    for (long m = 1; m <= task.Outcomes.count(); ++m)
        outcomes.append(task.Outcomes[m].left(maxNameLength));
    return QStringLiteral("Outcome=") + outcomes.join(QLatin1Char(','));
}

// The lines of one task; a negative maxNameLength writes the reduced copy's form.
QStringList TaskLines(const TaskRecord &task, int maxNameLength)
{
    const bool reduced = maxNameLength < 0;
    QStringList lines;
    lines.append(QLatin1Char('[') + task.Name + QLatin1Char(']'));
    // Has to follow the header directly, since the reader doesn't look at the key of this line.
    lines.append(QStringLiteral("MTOnset=") + QString::number(task.MTOnset));
    for (long k = 1; k <= task.Phases.count(); ++k) {
        const QString &name = task.Phases[k];
        lines.append(QStringLiteral("Phase%1=").arg(k) +
                     (reduced ? name : name.left(maxNameLength)));
    }
    for (long k = 1; k <= task.GazeLocations.count(); ++k) {
        const QString &name = task.GazeLocations[k];
        lines.append(QStringLiteral("GazeLocation%1=").arg(k) +
                     (reduced ? name : name.right(maxNameLength)));
    }
    for (int k = 1; k <= 4; ++k) {
        const QString &name = task.ConditionNames[std::size_t(k)];
        QString line = QStringLiteral("Condition%1=").arg(k);
        if (reduced) {
            lines.append(line + name);
            continue;
        }
        line += name.left(maxNameLength);
        const OneBasedList<QString> &levels = task.ConditionOptions(k);
        // Starts at 1 because element 0 repeats the condition's name, which is already in the
        // line. Levels are written in full; the limit applies to the name alone.
        for (long m = 1; m <= levels.count(); ++m)
            line += QLatin1Char(',') + levels[m];
        lines.append(line);
    }
    if (!reduced)
        lines.append(OutcomeLine(task, maxNameLength));
    return lines;
}

// A name becomes a field of every trial's line and a column title: a "," in it would add a
// column and shift every later one. It is used with ";" in its place, as a media file's name is.
void ReplaceComma(QString &name, QStringList &replaced)
{
    if (!name.contains(QLatin1Char(',')))
        return;
    replaced.append(name);
    name.replace(QLatin1Char(','), QLatin1Char(';'));
}

QStringList ReplaceCommasInNames(TaskCatalogue &catalogue)
{
    // Condition names, levels and outcomes need no pass here, as SplitValue has already cut them
    // at their commas.
    QStringList replaced;
    for (long t = 0; t < catalogue.TaskCount(); ++t) {
        TaskRecord &task = catalogue.Task(t);
        ReplaceComma(task.Name, replaced);
        for (long k = 1; k <= task.Phases.count(); ++k)
            ReplaceComma(task.Phases[k], replaced);
        for (long k = 1; k <= task.GazeLocations.count(); ++k)
            ReplaceComma(task.GazeLocations[k], replaced);
    }
    return replaced;
}

} // namespace

InfoFileEntry ParseFileDat(const QString &line)
{
    InfoFileEntry entry;
    // "Phase2=Swing" gives Key "Phase", Index 2 and Value "Swing". A line that starts with none of
    // these keys returns an empty Key, which PlaceEntry ignores.
    for (const char *key : {"Phase", "GazeLocation", "Condition", "Outcome"}) {
        if (line.startsWith(QLatin1String(key))) {
            entry.Key = QString::fromLatin1(key);
            break;
        }
    }
    if (entry.Key.isEmpty())
        return entry;
    if (entry.Key == QLatin1String("Outcome")) {
        // Outcomes carry no number, so the value starts right after the 8 characters of
        // "Outcome=".
        entry.Value = line.mid(8);
        return entry;
    }
    const QString rest = line.mid(entry.Key.size());
    const qsizetype equals = rest.indexOf(QLatin1Char('='));
    // Without "=" the index stays 0, which matches no phase or location.
    if (equals < 0) {
        entry.Value = rest;
        return entry;
    }
    entry.Index = TextToWhole(rest.left(equals)).value_or(0);
    entry.Value = rest.mid(equals + 1);
    return entry;
}

long ParseVar(const QString &line)
{
    // The key is not checked: "MTOnset=2" and a bare "2" both give 2, and text that is no whole
    // number gives 0.
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    return TextToWhole(equals < 0 ? line : line.mid(equals + 1)).value_or(0);
}

QString DoBrackets(const QString &mode, const QString &line)
{
    if (mode != QLatin1String("remove") || line.size() < 2)
        return line;
    // Drops the first and last characters whatever they are.
    return line.mid(1, line.size() - 2);
}

QStringList PlaceInfoIntoRecords(TaskCatalogue &catalogue, const QStringList &lines)
{
    catalogue.G_lCurrentCondition = 1;
    catalogue.G_tInfoHeaders.clear();
    // Headers are collected first, because a task's last line is known only from the next header.
    // Lines before the first header belong to no task and are not read.
    for (long i = 0; i < lines.size(); ++i) {
        if (IsHeaderLine(lines[i]))
            catalogue.G_tInfoHeaders.push_back({i, DoBrackets(QStringLiteral("remove"), lines[i])});
    }
    const long n = static_cast<long>(catalogue.G_tInfoHeaders.size());
    // One record more than there are headers: the last is the spare that AddTask turns into the
    // next task.
    catalogue.G_tTasks.assign(std::size_t(n) + 1, TaskRecord{});
    for (long t = 0; t < n; ++t) {
        const long h = catalogue.G_tInfoHeaders[std::size_t(t)].LineIndex;
        const long end = t + 1 < n ? catalogue.G_tInfoHeaders[std::size_t(t) + 1].LineIndex - 1
                                   : long(lines.size()) - 1;
        TaskRecord &task = catalogue.Task(t);
        // A header with no line after it still names its task.
        task.Name = catalogue.G_tInfoHeaders[std::size_t(t)].TaskName;
        if (h + 1 <= end)
            task.MTOnset = ParseVar(lines[h + 1]);
        for (long i = h + 2; i <= end; ++i) {
            // Each line has its own try, so a bad one is reported and the next is still read.
            try {
                PlaceEntry(catalogue, t, ParseFileDat(lines[i]));
            } catch (const std::exception &) {
                ReportError(QStringLiteral("PlaceInfoIntoRecords "));
            }
        }
        // A location without a name (never stored, or stored empty) is never an FV location.
        for (long k = 1; k <= task.GazeLocations.count(); ++k) {
            if (task.GazeLocations[k].isEmpty())
                task.IsFVLocation[k] = false;
        }
    }
    // PlaceEntry leaves this on the last condition it read, so it is set back to the first.
    catalogue.G_lCurrentCondition = 1;
    // Cleared before the commas are replaced, so those replacements don't count as unsaved edits.
    catalogue.bUnsavedEdits = false;
    catalogue.MatchInfoFilePlaces();
    return ReplaceCommasInNames(catalogue);
}

bool ReadInfoFile(TaskCatalogue &catalogue, const QString &path, Dialogs &dialogs)
{
    if (catalogue.G_bSavingInfoFile) {
        dialogs.Message(QStringLiteral("Saving"));
        return false;
    }
    if (!QFileInfo::exists(path)) {
        dialogs.Message(QStringLiteral("File \"Info.fvl\" Does Not Exist"));
        return false;
    }
    // A catalogue that silently comes up empty would look like tasks lost.
    QString reason = QStringLiteral("it is not a file");
    const std::optional<QStringList> lines =
        QFileInfo(path).isFile() ? ReadTextLines(path, &reason) : std::nullopt;
    if (!lines) {
        const QString text =
            QStringLiteral("The task file ") + path + QStringLiteral(" can't be read: ") + reason;
        ReportError(QStringLiteral("ReadInfoFile Error. ") + text);
        dialogs.Message(text, MessageButtons::Ok, MessageIcon::Critical);
        return false;
    }
    // The catalogue is first changed here, after every way to fail has returned.
    const QStringList replaced = PlaceInfoIntoRecords(catalogue, *lines);
    if (!replaced.isEmpty())
        dialogs.Message(
            QStringLiteral("These names in ") + path +
                QStringLiteral(" hold a comma (,), which would add a column to every "
                               "trial's line; they are used with \";\" in its place: ") +
                replaced.join(QStringLiteral(" | ")),
            MessageButtons::Ok, MessageIcon::Exclamation);
    return true;
}

QStringList InfoFileLines(const TaskCatalogue &catalogue, int maxNameLength)
{
    QStringList lines;
    for (long t = 0; t < catalogue.TaskCount(); ++t)
        lines += TaskLines(catalogue.Task(t), maxNameLength);
    return lines;
}

QStringList InfoFileCopyLines(const TaskCatalogue &catalogue)
{
    // The negative length selects the reduced form in TaskLines and is not used to cut names.
    return InfoFileLines(catalogue, -1);
}

FileResult SaveInfoFile(TaskCatalogue &catalogue, const InfoFilePaths &paths, int maxNameLength)
{
    // Stays set through both writes and is cleared at the single way out. An early return added in
    // between would leave ReadInfoFile refusing every later read.
    catalogue.G_bSavingInfoFile = true;
    FileResult result;
    // Refused before anything is written, so an empty catalogue can't replace the tasks on disk
    // with an empty file.
    if (catalogue.TaskCount() < 1) {
        result = FileResult::Failed(QStringLiteral("the catalogue holds no task"));
    } else {
        result = WriteFileAtomically(
            paths.info, EncodeLinesCrLf(InfoFileLines(catalogue, maxNameLength)), paths.backup);
    }
    if (!result) {
        ReportError(QStringLiteral("SaveInfoFileError number: ") + result.reason +
                    QStringLiteral(". "));
    } else {
        // Cleared once the info file itself is written; after a failure the edits still count as
        // unsaved.
        catalogue.bUnsavedEdits = false;
        catalogue.MatchInfoFilePlaces();
        const QString folderProblem = PreparePrivateFolder(QFileInfo(paths.copy).absolutePath());
        // The copy has its own result, so its failure goes to the log while the caller still gets
        // the success of the info file. A folder that can't be prepared counts as a failed copy
        // and nothing is written there.
        const FileResult copy =
            folderProblem.isEmpty()
                ? WriteFileAtomically(paths.copy, EncodeLinesCrLf(InfoFileCopyLines(catalogue)))
                : FileResult::Failed(folderProblem);
        if (!copy)
            ReportError(QStringLiteral("SaveInfoFileError number: ") + copy.reason +
                        QStringLiteral(". "));
    }
    catalogue.G_bSavingInfoFile = false;
    return result;
}
