#pragma once

#include <QPointer>
#include <QWidget>

class VideoWindow;

// The window of the two-video mode: the motor video in its left half, the gaze video in its
// right half. On creation it takes the bottom-left corner of the screen and moves the main
// window, the data log and the gaze chooser around itself.
class FrmVideo : public QWidget
{
    Q_OBJECT

public:
    FrmVideo();

    // Takes both video windows as its children and lays out itself and its neighbours.
    void Form_Load(VideoWindow *gaze, VideoWindow *motor, QWidget *frmMain, QWidget *frmResults,
                   QWidget *frmChooseLocation);
    void ArrangeVideoWindows();

signals:
    // The user closed the window: the pair it shows is to be closed.
    void closedByUser();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QPointer<VideoWindow> m_gaze;
    QPointer<VideoWindow> m_motor;
    QPointer<QWidget> m_frmMain;
    bool m_closingFromCode = false;

    friend class VideoPlayback;
};
