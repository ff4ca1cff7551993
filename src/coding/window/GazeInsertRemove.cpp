/*
 * Takes a gaze out of the trial's list or opens an empty place inside it, keeping the events,
 * their frames, the gaze count and the live row of the results grid in step. Both edits run in the
 * same order: shift the lists, drop the outdated measure, shift the grid cells by five columns,
 * recalculate, then select a gaze number again. The lists are one-based, and the cells of gaze n
 * start at G_lFirstGazeColumn + 5 * (n - 1).
 */
#include "TrialCoding.h"

#include "ErrorLog.h"
#include "FlexGrid.h"
#include "FrmResults.h"
#include "UpDown.h"

#include <QLineEdit>

#include <algorithm>

namespace {

const CodedEvent kNotCoded{QString(), QString(), -1, -1, -1};

} // namespace

// The measure must be computed again once the gazes have moved.
void TrialCoding::ClearAfterGazesMoved()
{
    TrialRecord &t = m_trial.G_CurrentTrial;
    // A duration of 0 makes WriteFixedCells leave the measure's onset and offset cells blank.
    t.FVGaze = CodedEvent{QStringLiteral("No FV"), QString(), 0, 0, 0};
    // Entries 0 and 1 hold the selected gaze's frames, 4 to 7 the measure. With 0 and 1 empty, the
    // RecalcResults that follows can't store the old duration under a number that now means
    // another gaze.
    for (std::size_t i : {0, 1, 4, 5, 6, 7})
        m_controls.txtGazeFrame[i]->clear();
    for (QLineEdit *box : m_controls.txtGazeResult)
        box->clear();
}

void TrialCoding::mnuEditRemoveGaze_Click()
{
    long used = 0;
    RemoveGaze(used);
}

void TrialCoding::mnuEditInsertGaze_Click()
{
    // An insertion needs a later gaze to push along: with 3 gazes, selecting the third does
    // nothing here.
    if (m_controls.udGazeNum->value() < m_trial.G_CurrentTrial.Gaze.count()) {
        long used = 0;
        InsertGaze(used);
    }
}

void TrialCoding::RemoveGaze(long &n)
{
    const QString error = QStringLiteral("Remove Gaze Error = ");
    n = m_controls.udGazeNum->value();
    OneBasedList<CodedEvent> &gazes = m_trial.G_CurrentTrial.Gaze;
    OneBasedList<CodedEvent> &frames = m_trial.G_arrGazeFr;
    const long N = gazes.count();
    // Only a gaze that exists can be removed: the position after the last holds none.
    if (n < 1 || n > N)
        return;
    TrapError(error, [&] {
        // Runs upwards so that a gaze is read before it is overwritten: with 3 gazes and n = 2,
        // gaze 3 lands on 2 and the resize drops the third entry.
        for (long i = n; i < N; ++i) {
            gazes[i] = gazes[i + 1];
            if (i + 1 <= frames.count())
                frames[i] = frames[i + 1];
        }
        --m_layout.G_lNumberOfGazes;
        m_controls.udGazeNum->setMaximum(int(m_layout.G_lNumberOfGazes + 1));
        gazes.resize(m_layout.G_lNumberOfGazes);
        frames.resize(m_layout.G_lNumberOfGazes);
    });
    ClearAfterGazesMoved();
    TrapError(error, [&] {
        FlexGrid &grid = *m_frmResults.grid();
        const long L = grid.Rows() - 1;
        grid.SetRow(L);
        const long first = m_layout.G_lFirstGazeColumn + 5 * (n - 1);
        for (long col = first; col <= grid.Cols() - 6; ++col)
            grid.SetTextMatrix(L, col, grid.TextMatrix(L, col + 5));
        // The max keeps the clearing off an earlier gaze's cells when the removed one stands at
        // the right edge.
        for (long col = std::max(first, grid.Cols() - 6); col <= grid.Cols() - 2; ++col)
            grid.SetTextMatrix(L, col, QString());
    });
    RecalcResults(QStringLiteral("RemoveGaze"));
    m_controls.udGazeNum->setValue(int(std::min<long>(n, m_layout.G_lNumberOfGazes + 1)));
    // valueChanged is emitted only when the number differs, so the boxes are refreshed by a direct
    // call.
    UdGazeNum_Change();
}

void TrialCoding::InsertGaze(long &p)
{
    const QString error = QStringLiteral("InsertGaze Error ");
    p = m_controls.udGazeNum->value() + 1;
    OneBasedList<CodedEvent> &gazes = m_trial.G_CurrentTrial.Gaze;
    OneBasedList<CodedEvent> &frames = m_trial.G_arrGazeFr;
    TrapError(error, [&] {
        ++m_layout.G_lNumberOfGazes;
        m_controls.udGazeNum->setMaximum(int(m_layout.G_lNumberOfGazes + 1));
        gazes.resize(m_layout.G_lNumberOfGazes);
        frames.resize(std::max(frames.count(), m_layout.G_lNumberOfGazes));
        // Runs downwards so that no gaze is lost: with 3 gazes and p = 2 the count is now 4, so 3
        // moves to 4, 2 moves to 3, and place 2 stays as kNotCoded.
        for (long i = m_layout.G_lNumberOfGazes - 1; i >= p; --i) {
            gazes[i + 1] = gazes[i];
            gazes[i] = kNotCoded;
            frames[i + 1] = frames[i];
            frames[i] = kNotCoded;
        }
    });
    ClearAfterGazesMoved();
    TrapError(error, [&] {
        FlexGrid &grid = *m_frmResults.grid();
        // The live row must have room for the gaze that moves out past the last column.
        m_frmResults.flxResultsAddColumns(m_layout.G_lFirstGazeColumn +
                                          5 * m_layout.G_lNumberOfGazes);
        m_frmResults.MarkLiveRow();
        const long L = grid.Rows() - 1;
        grid.SetRow(L);
        // Right to left for the same reason. With a first gaze column of 20, 4 gazes and p = 2,
        // columns 34 down to 25 move to 39 down to 30, leaving 25 to 29 empty.
        for (long col = m_layout.G_lFirstGazeColumn + 5 * (m_layout.G_lNumberOfGazes - 1) - 1;
             col >= m_layout.G_lFirstGazeColumn + 5 * (p - 1); --col) {
            grid.SetTextMatrix(L, col + 5, grid.TextMatrix(L, col));
            grid.SetTextMatrix(L, col, QString());
        }
    });
    RecalcResults(QStringLiteral("InsertGaze"));
    m_controls.udGazeNum->setValue(int(p));
}
