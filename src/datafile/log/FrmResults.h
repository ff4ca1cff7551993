#pragma once

#include "DataLogState.h"
#include "ProgramPaths.h"
#include "TaskLayout.h"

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
    std::function<void()> ShowSortDialog;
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

    FlexGrid *grid() const { return flxResults; }

    void ReadData();
    void flxResultsAddColumns(long n);
    void AddGazeTitles(long col);
    void ColourCellWhite(short col);
    void ColourRow(short iRow, const QString &sColour);
    void FormResultsCmdUpdate();
    // Every cell of the live row, the grid's last, gets the live row's look; the live row
    // becomes the current row.
    void MarkLiveRow();
    // The trial onset label beside the progress bar names the onset frame.
    void ShowTrialOnset(long frame);
    // The trial reset: the progress display shows no trial.
    void ResetTrialProgress();
    // No data file is open.
    void ShowDataFileClosed();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FrmResultsLoad();
    void PlaceButtons();
    void ShowFilePath(const QString &text);
    void ReadLines(const QString &path);
    void PlaceLine(long r, const QString &line);
    void PaintRow(long row, const QColor &colour);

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
};
