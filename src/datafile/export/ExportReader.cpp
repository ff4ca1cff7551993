/*
 * Splits the data file's text into rows, checks them for what an export can't take, and reads them
 * by column position into the file trials. The checks return only the first problem found and
 * change nothing, while the reader itself reports no errors: a bad or missing cell becomes 0 or
 * empty. Row 0 is the header throughout, so row r and trial r are the same line. Gazes start at
 * the first gaze column and take five cells each, and the checks and the reader share the same
 * rule for how many of them a row holds.
 */
#include "ExportReader.h"

#include "CsvFields.h"

#include "Cp1252.h"
#include "NumberText.h"
#include "Rounding.h"
#include "TrialColumns.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Reads one row's cells by position, where a position outside the row counts as an empty cell. It
// keeps only a reference, so the row must outlive it.
class RowCells
{
public:
    explicit RowCells(const QStringList &cells)
        : m_cells(cells)
    {}

    QString text(long k) const { return k >= 0 && k < m_cells.size() ? m_cells.at(k) : QString(); }
    long whole(long k) const { return TextToWhole(text(k)).value_or(0); }
    // A number beyond the whole numbers' range reads as none, as whole() has it: no duration is
    // that long, and it would not fit the field nor round to a whole number.
    std::optional<double> duration(long k) const
    {
        const std::optional<double> value = TextToNumber(text(k));
        if (!value || std::abs(*value) > std::numeric_limits<int>::max())
            return std::nullopt;
        return value;
    }
    float real(long k) const { return static_cast<float>(duration(k).value_or(0)); }
    long count() const { return static_cast<long>(m_cells.size()); }

private:
    const QStringList &m_cells;
};

void ReadFixedFields(TrialRecord &trial, const RowCells &cells)
{
    // Each table entry points at either a text member or a number member of the trial, and a null
    // text pointer marks a number.
    for (const FixedColumn &column : kFixedColumns) {
        if (column.text)
            trial.*column.text = cells.text(column.index);
        else
            trial.*column.number = cells.whole(column.index);
    }
    trial.FVGaze.sLocation = cells.text(colFVLocation);
    trial.FVGaze.lOn = cells.whole(colFVOn);
    trial.FVGaze.lOff = cells.whole(colFVOff);
    trial.FVGaze.sngDur = cells.real(colFVDur);
    trial.lFixCount = cells.whole(colFixCount);
    trial.lGazeCount = cells.whole(colGazeCount);
}

CodedEvent ReadEvent(const RowCells &cells, long c, bool withType)
{
    CodedEvent event;
    // A gaze has its type in front of the four cells it shares with a motor phase. Stepping c past
    // it lets the same offsets serve both: a gaze at 23 has its location at 24 and its duration at
    // 27.
    if (withType)
        event.sType = cells.text(c++);
    event.sLocation = cells.text(c);
    event.lOn = cells.whole(c + 1);
    event.lOff = cells.whole(c + 2);
    event.sngDur = cells.real(c + 3);
    return event;
}

// The gazes whose cells the row holds, a last one cut short included; the empty cell after the
// line's last "," is none.
long GazesHeld(const RowCells &cells, long G)
{
    long end = cells.count();
    if (end > 0 && cells.text(end - 1).isEmpty())
        --end;
    // Adding 4 rounds a partial block up to a whole gaze. With G = 23, 33 filled cells give (10 +
    // 4) / 5 = 2 gazes, and 31 cells also give 2, the second one cut short.
    return end > G ? (end - G + 4) / 5 : 0;
}

long OtherGazes(const RowCells &cells, long G)
{
    long others = 0;
    // Only the type cells are looked at, one every five cells from G.
    for (long k = G; k < cells.count(); k += 5)
        others += cells.text(k) == QLatin1String("Other");
    return others;
}

} // namespace

std::optional<ImpossibleGazeCount> FirstImpossibleGazeCount(const std::vector<QStringList> &rows,
                                                            const ExportSettings &settings)
{
    const long G = settings.G_lFirstGazeColumn;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const RowCells cells(rows[r]);
        const long count = cells.whole(colGazeCount);
        const long held = GazesHeld(cells, G);
        // "Gaze Count" leaves out the "Other" gazes, so they are taken off the gazes held: 5 held
        // with 2 "Other" allow a count of 3 at most. Subtracting here, rather than adding to the
        // count, keeps a count of 2147483647 from overflowing a 32-bit long.
        if (count > held - OtherGazes(cells, G))
            return ImpossibleGazeCount{static_cast<long>(r), count, held};
    }
    return std::nullopt;
}

std::vector<QStringList> ExportRowsFromText(const QString &text)
{
    std::vector<QStringList> rows;
    for (QStringList &fields : SplitRecords(text)) {
        // A line of separators alone has several empty fields, so it stays in as a trial.
        if (fields.size() == 1 && fields[0].trimmed().isEmpty())
            continue;
        rows.push_back(std::move(fields));
    }
    return rows;
}

