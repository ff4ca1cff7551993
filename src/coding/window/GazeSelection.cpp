/*
 * Shows the gaze picked in the number control: captions, frame and result boxes, grid titles and
 * highlight, and the location chooser. Until the motor phases are coded the boxes are just
 * cleared; after that an existing gaze is loaded from G_arrGazeFr and the trial's Gaze list, while
 * the place after the last gaze gets empty boxes and, if needed, new grid columns. The work is cut
 * into separately trapped steps, so that a failure in one leaves the later ones to run.
 */
#include "TrialCoding.h"

#include "ChooseLocationLoader.h"
#include "ErrorLog.h"
#include "FlexGrid.h"
#include "FrmChooseLocation.h"
#include "FrmResults.h"
#include "NumberText.h"
#include "UpDown.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace {

const QString kSelectionError = QStringLiteral("UdGazeNum_Change Error. ");

} // namespace

// The two frame boxes are filled as one pair: the recalculation runs once both show the new
// gaze, so no duration is ever taken from its onset and the previous gaze's offset.
void TrialCoding::ShowGazeFrames(long onFrame, long offFrame)
{
    m_bHoldRecalc = true;
    m_controls.txtGazeFrame[0]->setText(WholeToText(onFrame));
    // An offset frame of 0 stands for one not marked yet; the blank box makes RecalcResults skip
    // the duration.
    m_controls.txtGazeFrame[1]->setText(offFrame == 0 ? QString() : WholeToText(offFrame));
    m_bHoldRecalc = false;
    RecalcResults(QStringLiteral("frmMain.txtGazeFrame_change"));
}

void TrialCoding::UdGazeNum_Change()
{
    const long n = m_controls.udGazeNum->value();
    const auto caption = [&] {
        m_controls.cmdGaze[0]->setText(QStringLiteral("Gaze %1 on").arg(n));
        m_controls.cmdGaze[1]->setText(QStringLiteral("Gaze %1 off").arg(n));
    };
    const auto clearBoxes = [&] {
        // Clearing a box fires textChanged, so the hold keeps a half-cleared pair from being
        // recalculated.
        m_bHoldRecalc = true;
        m_controls.txtGazeFrame[0]->clear();
        m_controls.txtGazeFrame[1]->clear();
        m_bHoldRecalc = false;
        for (QLineEdit *box : m_controls.txtGazeResult)
            box->clear();
    };

    if (!m_trial.G_bMotorPhasesCoded) {
        TrapError(kSelectionError, clearBoxes);
        TrapError(kSelectionError, caption);
    } else {
        TrapError(kSelectionError, [&] {
            FlexGrid &grid = *m_frmResults.grid();
            // The column just past the five of gaze n: with a first gaze column of 20 and n = 3,
            // the gaze fills 30 to 34 and c is 35.
            const long c = m_layout.G_lFirstGazeColumn + 5 * n;
            if (c >= grid.Cols() && n == m_layout.G_lNumberOfGazes + 1) {
                m_controls.udGazeNum->setMaximum(int(m_layout.G_lNumberOfGazes + 1));
                m_frmResults.flxResultsAddColumns(c);
                m_frmResults.MarkLiveRow();
            }
        });
        TrapError(kSelectionError,
                  [&] { m_frmResults.AddGazeTitles(m_layout.G_lFirstGazeColumn + 5 * (n - 1)); });

        const TrialRecord &trial = m_trial.G_CurrentTrial;
        if (n >= 1 && n <= m_layout.G_lNumberOfGazes) {
            TrapError(kSelectionError, caption);
            TrapError(kSelectionError, [&] {
                const CodedEvent &frames = m_trial.G_arrGazeFr[n];
                ShowGazeFrames(frames.lOn, frames.lOff);
            });
            // ShowGazeFrames releases the hold itself unless an exception cuts it short; left set,
            // it would block later recalculations.
            m_bHoldRecalc = false;
            TrapError(kSelectionError, [&] {
                const CodedEvent &gaze = trial.Gaze[n];
                if (gaze.sngDur == 0) {
                    for (QLineEdit *box : m_controls.txtGazeResult)
                        box->clear();
                } else {
                    m_controls.txtGazeResult[0]->setText(SingleToText(gaze.sngDur));
                    m_controls.txtGazeResult[1]->setText(gaze.sType);
                    m_controls.txtGazeResult[2]->setText(gaze.sLocation);
                }
            });
            if (m_services.AllGo())
                TrapError(kSelectionError, [&] {
                    if (FrmChooseLocation *chooser = m_chooser.frmChooseLocation())
                        chooser->FollowSelectedGaze();
                });
        } else {
            TrapError(kSelectionError, caption);
            TrapError(kSelectionError, clearBoxes);
            TrapError(kSelectionError, [&] {
                if (FrmChooseLocation *chooser = m_chooser.frmChooseLocation())
                    chooser->ClearLocationText();
            });
        }
    }
    m_bHoldRecalc = false;

    // UpdatePhasesAndGazesIfPhaseChanged walks through the gazes with G_bBulkUpdate set, and the
    // gazes passed on the way are not highlighted.
    if (!m_trial.G_bBulkUpdate)
        HighlightFlexgrid(2, short(n));
    if (m_services.AllGo())
        m_frmMain->setFocus();
}
