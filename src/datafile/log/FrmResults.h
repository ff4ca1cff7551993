#pragma once

#include "DataLogState.h"
#include "FrmSort.h"
#include "ProgramPaths.h"
#include "TaskLayout.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class Dialogs;
class FlexGrid;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// What the data log needs of the trial coding, the data file commands and the main window,
// wired by the main window. A member left empty is skipped.
struct DataLogServices
{
    std::function<void(long column, const QString &caller)> UpdateFlexGrid;
    std::function<void()> ReadTitlesIntoGrid;
    std::function<void()> CloseDataFile;
    std::function<void()> mnuFileSave_Click;
    std::function<bool()> AllGo;          // G_bAllGo: the main window has finished starting up
    std::function<long()> GazeNumber;     // the value of udGazeNum
    std::function<void()> EnableMain;     // after the window's unload
    std::function<void()> ShowMainNormal; // neither minimised nor maximised
};

// The data log window: the open data file as a grid, its header row the column titles, one
// row per saved trial and the live row, the trial being coded, last and bold. Later rewrites
// of the data file are made from this grid.
class FrmResults : public QWidget
{
    Q_OBJECT

public:
    FrmResults(TaskLayout &layout, ProgramPaths &paths, DataLogState &state, Dialogs &dialogs,
               DataLogServices services, QWidget *parent = nullptr);
    ~FrmResults() override;

    FlexGrid *grid() const { return flxResults; }
    // The sort dialog while it exists (the Sort button creates it, its Close deletes it).
    FrmSort *frmSort() const { return m_frmSort; }

    void ReadData();
    void flxResultsAddColumns(long n);
    void AddGazeTitles(long col);
    void ColourCellWhite(short col);
    void ColourRow(long iRow, const QString &sColour);
    void FormResultsCmdUpdate();
    // Every cell of the live row, the grid's last, gets the live row's look; the live row's
    // last cell is left current.
    void MarkLiveRow();
    // The trial onset label beside the progress bar names the onset frame.
    void ShowTrialOnset(long frame);

    // The trial progress display, run by the main window whenever its frame label
    // lblPositionFrames changes: F the current frame (G_dCurrentPositionInFrames), A the trial
    // onset frame G_lTrOnFr, O the trial record's onset frame G_CurrentTrial.lTrialOnFr, B the
    // trial offset frame G_lTrOffFr.
    void lblPositionFrames_Change(double F, long A, long O, long B);

    // Row operations, on a whole-row selection of a saved row while a data file
    // is open: 1 removes the row, 2 marks it, 3 moves the marked row to it. The keys Delete
    // and Backspace, X and V run them from anywhere in the window.
    void DeleteRow(int mode);
    // The row marked for a move, 0 for none.
    long PickedRow() const { return lPickedRow; }
    // Opens the in-place editor over the current cell: with the cell's text for a character
    // code 0 to 32, with that character alone for a printable one.
    void StartCellEdit(short c);
    // The grid's double-click.
    void flxResults_DblClick();
    // Shows the sort dialog, creating it first when it does not exist.
    void cmdSort_Click();
    // The trial reset: the progress display shows no trial.
    void ResetTrialProgress();
    // No data file is open.
    void ShowDataFileClosed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FrmResultsLoad();
    void PlaceButtons();
    void ShowFilePath(const QString &text);
    void ReadLines(const QString &path);
    void PaintRow(long row, const QColor &colour);
    void Form_KeyDown(int key);
    bool txtEdit_KeyDown(int key);
    void CommitCellEdit(const QString &failureText);
    void DropCellEdit();
    void SetLabelColour(QLabel *label, const QColor &colour);
    void FitLabel(QLabel *label);
    void PlaceOnsetLabel();

    TaskLayout &m_layout;
    ProgramPaths &m_paths;
    DataLogState &m_state;
    Dialogs &m_dialogs;
    DataLogServices m_services;

    FlexGrid *flxResults;
    QPushButton *cmdSort;
    QPushButton *cmdUpdate;
    QPushButton *cmdSaveChanges;
    QLabel *lblFilePath;
    QLineEdit *txtEdit;
    QProgressBar *ProgressBar1;
    QLabel *lblTrOn;
    QLabel *lblTrOff;

    QPointer<FrmSort> m_frmSort;
    long lPickedRow = 0;
    // The cell the shown editor was opened over.
    long m_editRow = -1;
    long m_editCol = -1;
};
