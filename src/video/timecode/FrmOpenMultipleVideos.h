#pragma once

#include "TimecodeState.h"
#include "VideoState.h"

#include <QDialog>

#include <functional>

class Dialogs;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// What the two-video dialog needs of video playback, wired by the main window.
struct TwoVideoDialogServices
{
    std::function<bool(long which)> OpenVideoDialog; // 1 the gaze video, 2 the motor video
    std::function<void(long which)> OpenVideo;
};

// The dialog that opens a gaze video and a motor video together: a path box and a browse
// button for each, the frames by which the motor video runs ahead, and the ten pairs opened
// last. Modeless; it deletes itself when it closes.
class FrmOpenMultipleVideos : public QDialog
{
    Q_OBJECT

public:
    FrmOpenMultipleVideos(VideoState &video, TimecodeState &timecode, Dialogs &dialogs,
                          TwoVideoDialogServices services, QWidget *parent = nullptr);

    void cmdBrowseGaze_Click();
    void cmdBrowseMotor_Click();
    void lstRecent_Click(QListWidgetItem *item);
    void cmdOpen_Click();

private:
    void Form_Load();
    void FillRecentList();
    void Browse(long which);

    VideoState &m_video;
    TimecodeState &m_timecode;
    Dialogs &m_dialogs;
    TwoVideoDialogServices m_services;

    QLineEdit *txtGazeVideo;
    QPushButton *cmdBrowseGaze;
    QLineEdit *txtMotorVideo;
    QPushButton *cmdBrowseMotor;
    QLineEdit *txtOffset;
    QListWidget *lstRecent;
    QPushButton *cmdOpen;
    QPushButton *cmdCancel;
};
