#include "FrmMain.h"

#include "TimecodeFormat.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>

// Places every control and sets the start values of the shared state.
void FrmMain::Place_lbls_frmMain()
{
    findChild<QLabel *>(QStringLiteral("lblName"))->setGeometry(12, 6, 50, 22);
    m_controls.txtName->setGeometry(64, 6, 140, 22);
    findChild<QLabel *>(QStringLiteral("lblFileName"))->setGeometry(216, 6, 44, 22);
    m_controls.txtFileName->setGeometry(262, 6, 160, 22);

    findChild<QGroupBox *>(QStringLiteral("fraConditions"))->setGeometry(8, 32, 414, 150);
    for (int k = 0; k < 4; ++k) {
        m_controls.lblCondition[std::size_t(k)]->setGeometry(10, 22 + 25 * k, 120, 22);
        m_controls.cboConditions[std::size_t(k)]->setGeometry(135, 22 + 25 * k, 268, 22);
    }
    findChild<QLabel *>(QStringLiteral("lblOutcome"))->setGeometry(10, 122, 120, 22);
    m_controls.cboConditions[4]->setGeometry(135, 122, 268, 22);
    m_controls.txtAccuracy->setGeometry(135, 122, 268, 22);
    const bool predefined = m_layout.G_lUsePredefinedOutcomes == 1;
    m_controls.cboConditions[4]->setVisible(predefined);
    m_controls.txtAccuracy->setVisible(!predefined);

    findChild<QGroupBox *>(QStringLiteral("fraMotor"))->setGeometry(8, 186, 414, 90);
    m_controls.udMotorNum->setGeometry(10, 24, 50, 24);
    for (std::size_t i = 0; i < 8; ++i) {
        const int row = 20 + 32 * int(i % 2);
        m_controls.cmdMotor[i]->setGeometry(68, row, 116, 28);
        m_controls.txtMotorFrame[i]->setGeometry(190, row + 3, 60, 22);
        m_controls.txtMotorResult[i]->setGeometry(256, row + 3, 148, 22);
    }

    findChild<QGroupBox *>(QStringLiteral("fraGaze"))->setGeometry(8, 280, 414, 58);
    m_controls.cmdGaze[0]->setGeometry(68, 20, 116, 28);
    m_controls.cmdGaze[1]->setGeometry(190, 20, 116, 28);
    m_controls.lstMotorPhases->setGeometry(8, 342, 414, 30);
    m_controls.lstMotorPhases->setVisible(false);

    m_controls.HScroll1->setGeometry(8, 376, 414, 18);
    m_controls.cmdPlay->setGeometry(8, 397, 34, 28);
    m_controls.cmdPause->setGeometry(8, 397, 34, 28);
    m_controls.cmdStop->setGeometry(44, 397, 34, 28);
    m_controls.cmdFrBack->setGeometry(80, 397, 34, 28);
    m_controls.cmdFrAdv->setGeometry(116, 397, 34, 28);
    m_controls.imgVideoDirection[0]->setGeometry(154, 403, 16, 16);
    m_controls.imgVideoDirection[1]->setGeometry(172, 403, 16, 16);
    m_controls.lblPositionMs->setGeometry(194, 396, 90, 16);
    m_controls.lblPositionFrames->setGeometry(194, 411, 90, 16);
    m_controls.lblDYATimecode->setGeometry(290, 403, 130, 16);
    m_controls.sldVideoSpeed->setGeometry(8, 429, 120, 22);
    m_controls.txtSpeedValue->setGeometry(132, 429, 50, 22);
    m_controls.txtSession->setGeometry(200, 429, 60, 22);
    m_controls.txtSession->setVisible(false);
    m_controls.lblTestGame2->setGeometry(270, 430, 60, 20);
    m_controls.lblTestGame->setGeometry(345, 430, 60, 20);

    for (QPushButton *button : {m_controls.cmdPlay, m_controls.cmdPause, m_controls.cmdStop,
                                m_controls.cmdFrAdv, m_controls.cmdFrBack})
        button->setEnabled(false);
    m_controls.cmdPause->setVisible(false);
    m_controls.HScroll1->setEnabled(false);
    m_controls.sldVideoSpeed->setValue(4);
    m_controls.txtSpeedValue->setText(QStringLiteral("1x"));

    m_video.G_bFirstVideoOpen = true;
    m_video.G_VideoIsOpen = false;
    m_video.bLoop = false;
    m_layout.G_lMaxNameLength = 31;
    m_layout.G_lNumberOfGazes = 1;
    m_layout.G_lNumberOfMotorPhases = 1;
    m_layout.G_bFillConditionCombos = true;
    m_layout.G_sColumnTitles = QStringList(m_layout.G_lFirstMotorColumn + 1, QString());
    m_trial.G_CurrentTrial.Motor.recreate(1);
    m_trial.G_CurrentTrial.Gaze.recreate(1);
    m_controls.udMotorNum->setValue(1);
    for (QComboBox *list : m_controls.cboConditions)
        list->clear();
    ApplyTimecodeFormat(QStringLiteral("Place_lbls_frmMain"), m_timecode,
                        m_controls.lblDYATimecode);
    m_frmResults->show();
}