namespace {

// Why the field can't go into an export line as it stands, or an empty text. The export is
// always written in Windows-1252, whatever the data file's own encoding.
QString UnwritableIn(const QString &field)
{
    for (const QChar c : field) {
        if (c == QLatin1Char(','))
            return QStringLiteral("a comma (,), which would split its line in the export file");
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            return QStringLiteral("a line break, which would split its line in the export file");
        if (!IsCp1252Representable(QString(c)))
            return QStringLiteral("the character \"") + c +
                   QStringLiteral("\", which the export's code page, Windows-1252, can't hold");
    }
    return QString();
}

} // namespace

std::optional<UnwritableField> FirstUnwritableField(const std::vector<QStringList> &rows)
{
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (const QString &field : rows[r])
            if (const QString what = UnwritableIn(field); !what.isEmpty())
                return UnwritableField{static_cast<long>(r), what};
    return std::nullopt;
}

void ReadDataFileForExport(ExportState &state, const std::vector<QStringList> &rows,
                           const ExportSettings &settings)
{
    const long code = settings.G_lExportCode;
    // Time order adds the Saccade, Blink and Other counts and the Other total, which makes 4
    // columns. Reverse order adds the FV's onset and offset phases as well, which makes 6.
    state.G_lExportExtraCols = code == kTimeOrder ? 4 : code == kReverseOrder ? 6 : 0;
    state.G_sFileTitles = rows.empty() ? QStringList() : rows.front();
    state.G_sExportTitles = state.G_sFileTitles;

    const long n = rows.empty() ? 0 : static_cast<long>(rows.size()) - 1;
    const long P = settings.G_lNumberOfMotorPhases;
    const long F = settings.G_lFirstMotorColumn;
    const long G = settings.G_lFirstGazeColumn;
    state.G_lExportTrialCount = n;
    // One element more than there are trials, so that trial i sits at index i. Element 0 only
    // carries list sizes.
    state.G_tFileTrials.assign(std::size_t(n) + 1, TrialRecord{});
    state.G_lOtherCounts.assign(std::size_t(n) + 1, 0);
    state.G_lOtherTotalMs.assign(std::size_t(n) + 1, 0);
    state.G_tFileTrials[0].Motor.recreate(P);

    for (long i = 1; i <= n; ++i) {
        const RowCells cells(rows[std::size_t(i)]);
        TrialRecord &trial = state.G_tFileTrials[std::size_t(i)];
        ReadFixedFields(trial, cells);
        if (settings.G_bGolfTask)
            trial.lFVDwell = cells.whole(colFVDwell);

        trial.Motor.recreate(P);
        for (long p = 1; p <= P; ++p)
            trial.Motor[p] = ReadEvent(cells, F + 4 * (p - 1), false);

        long others = 0;
        // The running total is rounded after every addition, not once at the end: 33.5 and 33.5
        // give 34, then 67.5, which becomes 68, where a single final rounding would give 67.
        double totalMs = 0;
        // This goes over the whole row, whatever its "Gaze Count" says, because the number of
        // gazes read below depends on the "Other" gazes found here.
        for (long k = G; k < cells.count(); k += 5) {
            if (cells.text(k) != QLatin1String("Other"))
                continue;
            ++others;
            // A duration that is no number adds nothing; the gaze still counts.
            if (const std::optional<double> ms = cells.duration(k + 4))
                totalMs = RoundHalfEven(totalMs + *ms);
        }
        state.G_lOtherCounts[std::size_t(i)] = others;
        state.G_lOtherTotalMs[std::size_t(i)] = RoundToLong(totalMs);

        // Never more gazes than the row has cells for: a count is a number anyone can edit.
        const long nG = std::min(trial.lGazeCount + others, GazesHeld(cells, G));
        trial.Gaze.recreate(nG);
        for (long g = 1; g <= nG; ++g)
            trial.Gaze[g] = ReadEvent(cells, G + 5 * (g - 1), true);
        state.G_tFileTrials[0].Gaze.recreate(nG);
    }
}

bool HeaderFitsTask(const QStringList &titles, const ExportSettings &settings)
{
    const auto title = [&titles](long k) {
        // A header that is too short gives empty titles, so it fails the comparisons instead of
        // being read past its end.
        return k < titles.size() ? titles.at(k) : QString();
    };
    if (title(colGazeCount) != QLatin1String("Gaze Count"))
        return false;
    if (settings.G_bGolfTask && title(colFVDwell) != QLatin1String("FV Dwell"))
        return false;
    const OneBasedList<QString> &phases = settings.task.Phases;
    // The columns are worked out from the number of phases and the titles from the list of names,
    // so the two must agree before the loop below means anything.
    if (phases.count() != settings.G_lNumberOfMotorPhases)
        return false;
    // The first gaze's title where the task's phases end: a file with more phases fails here.
    if (title(settings.G_lFirstGazeColumn) != QLatin1String("Gaze (1) Type"))
        return false;
    // c moves on by four titles a phase. With F = 19 and two phases it covers 19 to 26, and the
    // first gaze's title is expected at 27.
    long c = settings.G_lFirstMotorColumn;
    for (long p = 1; p <= phases.count(); ++p) {
        const QString &name = phases[p];
        for (const QString &expected :
             {name, name + QStringLiteral(" Onset"), name + QStringLiteral(" Offset"),
              name + QStringLiteral(" Duration")})
            if (title(c++) != expected)
                return false;
    }
    return true;
}
