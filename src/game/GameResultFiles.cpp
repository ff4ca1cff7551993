/*
 * Turns a game trial's values, samples and counters into the text of the results files and into
 * the fields of the trial record. Nothing is written to disk here: the functions return lines or
 * change the structures passed in, and only the search for a free file name looks at the folder.
 * Two orders matter to callers: RecordNamedEvents must run before DetailedBlock, which prints the
 * labels it leaves in the samples, and the result of GamePercentage must be stored in the counters
 * before either summary is built.
 */
#include "GameResultFiles.h"

#include "NumberText.h"
#include "Rounding.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString Whole(long value)
{
    return WholeToText(value);
}

QString Single(float value)
{
    return SingleToText(value);
}

// An index that isn't a sample is ignored, so callers may pass events that were not found. A
// second event at the same index replaces the first.
void NamedEvent(GameSamples &samples, long index, long time, const QString &name)
{
    if (!GameSamples::IsSample(index))
        return;
    samples.G_lVarTime[std::size_t(index)] = time;
    samples.G_sVarName[std::size_t(index)] = name;
}

// The 0 for an index outside the samples is never stored, because NamedEvent drops that same
// index.
long TimerTime(const GameSamples &samples, long index)
{
    return GameSamples::IsSample(index) ? samples.G_lMouseTime[std::size_t(index)] : 0;
}

} // namespace

// Quotes inside the text are doubled, as CSV readers expect: a "b" becomes "a ""b""".
QString QuotedText(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Joins only and adds no quotes: callers quote the texts themselves and pass numbers bare. An
// unquoted item with a comma would shift the cells after it.
QString QuotedRecord(const QStringList &items)
{
    return items.join(QLatin1Char(','));
}

// Makes the typed name fit for a file name: "../S1" loses its slash, then its leading dots, and
// gives "S1". A name with nothing left becomes "User".
QString GameSubjectName(const QString &typed)
{
    QString name;
    for (const QChar c : typed) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            continue;
        name.append(c);
    }
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    name = name.trimmed();
    return name.isEmpty() ? QStringLiteral("User") : name;
}

// Takes the lowest free number, so a gap left by a deleted file is used again. With subject "S"
// and S1VR.csv present, the result is S2VR.csv. The name is not reserved; it is only free at the
// moment of the look.
QString NextGameDataFile(const QString &dataFolder, const QString &subject)
{
    const QDir folder(dataFolder);
    for (long n = 1;; ++n) {
        const QString path = folder.filePath(subject + Whole(n) + QStringLiteral("VR.csv"));
        // A name held by anything is taken: a dangling link too, which exists() looks through.
        const QFileInfo held(path);
        if (!held.exists() && !held.isSymLink())
            return path;
    }
}

// The whole trace is one quoted cell that ends in "Same" or "Different", depending on whether the
// two corner texts match exactly.
QString TraceRecord(const GameTrialValues &values)
{
    const bool same = values.sCornersMT == values.sCorners;
    return QuotedRecord({QuotedText(
        QStringLiteral("TR") + Whole(values.lTrialRow) + QStringLiteral(". sCornersMT=") +
        values.sCornersMT + QStringLiteral(". sCorners=") + values.sCorners + QStringLiteral(". ") +
        (same ? QStringLiteral("Same") : QStringLiteral("Different")))});
}

