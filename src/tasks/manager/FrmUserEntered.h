#pragma once

#include "CatalogueEdits.h"

#include <QDialog>

#include <array>
#include <functional>

class Dialogs;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class TaskSetup;
class ConditionBoxes;
struct ProgramPaths;
struct TaskLayout;

// What the task manager calls of the main window and the data file, wired by the main window.
struct TaskManagerServices
{
    std::function<bool()> AllGo;
    std::function<void()> CloseDataFile;
    std::function<bool()> TrialHasCodedMarks;
    // The gaze chooser's location list, refilled from the active task.
    std::function<void()> RefillChooserLocations;
    std::function<void()> ShowMain;
};

// The task manager: the catalogue's tasks, the motor phases and gaze locations of the task
// selected, its conditions with their levels and its outcomes. Every edit acts on the catalogue
// in memory at once; only "&Save" writes Info.fvl and only "Switch Tasks" applies a task to the
// main window. Creating it is its opening: it reads Info.fvl again and selects the task.
class FrmUserEntered : public QDialog
{
    Q_OBJECT

public:
    FrmUserEntered(TaskCatalogue &catalogue, TaskLayout &layout, const ProgramPaths &paths,
                   ConditionBoxes &conditions, TaskSetup &taskSetup, Dialogs &dialogs,
                   TaskManagerServices services, QWidget *frmMain);
    ~FrmUserEntered() override;

    // The outcome switch as the Manage command sets it; a change runs its handler.
    void SetPredefinedOutcomes(long value);
    // Top at a fifth of the free height, centred across.
    void PlaceOnScreen();

    void cmdChangeSport_Click();
    void cmdRefresh_Click();
    void cmdApply_Click();
    void cmdOK_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void CreateControls();
    void PlaceLabelsFrmUserEntered();
    void ConnectControls();
    void Form_Load();
    // Info.fvl replaces the catalogue; the applied task is followed into it, or, when the file
    // no longer holds it, the first task is applied and the analyst told.
    void ReadCatalogue();
    void UpdateFrmUserEntered();
    void ClearCriticalOnsetAndLevels();
    void ShowFirstConditionOptions(long task);
    void CopyConditionsToVariables();

    void lstUserInfo_Click(int index, int row);
    void TaskClick(int row);
    void PhaseClick(int row);
    void lstUserInfo_DblClick(int index);
    void lstUserInfo_KeyDown(int index, int key);
    void lstCond_KeyDown(int key);
    void RebuildAfterMove(QListWidget *list, const OneBasedList<QString> &items, int row);
    void RemoveFromList(CatalogueList list, int row);
    void OptConditionClick(int index);
    void txtCond_GotFocus(int index);
    void txtCond_LostFocus(int index);
    void txtCond_KeyPress(int index);
    void txtUserInfo_KeyPress(int index);
    void chkAccuracy_Click(bool checked);

    bool EditsActiveTask() const;
    void RefillChooserIfActive();
    void RefillMainCombo(int index);
    void WarnIfCut(qsizetype length, long limit);

    TaskCatalogue &m_catalogue;
    TaskLayout &m_layout;
    const ProgramPaths &m_paths;
    ConditionBoxes &m_conditions;
    TaskSetup &m_taskSetup;
    Dialogs &m_dialogs;
    TaskManagerServices m_services;
    QWidget *m_frmMain;
    bool m_bClosing = false; // the names are stored: a focus lost on the way out is not a new one
    std::array<int, 3> m_rowBeforePress{-1, -1, -1};

    QLabel *lblTitle = nullptr;
    std::array<QLabel *, 3> lblListBoxes{};
    std::array<QLineEdit *, 3> txtUserInfo{};
    std::array<QListWidget *, 3> lstUserInfo{};
    std::array<QLabel *, 2> lblMTOnset{};
    QPushButton *cmdApply = nullptr;
    QPushButton *cmdRefresh = nullptr;
    QPushButton *cmdChangeSport = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    std::array<QLabel *, 5> lblCond{};
    QLabel *lblConditionLevels = nullptr;
    std::array<QLineEdit *, 5> txtCond{};
    std::array<QRadioButton *, 5> optCondition{};
    QListWidget *lstCond = nullptr;
    QCheckBox *chkAccuracy = nullptr;
    QLabel *lblAccOpt = nullptr;
    QLineEdit *txtAccOpt = nullptr;
    QLabel *lblInfoPath = nullptr;
};
