#include "FrmMain.h"

#include "DataFileOpen.h"
#include "Dialogs.h"
#include "StatviewFile.h"
#include "TrialLine.h"
#include "TrialMarks.h"

// The Statview file carries the gazes the data file's line carries.
void FrmMain::SaveStatviewTrial()
{
    const long gazes = GazesToWrite(m_trial.G_CurrentTrial.Gaze);
    if (const FileResult saved = SaveTrialToStatviewData_VideoFrames(
            {m_trial, m_layout, m_paths, m_video.G_sNTSC_or_PAL, m_video.G_lState, gazes});
        !saved)
        m_dialogs.Message(saved.reason, MessageButtons::Ok, MessageIcon::Critical);
}

// A trial is saved only into a data file, and opening one drops the trial in hand: the first
// mark coded without one says so once, while no more than that mark is at stake.
void FrmMain::TellWhereTrialsAreSaved()
{
    if (m_bToldNoDataFile || m_video.G_lState == 3 || IsDataFileOpen() || !HoldsCodedMarks(m_trial))
        return;
    m_bToldNoDataFile = true;
    m_dialogs.Message(
        QStringLiteral("No data file is open. A trial can be saved only into a data file: "
                       "create one with File > Data New, or open one with File > Data Open "
                       "(Ctrl+D), before you code the trial. Doing it now asks to discard "
                       "the mark just coded."),
        MessageButtons::Ok, MessageIcon::Information);
}
