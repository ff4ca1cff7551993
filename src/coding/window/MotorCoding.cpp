/*
 * Marks the onset and offset of motor phases at the current video frame and keeps the times that
 * depend on them in step. A mark stores the frame and its time relative to the trial onset; once
 * every phase is coded, the phases and gazes are timed again from their stored frames, because
 * phase 1's onset is the origin for them all. The number control, the two frame boxes, the list
 * box and the live row follow the selected phase. Setting that control from code runs
 * udMotorNum_Change, just as a click does.
 */
#include "TrialCoding.h"

#include "ErrorLog.h"
#include "FrameBoxLook.h"
#include "FrameConversion.h"
#include "FrmResults.h"
#include "NumberText.h"
#include "Rounding.h"
#include "TaskSetup.h"
#include "TimeUnits.h"
#include "UpDown.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

namespace {

// The hourglass while every phase and gaze is moved onto a new onset.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // Qt stacks override cursors, so a copy would restore one more than was set.
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

// Times are in milliseconds from the trial onset, so an onset of 0 counts as coded, as for phase
// 1, while an offset of 0 does not.
bool TrialCoding::PhaseCoded(long n) const
{
    const CodedEvent &phase = m_trial.G_CurrentTrial.Motor[n];
    return phase.lOn >= 0 && phase.lOff > 0;
}

void TrialCoding::cmdMotor_Click(short index)
{
    if (!m_video.G_VideoIsOpen || m_dataLog.G_bIsGameData)
        return;
    // The new mark may shift the trial's limits, so RecalcResults must not take a trial duration
    // until the phases have been timed again.
    m_trial.G_bTrialTimesValid = false;
    // The dereferenced times below need a known frame duration; without one, nothing is stored.
    if (!FrameMsOrSay())
        return;
    const QString &standard = m_video.G_sNTSC_or_PAL;
    const long n = m_controls.udMotorNum->value();
    const double F = m_video.G_dCurrentPositionInFrames;
    const long frame = RoundToLong(F);
    TrialRecord &trial = m_trial.G_CurrentTrial;

    TrapError(QStringLiteral("Error 2 cmdMotorClick."), [&] {
        if (index == 0) {
            // The onset of phase 1 is the trial onset. G_lTrOnMs has to be set before the event
            // times below, or they would be counted from the previous origin.
            if (n == 1) {
                trial.sTrialOnTC = m_transport.lblDYATimecode->text();
                trial.lTrialOnFr = frame;
                m_trial.G_lTrOnFr = frame;
                m_trial.G_lTrOnMs = *TrialOnsetMs(F, standard);
                m_frmResults.ShowTrialOnset(trial.lTrialOnFr);
            }
            // Setting the text fires textChanged, and through it RecalcResults takes the duration
            // anew if the offset box holds a number too.
            m_controls.txtMotorFrame[0]->setText(WholeToText(frame));
            m_controls.txtMotorResult[0]->setText(trial.Motor[n].sLocation);
            // The whole frame is kept beside the time, because later changes of the onset
            // recompute the time from it.
            m_trial.G_arrMotorFr[n].lOn = frame;
            trial.Motor[n].lOn = *EventTimeMs(F, m_trial.G_lTrOnMs, standard);
            // An offset stored earlier follows a new trial onset.
            if (const std::optional<long> off = TextToWhole(m_controls.txtMotorFrame[1]->text()))
                trial.Motor[n].lOff = *EventTimeMs(double(*off), m_trial.G_lTrOnMs, standard);
        } else {
            m_trial.G_arrMotorFr[n].lOff = frame;
            trial.Motor[n].lOff = *EventTimeMs(F, m_trial.G_lTrOnMs, standard);
            m_controls.txtMotorFrame[1]->setText(WholeToText(frame));
        }
        m_transport.HScroll1->setFocus();
    });

    UpdatePhasesAndGazesIfPhaseChanged();
    // The gaze loop of the call above clears this flag; without setting it again, the next update
    // would write gaze cells instead of those of the marked phase.
    m_trial.G_bMotorCoding = true;
    UpdateFlexGrid(short(m_layout.G_lFirstMotorColumn - 1), QStringLiteral("cmdMotor Click"));
    HighlightFlexgrid(1, short(n));
}

void TrialCoding::UpdatePhasesAndGazesIfPhaseChanged()
{
    const QString &standard = m_video.G_sNTSC_or_PAL;
    if (!FrameMs(standard))
        return;
    // Restores the cursor on every way out of the function.
    const WaitCursor wait;
    TrapError(QStringLiteral("Error: UpdatePhasesAndGazesIfPhaseChanged."), [&] {
        const long P = m_layout.G_lNumberOfMotorPhases;
        // Assumed true until a phase fails the test; a single uncoded phase is enough to leave the
        // gazes untimed.
        m_trial.G_bMotorPhasesCoded = true;
        for (long i = 1; i <= P; ++i) {
            if (!PhaseCoded(i)) {
                m_trial.G_bMotorPhasesCoded = false;
                break;
            }
        }
        if (!m_trial.G_bMotorPhasesCoded) {
            m_trial.G_bTrialTimesValid = false;
            // Leaves just the trapped block; the bulk flag is still reset at the end.
            return;
        }

        TrialRecord &trial = m_trial.G_CurrentTrial;
        const long onsetMs = m_trial.G_lTrOnMs;
        m_trial.G_bBulkUpdate = true;
        // Remembered because the loop moves the selection through the phases.
        const int phase = m_controls.udMotorNum->value();
        for (long i = 1; i <= P; ++i) {
            const CodedEvent &frames = m_trial.G_arrMotorFr[i];
            trial.Motor[i].lOn = *EventTimeMs(double(frames.lOn), onsetMs, standard);
            trial.Motor[i].lOff = *RebasedOffsetMs(double(frames.lOff), onsetMs, standard);
            // WriteEventCells takes the phase number from this control. If the number is already
            // i, no signal is emitted, so the row update below is called in any case.
            m_controls.udMotorNum->setValue(int(i));
            UpdateFlexGrid(short(m_layout.G_lFirstMotorColumn - 1),
                           QStringLiteral("UpdatePhasesAndGazesIfPhaseChanged"));
        }
        m_trial.G_bBulkUpdate = false;
        m_controls.udMotorNum->setValue(phase);

        // Set only after the phases have their new times, since RecalcResults now takes the trial
        // duration from them: a first onset of 0 and a last offset of 1800 give 1800 ms.
        m_trial.G_bTrialTimesValid = true;
        RecalcResults(QStringLiteral("UpdatePhasesAndGazesIfPhaseChanged"));

        // Every gaze that holds frames moves with the onset, wherever it stands in the list:
        // an incomplete gaze before a complete one must not leave the later one on the old
        // origin.
        m_trial.G_bBulkUpdate = true;
        const int gaze = m_controls.udGazeNum->value();
        // Both lists are indexed below, so the shorter one sets the limit.
        const long gazes = std::min(trial.Gaze.count(), m_trial.G_arrGazeFr.count());
        for (long j = 1; j <= gazes; ++j) {
            const CodedEvent &frames = m_trial.G_arrGazeFr[j];
            if (frames.lOn == 0 && frames.lOff == 0)
                continue;
            trial.Gaze[j].lOn = *EventTimeMs(double(frames.lOn), onsetMs, standard);
            // A gaze with an onset but no offset yet moves its onset only.
            if (frames.lOff != 0)
                trial.Gaze[j].lOff = *RebasedOffsetMs(double(frames.lOff), onsetMs, standard);
            m_controls.udGazeNum->setValue(int(j));
            // Makes WriteEventCells write the gaze's cells rather than those of a phase.
            m_trial.G_bMotorCoding = false;
            UpdateFlexGrid(short(m_layout.G_lFirstGazeColumn - 1),
                           QStringLiteral("UpdatePhasesAndGazesIfPhaseChanged"));
        }
        // Cleared before the selection goes back, so that UdGazeNum_Change can highlight the gaze
        // it returns to.
        m_trial.G_bBulkUpdate = false;
        m_controls.udGazeNum->setValue(gaze);
    });
    // Repeated for the case that an exception left the block with the flag still set, which would
    // suppress highlighting from then on.
    m_trial.G_bBulkUpdate = false;
}

void TrialCoding::udMotorNum_Change()
{
    if (m_trial.G_bSuspendUpdates)
        return;
    const long n = m_controls.udMotorNum->value();
    TrapError(QStringLiteral("Error: udMotorNum_change."), [&] {
        m_taskSetup.CustomizeMotorCaptions();
        // The range is tested first because PhaseCoded indexes the list with n.
        const bool coded = n >= 1 && n <= m_trial.G_CurrentTrial.Motor.count() && PhaseCoded(n);
        if (coded) {
            const CodedEvent &frames = m_trial.G_arrMotorFr[n];
            const CodedEvent &phase = m_trial.G_CurrentTrial.Motor[n];
            // Both boxes change under one hold; otherwise the new onset would be paired with the
            // previous phase's offset and that duration stored for phase n.
            m_bHoldRecalc = true;
            m_controls.txtMotorFrame[0]->setText(WholeToText(frames.lOn));
            m_controls.txtMotorFrame[1]->setText(WholeToText(frames.lOff));
            m_bHoldRecalc = false;
            m_controls.txtMotorResult[1]->setText(SingleToText(phase.sngDur));
            m_controls.txtMotorResult[0]->setText(phase.sLocation);
            RecalcResults(QStringLiteral("udMotorNum_Change"));
            MotorListBoxUpdate();
        } else {
            m_bHoldRecalc = true;
            for (std::size_t i = 0; i < 2; ++i) {
                m_controls.txtMotorFrame[i]->clear();
                m_controls.txtMotorResult[i]->clear();
            }
            m_bHoldRecalc = false;
        }
    });
    // Releases the hold if an exception skipped the release above.
    m_bHoldRecalc = false;
    UpdateFlexGrid(short(m_layout.G_lFirstMotorColumn - 1), QStringLiteral("udMotorNum Click"));
    HighlightFlexgrid(1, short(n));
}

void TrialCoding::udMotorNum_UpClick()
{
    m_trial.G_lMotorNumClick = m_controls.udMotorNum->value();
    if (!m_trial.G_bBulkUpdate)
        HighlightFlexgrid(1, short(m_controls.udMotorNum->value()));
}

void TrialCoding::udMotorNum_DownClick()
{
    const long value = m_controls.udMotorNum->value();
    // At 1 the control's value can't show a further step down, so the counter goes on by itself:
    // from 1, a click makes it 0. HighlightFlexgrid receives this counter along with the phase
    // number.
    if (value >= 2)
        m_trial.G_lMotorNumClick = value;
    else
        --m_trial.G_lMotorNumClick;
    if (!m_trial.G_bBulkUpdate)
        HighlightFlexgrid(1, short(value));
}

void TrialCoding::MotorListBoxUpdate()
{
    TrapError(QStringLiteral("Error: MotorListBoxUpdate. Number:"), [&] {
        QListWidget *list = m_controls.lstMotorPhases;
        const TrialRecord &trial = m_trial.G_CurrentTrial;
        // Clearing and refilling the list would otherwise emit selection signals for rows that are
        // about to change.
        const QSignalBlocker quiet(list);
        list->clear();
        for (long i = 1; i <= m_layout.G_lNumberOfMotorPhases; ++i) {
            const CodedEvent &phase = trial.Motor[i];
            list->addItem(WholeToText(i) + QStringLiteral(")  ") + WholeToText(phase.lOn) +
                          QLatin1Char('\t') + WholeToText(phase.lOff) + QLatin1Char('\t') +
                          SingleToText(phase.sngDur) + QStringLiteral(" ms"));
        }
        list->addItem(QStringLiteral("Trial Duration: \t") + WholeToText(trial.lTrialDuration) +
                      QStringLiteral(" ms"));
        // Rows count from 0 and phases from 1.
        list->setCurrentRow(m_controls.udMotorNum->value() - 1);
    });
}

void TrialCoding::lstMotorPhases_DblClick()
{
    const long k = m_controls.lstMotorPhases->currentRow();
    // The last line is the trial duration, which stands for no phase.
    if (k < 0 || k >= m_layout.G_lNumberOfMotorPhases || k + 1 > m_trial.G_arrMotorFr.count())
        return;
    if (m_video.G_VideoIsOpen)
        SeekToFrame(m_video, m_trial.G_arrMotorFr[k + 1].lOn);
    // The phase is selected even when no video is open to seek in.
    m_controls.udMotorNum->setValue(int(k + 1));
}

void TrialCoding::txtMotorFrame_DblClick(short index)
{
    if (!m_video.G_VideoIsOpen || index < 0 || index > 1)
        return;
    QLineEdit *box = m_controls.txtMotorFrame[std::size_t(index)];
    // An empty box or one without a whole number gives no frame to jump to.
    const std::optional<long> frame = TextToWhole(box->text());
    if (!frame)
        return;
    TrapError(QStringLiteral("txtMotorFrameDblClick Error "), [&] {
        ShowFrameBoxVisited(box);
        JumpToFrame(*frame, false, QStringLiteral("Motor frame value out of range"));
    });
}
