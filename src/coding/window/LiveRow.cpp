/*
 * Copies the trial in hand into the last row of the results grid, the live row. UpdateFlexGrid
 * reads the information form into the trial, makes the live row current, then writes the fixed
 * cells and those of the selected phase or gaze. The two writers set only the column, so they
 * depend on SetRow having run before them.
 */
#include "TrialCoding.h"

#include "ErrorLog.h"
#include "FlexGrid.h"
#include "FrmResults.h"
#include "NumberText.h"
#include "TrialColumns.h"
#include "TrialInfoForm.h"
#include "UpDown.h"

#include <QLineEdit>

#include <stdexcept>

namespace {

const QColor kMissingRed(255, 30, 30);

QString Whole(long value)
{
    return WholeToText(value);
}

QString Single(float value)
{
    return SingleToText(value);
}

} // namespace

// The cells of the trial information, the times of the trial and its measure.
void TrialCoding::WriteFixedCells(FlexGrid &grid)
{
    const TrialRecord &t = m_trial.G_CurrentTrial;
    // A duration of 0 means there is no measure, and its onset and offset stay blank rather than
    // showing 0.
    const bool hasFV = t.FVGaze.sngDur != 0;
    QStringList cells = TrialFixedFields(t);
    cells << t.FVGaze.sLocation << (hasFV ? Whole(t.FVGaze.lOn) : QString())
          << (hasFV ? Whole(t.FVGaze.lOff) : QString()) << Single(t.FVGaze.sngDur)
          << Whole(t.lFixCount) << Whole(t.lGazeCount) << QString()
          << (m_layout.G_bDoFVDwellTime ? Whole(m_trial.G_lFVDwell) : QString());
    // Stops at the first motor column, so that a long field list can't run into the phase cells,
    // and at the grid's edge.
    const long columns =
        std::min<long>({m_layout.G_lFirstMotorColumn, long(cells.size()), grid.Cols()});
    for (long c = 0; c < columns; ++c) {
        grid.SetCol(c);
        grid.SetText(cells[c]);
    }
}

// Only the selected phase's or gaze's cells: those of the others keep what was written when
// they were selected.
void TrialCoding::WriteEventCells(FlexGrid &grid)
{
    const TrialRecord &t = m_trial.G_CurrentTrial;
    const auto write = [&](long first, std::initializer_list<QString> cells) {
        long c = first;
        for (const QString &text : cells) {
            // An event whose columns the grid does not have yet shows when they are added.
            if (c < grid.Cols()) {
                grid.SetCol(c);
                grid.SetText(text);
            }
            ++c;
        }
    };
    if (m_trial.G_bMotorCoding) {
        MotorListBoxUpdate();
        const long n = m_controls.udMotorNum->value();
        const CodedEvent &phase = t.Motor[n];
        const CodedEvent &frames = m_trial.G_arrMotorFr[n];
        // Frame 0 is a possible onset for the first phase, when the trial starts with the video.
        // From the second phase on, 0 means the onset has not been marked.
        const bool noOnset = frames.lOn == 0 && n >= 2;
        // Four cells per phase: phase 3 starts 8 columns after the first motor column.
        write(m_layout.G_lFirstMotorColumn + 4 * (n - 1),
              {noOnset ? QString() : phase.sLocation, noOnset ? QString() : Whole(phase.lOn),
               frames.lOff == 0 ? QString() : Whole(phase.lOff), Single(phase.sngDur)});
        return;
    }
    const long n = m_controls.udGazeNum->value();
    // The selector can stand one place past the last gaze, where there is nothing to write.
    if (n > m_layout.G_lNumberOfGazes)
        return;
    const CodedEvent &gaze = t.Gaze[n];
    const CodedEvent &frames = m_trial.G_arrGazeFr[n];
    write(m_layout.G_lFirstGazeColumn + 5 * (n - 1),
          {gaze.sType, gaze.sLocation, frames.lOn == 0 && n >= 2 ? QString() : Whole(gaze.lOn),
           frames.lOff == 0 ? QString() : Whole(gaze.lOff),
           gaze.sngDur == 0 ? QString() : Single(gaze.sngDur)});
}

void TrialCoding::UpdateFlexGrid(short iCol, const QString &sFrom)
{
    if (m_trial.G_bSuspendUpdates)
        return;
    FlexGrid &grid = *m_frmResults.grid();
    const long L = grid.Rows() - 1;
    long rowWritten = 0;
    long trialWritten = 0;
    // Traps a single step, so that one failing cell doesn't stop the rest of the row. The report
    // gives row and trial as 0 until the fixed cells have been written.
    const auto step = [&](auto &&body) {
        try {
            body();
        } catch (const std::exception &e) {
            ReportError(QStringLiteral("Error: UpdateFlexGrid. ") + sFrom +
                        QStringLiteral("ErrNum=0. ErrDescr=") + QString::fromLocal8Bit(e.what()) +
                        QStringLiteral(". Row=") + Whole(rowWritten) + QStringLiteral(". Trial=") +
                        Whole(trialWritten) + QStringLiteral("."));
        }
    };

    step([&] { grid.SetTopRow(L); });
    m_trialInfo.CopyListedConditions();

    step([&] {
        // The form is read before the cells are written, so the row shows the fields as they stand
        // now.
        TrialRecord &t = m_trial.G_CurrentTrial;
        t.lRow = L;
        m_trialInfo.ReadInto(t);
    });
    step([&] { grid.SetRow(L); });
    step([&] {
        WriteFixedCells(grid);
        rowWritten = m_trial.G_CurrentTrial.lRow;
        trialWritten = m_trial.G_CurrentTrial.lTrialNum;
    });
    step([&] { WriteEventCells(grid); });
    step([&] {
        // The column named by the caller loses its missing-data red once the row has been written.
        grid.SetCol(iCol);
        if (grid.CellBackColor() == kMissingRed)
            m_frmResults.ColourCellWhite(iCol);
    });
    // Scrolls back to the left for changes in the trial information. The motor and gaze callers
    // pass G_lFirstMotorColumn - 1 or a column further right, which fails this test and leaves the
    // view where it is.
    if (iCol < m_layout.G_lFirstMotorColumn - 1 && !m_trial.G_bBulkUpdate)
        step([&] { grid.SetLeftCol(1); });
}
