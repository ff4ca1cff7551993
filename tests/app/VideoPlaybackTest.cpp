/*
 * Plays generated videos in the main window and judges the result by the picture: the test videos
 * carry their frame number in the image, and it is read back from the window's pixels. Dialogs are
 * scripted and playback follows a fake clock, so a video moves on only as far as a test advances
 * the time. Pictures arrive later than the command that asks for them, so tests wait for a frame
 * before reading it, and let real time pass before reading labels that the position poll
 * refreshes. Single videos are opened through the menu; most pair tests set the paths, the pair
 * flag and the state by hand and then call OpenVideo(2).
 */
#include "FakeClock.h"
#include "FrmMain.h"
#include "ScriptedDialogs.h"
#include "SettingsStore.h"
#include "TestHome.h"
#include "TestVideos.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <atomic>

#include <gtest/gtest.h>

namespace {

// The frame a video window's picture shows.
long FrameIn(VideoWindow *window)
{
    // Grabs only the picture's rectangle, leaving out the rest of the window, and reads the number
    // from the pixels, so a player that reports one frame and draws another is found out.
    return FrameIndexIn(window->grab(window->pictureRect()).toImage());
}

// Lets events run for a while (the position poll ticks every 100 ms).
void RunEvents(int milliseconds)
{
    // Measures real time, not the fake clock: the poll runs on an ordinary timer, so advancing the
    // fake clock would not make it tick. A wait of 250 ms leaves room for two ticks, one of 150 ms
    // for one.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

class VideoWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.MainFormLoad();
        window.show();
    }

    void Open(const QString &path)
    {
        // The choice must be queued before the trigger, which asks for the file before it returns.
        dialogs.ChooseFile(path);
        window.findChild<QAction *>("mnuFileOpenVideo1")->trigger();
    }

    // Valid only while a video is open, as it dereferences the pointer that closing empties. A
    // reference taken from it must not be kept across a close or a new opening.
    MediaGraph &Video1() { return *window.video().m_objMediaControl; }

    // The frame the video window shows, read from its pixels, once it shows frame n.
    long Shown(long n)
    {
        // On a timeout the player's own frame number is returned, so the caller's comparison fails
        // and prints how far the player got. Otherwise the answer comes from the pixels, not from
        // the player.
        if (!Video1().WaitForFrame(n, 20000))
            return Video1().ShownFrame();
        return FrameIn(Video1().window());
    }

    QScrollBar *Bar() { return window.findChild<QScrollBar *>("HScroll1"); }
    QString Label(const char *name) { return window.findChild<QLabel *>(name)->text(); }
    QPushButton *Button(const char *name) { return window.findChild<QPushButton *>(name); }

    // The order matters: members are built from the top down and destroyed from the bottom up, so
    // the window, which is handed the dialogs and the clock, comes last and goes first.
    TestHome home;
    ScriptedDialogs dialogs;
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    FrmMain window{&dialogs, clock};
};

} // namespace

TEST_F(VideoWindowTest, OpeningShowsFrameZeroPausedWithTheBarOverEveryFrame)
{
    const struct
    {
        const char *preset;
        int frames;
        const char *standard;
        float rate;
        bool message;
    } cases[] = {{"mpeg4-avi", 50, "PAL", 25, false},
                 {"mpeg4-bframes-avi", 60, "NTSC", 29.97f, false},
                 {"h264-23976", 48, "ERROR", 23.98f, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.preset);
        dialogs.clear();
        const QString path = TestVideo(c.preset, c.frames, {});
        Open(path);
        ASSERT_TRUE(window.video().m_objMediaControl);
        EXPECT_EQ(Shown(0), 0);
        EXPECT_FALSE(Video1().Running());
        EXPECT_EQ(Bar()->minimum(), 0);
        // The maximum is the frame count, one past the last frame: 50 for frames 0 to 49.
        EXPECT_EQ(Bar()->maximum(), c.frames);
        EXPECT_EQ(Bar()->value(), 0);
        EXPECT_EQ(window.video().G_sNTSC_or_PAL, c.standard);
        EXPECT_FLOAT_EQ(window.video().G_siFrameRate, c.rate);
        EXPECT_EQ(window.video().G_lState, 1);
        EXPECT_TRUE(window.video().G_VideoIsOpen);
        EXPECT_EQ(window.findChild<QLineEdit *>("txtFileName")->text(), QFileInfo(path).fileName());
        EXPECT_EQ(ReadSetting("UserMediaFilePathRegular"), path);
        EXPECT_TRUE(Button("cmdPlay")->isEnabled());
        EXPECT_FALSE(Button("cmdPause")->isVisibleTo(&window));
        // Holds for each round only because the dialogs are cleared at its start.
        ASSERT_EQ(dialogs.fileRequests().size(), 1);
        EXPECT_EQ(dialogs.fileRequests()[0].title, "Select DYA Dyadra video");
        const QStringList texts = dialogs.messageTexts();
        EXPECT_EQ(texts.size(), c.message ? 1 : 0);
        if (c.message) {
            EXPECT_TRUE(texts[0].startsWith("Important. Frame Rate is 23.98 fr/sec.\r\n\r\nVideo "
                                            "will play correctly"))
                << texts[0].toStdString();
        }
    }
}

