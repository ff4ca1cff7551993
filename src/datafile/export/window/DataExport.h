#pragma once

#include "ExportChoice.h"
#include "ExportLayout.h"
#include "FrmOptionsExport.h"

#include <QPointer>

class Dialogs;
class QWidget;
struct ProgramPaths;
struct TaskCatalogue;
struct TaskLayout;
struct TrialInHand;

// The export of the open data file: the "Export Data" command, its options dialog and the
// driver that reads the file, builds the chosen layout and writes it to a new file. The data
// file and the trial being coded are only read.
class DataExport
{
public:
    DataExport(const TaskCatalogue &catalogue, const TaskLayout &layout, const TrialInHand &trial,
               const ProgramPaths &paths, Dialogs &dialogs, QWidget *mainWindow);

    void mnuDataExport_Click();
    void ExportData();

    ExportChoice &choice() { return m_choice; }
    FrmOptionsExport *frmOptionsExport() const { return m_frmOptionsExport; }

private:
    ExportSettings SettingsOfActiveTask() const;
    void ExportDataFile(const ExportSettings &settings, const ExportChoice &choice);
    void WriteExportFile(const ExportLayoutResult &layout, const ExportChoice &choice);
    void Fail(const QString &text);

    const TaskCatalogue &m_catalogue;
    const TaskLayout &m_layout;
    const TrialInHand &m_trial;
    const ProgramPaths &m_paths;
    Dialogs &m_dialogs;
    QWidget *m_mainWindow;
    ExportChoice m_choice;
    QPointer<FrmOptionsExport> m_frmOptionsExport;
};
