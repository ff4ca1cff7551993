/*
 * Appends one trial to its subject's CSV file, with as many lines as the trial has phases or
 * gazes, whichever are more. SaveTrialToStatviewData_VideoFrames gets the path from
 * StatviewFilePath, asks HasHeader whether the title line is there, checks that the trial's arrays
 * are long enough, then builds and checks the lines in memory before a single append. A failure
 * that ends the save is logged and returned with the same reason. Titles and cells are matched by
 * position alone, so StatviewTitleList, StatviewHeaderTitles and the cell numbers must change
 * together.
 */
#include "StatviewFile.h"

#include "DataFileStore.h"
#include "TrialLine.h"

#include "ErrorLog.h"
#include "FieldText.h"
#include "GazeCompleteness.h"
#include "NumberText.h"
#include "Rounding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString kReportText = QStringLiteral("Error. Save Trial To Statview Data ");

// Error numbers as the reports have always carried them.
constexpr int kSubscriptOutOfRange = 9;
constexpr int kDivisionByZero = 11;
constexpr int kBadFileName = 52;
constexpr int kFileError = 0;

// The error step: the step reached, the number and the description; ReportError adds
// the date and time.
void Report(const QString &progress, int number, const QString &description)
{
    ReportError(kReportText + progress + QStringLiteral(". Err.Number=") + QString::number(number) +
                QStringLiteral(". ") + description + QStringLiteral("."));
}

// For failures that end the save: one call both logs the reason and hands it to the caller, so the
// two can't differ.
FileResult ReportedFailure(const QString &progress, int number, const QString &reason)
{
    Report(progress, number, reason);
    return FileResult::Failed(reason);
}

// Single precision, as the Statview file always had it: 1000/30 (33.333332) or 1000/25; 0 for any
// other standard.
float FrameDuration(const QString &sNTSC_or_PAL)
{
    if (sNTSC_or_PAL == QLatin1String("NTSC"))
        return 1000.0f / 30.0f;
    if (sNTSC_or_PAL == QLatin1String("PAL"))
        return 1000.0f / 25.0f;
    // Zero marks an unknown standard; the caller has to test for it before dividing.
    return 0.0f;
}

// Whether the subject's file already begins with its header line; false (with the reason)
// when an existing file can't be read.
bool HasHeader(const QString &path, bool &hasHeader, QString &reason)
{
    hasHeader = false;
    if (!QFileInfo::exists(path))
        return true; // the subject's first trial: no file yet
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
        return false;
    }
    // Only the first line is looked at. An empty file gives an empty line, so it counts as having
    // no header and gets one.
    hasHeader = file.readLine().startsWith("Row");
    return true;
}

QString ListShortText(const char *list, long entries, long needed, const char *what)
{
    return QStringLiteral("Subscript out of range: the trial's %1 hold %2 entries for %3 %4")
        .arg(QLatin1String(list))
        .arg(entries)
        .arg(needed)
        .arg(QLatin1String(what));
}

} // namespace

std::optional<QString> StatviewFilePath(const QString &dataFolder, const QString &subject,
                                        QString *reason)
{
    QString refused;
    // The first match decides the reason given. The ".." test looks anywhere in the text, so a
    // subject such as "a..b" is refused as well.
    if (subject.contains(QLatin1Char('/')))
        refused = QStringLiteral("\"/\"");
    else if (subject.contains(QLatin1Char('\\')))
        refused = QStringLiteral("\"\\\"");
    else if (subject.contains(QLatin1String("..")))
        refused = QStringLiteral("\"..\"");
    else {
        for (const QChar c : subject) {
            if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control) {
                refused = QStringLiteral("a control character");
                break;
            }
        }
    }
    const QDir folder(dataFolder);
    const QString name = QStringLiteral("D-SV_") + subject + QStringLiteral(".csv");
    const QString path = folder.absoluteFilePath(name);
    // Belt and braces: whatever the subject, the file is a direct child of the data folder.
    if (refused.isEmpty() && (QFileInfo(path).absolutePath() != folder.absolutePath() ||
                              QFileInfo(path).fileName() != name))
        refused = QStringLiteral("a name outside the Data folder");
    if (!refused.isEmpty()) {
        if (reason)
            *reason = QStringLiteral("The subject \"%1\" can't be part of the Statview file's "
                                     "name: it holds %2")
                          .arg(subject, refused);
        return std::nullopt;
    }
    return path;
}

