// A data file as any bytes, opened into the data log of the main window, and its first saved
// rows loaded back as the trial in hand, as the analyst does with Data Open and Load Trial.

#include "FuzzApplication.h"

#include "DataFileCommands.h"
#include "FlexGrid.h"
#include "FrmMain.h"
#include "FrmResults.h"
#include "ScriptedDialogs.h"

#include <QAction>

#include <cstdint>

namespace {

// Every question is answered with its first button.
ScriptedDialogs *dialogs = nullptr;
FrmMain *window = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    StartFuzzApplication();
    dialogs = new ScriptedDialogs;
    window = new FrmMain(dialogs);
    window->MainFormLoad();
    // Loading a saved trial needs the frame duration of a video's standard.
    window->video().G_sNTSC_or_PAL = QStringLiteral("NTSC");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString path =
        WriteInput(QStringLiteral("Data/fuzz.csv"), reinterpret_cast<const char *>(data), size);
    dialogs->clear();
    dialogs->ChooseFile(path);
    window->findChild<QAction *>(QStringLiteral("mnuFileDataOpen"))->trigger();

    FlexGrid &grid = *window->frmResults().grid();
    for (long r = 1; r < std::min(grid.Rows() - 1, 4L); ++r) {
        grid.SetRow(r);
        window->dataFile().ReadTrial_Click();
    }
    window->findChild<QAction *>(QStringLiteral("mnuFileDataClose"))->trigger();
    return 0;
}
