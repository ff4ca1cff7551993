#pragma once

#include "TimecodeState.h"
#include "VideoState.h"

#include <QDialog>

#include <array>
#include <functional>

class Dialogs;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

// What the timecode dialog needs of the data log and the transport, wired by the main window.
struct TimecodeDialogServices
{
    std::function<void(long column, const QString &caller)> UpdateFlexGrid;
    std::function<void()> Stop;
};

// The dialog in which the analyst enters the recorder's timecode at the current frame of
// video 1, in one of the three formats. In two-video mode it also holds the offset and the
// rate of the motor video. It deletes itself when it closes.
class FrmTimecode : public QDialog
{
    Q_OBJECT

public:
    FrmTimecode(TimecodeState &timecode, VideoState &video, QLabel *lblDYATimecode,
                Dialogs &dialogs, TimecodeDialogServices services, QWidget *parent = nullptr);

    void optTCFormat_Click(long format);
    void OKButton_Click();
    void udVideo2Offset_Change(int offset);
    void udVideo2Rate_Change(int percent);

private:
    void Form_Load();
    void PlaceTimecodeBoxes();

    TimecodeState &m_timecode;
    VideoState &m_video;
    QLabel *m_lblDYATimecode;
    Dialogs &m_dialogs;
    TimecodeDialogServices m_services;

    std::array<QRadioButton *, 3> optTCFormat;
    std::array<QLabel *, 4> m_partLabels; // lblTCHours .. lblTCFrames
    std::array<QLineEdit *, 4> m_parts;   // txtTCHours .. txtTCFrames
    QGroupBox *fraVideo2;
    QSpinBox *udVideo2Offset;
    QSpinBox *udVideo2Rate;
    QLineEdit *txtVideo2Rate;
};