// Labels are set in two rounds, first beside the samples where the events happened, then in the
// fixed slots 0 to 9. The second round wins, so an event at sample 3 loses its label there but is
// still listed in its own slot.
void RecordNamedEvents(const GameTrialValues &v, GameSamples &samples, long lagMs)
{
    samples.G_sGamePhases[0] = Whole(v.lTrialOnFrame);
    const QString rtOn = QStringLiteral("RTon ") + Whole(v.lRTonIdx);
    const QString mtOn = QStringLiteral("MTon ") + Whole(v.lMTonIdx);
    const QString trOff = QStringLiteral("TRoff ") + Whole(v.lTRoffIdx);
    const QString mtOff = QStringLiteral("MToff ") + Whole(v.lMToffIdx);
    NamedEvent(samples, v.lRTonIdx, v.lRTon, rtOn);
    NamedEvent(samples, v.lMTonIdx, v.lMTon, mtOn);
    NamedEvent(samples, v.lTRoffIdx, v.lTRoff, trOff);
    // Comes after TRoff, so when both fall on one sample that sample shows MToff.
    NamedEvent(samples, v.lMToffIdx, v.lMToff, mtOff);
    // The two other end times use the samples just after lMToffIdx, which leaves the MToff label
    // in place.
    NamedEvent(samples, v.lMToffIdx + 1, v.lMToff2_GloveAtTarget,
               QStringLiteral("lMToff2_GloveAtTarget"));
    NamedEvent(samples, v.lMToffIdx + 2, v.lMToff3_EndMvmt, QStringLiteral("lMToff3_EndMvmt"));
    NamedEvent(samples, v.lMToffPlus200Idx, TimerTime(samples, v.lMToffPlus200Idx),
               QStringLiteral("MToff + 200ms"));
    NamedEvent(samples, v.lRTonMinus400Idx, TimerTime(samples, v.lRTonMinus400Idx),
               QStringLiteral("RT on - 400ms"));

    // Slots 0 to 4 hold clock readings, while 5 to 9 hold durations and the lag in the same
    // column, so the name is needed to read the number.
    NamedEvent(samples, 0, v.lTrialOn, QStringLiteral("lTrialOn"));
    NamedEvent(samples, 1, v.lRTon, rtOn);
    NamedEvent(samples, 2, v.lMTon, mtOn);
    NamedEvent(samples, 3, v.lMToff, mtOff);
    NamedEvent(samples, 4, v.lTRoff, trOff);
    NamedEvent(samples, 5, v.lRTdur, QStringLiteral("RTdur"));
    NamedEvent(samples, 6, v.lMTdur, QStringLiteral("MTdur"));
    NamedEvent(samples, 7, v.lTRT, QStringLiteral("TRT"));
    NamedEvent(samples, 8, v.lPuckFlight, QStringLiteral("Puck Flight"));
    NamedEvent(samples, 9, lagMs, QStringLiteral("Joystick Lag Compensation Subtracted"));
}

// Gives kSampleCount + 5 lines: a title, two lines of accuracy headings and values, the sample
// headings, one line per sample slot whether or not it was filled, and a closing line.
QStringList DetailedBlock(const GameTrialValues &v, const GameSamples &s, const QString &subject,
                          const QString &dateTime, long clockMs)
{
    // Quotes every item, numbers included; the sample lines below bypass it so that their numbers
    // stay bare.
    auto texts = [](const QStringList &items) {
        QStringList quoted;
        for (const QString &item : items)
            quoted.append(QuotedText(item));
        return QuotedRecord(quoted);
    };
    QStringList lines;
    lines.append(texts({QStringLiteral("Subject ") + subject + QStringLiteral(". Trial ") +
                        Whole(v.lTrialRow) + QStringLiteral(". ") + dateTime}));
    lines.append(texts({"Acc Info:", "lWhereOnNet", "lTargetNum", "sMToffMethod", "sCornersMT", "",
                        "sCorners", "sSideAcc", "sHeightAcc", "sSpeedAcc", "Result", "sLblFull"}));
    // The target stands under "lWhereOnNet" and the zone under "lTargetNum", as the file
    // always had them.
    lines.append(texts({"MT Info->", Whole(v.lTargetNum), Whole(v.lWhereOnNet), v.sMToffMethod,
                        v.sCornersMT, "GameSideAndHeightAccuracy->", v.sCorners, v.sSideAcc,
                        v.sHeightAcc, v.sSpeedAcc, v.Result, v.sLblFull}));
    lines.append(texts({"Fr", "Mouse_X", "Mouse_Y", "Diff Pos2D", "Joystick-timer",
                        "Joystick-callback", "VarTime", "VarName", "GamePhases", "Joy timestamp",
                        "JoyCallX", "JoyCallY", "Joycall2D"}));
    // The 13 cells follow the order of the 13 headings above; a column added to one must be added
    // to the other.
    for (std::size_t i = 0; i < kSampleCount; ++i) {
        lines.append(QuotedRecord({Whole(long(i)), Whole(s.G_lMouseX[i]), Whole(s.G_lMouseY[i]),
                                   Single(v.sngDiffPos2D[i]), Whole(s.G_lMouseTime[i]),
                                   Whole(s.G_lJoyCallTime[i]), Whole(s.G_lVarTime[i]),
                                   QuotedText(s.G_sVarName[i]), QuotedText(s.G_sGamePhases[i]),
                                   Whole(s.G_lJoyTimeStamp[i]), Whole(s.G_lJoyCallX[i]),
                                   Whole(s.G_lJoyCallY[i]), Single(s.G_sngJoyCall2D[i])}));
    }
    lines.append(texts({QStringLiteral("Save Finished"), Whole(clockMs)}));
    return lines;
}

