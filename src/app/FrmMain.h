#pragma once

#include "FrmMainControls.h"
#include "ProgramPaths.h"
#include "TaskCatalogue.h"
#include "TaskLayout.h"
#include "TaskSetup.h"
#include "TimecodeFormat.h"
#include "TrialRecord.h"

#include <QMainWindow>

#include <memory>

class Dialogs;

// The main window: the hub that owns the shared state, builds the controls and connects their
// events to the procedures of the subsystems.
class FrmMain : public QMainWindow
{
    Q_OBJECT

public:
    // Without dialogs of its own the window asks through real message boxes.
    explicit FrmMain(Dialogs *dialogs = nullptr, QWidget *parent = nullptr);
    ~FrmMain() override;

    // The start-up: folders, saved settings, the info file and the last task.
    void MainFormLoad();

    TaskCatalogue &catalogue() { return m_catalogue; }
    TaskLayout &layout() { return m_layout; }
    TrialInHand &trial() { return m_trial; }
    ProgramPaths &paths() { return m_paths; }
    TimecodeState &timecode() { return m_timecode; }
    FrmMainControls &controls() { return m_controls; }
    TaskSetup &taskSetup() { return *m_taskSetup; }
    bool allGo() const { return G_bAllGo; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void CreateControls();
    void CreateMenus();
    void Place_lbls_frmMain();
    void ReadStartupSettings();
    void mnuFileExit_Click();

    std::unique_ptr<Dialogs> m_ownDialogs;
    Dialogs &m_dialogs;

    TaskCatalogue m_catalogue;
    TaskLayout m_layout;
    TrialInHand m_trial;
    ProgramPaths m_paths;
    TimecodeState m_timecode;
    FrmMainControls m_controls;
    std::unique_ptr<TaskSetup> m_taskSetup;

    QString G_sLastTask;
    bool G_bAllGo = false;
    bool bExit = false;
};
