#pragma once

#include "ExportChoice.h"
#include "OneBasedList.h"

#include <QDialog>

#include <array>
#include <functional>

class Dialogs;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabBar;
struct TaskCatalogue;

// The export options: one of three layouts and, for Format 2, the motor phase the FV is
// measured from, of the active task. Modeless; it exists only while it is shown. OK records
// the choice, closes the dialog and runs the export.
class FrmOptionsExport : public QDialog
{
    Q_OBJECT

public:
    FrmOptionsExport(const TaskCatalogue &catalogue, ExportChoice &choice, Dialogs &dialogs,
                     std::function<void()> ExportData, QWidget *parent = nullptr);

    void OptionFormat_Click(int Index);
    void cmdOK_Click();

private:
    void Form_Load();
    void FillPhaseCombo();
    void ApplyExportOptions();
    bool TaskStillActive() const;

    const TaskCatalogue &m_catalogue;
    ExportChoice &m_choice;
    Dialogs &m_dialogs;
    std::function<void()> m_ExportData;
    // The task whose phases the combo lists: OK exports only while it is still the active one.
    long m_taskIndex = 0;
    OneBasedList<QString> m_phases;

    QTabBar *tbsOptions;
    QWidget *picOptions;
    QLabel *lblTitle;
    QLabel *lblFormat1;
    QLabel *lblFormat2to5;
    QLabel *lblFormatInfo;
    std::array<QRadioButton *, 4> OptionFormat;
    QComboBox *Combo1_phases;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
    QPushButton *cmdApply;
};