// Without a trial the result is 0, which avoids dividing by zero. Two saves in three trials give
// 66.67.
float GamePercentage(const GameCounters &c)
{
    if (c.G_lGameTrials == 0)
        return 0;
    return float(RoundHalfEven(double(c.G_lGameSaves) / double(c.G_lGameTrials) * 100.0, 2));
}

QStringList SessionSummaryRecords(const GameCounters &c, const QString &dateTime)
{
    return {
        QuotedRecord({QuotedText(dateTime)}),
        QuotedRecord({QuotedText(QStringLiteral("Trials: ") + Whole(c.G_lGameTrials)),
                      QuotedText(QStringLiteral("Saves: ") + Whole(c.G_lGameSaves)),
                      QuotedText(QStringLiteral("Goals: ") + Whole(c.G_lGameGoals)),
                      QuotedText(QStringLiteral("Percentage: ") + Single(c.G_sngGamePercentage))})};
}

// The leading comma leaves the first cell empty. Nothing is quoted here, so a comma in the date
// text would add a cell.
QString GameSummaryLine(const GameCounters &c, const QString &dateTime)
{
    return QStringLiteral(",") + dateTime + QStringLiteral(",Percent ") +
           Single(c.G_sngGamePercentage) + QStringLiteral(",Trials ") + Whole(c.G_lGameTrials) +
           QStringLiteral(",Saves ") + Whole(c.G_lGameSaves) + QStringLiteral(",Goals ") +
           Whole(c.G_lGameGoals);
}

// Fields without a usable source keep what they held: the row and trial number when the table cell
// isn't a whole number, the subject number when the typed text isn't one. The motor phases must be
// in the record already, as the duration is read from them.
void FillGameTrialRecord(const GameTrialValues &v, const GameTrialTable &table,
                         const GameRowSource &source, TrialRecord &trial)
{
    // The test for a negative row comes before the cast, which would otherwise turn it into a huge
    // index.
    if (v.lTrialRow >= 0 && std::size_t(v.lTrialRow) < table.size()) {
        const GameTrialRecord &row = table[std::size_t(v.lTrialRow)];
        if (const std::optional<long> number = WholeCell(row.sTrial.value(0))) {
            trial.lRow = *number;
            trial.lTrialNum = *number;
        }
        trial.sCond1 = row.sConditions.value(0);
    }
    trial.sMedia = source.media;
    trial.sSubject = source.subject;
    if (const std::optional<long> number = WholeCell(source.subjectNumber))
        trial.lSubjNum = *number;
    trial.sCond2 = v.sHeightAcc + QLatin1Char(' ') + v.sCorners;
    trial.sCond3 = v.sSideAcc;
    // Packs three values into one column: a puck flight of 450 and a TRT of 300 give the speed
    // text followed by ". 450 300".
    trial.sCond4 = v.sSpeedAcc + QStringLiteral(". ") + Whole(v.lPuckFlight) + QLatin1Char(' ') +
                   Whole(v.lTRT);
    trial.sOutcome = v.Result;
    trial.sTrialOnTC = QStringLiteral("00:00:00:00");
    const bool phase5 = trial.Motor.count() >= 5;
    // The end of phase 5 is used directly unless it is missing or -1. Otherwise the duration is
    // the difference of two clock readings: 1008200 less 1005000 gives 3200 ms.
    trial.lTrialDuration =
        phase5 && trial.Motor[5].lOff != -1 ? trial.Motor[5].lOff : v.lTRoff - v.lPrepOn;
    trial.FVGaze.sLocation = QStringLiteral("FV location");
    trial.FVGaze.sngDur = 0;
    trial.lFixCount = 0;
    trial.lGazeCount = 0;
}