QStringList StatviewTitleList(const TaskLayout &layout)
{
    QStringList titles;
    // Condition columns take the task's own title; where the layout's list is too short for the
    // index, the built-in title stands in, so at() is not called past the end.
    for (const FixedColumn &column : kFixedColumns)
        titles << (IsConditionColumn(column.index) && column.index < layout.G_sColumnTitles.size()
                       ? layout.G_sColumnTitles.at(column.index)
                       : QString(column.title));
    // The empty title holds the place of a cell that is never filled; without it the titles after
    // it would sit one cell too far left.
    titles << QStringLiteral("FV Location") << QStringLiteral("FV on") << QStringLiteral("FV off")
           << QStringLiteral("FV dur") << QStringLiteral("Fix Count")
           << QStringLiteral("Gaze Count") << QString() << QStringLiteral("FV Dwell")
           << QStringLiteral("Phase number") << QStringLiteral("Phase")
           << QStringLiteral("Phase on") << QStringLiteral("Phase off")
           << QStringLiteral("Phase Dur") << QStringLiteral("Calc Phase Dur")
           << QStringLiteral("Gaze Number") << QStringLiteral("Gaze type FV")
           << QStringLiteral("Gaze type") << QStringLiteral("Gaze location")
           << QStringLiteral("Gaze on") << QStringLiteral("Gaze off") << QStringLiteral("Gaze Dur")
           << QStringLiteral("Gaze Dur Calc");
    return titles;
}

QStringList StatviewHeaderTitles(const TaskLayout &layout)
{
    QStringList titles = StatviewTitleList(layout);
    // Takes out the empty title and "FV Dwell". "Phase number" then moves from position 21 to 19,
    // where the cells of such a layout start their phases.
    if (layout.G_lFirstMotorColumn < 21)
        titles.remove(19, 2); // no golf cells: the phase titles move over the phase cells
    return titles;
}

