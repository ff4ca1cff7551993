/*
 * Reads the trial table from comma-separated text and checks that a session can play it.
 * mOpenPhaseFile judges only the shape: the header fixes how many condition and phase fields later
 * lines must hold, and cells stay text. GameTableProblem then tests the cells of the first 16
 * trials, so a table that loaded is not yet known to be playable.
 */
#include "GameTrialTable.h"

#include "TextFile.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

QString PhaseFilePath(const QString &programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("sim/Virerarivoz UZ hq.csv"));
}

std::optional<long> WholeCell(const QString &text)
{
    // Spaces around the number are allowed; an empty cell, a fraction such as "1.5" or a number
    // too big for a long gives nothing.
    bool ok = false;
    const long value = text.trimmed().toLong(&ok);
    return ok ? std::optional<long>(value) : std::nullopt;
}

PhaseFileResult mOpenPhaseFile(const QString &path, GameTrialTable &table)
{
    if (!QFileInfo(path).isFile())
        return {PhaseFileLoad::Missing, QString()};
    QString reason;
    const std::optional<QStringList> lines = ReadTextLines(path, &reason);
    if (!lines)
        return {PhaseFileLoad::Failed, reason};
    if (lines->isEmpty())
        return {PhaseFileLoad::Failed, QStringLiteral("the file is empty")};

    // Cleared only once the lines are in hand, so an unreadable or empty file leaves the caller's
    // earlier table in place.
    table.clear();
    qsizetype nCond = 0;
    qsizetype nPhase = 0;
    for (qsizetype i = 0; i < lines->size(); ++i) {
        const QStringList fields = lines->at(i).split(QLatin1Char(','));
        table.resize(std::size_t(i) + 1);
        GameTrialRecord &row = table[std::size_t(i)];
        if (i == 0) {
            row.sTrial = {fields[0]};
            // Each run of columns ends at the first title that does not fit.
            // "trial,condition1,condition2,phase1" gives nCond 2 and nPhase 1, so later lines need
            // at least 4 fields; extra ones are ignored.
            qsizetype j = 1;
            for (; j < fields.size() && fields[j].contains(QLatin1String("condition")); ++j)
                row.sConditions.append(fields[j]);
            for (; j < fields.size() && fields[j].contains(QLatin1String("phase")); ++j)
                row.sPhases.append(fields[j]);
            nCond = row.sConditions.size();
            nPhase = row.sPhases.size();
            continue;
        }
        if (nCond == 0 || nPhase == 0)
            return {PhaseFileLoad::Failed,
                    QStringLiteral("the header names no condition or no phase column")};
        if (lines->at(i).isEmpty())
            return {PhaseFileLoad::Failed, QStringLiteral("line %1 is empty").arg(i + 1)};
        if (fields.size() < 1 + nCond + nPhase)
            return {PhaseFileLoad::Failed, QStringLiteral("line %1 has fewer than %2 fields")
                                               .arg(i + 1)
                                               .arg(1 + nCond + nPhase)};
        row.sTrial = {fields[0]};
        row.sConditions = fields.mid(1, nCond);
        row.sPhases = fields.mid(1 + nCond, nPhase);
    }
    return {PhaseFileLoad::Loaded, QString()};
}

QString GameTableProblem(const GameTrialTable &table)
{
    constexpr std::size_t kRows = 16;
    if (table.size() < kRows + 1)
        return QStringLiteral("it holds fewer than 16 trials");
    if (table[0].sConditions.size() < 3)
        return QStringLiteral("it has fewer than 3 condition columns");
    if (table[0].sPhases.size() < 7)
        return QStringLiteral("it has fewer than 7 phase columns");
    for (std::size_t r = 1; r <= kRows; ++r) {
        const GameTrialRecord &row = table[r];
        const QString where = QStringLiteral("trial row %1 ").arg(r);
        // value() yields an empty string past the end of a list, so a short row is reported and
        // not read out of range.
        if (!WholeCell(row.sTrial.value(0)))
            return where + QStringLiteral("has no whole-number trial label");
        for (qsizetype p = 0; p < 7; ++p) {
            if (!WholeCell(row.sPhases.value(p)))
                return where +
                       QStringLiteral("has no whole-number frame in phase column %1").arg(p);
        }
        const QString corner = row.sConditions.value(2);
        // Only the first character counts, as in GameMovementVariablesFind: "3 left" passes as
        // corner 3, while a leading space is refused.
        if (corner.isEmpty() || corner[0] < QLatin1Char('1') || corner[0] > QLatin1Char('4'))
            return where + QStringLiteral("has no target corner 1 to 4 in condition 3");
    }
    return QString();
}
