#pragma once

#include "ProgramPaths.h"
#include "TrialRecord.h"

#include <QWidget>

#include <array>

class DataFileCommands;
class Dialogs;
class FrmResults;
class QLabel;
class QPushButton;
class TrialCoding;
class TrialInfoForm;

// The save-trial dialog: it recomputes the measure, marks the live row's missing cells and a
// gap in the trial numbers red, summarises the trial and saves it on "Add". The check only
// warns; it never keeps a trial from being saved.
class DlgSaveTrial : public QWidget
{
    Q_OBJECT

public:
    DlgSaveTrial(DataFileCommands &commands, const TrialInHand &trial, const ProgramPaths &paths,
                 QWidget *frmMain, const TrialInfoForm &trialInfo, FrmResults &frmResults,
                 TrialCoding &coding, Dialogs &dialogs, bool &bDataError);

    QLabel *lblSaveResult(int index) const { return m_lblSaveResult.at(std::size_t(index)); }
    QWidget *picSaveWarning() const { return m_picSaveWarning; }
    QPushButton *OKButton() const { return m_OKButton; }
    QPushButton *CancelButton() const { return m_CancelButton; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void dlgSaveTrialLoad();
    void CheckData();
    void OKButton_Click();
    void CancelButton_Click();
    void Failed(const QString &prefix, const std::exception &e);

    DataFileCommands &m_commands;
    const TrialInHand &m_trial;
    const ProgramPaths &m_paths;
    QWidget *m_frmMain;
    const TrialInfoForm &m_trialInfo;
    FrmResults &m_frmResults;
    TrialCoding &m_coding;
    Dialogs &m_dialogs;
    bool &bDataError;

    std::array<QLabel *, 8> m_lblSaveResult{};
    QWidget *m_picSaveWarning = nullptr;
    QPushButton *m_OKButton = nullptr;
    QPushButton *m_CancelButton = nullptr;
};
