#include "FrmMain.h"

#include "ErrorLog.h"
#include "FrmChooseLocation.h"
#include "TrialMarks.h"

#include <QAction>

void FrmMain::CreateTaskMenu()
{
    QAction *manage =
        m_menus->AddAt(MenuPlace::TaskManage, QStringLiteral("mnuSportGeneric"), "&Manage");
    connect(manage, &QAction::triggered, this, &FrmMain::mnuSportGeneric_Click);
}

TaskManagerServices FrmMain::TaskManagerServicesFor()
{
    TaskManagerServices services;
    services.AllGo = [this] {
        return G_bAllGo;
    };
    services.CloseDataFile = [this] {
        m_dataFile->CloseDataFile();
    };
    services.TrialHasCodedMarks = [this] {
        return HoldsCodedMarks(m_trial);
    };
    // A chooser not loaded yet fills its list from the active task when it loads.
    services.RefillChooserLocations = [this] {
        if (m_chooser.IsLoaded())
            m_chooser.frmChooseLocation()->RefillLocations();
    };
    services.ShowMain = [this] {
        show();
        activateWindow();
    };
    return services;
}

// The task manager opens modeless beside the main window, which stays usable and can come in
// front of it; an opening that finds it closed loads it afresh.
void FrmMain::mnuSportGeneric_Click()
{
    TrapError(QStringLiteral("Error: Main MnuSportGeneric."), [&] {
        if (!m_frmUserEntered) {
            m_frmUserEntered =
                new FrmUserEntered(m_catalogue, m_layout, m_paths, *m_trialInfo, *m_taskSetup,
                                   m_dialogs, TaskManagerServicesFor(), this);
            m_openedWindows.Track(m_frmUserEntered);
        }
        m_frmUserEntered->SetPredefinedOutcomes(m_layout.G_lUsePredefinedOutcomes);
        // Placed before it is shown, so that the window system takes the place for the
        // frame's from the start rather than for the inside's until the frame is known.
        m_frmUserEntered->PlaceOnScreen();
        m_frmUserEntered->show();
        m_frmUserEntered->raise();
        m_frmUserEntered->activateWindow();
    });
}