FileResult SaveTrialToStatviewData_VideoFrames(const StatviewTrial &in)
{
    const TrialRecord &trial = in.trial.G_CurrentTrial;
    const TaskLayout &layout = in.layout;

    // 1. The frame duration.
    const float f = FrameDuration(in.G_sNTSC_or_PAL);

    // 2. The counts; nothing to write without a phase or a gaze, nor in the game video.
    const long P = layout.G_lNumberOfMotorPhases;
    const long G = in.gazes ? *in.gazes : GetFullyCodedGazes(trial.Gaze, in.G_sNTSC_or_PAL);
    // Gives the same result as a completed save, so the caller sees no error and nothing is
    // logged.
    if (in.G_lState == 3 || P < 1 || G < 1)
        return {};
    const QString counts = QStringLiteral("lPhzNum=%1. lGzNum=%2.").arg(P).arg(G);

    // 3. Cells per line and lines.
    const long c = layout.G_lFirstMotorColumn;
    // The fixed cell numbers fit just these two layouts; another value would make the phase block
    // overlap the cells before it or put the titles out of step with the cells.
    if (c != 19 && c != 21)
        return ReportedFailure(counts, kSubscriptOutOfRange,
                               QStringLiteral("The task's first motor column is %1, neither 19 "
                                              "nor 21")
                                   .arg(c));
    // Six phase cells from c and eight gaze cells from c + 6: 33 cells when c is 19, 35 when it is
    // 21.
    const long n = c + 14;
    const long L = std::max(P, G);
    const QString loops = QStringLiteral("2 lLoops=%1").arg(L);

    // 4. The subject's file and whether it has its header.
    QString reason;
    const std::optional<QString> path =
        StatviewFilePath(in.paths.G_sAppPathData, trial.sSubject, &reason);
    if (!path)
        return ReportedFailure(loops, kBadFileName, reason);
    bool hasHeader = false;
    if (!HasHeader(*path, hasHeader,
                   reason)) // reported; the file then counts as one without header
        Report(loops, kFileError, QStringLiteral("%1 can't be read: %2").arg(*path, reason));

    // 5. The frames of phases 1 to P and gazes 1 to G.
    const TrialInHand &hand = in.trial;
    // The loop below reads entries 1 to P and 1 to G, so the frame arrays and the coded events
    // must all prove long enough before any cell is built.
    if (hand.G_arrMotorFr.count() < P)
        return ReportedFailure(
            loops, kSubscriptOutOfRange,
            ListShortText("motor frames", hand.G_arrMotorFr.count(), P, "phases"));
    if (hand.G_arrGazeFr.count() < G)
        return ReportedFailure(loops, kSubscriptOutOfRange,
                               ListShortText("gaze frames", hand.G_arrGazeFr.count(), G, "gazes"));
    const QString afterFrames = QStringLiteral("3 lLoops=%1").arg(L);
    if (trial.Motor.count() < P)
        return ReportedFailure(afterFrames, kSubscriptOutOfRange,
                               ListShortText("motor phases", trial.Motor.count(), P, "phases"));
    if (trial.Gaze.count() < G)
        return ReportedFailure(afterFrames, kSubscriptOutOfRange,
                               ListShortText("gazes", trial.Gaze.count(), G, "gazes"));

    // The FV block: line 1 in frames from the trial onset, line 2 in ms.
    const CodedEvent &fv = trial.FVGaze;
    // A duration above zero is the sole sign used here that the FV event is coded.
    const bool hasFV = fv.sngDur > 0;
    QString fvOnFrames;
    QString fvOffFrames;
    if (hasFV) {
        if (f == 0.0f) {
            // No frame duration: the two frame cells stay empty; the ms values are on line 2.
            Report(QStringLiteral("TC on/off"), kDivisionByZero,
                   QStringLiteral("Division by zero"));
            // Logged a second time because the on cell and the off cell each lack their value.
            Report(QStringLiteral("TC on/off"), kDivisionByZero,
                   QStringLiteral("Division by zero"));
        } else {
            // For PAL a frame lasts 40 ms, so an onset at 1000 ms becomes frame 25 and an offset
            // at 1400 ms frame 35.
            const double frameMs = static_cast<double>(f);
            fvOnFrames = WholeToText(RoundToLong(static_cast<double>(fv.lOn) / frameMs));
            fvOffFrames = WholeToText(RoundToLong(static_cast<double>(fv.lOff) / frameMs));
        }
    }

    // 6. The lines, each field checked against the file's own encoding.
    const std::optional<TextFormat> format = TextFormatOfFile(*path, &reason);
    if (!format)
        return ReportedFailure(loops, kFileError,
                               QStringLiteral("The Statview file %1 can't be written: %2")
                                   .arg(QDir::toNativeSeparators(*path), reason));
    const QStringList titles = StatviewHeaderTitles(layout);
    const long g = c + 6;
    QStringList lines;
    for (long r = 1; r <= L; ++r) {
        // The cells start empty, so whatever the steps below leave alone becomes an empty field
        // and the later columns keep their place.
        QStringList cells(n);
        for (const FixedColumn &column : kFixedColumns)
            cells[column.index] = FixedCellText(trial, column);
        if (r <= 2 && !hasFV) {
            cells[colFVDur] = QStringLiteral("0");
        } else if (r == 1) {
            cells[colFVLocation] = fv.sLocation;
            cells[colFVOn] = fvOnFrames;
            cells[colFVOff] = fvOffFrames;
        } else if (r == 2) {
            cells[colFVLocation] = fv.sLocation;
            cells[colFVOn] = WholeToText(fv.lOn);
            cells[colFVOff] = WholeToText(fv.lOff);
            cells[colFVDur] = SingleToText(fv.sngDur);
        }
        cells[colFixCount] = WholeToText(trial.lFixCount);
        cells[colGazeCount] = WholeToText(trial.lGazeCount);
        // With c at 19 the phase block takes the place of the dwell cell, so writing the dwell
        // there would overwrite phase data.
        if (c == 21 && layout.G_bDoFVDwellTime)
            cells[colFVDwell] = WholeToText(hand.G_lFVDwell); // cell 19 is always empty
        if (r <= P) {
            cells[c] = WholeToText(r);
            cells[c + 1] = trial.Motor[r].sLocation;
            cells[c + 2] = WholeToText(hand.G_arrMotorFr[r].lOn);
            cells[c + 3] = WholeToText(hand.G_arrMotorFr[r].lOff);
            // Cell c + 4, under "Phase Dur", is left empty; the duration goes under "Calc Phase
            // Dur". The gaze block does the same with g + 6 and g + 7.
            cells[c + 5] = SingleToText(trial.Motor[r].sngDur);
        }
        if (r <= G) {
            const CodedEvent &gaze = trial.Gaze[r];
            cells[g] = WholeToText(r);
            // The gaze at the FV index is named Fovelle here; the next cell still carries its
            // coded type.
            cells[g + 1] = hand.G_lFVGazeIndex == r ? QStringLiteral("Fovelle") : gaze.sType;
            cells[g + 2] = gaze.sType;
            cells[g + 3] = gaze.sLocation;
            cells[g + 4] = WholeToText(hand.G_arrGazeFr[r].lOn);
            cells[g + 5] = WholeToText(hand.G_arrGazeFr[r].lOff);
            cells[g + 7] = SingleToText(gaze.sngDur);
        }
        // Checked while nothing is written yet: a bad field in the last line stops the earlier
        // lines too, so no part of the trial is added.
        if (const QString problem = LineFieldsProblem(cells, titles, *format); !problem.isEmpty())
            return ReportedFailure(loops, kFileError,
                                   QStringLiteral("The Statview line can't be written: ") +
                                       problem);
        lines << DataLine(cells);
    }

    if (!hasHeader) {
        if (const QString problem = LineFieldsProblem(titles, titles, *format); !problem.isEmpty())
            return ReportedFailure(loops, kFileError,
                                   QStringLiteral("The Statview header can't be written: ") +
                                       problem);
        // Put in front once the lines are built, so header and trial go out in the same append.
        lines.prepend(DataLine(titles));
    }
    const FileResult written = AppendLines(*path, lines);
    if (!written) {
        return ReportedFailure(QStringLiteral("lIndx=%1").arg(L), kFileError,
                               QStringLiteral("The Statview file %1 can't be written: %2")
                                   .arg(QDir::toNativeSeparators(*path), written.reason));
    }
    return {};
}
