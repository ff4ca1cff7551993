/*
 * Codes the selected gaze's onset and offset from the current video position and moves the video
 * back to coded frames. A gaze button brings up the chooser, makes room for a new gaze, writes the
 * frame and the time, and then lets the chooser fill in a missing location. Frames go to
 * G_arrGazeFr and times to the trial's gaze list; both use the same one-based number, so they have
 * to grow together.
 */
#include "TrialCoding.h"

#include "ChooseLocationLoader.h"
#include "ErrorLog.h"
#include "FrameBoxLook.h"
#include "FrmChooseLocation.h"
#include "NumberText.h"
#include "Rounding.h"
#include "TimeUnits.h"
#include "UpDown.h"

#include <QLineEdit>
#include <QScrollBar>

void TrialCoding::cmdGaze_Click(short index)
{
    if (!m_video.G_VideoIsOpen || m_dataLog.G_bIsGameData)
        return;
    if (!FrameMsOrSay())
        return;
    const QString &standard = m_video.G_sNTSC_or_PAL;
    // Number and position are read once, so every later step works on the same gaze and frame.
    const long k = m_controls.udGazeNum->value();
    const double F = m_video.G_dCurrentPositionInFrames;

    ShowChooseLocation();
    TrapError(QStringLiteral("Error 99 cmdGazeClick."), [&] {
        TrialRecord &trial = m_trial.G_CurrentTrial;
        if (index == 0 && m_trial.G_bMotorPhasesCoded) {
            // Must come before the writes below: for a new gaze, element k does not exist until
            // this call has added it.
            AddOneGazeLocation();
            const long frame = RoundToLong(F);
            m_controls.txtGazeFrame[0]->setText(WholeToText(frame));
            m_trial.G_arrGazeFr[k].lOn = frame;
            trial.Gaze[k].lOn = *EventTimeMs(F, m_trial.G_lTrOnMs, standard);
        }
        if (index == 1) {
            if (m_trial.G_bMotorPhasesCoded) {
                AddOneGazeLocation();
                // The gaze lasts until the frame after the last one it is seen on.
                const long frame = GazeOffsetFrame(F);
                m_controls.txtGazeFrame[1]->setText(WholeToText(frame));
                m_trial.G_arrGazeFr[k].lOff = frame;
                trial.Gaze[k].lOff = *EventTimeMs(double(frame), m_trial.G_lTrOnMs, standard);
                m_transport.HScroll1->setFocus();
            }
            // One more than the count, so the selector can reach the place of the next gaze: with
            // 3 gazes it goes up to 4.
            m_controls.udGazeNum->setMaximum(int(trial.Gaze.count() + 1));
        }
        // Runs after the gaze has been added, because the chooser looks it up by the selected
        // number. There may be no chooser, hence the test.
        if (FrmChooseLocation *chooser = m_chooser.frmChooseLocation();
            chooser && m_trial.G_bMotorPhasesCoded)
            chooser->TakeShownChoice();
    });
    m_trial.G_bMotorCoding = false;
    UpdateFlexGrid(short(m_layout.G_lFirstMotorColumn - 1),
                   QStringLiteral("frmMain cmdGaze_Click"));
    HighlightFlexgrid(2, short(k));
}

void TrialCoding::AddOneGazeLocation()
{
    TrapError(QStringLiteral("Error: AddOneGazeLocation."), [&] {
        OneBasedList<CodedEvent> &frames = m_trial.G_arrGazeFr;
        // With 3 gazes and 4 selected, the count and both lists grow to 4. A second call compares
        // 4 with 5 and adds nothing, so several handlers can call this in a row.
        if (m_controls.udGazeNum->value() == m_layout.G_lNumberOfGazes + 1) {
            ++m_layout.G_lNumberOfGazes;
            m_trial.G_CurrentTrial.Gaze.resize(m_layout.G_lNumberOfGazes);
            frames.resize(m_layout.G_lNumberOfGazes);
        }
        // The frames of a gaze are never dropped for want of a place: the twin is at least
        // as long as the list, whoever sized the list.
        if (frames.count() < m_trial.G_CurrentTrial.Gaze.count())
            frames.resize(m_trial.G_CurrentTrial.Gaze.count());
    });
}

void TrialCoding::ShowChooseLocation()
{
    if (FrmChooseLocation *chooser = m_chooser.frmChooseLocation())
        chooser->ShowChooseLocation();
}

void TrialCoding::txtGazeFrame_LostFocus(short index)
{
    // Items 2 and 3 of the array have no box.
    if (QLineEdit *box = m_controls.txtGazeFrame.at(std::size_t(index)))
        ShowFrameBoxVisited(box);
}

void TrialCoding::txtGazeFrame_DblClick(short index)
{
    const std::optional<double> frameMs = FrameMs(m_video.G_sNTSC_or_PAL);
    if (!frameMs || !m_video.G_VideoIsOpen)
        return;
    TrapError(QStringLiteral("Main TxtGazeFrame_DblClick Error. Number"), [&] {
        const QString outOfRange = QStringLiteral("Gaze frame value out of range");
        if (index == 0 || index == 1) {
            const std::optional<long> frame =
                TextToWhole(m_controls.txtGazeFrame[std::size_t(index)]->text());
            if (frame)
                JumpToFrame(*frame, false, outOfRange);
            return;
        }
        if (index != 4 && index != 5)
            return;
        // The boxes show the FV gaze's times as text; the stored times are the ones to go to,
        // a negative onset included.
        const TrialRecord &trial = m_trial.G_CurrentTrial;
        if (trial.FVGaze.sngDur < 66)
            return;
        const long ms = index == 4 ? trial.FVGaze.lOn : trial.FVGaze.lOff;
        // The stored times count from the trial's onset, so its frame is added back. At 40 ms a
        // frame, an onset of -80 ms in a trial starting at frame 100 gives -2 + 100 = 98.
        const long target = RoundToLong(double(ms) / *frameMs) + trial.lTrialOnFr;
        // The FV gaze's type field holds the number of a gaze as text. That gaze is selected
        // before the jump; text that is no whole number leaves the selection alone.
        if (const std::optional<long> fvGaze = TextToWhole(trial.FVGaze.sType))
            m_controls.udGazeNum->setValue(int(*fvGaze));
        JumpToFrame(target, true, outOfRange);
    });
}
