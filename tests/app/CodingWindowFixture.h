#pragma once

// Before any header that prints texts in a test.
#include "QStringPrinter.h"

#include "ChooseLocationLoader.h"
#include "FakeClock.h"
#include "FlexGrid.h"
#include "FrmChooseLocation.h"
#include "FrmMain.h"
#include "ScriptedDialogs.h"
#include "TestHome.h"
#include "TestVideos.h"
#include "UpDown.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <gtest/gtest.h>

// The main window coding a trial on a generated video whose every frame shows its index. The
// default catalogue's first task is applied: "Basketball free throw", phases Preparation and
// Release (the critical one), locations "Rim*", "Backboard", "Floor" and "Other".
class CodingWindow : public ::testing::Test
{
protected:
    // Coding starts with a new data file, whose header titles ten gazes.
    void SetUp() override
    {
        window.MainFormLoad();
        window.show();
        dialogs.ChooseFile(home.file("Data/trials.csv"));
        window.findChild<QAction *>("mnuFileDataNew")->trigger();
    }

    void Open(const char *preset, int frames)
    {
        dialogs.ChooseFile(TestVideo(preset, frames, QSize(320, 180)));
        window.findChild<QAction *>("mnuFileOpenVideo1")->trigger();
        ASSERT_TRUE(window.video().G_VideoIsOpen);
    }

    void CloseVideo() { window.findChild<QAction *>("mnuFileVideoClose")->trigger(); }

    // The frame the video window shows once it shows the expected one, read from its pixels.
    long Shown(long expected)
    {
        MediaGraph &video = *window.video().m_objMediaControl;
        if (!video.WaitForFrame(expected, 20000))
            return video.ShownFrame();
        return FrameIndexIn(video.window()->grab(video.window()->pictureRect()).toImage());
    }

    // Moves the bar to a frame and returns the frame the video window then shows.
    long StepTo(long frame)
    {
        window.findChild<QScrollBar *>("HScroll1")->setValue(int(frame));
        return Shown(frame);
    }

    // The frame on the screen is the frame the button stores.
    void MarkAt(long frame, const char *button)
    {
        ASSERT_EQ(StepTo(frame), frame);
        Find<QPushButton>(button)->click();
    }

    template<class Widget> Widget *Find(const char *name)
    {
        Widget *widget = window.findChild<Widget *>(name);
        EXPECT_TRUE(widget) << name;
        return widget;
    }
    QString Text(const char *box) { return Find<QLineEdit>(box)->text(); }
    UpDown *Phase() { return Find<UpDown>("udMotorNum"); }
    UpDown *GazeNumber() { return Find<UpDown>("udGazeNum"); }
    FlexGrid &Grid() { return *window.frmResults().grid(); }
    long LiveRow() { return Grid().Rows() - 1; }
    QString Live(long column) { return Grid().TextMatrix(LiveRow(), column); }
    QStringList LiveCells(long first, long count)
    {
        QStringList cells;
        for (long c = first; c < first + count; ++c)
            cells << Live(c);
        return cells;
    }
    FrmChooseLocation *Chooser() { return window.chooser().frmChooseLocation(); }

    // Both phases: Preparation from `on` to `mid`, Release from `mid` to `off`.
    void CodePhases(long on, long mid, long off)
    {
        Phase()->setValue(1);
        MarkAt(on, "cmdMotor_0");
        MarkAt(mid, "cmdMotor_1");
        Phase()->setValue(2);
        MarkAt(mid, "cmdMotor_0");
        MarkAt(off, "cmdMotor_1");
    }

    void ChooseLocation(int index)
    {
        QComboBox *locations = Chooser()->cboLocations();
        locations->setCurrentIndex(index);
        emit locations->activated(index);
    }

    // Preparation 30-34, Release 34-35; three gazes, the first an FV gaze on the rim; then the
    // measure.
    void CodeTrial(const QString &trialNumber = QStringLiteral("1"))
    {
        Find<QLineEdit>("txtName")->setText("S07");
        Find<QLineEdit>("txtSubjectNum")->setText("3");
        Find<QLineEdit>("txtTrialNumber")->setText(trialNumber);
        Find<QComboBox>("cboConditions_0")->setCurrentText("Expert");
        Find<QComboBox>("cboConditions_1")->setCurrentText("Low");
        Find<QComboBox>("cboConditions_4")->setCurrentText("Hit");
        CodePhases(30, 34, 35);
        const struct
        {
            long on, shownAtOff;
            int type, location;
        } gazes[] = {{31, 40, 0, 0}, {41, 50, 1, 1}, {51, 60, 0, 2}};
        for (long g = 1; g <= 3; ++g) {
            const auto &gaze = gazes[g - 1];
            CodeGaze(g, gaze.on, gaze.shownAtOff);
            Chooser()->optGazeType(gaze.type)->click();
            ChooseLocation(gaze.location);
        }
        Find<QPushButton>("cmdComputeFV")->click();
    }

    void CodeGaze(long gaze, long on, long shownAtOff)
    {
        GazeNumber()->setValue(int(gaze));
        MarkAt(on, "cmdGaze_0");
        MarkAt(shownAtOff, "cmdGaze_1");
    }

    TestHome home;
    ScriptedDialogs dialogs;
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    FrmMain window{&dialogs, clock};
    const long firstMotor = 19;
    const long firstGaze = 27; // two phases of four columns each
};
