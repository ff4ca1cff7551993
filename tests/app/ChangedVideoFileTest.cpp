#include "CodingWindowFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>

namespace {

// The video file is cut short while it is open, as a copy still being written or replaced
// would be.
class ChangedVideoFile : public CodingWindow
{
protected:
    void OpenCopy(int frames)
    {
        ASSERT_TRUE(QFile::copy(TestVideo("mjpeg-avi", frames, QSize(320, 180)), path));
        dialogs.ChooseFile(path);
        window.findChild<QAction *>("mnuFileOpenVideo1")->trigger();
        ASSERT_TRUE(window.video().G_VideoIsOpen);
    }
    void CutTo(double share)
    {
        QFile file(path);
        ASSERT_TRUE(file.resize(qint64(double(file.size()) * share)));
    }
    // Lets the window run until it has told of the change, at most 20 s.
    bool WaitUntilTold()
    {
        QElapsedTimer timer;
        timer.start();
        while (dialogs.messages().isEmpty() && timer.elapsed() < 20000) {
            clock->advance(0.02);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return !dialogs.messages().isEmpty();
    }
    // The frame on the screen is the one every label and the mark's position name.
    void ExpectNamed(long shown)
    {
        QCoreApplication::processEvents();
        EXPECT_EQ(window.video().G_dCurrentPositionInFrames, shown);
        EXPECT_EQ(Find<QLabel>("lblPositionFrames")->text(), "fr: " + QString::number(shown));
        EXPECT_EQ(Find<QScrollBar>("HScroll1")->value(), shown);
        EXPECT_FALSE(window.video().m_objMediaControl->Running());
    }

    const QString path = home.file("Media/cut.avi");
};

} // namespace

TEST_F(ChangedVideoFile, ASeekPastTheCutStaysOnTheFrameShownAndIsToldOnce)
{
    OpenCopy(300);
    ASSERT_EQ(StepTo(50), 50);
    CutTo(0.3);
    dialogs.clear();
    Find<QScrollBar>("HScroll1")->setValue(250);
    ASSERT_TRUE(WaitUntilTold());
    const long shown = window.video().m_objMediaControl->ShownFrame();
    EXPECT_EQ(shown, 50);
    ExpectNamed(shown);
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_TRUE(dialogs.messageTexts()[0].startsWith("The video file " + path +
                                                     " has changed since it was opened: frame 250"))
        << dialogs.messageTexts()[0].toStdString();

    Find<QPushButton>("cmdMotor_0")->click();
    EXPECT_EQ(window.trial().G_arrMotorFr[1].lOn, shown) << "a mark stores the frame shown";

    // Once said is enough; the frames before the cut still show.
    Find<QScrollBar>("HScroll1")->setValue(260);
    EXPECT_FALSE(WaitUntilTold() && dialogs.messageTexts().size() > 1);
    EXPECT_EQ(StepTo(40), 40);
}
