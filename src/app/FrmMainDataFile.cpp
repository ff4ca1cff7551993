#include "FrmMain.h"

#include "Dialogs.h"
#include "StatviewFile.h"
#include "TrialLine.h"

// The Statview file carries the gazes the data file's line carries.
void FrmMain::SaveStatviewTrial()
{
    const long gazes = GazesToWrite(m_trial.G_CurrentTrial.Gaze);
    if (const FileResult saved = SaveTrialToStatviewData_VideoFrames(
            {m_trial, m_layout, m_paths, m_video.G_sNTSC_or_PAL, m_video.G_lState, gazes});
        !saved)
        m_dialogs.Message(saved.reason, MessageButtons::Ok, MessageIcon::Critical);
}
