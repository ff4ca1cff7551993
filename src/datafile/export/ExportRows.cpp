/*
 * Writes each export trial as one line by placing its values at fixed positions in a row of empty
 * cells. Each of the three line builders sizes the row for its layout, then calls the shared
 * helpers with that layout's start positions and block widths. Since the row's length comes from
 * the settings and the slot count, not from the trial, all lines of an export have the same number
 * of cells. The group counts and per-phase counts are read from lists that run parallel to the
 * trials, so the conversion must have filled them first.
 */
#include "ExportRows.h"

#include "ExportTitles.h"
#include "GazePhases.h"
#include "NumberText.h"
#include "TrialLine.h"

namespace {

class Cells
{
public:
    explicit Cells(long count)
        : m_cells(std::max(count, 0L))
    {}

    // A position outside the row is dropped without notice, so a wrong offset or a row sized too
    // small shows up as missing values, not as a longer line.
    void set(long k, const QString &text)
    {
        if (k >= 0 && k < m_cells.size())
            m_cells[k] = text;
    }
    void whole(long k, long value) { set(k, WholeToText(value)); }
    void single(long k, float value) { set(k, SingleToText(value)); }

    QString line() const { return DataLine(m_cells); }

private:
    QStringList m_cells;
};

void FixedCells(Cells &cells, const TrialRecord &t)
{
    const QStringList fields = TrialFixedFields(t);
    for (long k = 0; k < fields.size(); ++k)
        cells.set(k, fields[k]);
}

// Location at 13, onset and offset at `times`, duration after them; without an FV gaze only
// the duration, "0".
void FVCells(Cells &cells, const TrialRecord &t, long times)
{
    if (t.FVGaze.sngDur > 0) {
        cells.set(13, t.FVGaze.sLocation);
        cells.whole(times, t.FVGaze.lOn);
        cells.whole(times + 1, t.FVGaze.lOff);
        cells.single(times + 2, t.FVGaze.sngDur);
    } else {
        cells.set(times + 2, QStringLiteral("0"));
    }
}

void PhaseCells(Cells &cells, const TrialRecord &t, long b, long P, long width,
                const OneBasedList<PhaseGazeCounts> *counts)
{
    // b moves by the layout's width: 4 for the event alone, 8 when the four gaze counts follow it.
    // Passing counts with a width of 4 would let the next phase overwrite them.
    for (long p = 1; p <= std::min(P, t.Motor.count()); ++p, b += width) {
        const CodedEvent &phase = t.Motor[p];
        cells.set(b, phase.sLocation);
        cells.whole(b + 1, phase.lOn);
        cells.whole(b + 2, phase.lOff);
        cells.single(b + 3, phase.sngDur);
        if (counts && p <= counts->count()) {
            const PhaseGazeCounts &c = (*counts)[p];
            cells.whole(b + 4, c.lFT);
            cells.whole(b + 5, c.lSacc);
            cells.whole(b + 6, c.lBlink);
            cells.whole(b + 7, c.lOther);
        }
    }
}

void GazeCells(Cells &cells, const TrialRecord &t, long b, long T)
{
    for (long g = 1; g <= std::min(T, t.Gaze.count()); ++g, b += 5) {
        const CodedEvent &gaze = t.Gaze[g];
        // Skipping an empty slot still moves b on by a whole block, which keeps the later groups
        // under their own titles.
        if (gaze.sType.isEmpty())
            continue;
        cells.set(b, gaze.sType);
        cells.set(b + 1, gaze.sLocation);
        cells.whole(b + 2, gaze.lOn);
        cells.whole(b + 3, gaze.lOff);
        cells.single(b + 4, gaze.sngDur);
    }
}

QString PhaseNameOf(const TrialRecord &t, const QString &number)
{
    // toLong gives 0 for a text that is no number, and phases count from 1, so such a text yields
    // an empty name.
    const long p = number.toLong();
    return p >= 1 && p <= t.Motor.count() ? t.Motor[p].sLocation : QString();
}

void GazeCellsWithPhases(Cells &cells, const TrialRecord &t, long b, long T,
                         const GazePhases &phases, bool firearms)
{
    const QStringList &onsets =
        firearms ? phases.G_sGazeOnsetPhaseFirearms : phases.G_sGazeOnsetPhase;
    const QStringList &offsets =
        firearms ? phases.G_sGazeOffsetPhaseFirearms : phases.G_sGazeOffsetPhase;
    // Slot g is looked up at position g of the phase lists, and value() gives an empty text where
    // a list is too short.
    for (long g = 1; g <= std::min(T, t.Gaze.count()); ++g, b += 7) {
        const CodedEvent &gaze = t.Gaze[g];
        if (gaze.sType.isEmpty())
            continue;
        cells.set(b, gaze.sType);
        cells.set(b + 1, gaze.sLocation);
        cells.set(b + 2, PhaseNameOf(t, onsets.value(g)));
        cells.set(b + 3, PhaseNameOf(t, offsets.value(g)));
        cells.whole(b + 4, gaze.lOn);
        cells.whole(b + 5, gaze.lOff);
        cells.single(b + 6, gaze.sngDur);
    }
}

// Gaze count, F/T count, then the Saccade, Blink and Other counts and the Other total.
void CountCells(Cells &cells, const ExportState &state, long i, long at)
{
    const std::size_t k = std::size_t(i);
    const TrialRecord &t = state.G_tExportTrials[k];
    // Fills six cells in a row from the given position: 17 to 22 in time order, 19 to 24 in
    // reverse order.
    for (const long value :
         {t.lGazeCount, t.lFixCount, state.G_lSaccadeCounts[k], state.G_lBlinkCounts[k],
          state.G_lOtherCounts[k], state.G_lOtherTotalMs[k]})
        cells.whole(at++, value);
}

QString TimeOrderLine(const ExportState &state, const ExportSettings &s, long i)
{
    const long F = s.G_lFirstMotorColumn, P = s.G_lNumberOfMotorPhases;
    const long T = state.G_lExportGazeSlots, E = state.G_lExportExtraCols;
    const TrialRecord &t = state.G_tExportTrials[std::size_t(i)];
    // The last term is the empty cell that ends the line. With F = 19, E = 4, P = 1 and T = 2 the
    // row has 38 cells; the gazes fill 27 to 36, and 37 stays empty.
    Cells cells(F + E + 4 * P + 5 * T + 1);
    FixedCells(cells, t);
    FVCells(cells, t, 14);
    CountCells(cells, state, i, 17);
    // The dwell is column 20 in the data file, moved right by the 4 extra columns.
    if (s.G_bGolfTask)
        cells.whole(24, t.lFVDwell);
    PhaseCells(cells, t, F + E, P, 4, nullptr);
    GazeCells(cells, t, s.G_lFirstGazeColumn + E, T);
    return cells.line();
}

QString ReverseOrderLine(const ExportState &state, const ExportSettings &s, long i)
{
    const long F = s.G_lFirstMotorColumn, P = s.G_lNumberOfMotorPhases;
    const long T = state.G_lExportGazeSlots, E = state.G_lExportExtraCols;
    const std::size_t k = std::size_t(i);
    const TrialRecord &t = state.G_tExportTrials[k];
    // Each phase takes 8 cells instead of the file's 4, so the gazes start 4 P further on. With F
    // = 19, E = 6 and P = 3 the phases start at 25 and the gazes at 31 + 6 + 12 = 49.
    Cells cells(F + E + 8 * P + 7 * T + 1);
    FixedCells(cells, t);
    // The FV's times start at 16 here because 14 and 15 are kept for its onset and offset phases,
    // set further down.
    FVCells(cells, t, 16);
    CountCells(cells, state, i, 19);
    if (s.G_bGolfTask)
        cells.whole(26, t.lFVDwell);
    PhaseCells(cells, t, F + E, P, 8, &state.G_tPhaseGazeCounts[k]);
    const GazePhases phases = ResolveGazePhases(t, T, P, s.task.Name);
    // These two texts go in as they come, whereas the gazes' phases are numbers that PhaseNameOf
    // turns into names.
    cells.set(14, phases.G_sFVOnsetPhase);
    cells.set(15, phases.G_sFVOffsetPhase);
    GazeCellsWithPhases(cells, t, s.G_lFirstGazeColumn + E + 4 * P, T, phases,
                        IsFirearmsAttack(s.task.Name));
    return cells.line();
}

QString PhaseRelativeLine(const ExportState &state, const ExportSettings &s, long i)
{
    const long F = s.G_lFirstMotorColumn, P = s.G_lNumberOfMotorPhases;
    const long T = state.G_lExportGazeSlots;
    const TrialRecord &t = state.G_tExportTrials[std::size_t(i)];
    // This layout has no extra columns and no empty cell at the end, so the row stops right after
    // the last gaze slot.
    Cells cells(F + 4 * P + 5 * T);
    FixedCells(cells, t);
    FVCells(cells, t, 14);
    // The data file has the F/T count before the gaze count; CountCells writes these two the other
    // way round.
    cells.whole(17, t.lFixCount);
    cells.whole(18, t.lGazeCount);
    if (s.G_bGolfTask)
        cells.whole(20, t.lFVDwell);
    PhaseCells(cells, t, F, P, 4, nullptr);
    GazeCells(cells, t, s.G_lFirstGazeColumn, T);
    return cells.line();
}

} // namespace

QStringList BuildExportRows(ExportState &state, const ExportSettings &settings)
{
    const long code = settings.G_lExportCode;
    const long n = state.G_lExportTrialCount;
    QStringList lines;
    lines.reserve(n);
    for (long i = 1; i <= n; ++i) {
        switch (code) {
        case kTimeOrder:
            lines.append(TimeOrderLine(state, settings, i));
            break;
        case kReverseOrder:
            lines.append(ReverseOrderLine(state, settings, i));
            break;
        // Codes other than the two regroupings share the data file's layout, just as the
        // conversion copies their trials without regrouping.
        default:
            lines.append(PhaseRelativeLine(state, settings, i));
            break;
        }
    }
    // The line builders only read the state, while the titles are written into it, which is why it
    // is not const here.
    BuildExportTitles(state, settings);
    return lines;
}
