/*
 * Lays the main window out in fixed pixel positions and gives the shared state its start values.
 * Place_lbls_frmMain() works from the left column to the right one and then the transport,
 * disables what needs a video, and only then resets the video, layout, trial and data log state.
 * The spin boxes, the position label and the timecode follow, since they come after the values
 * they belong with. The controls, the group boxes, the trial information and the results window
 * must exist before it runs.
 */
#include "FrmMain.h"

#include "TimecodeFormat.h"
#include "UpDown.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>

namespace {

// The trial information and the phase list on the left, the coding on the right, the
// transport across the bottom (the part that Show/Hide Controls folds away).
constexpr int kRight = 380;
// The left column starts at 8, so it ends at 8 + 372 = 380, exactly where kRight begins the right
// one.
constexpr int kColumnWidth = 372;

} // namespace

// Places every control and sets the start values of the shared state.
void FrmMain::Place_lbls_frmMain()
{
    m_trialInfo->Place(kColumnWidth);
    m_controls.coding.lstMotorPhases->setGeometry(8, 214, kColumnWidth, 100);
    m_controls.coding.cmdAddTrial->setGeometry(8, 318, 120, 28);
    m_controls.coding.cmdReset->setGeometry(134, 318, 90, 28);
    m_controls.coding.lstMotorPhases->setVisible(false);

    // The group boxes are looked up by object name, so renaming one where it is created means
    // changing the name here too.
    findChild<QGroupBox *>(QStringLiteral("fraMotor"))->setGeometry(kRight, 2, kColumnWidth, 90);
    m_controls.coding.udMotorNum->setGeometry(10, 24, 50, 24);
    // Even indexes go in the upper row at 20 and odd ones in the lower at 20 + 32 = 52. Four pairs
    // therefore share one place: button 5 lies at 52, on top of 1, 3 and 7.
    for (std::size_t i = 0; i < 8; ++i) {
        const int row = 20 + 32 * int(i % 2);
        m_controls.coding.cmdMotor[i]->setGeometry(68, row, 116, 28);
        // The 3 pixels centre a 22-pixel box on its 28-pixel button.
        m_controls.coding.txtMotorFrame[i]->setGeometry(190, row + 3, 60, 22);
        m_controls.coding.txtMotorResult[i]->setGeometry(256, row + 3, 106, 22);
    }

    findChild<QGroupBox *>(QStringLiteral("fraGaze"))->setGeometry(kRight, 96, kColumnWidth, 118);
    m_controls.coding.txtGazeNum->setGeometry(10, 24, 32, 24);
    m_controls.coding.udGazeNum->setGeometry(42, 24,
                                             m_controls.coding.udGazeNum->sizeHint().width(), 24);
    for (std::size_t i = 0; i < 2; ++i) {
        const int row = 20 + 32 * int(i);
        m_controls.coding.cmdGaze[i]->setGeometry(68, row, 116, 28);
        m_controls.coding.txtGazeFrame[i]->setGeometry(190, row + 3, 60, 22);
        m_controls.coding.txtGazeResult[i]->setGeometry(256, row + 3, 106, 22);
    }
    // Runs from 68 to 68 + 294 = 362, the right edge of the result boxes above it, which is 256 +
    // 106.
    m_controls.coding.txtGazeResult[2]->setGeometry(68, 87, 294, 22);

    findChild<QGroupBox *>(QStringLiteral("fraFV"))->setGeometry(kRight, 216, kColumnWidth, 130);
    m_controls.coding.cmdComputeFV->setGeometry(10, 20, 110, 26);
    // Boxes 4 to 7 are stacked 26 pixels apart, at 20, 46, 72 and 98; the last ends at 122, inside
    // the frame's 130.
    for (std::size_t i = 4; i < 8; ++i)
        m_controls.coding.txtGazeFrame[i]->setGeometry(130, 20 + 26 * int(i - 4), 232, 24);

    // The transport fits in the lowest 77 pixels, the part the compact height folds away.
    const int width = kRight + kColumnWidth - 8;
    constexpr int kTransport = 377;
    // The width is 380 + 372 - 8 = 744, so the bar ends at 752, level with the right column.
    m_controls.transport.HScroll1->setGeometry(8, kTransport - 25, width, 18);
    // Play and Pause share one place, so only one of them may be visible at a time; Pause starts
    // hidden.
    m_controls.transport.cmdPlay->setGeometry(8, kTransport, 34, 28);
    m_controls.transport.cmdPause->setGeometry(8, kTransport, 34, 28);
    m_controls.transport.cmdStop->setGeometry(44, kTransport, 34, 28);
    m_controls.transport.cmdFrBack->setGeometry(80, kTransport, 34, 28);
    m_controls.transport.cmdFrAdv->setGeometry(116, kTransport, 34, 28);
    m_controls.transport.imgVideoDirection[0]->setGeometry(154, kTransport + 6, 16, 16);
    m_controls.transport.imgVideoDirection[1]->setGeometry(172, kTransport + 6, 16, 16);
    m_controls.transport.lblPositionMs->setGeometry(194, kTransport - 1, 90, 16);
    m_controls.transport.lblPositionFrames->setGeometry(194, kTransport + 14, 90, 16);
    m_controls.transport.lblDYATimecode->setGeometry(290, kTransport + 6, 130, 16);
    m_controls.transport.sldVideoSpeed->setGeometry(430, kTransport + 3, 120, 22);
    m_controls.transport.txtSpeedValue->setGeometry(554, kTransport + 3, 50, 22);
    m_controls.txtSession->setGeometry(612, kTransport + 3, 60, 22);
    m_controls.txtSession->setVisible(false);
    // The game's feedback under the speed, clear of the trial-order box: the goal picture
    // covers the transport's left part, and the longest text needs about 250 pixels.
    m_controls.lblTestGame2->setGeometry(430, kTransport + 31, 24, 18);
    // From 469 to the right edge at 752 leaves 283 pixels for the text.
    m_controls.lblTestGame->setGeometry(469, kTransport + 31, width + 8 - 469, 18);

    // Form_KeyDown() asks Play, Pause and HScroll1 whether they are enabled, so disabling them
    // also stops plain Enter and the Left and Right keys from driving playback.
    for (QPushButton *button :
         {m_controls.transport.cmdPlay, m_controls.transport.cmdPause, m_controls.transport.cmdStop,
          m_controls.transport.cmdFrAdv, m_controls.transport.cmdFrBack})
        button->setEnabled(false);
    m_controls.transport.cmdPause->setVisible(false);
    m_controls.transport.HScroll1->setEnabled(false);
    m_controls.transport.sldVideoSpeed->setValue(4);
    m_controls.transport.txtSpeedValue->setText(QStringLiteral("1x"));

    m_video.G_bFirstVideoOpen = true;
    m_video.G_VideoIsOpen = false;
    m_video.bLoop = false;
    m_layout.G_lMaxNameLength = 31;
    m_layout.G_lNumberOfGazes = 1;
    m_layout.G_lNumberOfMotorPhases = 1;
    m_layout.G_bFillConditionCombos = true;
    // One more than the first motor column's index, so that this column already has an entry,
    // though an empty one.
    m_layout.G_sColumnTitles = QStringList(m_layout.G_lFirstMotorColumn + 1, QString());
    m_trial.G_CurrentTrial.Motor.recreate(1);
    m_trial.G_CurrentTrial.Gaze.recreate(1);
    m_trial.G_arrGazeFr.recreate(1);
    m_trial.G_bMotorPhasesCoded = false;
    m_trial.G_bMotorCoding = true;
    m_trial.G_bSuspendUpdates = true;
    m_trial.G_bBulkUpdate = false;
    m_trial.G_bDoRecalcResultsFLAG = true;
    m_trial.G_lTrOnFr = -1;
    m_trial.G_lTrOffFr = -1;
    m_dataLog.G_iColouredRow = 1;
    m_controls.coding.udMotorNum->setValue(1);
    // With one gaze the range still reaches 2. The Up key steps from 1 to 2 and then stops, as
    // Form_KeyDown() refuses a value above the maximum.
    m_controls.coding.udGazeNum->setRange(1, 2);
    m_controls.coding.udGazeNum->setValue(1);
    m_trialInfo->EmptyLists();
    lblPositionFrames_Change();
    ApplyTimecodeFormat(QStringLiteral("Place_lbls_frmMain"), m_timecode,
                        m_controls.transport.lblDYATimecode);
    m_frmResults->show();
}