// A long file whose container keeps no index of every frame opens on its first part: the bar
// reaches no further than the frames indexed, and it and the length grow as the rest is indexed.
TEST_F(VideoWindowTest, TheBarAndTheLengthGrowAsTheRestOfTheVideoIsIndexed)
{
    constexpr long kFrames = 600;
    Open(TestVideo("mpeg2-ps", kFrames, QSize(1280, 720)));
    ASSERT_TRUE(window.video().m_objMediaControl);
    // Read before the index is complete, so it varies with the machine; the test asks only that it
    // is below 600 and that bar and length agree with it.
    const long first = Video1().FrameCount();
    EXPECT_LT(first, kFrames);
    EXPECT_EQ(Bar()->maximum(), first);
    // 0.04 seconds a frame is 25 frames a second, so the whole video comes to 600 * 0.04 = 24
    // seconds.
    EXPECT_DOUBLE_EQ(window.video().m_dDuration, first * 0.04);
    EXPECT_EQ(Shown(0), 0);

    ASSERT_TRUE(Video1().WaitForIndex(20000));
    EXPECT_EQ(Bar()->maximum(), kFrames);
    EXPECT_DOUBLE_EQ(window.video().m_dDuration, kFrames * 0.04);
    // The last frame is 599. It could not be reached before, as the bar ended at the frames
    // indexed so far.
    Bar()->setValue(kFrames - 1);
    EXPECT_EQ(Shown(kFrames - 1), kFrames - 1);
    // The label is written by the poll, so at least one tick of 100 ms has to pass.
    RunEvents(150);
    EXPECT_EQ(Label("lblPositionFrames"), "fr: 599");
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(VideoWindowTest, StepsSeeksAndKeysShowTheFrameTheLabelsName)
{
    Open(TestVideo("h264-mp4", 300, QSize(640, 360)));
    ASSERT_EQ(Shown(0), 0);
    QWidget *bar = Bar();
    for (int i = 1; i <= 5; ++i) {
        QTest::keyClick(bar, Qt::Key_Right);
        // Checked before any wait: the position changes with the key press itself, while the
        // picture follows later. Quick key presses therefore add up even if the decoder lags
        // behind.
        EXPECT_EQ(window.video().G_dCurrentPositionInFrames, i) << "the frame is known at once";
        EXPECT_EQ(Shown(i), i);
    }
    QTest::keyClick(bar, Qt::Key_Left);
    EXPECT_EQ(Shown(4), 4);
    EXPECT_EQ(Bar()->value(), 4);

    Bar()->setValue(260);
    EXPECT_EQ(window.video().G_dCurrentPositionInFrames, 260);
    EXPECT_EQ(Shown(260), 260);
    // Sent without waiting in between: 260 - 15 = 245. Frame 245 lies before the keyframe at 250,
    // so the decoder has to start again from an earlier one.
    for (int i = 1; i <= 15; ++i)
        QTest::keyClick(bar, Qt::Key_Left);
    EXPECT_EQ(Shown(245), 245) << "back across the keyframe at 250";
    RunEvents(250);
    EXPECT_EQ(Label("lblPositionFrames"), "fr: 245");
    // An NTSC frame lasts 1001/30000 seconds, so frame 245 stands at 8.175. Reckoning with a
    // rounded 29.97 or with 30 could give other digits.
    EXPECT_EQ(Label("lblPositionMs"), "sec: " + QString::number(245 * 1001 / 30000.0, 'f', 3));
    EXPECT_EQ(Video1().window()->Caption(),
              "NTSC VIDEO: \"h264-mp4-300-640x360.mp4\". 10 secs. fr: 245");

    Button("cmdStop")->click();
    EXPECT_EQ(Shown(0), 0);
    EXPECT_EQ(Bar()->value(), 0);
    QTest::keyClick(bar, Qt::Key_Left);
    EXPECT_EQ(Shown(0), 0) << "no step before frame 0";
    // 300 is the bar's maximum but no frame, so the picture stops at 299, and the advance button
    // below goes no further.
    Bar()->setValue(300);
    EXPECT_EQ(Shown(299), 299) << "the bar's end is the last frame";
    Button("cmdFrAdv")->click();
    EXPECT_EQ(Shown(299), 299);

    // Pictures for a person to look at, with the frame the labels name in the video's band.
    const QString folder = QStringLiteral(FOVELLE_TEST_OUTPUT);
    Bar()->setValue(123);
    ASSERT_EQ(Shown(123), 123);
    // Lets the poll write frame 123 to the labels before the windows are saved, so that picture
    // and labels agree in the images.
    RunEvents(250);
    EXPECT_EQ(Label("lblPositionFrames"), "fr: 123");
    const QImage picture = Video1().window()->grab().toImage();
    // Reads the number from the grab of the entire window, which is the image saved next.
    EXPECT_EQ(FrameIndexIn(picture), 123);
    EXPECT_TRUE(picture.save(QDir(folder).filePath("video-window.png")));
    EXPECT_TRUE(window.grab().save(QDir(folder).filePath("main-window-video.png")));
}

TEST_F(VideoWindowTest, PlayAndPauseByEnterFollowTheClock)
{
    Open(TestVideo("mpeg4-avi", 75, {}));
    ASSERT_EQ(Shown(0), 0);
    QWidget *bar = Bar();
    QTest::keyClick(bar, Qt::Key_Return);
    EXPECT_TRUE(Video1().Running());
    EXPECT_TRUE(Button("cmdPause")->isVisibleTo(&window));
    EXPECT_FALSE(Button("cmdPlay")->isVisibleTo(&window));
    // One second at 25 frames a second leads to frame 25. Without this step the video would stay
    // where it is, however long the test took.
    clock->advance(1.0);
    ASSERT_TRUE(Video1().WaitForFrame(25, 20000));
    // Return works as a toggle: the same key that started the video now pauses it.
    QTest::keyClick(bar, Qt::Key_Return);
    EXPECT_FALSE(Video1().Running());
    EXPECT_EQ(Shown(25), 25);
    EXPECT_EQ(Bar()->value(), 25);
    EXPECT_TRUE(Button("cmdPlay")->isEnabled());

    // Slider position 5 stands for double speed. From frame 25, half a second then gives 0.5 * 25
    // * 2 = 25 more frames, which ends at 50.
    window.findChild<QSlider *>("sldVideoSpeed")->setValue(5);
    EXPECT_DOUBLE_EQ(Video1().Rate(), 2);
    EXPECT_EQ(window.findChild<QLineEdit *>("txtSpeedValue")->text(), "2x");
    Button("cmdPlay")->click();
    clock->advance(0.5);
    ASSERT_TRUE(Video1().WaitForFrame(50, 20000));
    Button("cmdPause")->click();
    EXPECT_EQ(Shown(50), 50);
}

TEST_F(VideoWindowTest, ClosingPutsTheTransportIntoItsNoVideoState)
{
    Open(TestVideo("mpeg4-avi", 50, {}));
    ASSERT_EQ(Shown(0), 0);
    // Moves off frame 0 first, since the zeros expected after closing would prove nothing if the
    // bar and labels had been there all along.
    Bar()->setValue(20);
    RunEvents(250);
    window.findChild<QAction *>("mnuFileVideoClose")->trigger();
    EXPECT_FALSE(window.video().m_objMediaControl);
    EXPECT_FALSE(window.video().G_VideoIsOpen);
    // The pointer and flag change with the close itself; the controls are given time for the poll
    // to find that no video is left. The poll's timer is expected to have stopped by then.
    RunEvents(250);
    EXPECT_FALSE(Button("cmdPlay")->isEnabled());
    EXPECT_FALSE(Bar()->isEnabled());
    EXPECT_EQ(Bar()->value(), 0);
    EXPECT_EQ(Label("lblPositionFrames"), "fr: 0");
    EXPECT_EQ(Label("lblPositionMs"), "sec: 0");
    EXPECT_FALSE(window.playback().Timer1()->isActive());
    EXPECT_EQ(window.video().G_sNTSC_or_PAL, "PAL") << "closing keeps the class";
}

TEST_F(VideoWindowTest, AFileThatIsNoVideoLeavesNoPlayer)
{
    WriteBytes(home.file("Media/broken.avi"), "RIFF but not really a video");
    Open(home.file("Media/broken.avi"));
    EXPECT_FALSE(window.video().m_objMediaControl);
    EXPECT_FALSE(window.video().G_VideoIsOpen);
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_TRUE(dialogs.messageTexts()[0].startsWith("Fovelle Software cannot open video: \r\n" +
                                                     home.file("Media/broken.avi")));

    // A file that does not exist gets a message of its own, apart from the one for a file that
    // exists but cannot be opened.
    dialogs.clear();
    Open(home.file("Media/gone.avi"));
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_EQ(dialogs.messageTexts()[0], "The file: \r\n\r\n" + home.file("Media/gone.avi") +
                                             "\r\n\r\ndoes not exist. Please check filename and "
                                             "spelling.");
    EXPECT_FALSE(window.video().m_objMediaControl);
}

TEST_F(VideoWindowTest, AVideoDialogWithoutAFileForItsRoleOpensInTheMediaFolder)
{
    const QString media = QDir(window.paths().G_sAppPath).filePath("Media");
    // With no file queued both dialogs are cancelled, but their requests are still recorded, and
    // those are what is examined here.
    window.findChild<QAction *>("mnuFileOpenVideo1")->trigger();
    window.findChild<QAction *>("mnuFileOpenGame")->trigger();
    ASSERT_EQ(dialogs.fileRequests().size(), 2);
    for (const FileDialogRequest &request : dialogs.fileRequests()) {
        SCOPED_TRACE(request.title.toStdString());
        EXPECT_EQ(request.folder, media);
        EXPECT_TRUE(request.fileName.isEmpty());
    }

    const QStringList filters = NameFilters(dialogs.fileRequests()[0].filter);
    ASSERT_GE(filters.size(), 2);
    EXPECT_EQ(filters.first(), "Video Files (*.avi *.mp4 *.wmv *.mov *.qt)");
    EXPECT_EQ(filters.last(), "All files (*)");
    // A camera's files are offered, not only opened by a typed name.
    for (const char *kind : {"mts", "m2ts", "m2t", "ts", "mkv", "mpg", "dv"}) {
        // The closing space or bracket keeps "*.m2t" from matching inside "*.m2ts". "All files
        // (*)" has no dot after the star, so it does not count, and each kind must be found in
        // exactly one filter.
        const QRegularExpression pattern(QStringLiteral("[( ]\\*\\.%1[ )]").arg(kind));
        EXPECT_EQ(filters.filter(pattern).size(), 1) << kind;
    }

    // Once a file is chosen for a role, its dialog opens on that file.
    WriteSetting("UserMediaFilePathRegular", "/videos/last trial.avi");
    dialogs.clear();
    window.findChild<QAction *>("mnuFileOpenVideo1")->trigger();
    ASSERT_EQ(dialogs.fileRequests().size(), 1);
    EXPECT_TRUE(dialogs.fileRequests()[0].folder.isEmpty());
    EXPECT_EQ(dialogs.fileRequests()[0].fileName, "/videos/last trial.avi");
}

// The advice to convert a video is given for a file that was tried and can't be decoded, and
// names that file.
TEST_F(VideoWindowTest, TheCodecAdviceNamesTheFileThatCouldNotBeDecoded)
{
    const QString broken = home.file("Media/broken.avi");
    WriteBytes(broken, "RIFF but not really a video");
    const QString gaze = TestVideo("mpeg4-avi", 20, {});
    const struct
    {
        bool pair;
        QString gazePath;
        QString motorPath;
        QString named; // empty: no file was tried
    } cases[] = {
        {true, gaze, broken, broken}, {true, broken, gaze, broken}, {false, gaze, gaze, {}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.named.toStdString());
        window.playback().CloseVideo();
        dialogs.clear();
        // What the two-video dialog would otherwise set is put in place by hand, after the close
        // and before the opening that reads it.
        window.video().G_lState = 2;
        window.video().G_bOpenMultipleMovies = c.pair;
        window.video().G_sMediaWithPathDYAgazeUSER = c.gazePath;
        window.video().G_sMediaWithPathDYAmotorUSER = c.motorPath;
        window.playback().OpenVideo(2);
        EXPECT_FALSE(window.video().G_VideoIsOpen);
        ASSERT_EQ(dialogs.messageTexts().size(), 1);
        const QString text = dialogs.messageTexts()[0];
        if (c.named.isEmpty()) {
            EXPECT_EQ(text, "Fovelle Software cannot open video: no video was chosen.");
        } else {
            // The full stop and space after the name make sure that the path ends there and that
            // the advice follows it.
            EXPECT_TRUE(
                text.startsWith("Fovelle Software cannot open video: \r\n" + c.named + ". "))
                << text.toStdString();
            EXPECT_TRUE(text.contains("Convert to \".avi\" format")) << text.toStdString();
        }
    }
}

TEST_F(VideoWindowTest, TwoVideosStayInStep)
{
    // A positive offset puts the motor video ahead of the gaze video, a negative one behind it: at
    // gaze frame 40 the motor video shows 52 or 28.
    for (long offset : {12L, -12L}) {
        SCOPED_TRACE(offset);
        window.playback().CloseVideo();
        window.video().G_bOpenMultipleMovies = true;
        window.video().G_lState = 2;
        window.video().G_sMediaWithPathDYAgazeUSER = TestVideo("mpeg4-avi", 100, {});
        window.video().G_sMediaWithPathDYAmotorUSER = TestVideo("mjpeg-avi", 100, {});
        window.timecode().G_lSyncVideoOffset = offset;
        window.playback().OpenVideo(2);
        ASSERT_TRUE(window.video().m_objMediaControl2);
        ASSERT_TRUE(window.playback().frmVideo());
        // Taken anew in each round, since the close at the start of the next one ends this player.
        MediaGraph &video2 = *window.video().m_objMediaControl2;
        auto expectInStep = [&](long frame, const std::string &where) {
            // There is no frame before 0, so the motor video waits on its first one: gaze frame 5
            // with offset -12 would be -7 and becomes 0.
            const long motor = std::max(0L, frame + offset);
            // Both waits come before either picture is read. A failed ASSERT leaves only the
            // lambda, and the trace and `where` tell which step and offset it was.
            ASSERT_TRUE(Video1().WaitForFrame(frame, 20000)) << where;
            ASSERT_TRUE(video2.WaitForFrame(motor, 20000)) << where;
            EXPECT_EQ(FrameIn(Video1().window()), frame) << where;
            EXPECT_EQ(FrameIn(video2.window()), motor) << where;
        };
        Bar()->setValue(40);
        expectInStep(40, "seek");
        QTest::keyClick(Bar(), Qt::Key_Right);
        expectInStep(41, "step");
        Button("cmdPlay")->click();
        // 0.4 seconds at 25 frames a second is 10 frames, from 41 to 51. The motor video is then
        // due at 63 or 39, inside its 100 frames either way.
        clock->advance(0.4);
        ASSERT_TRUE(Video1().WaitForFrame(51, 20000));
        RunEvents(300);
        Button("cmdPause")->click();
        RunEvents(300);
        // Takes the frame the gaze video stopped on instead of a fixed 51, because what counts
        // here is the distance between the two after a pause.
        expectInStep(Video1().ShownFrame(), "pause after play");
        Bar()->setValue(5);
        expectInStep(5, "seek below the offset");
    }
    window.playback().CloseVideo();
    EXPECT_FALSE(window.video().m_objMediaControl2) << "the motor video goes with the pair";
    EXPECT_FALSE(window.playback().frmVideo());
}

TEST_F(VideoWindowTest, ThePairOpensFromTheTwoVideoDialogAndIsFirstInTheRecentList)
{
    const QString gaze = TestVideo("mpeg4-avi", 60, {});
    const QString motor = TestVideo("mjpeg-avi", 40, {});
    window.findChild<QAction *>("mnuFileOpenVideo2")->trigger();
    FrmOpenMultipleVideos *dialog = window.twoVideoDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(window.video().G_lState, 2);
    // Each choice is queued just before its own browse button, so the gaze and motor files cannot
    // change places.
    dialogs.ChooseFile(gaze);
    dialog->findChild<QPushButton *>("cmdBrowseGaze")->click();
    dialogs.ChooseFile(motor);
    dialog->findChild<QPushButton *>("cmdBrowseMotor")->click();
    dialog->findChild<QLineEdit *>("txtOffset")->setText("7");
    dialog->findChild<QPushButton *>("cmdOpen")->click();

    ASSERT_TRUE(window.video().m_objMediaControl2);
    EXPECT_EQ(window.timecode().G_lSyncVideoOffset, 7);
    Bar()->setValue(10);
    ASSERT_TRUE(Video1().WaitForFrame(10, 20000));
    // 10 + 7 = 17, which is within the 40 frames of the shorter motor video.
    ASSERT_TRUE(window.video().m_objMediaControl2->WaitForFrame(17, 20000));
    // One entry holds both paths and the offset, joined by commas in the order gaze, motor,
    // offset.
    EXPECT_EQ(ReadSetting("DYARecent0"), gaze + "," + motor + ",7");

    window.playback().CloseVideo();
    // Opened a second time so that the list is seen to hold the pair just used. The entry's text
    // need only contain the gaze file's name.
    window.findChild<QAction *>("mnuFileOpenVideo2")->trigger();
    QListWidget *recent = window.twoVideoDialog()->findChild<QListWidget *>("lstRecent");
    ASSERT_TRUE(recent);
    ASSERT_GE(recent->count(), 1);
    EXPECT_TRUE(recent->item(0)->text().contains(QFileInfo(gaze).fileName()));
}

TEST_F(VideoWindowTest, MovieMenuSizesTheVideoWindowAndTogglesTheView)
{
    QAction *sizes[4];
    for (int i = 0; i < 4; ++i)
        sizes[i] = window.findChild<QAction *>(QStringLiteral("mnuVideoSz%1").arg(i + 1));
    // A size chosen with no video open must leave the item unchecked, although there is no window
    // to resize.
    sizes[0]->trigger();
    EXPECT_FALSE(sizes[0]->isChecked()) << "without a video nothing changes";

    Open(TestVideo("h264-mp4", 30, QSize(640, 360)));
    ASSERT_EQ(Shown(0), 0);
    VideoWindow *video = Video1().window();
    const int screenHeight = window.screen()->geometry().height();
    const struct
    {
        int item;
        QRect geometry;
    } cases[] = {{0, QRect(0, screenHeight - 480 - 35, 640, 480)},
                 {1, QRect(0, screenHeight - 480 - 35, 720, 480)},
                 {2, QRect(0, screenHeight - 720 - 35, 1080, 720)},
                 {3, QRect(0, 0, 640, 360)}};
    for (const auto &c : cases) {
        sizes[c.item]->trigger();
        // The sizes are the window's outer ones, its frame included.
        EXPECT_EQ(video->frameGeometry(), c.geometry) << c.item;
        EXPECT_EQ(QPoint(video->Left(), video->Top()), c.geometry.topLeft()) << c.item;
        // Checks the other three items too: choosing one size has to uncheck the one before.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(sizes[i]->isChecked(), i == c.item) << c.item << " " << i;
    }

    QAction *loop = window.findChild<QAction *>("mnuLoop");
    loop->trigger();
    EXPECT_TRUE(window.video().bLoop);
    EXPECT_TRUE(loop->isChecked());
    loop->trigger();
    EXPECT_FALSE(window.video().bLoop);
    EXPECT_FALSE(loop->isChecked());

    QAction *controls = window.findChild<QAction *>("mnuVideoControls");
    // The view toggle changes only the main window's height, by 512 - 435 = 77 pixels, and a
    // second trigger has to restore it exactly.
    EXPECT_EQ(window.frameGeometry().height(), 512);
    controls->trigger();
    EXPECT_EQ(window.frameGeometry().height(), 435);
    controls->trigger();
    EXPECT_EQ(window.frameGeometry().height(), 512);

    // The picture is drawn at the window's new size by the decoder's thread, a moment later:
    // as large as the window holds it, the aspect kept.
    ASSERT_TRUE(QTest::qWaitFor([video] {
        // The first condition says that the picture is no larger than the window in either
        // direction, the second that it touches the window's edges in at least one. Together they
        // mean that it fills the window without being cut.
        const QSize picture = video->pictureSize();
        const QSize room = video->size();
        return picture.boundedTo(room) == picture &&
               (picture.width() == room.width() || picture.height() == room.height());
    }));
    // Read only once the picture has settled, as the info text below reports this size as the
    // current one, next to the video's own 640 by 360.
    const QSize picture = video->pictureSize();
    dialogs.clear();
    window.findChild<QAction *>("mnuVideoGetInfo")->trigger();
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    const QStringList lines = dialogs.messageTexts()[0].split("\r\n");
    // Splitting after a final CR LF yields an empty last piece, hence eight pieces for seven
    // lines.
    ASSERT_EQ(lines.size(), 8) << "seven lines, each ending in CR LF";
    EXPECT_EQ(lines[0], window.video().G_sMediaWithPathRegularUSER);
    EXPECT_EQ(lines[1], "Frame Rate: 29.97 fps");
    // 30 frames of 1001/30000 seconds each.
    EXPECT_EQ(lines[2], "Length: 1.001 seconds");
    EXPECT_EQ(lines[3], "Width: 640");
    EXPECT_EQ(lines[4], "Height: 360");
    EXPECT_EQ(lines[5], "Current Width: " + QString::number(picture.width()));
    EXPECT_EQ(lines[6], "Current Height: " + QString::number(picture.height()));
    EXPECT_EQ(lines[7], "");
}

TEST_F(VideoWindowTest, TheTwoVideoWindowsCloseBoxClosesThePair)
{
    window.video().G_bOpenMultipleMovies = true;
    window.video().G_lState = 2;
    window.video().G_sMediaWithPathDYAgazeUSER = TestVideo("mpeg4-avi", 30, {});
    window.video().G_sMediaWithPathDYAmotorUSER = TestVideo("mjpeg-avi", 30, {});
    window.playback().OpenVideo(2);
    FrmVideo *pair = window.playback().frmVideo();
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->windowTitle(), "DYADRA");
    EXPECT_EQ(Video1().window()->Width(), 481);
    // The motor window stands at the left edge and the gaze window starts at 481, so the pair lies
    // side by side with the gaze video on the right.
    EXPECT_EQ(window.video().m_objMediaControl2->window()->Left(), 0);
    EXPECT_EQ(Video1().window()->Left(), 481);
    // Disabled by hand, so that the check after the close shows that closing the pair's window
    // enables the main window again.
    window.setEnabled(false);
    // The close box has to end both players, not just hide their frame. `pair` is not used after
    // this call.
    pair->close();
    EXPECT_TRUE(window.isEnabled());
    EXPECT_FALSE(window.video().m_objMediaControl);
    EXPECT_FALSE(window.video().m_objMediaControl2);
    // The play button is checked only after the poll has had time to run without a video.
    RunEvents(250);
    EXPECT_FALSE(Button("cmdPlay")->isEnabled());
}
