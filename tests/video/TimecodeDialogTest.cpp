/*
 * Drives the timecode dialog through its real widgets, found by object name, and checks what it
 * leaves in the shared timecode state, the settings store and the label it was given. The fixture
 * owns that state and records two callbacks, the grid update and the stop; each Load opens a new
 * dialog over them, so a looping test must be rid of one dialog before it opens the next. A second
 * fixture adds two opened videos, where the offset and rate boxes must act on the motor video.
 * State and settings carry over between the rounds of a loop unless a round sets them again.
 */
#include "FrmTimecode.h"
#include "RecentVideoPairs.h"
#include "ScriptedDialogs.h"
#include "SettingsStore.h"
#include "TestHome.h"
#include "TestVideos.h"
#include "TimecodeEntry.h"

#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct FlexGridCall
{
    long column;
    QString caller;
    bool timecodeEntered; // as the data log found it
};

// The dialog works on the fixture's own objects: a test prepares them before Load and reads the
// results from them afterwards.
class TimecodeDialog : public ::testing::Test
{
protected:
    void Load()
    {
        TimecodeDialogServices services;
        services.UpdateFlexGrid = [this](long column, const QString &caller) {
            // The flag is copied while the callback runs. Read after Ok had returned, it would be
            // true whichever came first, the flag or the grid update.
            flexGridCalls.push_back({column, caller, timecode.bGTimecodeEntered});
        };
        services.Stop = [this] {
            ++stops;
        };
        // The pointer is overwritten without a delete, so the previous dialog must already be
        // gone. QPointer turns null by itself when the dialog is destroyed, which Unloaded and
        // TearDown rely on.
        dialog = new FrmTimecode(timecode, video, &lblDYATimecode, dialogs, services);
        dialog->show();
    }

    template<class Widget> Widget *Child(const char *name)
    {
        // findChild matches the class as well as the object name, so a renamed widget, or one of
        // another class, comes back null and the failure names it.
        Widget *child = dialog->findChild<Widget *>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    void Click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    void ChooseFormat(long format)
    {
        // Buttons count from 0 and formats from 1: format 3 clicks optTCFormat_2. The temporary
        // byte array lives until the whole call ends, so the name passed to Child stays valid.
        Click(Child<QRadioButton>(QStringLiteral("optTCFormat_%1").arg(format - 1).toLatin1()));
    }

    void Type(const std::array<const char *, 4> &parts)
    {
        // The boxes stand in the order of the typed parts. setText also fills boxes that the
        // format has hidden, so format 3 can be tried with the first three empty.
        const char *boxes[] = {"txtTCHours", "txtTCMinutes", "txtTCSeconds", "txtTCFrames"};
        for (std::size_t part = 0; part < parts.size(); ++part)
            Child<QLineEdit>(boxes[part])->setText(QLatin1String(parts[part]));
    }

    void Ok() { Click(Child<QPushButton>("OKButton")); }

    bool Unloaded()
    {
        // A deleteLater request waits for an event loop, and the tests run none, so pending
        // deletions are delivered by hand. The null receiver means those of all objects.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dialog.isNull();
    }

    // Runs before the fixture's members are destroyed, so the dialog does not outlive the state it
    // refers to. If the dialog is already gone the pointer is null and the delete does nothing.
    void TearDown() override { delete dialog.data(); }

    TestHome home;
    ScriptedDialogs dialogs;
    VideoState video;
    TimecodeState timecode;
    QLabel lblDYATimecode{QStringLiteral("00:00:00:00")};
    QPointer<FrmTimecode> dialog;
    std::vector<FlexGridCall> flexGridCalls;
    int stops = 0;
};

} // namespace

TEST_F(TimecodeDialog, LoadShowsTheStoredFormat)
{
    // The last two rows are an empty and an unknown setting; both fall back to format 1.
    const struct
    {
        const char *stored;
        long format;
        const char *lastPart;
    } cases[] = {
        {"1", 1, "Frames"}, {"2", 2, "Milliseconds"}, {"3", 3, "Frame number"},
        {"", 1, "Frames"},  {"9", 1, "Frames"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << c.stored << "\"");
        WriteSetting(QStringLiteral("TC format"), QLatin1String(c.stored));
        Load();
        EXPECT_EQ(timecode.G_lTCFormat, c.format);
        EXPECT_TRUE(
            Child<QRadioButton>(QStringLiteral("optTCFormat_%1").arg(c.format - 1).toLatin1())
                ->isChecked());
        EXPECT_EQ(Child<QLabel>("lblTCFrames")->text(), QLatin1String(c.lastPart));
        // isHidden asks whether the box itself was hidden, whatever its parents' state. A bare
        // frame number needs just the last box.
        EXPECT_EQ(Child<QLineEdit>("txtTCHours")->isHidden(), c.format == 3);
        EXPECT_EQ(Child<QLineEdit>("txtTCSeconds")->isHidden(), c.format == 3);
        // Loading writes back the format it settled on: a stored 9 reads 1 afterwards.
        EXPECT_EQ(ReadSetting(QStringLiteral("TC format")), QString::number(c.format));
        EXPECT_EQ(lblDYATimecode.text(), QStringLiteral("00:00:00:00"));
        delete dialog.data();
    }
}

// The format is stored at the click, without OK. Going from 3 to 2 also shows that the hidden
// boxes come back.
TEST_F(TimecodeDialog, ChoosingAFormatLaysOutTheBoxesAndStoresIt)
{
    Load();
    ChooseFormat(3);
    EXPECT_EQ(timecode.G_lTCFormat, 3);
    EXPECT_EQ(ReadSetting(QStringLiteral("TC format")), QStringLiteral("3"));
    EXPECT_TRUE(Child<QLineEdit>("txtTCMinutes")->isHidden());
    EXPECT_EQ(Child<QLabel>("lblTCFrames")->text(), QStringLiteral("Frame number"));

    ChooseFormat(2);
    EXPECT_EQ(timecode.G_lTCFormat, 2);
    EXPECT_EQ(ReadSetting(QStringLiteral("TC format")), QStringLiteral("2"));
    EXPECT_FALSE(Child<QLineEdit>("txtTCMinutes")->isHidden());
    EXPECT_EQ(Child<QLabel>("lblTCFrames")->text(), QStringLiteral("Milliseconds"));
}

TEST_F(TimecodeDialog, OkRefusesABadPartAndNamesIt)
{
    // Each row has one bad part. The limit on frames follows the standard, 29 for NTSC and 24 for
    // PAL, while milliseconds end at 999.
    const struct
    {
        long format;
        const char *standard;
        std::array<const char *, 4> typed;
        const char *message;
    } cases[] = {
        {1, "NTSC", {"1", "2", "3", "30"}, "Frames must be a whole number from 0 to 29."},
        {1, "PAL", {"1", "2", "3", "25"}, "Frames must be a whole number from 0 to 24."},
        {1, "NTSC", {"1", "60", "3", "4"}, "Minutes must be a whole number from 0 to 59."},
        {2, "NTSC", {"1", "2", "75", "4"}, "Seconds must be a whole number from 0 to 59."},
        {2, "PAL", {"1", "2", "3", "1000"}, "Milliseconds must be a whole number from 0 to 999."},
        {1, "NTSC", {"x", "2", "3", "4"}, "Hours must be a whole number from 0 to 23."},
        {3, "NTSC", {"0", "0", "0", ""}, "Frame number must be a whole number of 0 or more."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        dialogs.clear();
        video.G_sNTSC_or_PAL = QLatin1String(c.standard);
        Load();
        ChooseFormat(c.format);
        Type(c.typed);
        Ok();
        EXPECT_EQ(dialogs.messageTexts(), QStringList{QLatin1String(c.message)});
        EXPECT_FALSE(timecode.bGTimecodeEntered);
        // The state is not reset between rounds, so a refused entry that leaked into it would fail
        // the later rounds too.
        EXPECT_EQ(timecode.G_sTCEntered, QStringLiteral("00:00:00:00"));
        EXPECT_TRUE(flexGridCalls.empty());
        EXPECT_TRUE(ReadSetting(QStringLiteral("DYASyncOffset1")).isEmpty());
        EXPECT_TRUE(dialog->isVisible());
        delete dialog.data();
    }
}

TEST_F(TimecodeDialog, OkAnchorsTheTimecodeAtTheCurrentFrame)
{
    const struct
    {
        long format;
        const char *standard;
        std::array<const char *, 4> typed;
        const char *text;
        TimecodeEntry parts;
    } cases[] = {
        {1, "NTSC", {"1", "2", "3", "4"}, "01:02:03:04", {1, 2, 3, 4}},
        {1, "PAL", {"23", "59", "59", "24"}, "23:59:59:24", {23, 59, 59, 24}},
        {2, "PAL", {"0", "0", "5", "40"}, "00:00:05:040", {0, 0, 5, 40}},
        {3, "ERROR", {"", "", "", "1234"}, "1234", {0, 0, 0, 1234}},
    };
    // The second recent pair must come through unchanged, its own offset of 1 included: the new
    // offset belongs to the first pair alone.
    const VideoPair older{"/o/g.avi", "/o/m.avi", 1};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // A successful round leaves bGTimecodeEntered set, which would let the next round pass
        // without doing anything. The reset comes while no dialog is open on the state.
        timecode = TimecodeState();
        flexGridCalls.clear();
        WriteSetting(QStringLiteral("DYARecent1"), EncodeVideoPair(older));
        // The comma in the folder name checks that encoding keeps the paths apart. The stored
        // offset of 0 must become the current -5.
        WriteSetting(QStringLiteral("DYARecent0"),
                     EncodeVideoPair({"/a,b/gaze.avi", "/a,b/motor.avi", 0}));
        video.G_sNTSC_or_PAL = QLatin1String(c.standard);
        video.G_dCurrentPositionInFrames = 42;
        timecode.G_lSyncVideoOffset = -5;
        Load();
        ChooseFormat(c.format);
        Type(c.typed);
        Ok();

        EXPECT_TRUE(dialogs.messages().isEmpty());
        EXPECT_EQ(timecode.G_lTCHoursEntered, c.parts.hours);
        EXPECT_EQ(timecode.G_lTCMinutesEntered, c.parts.minutes);
        EXPECT_EQ(timecode.G_lTCSecondsEntered, c.parts.seconds);
        EXPECT_EQ(timecode.G_lTCFramesEntered, c.parts.frames);
        EXPECT_EQ(timecode.G_sTCEntered, QLatin1String(c.text));
        EXPECT_EQ(timecode.G_lTCAnchorFrame, 42);
        EXPECT_TRUE(timecode.bGTimecodeEntered);
        EXPECT_EQ(ReadSetting(QStringLiteral("TC format")), QString::number(c.format));
        EXPECT_EQ(ReadSetting(QStringLiteral("DYASyncOffset1")), QStringLiteral("-5"));
        EXPECT_EQ(DecodeVideoPair(ReadSetting(QStringLiteral("DYARecent0"))),
                  (VideoPair{"/a,b/gaze.avi", "/a,b/motor.avi", -5}));
        EXPECT_EQ(DecodeVideoPair(ReadSetting(QStringLiteral("DYARecent1"))), older);
        // Stops the test unless there is exactly one call, since the next lines read element 0.
        ASSERT_EQ(flexGridCalls.size(), 1u);
        EXPECT_EQ(flexGridCalls[0].column, 1);
        EXPECT_EQ(flexGridCalls[0].caller, QStringLiteral("OKButton_Click"));
        // Shows the order inside OK: the flag is set before the grid is updated.
        EXPECT_TRUE(flexGridCalls[0].timecodeEntered);
        EXPECT_TRUE(Unloaded());
    }
}

// With no first recent pair stored there is nothing to attach the offset to, and OK must not
// invent an entry for it.
TEST_F(TimecodeDialog, OkWithoutARecentPairAddsNone)
{
    Load();
    Type({"0", "0", "0", "0"});
    Ok();
    EXPECT_TRUE(timecode.bGTimecodeEntered);
    EXPECT_TRUE(ReadSetting(QStringLiteral("DYARecent0")).isEmpty());
}

TEST_F(TimecodeDialog, TheMotorControlsShowOnlyInTwoVideoMode)
{
    timecode.G_lSyncVideoOffset = 7;
    Load();
    EXPECT_TRUE(Child<QGroupBox>("fraVideo2")->isHidden());
    delete dialog.data();

    video.G_bOpenMultipleMovies = true;
    Load();
    EXPECT_FALSE(Child<QGroupBox>("fraVideo2")->isHidden());
    EXPECT_EQ(Child<QSpinBox>("udVideo2Offset")->value(), 7);
    EXPECT_EQ(Child<QSpinBox>("udVideo2Rate")->value(), 0);
    // Filling the offset box with 7 on load must not count as a change by the user, which could
    // call Stop.
    EXPECT_EQ(stops, 0);
    EXPECT_EQ(timecode.G_lSyncVideoOffset, 7);
    // The macro must be a string literal for QStringLiteral to take it, and its folder must be
    // writable or the save fails the test.
    const QString picture = QDir(QStringLiteral(FOVELLE_TEST_OUTPUT)).filePath("frmTimecode.png");
    EXPECT_TRUE(dialog->grab().save(picture));
}

namespace {

// The dialog in two-video mode over a gaze video and a motor video of 60 frames (0.04 s a
// frame), both paused.
class TimecodeDialogTwoVideos : public TimecodeDialog
{
protected:
    void SetUp() override
    {
        // Both graphs open the same file, yet each has a position and rate of its own. A failed
        // ASSERT here keeps the test body from running on a half-opened pair.
        const QString path = TestVideo(QStringLiteral("mpeg4-avi"), 60, {});
        video.m_objMediaControl = std::make_unique<MediaGraph>();
        video.m_objMediaControl2 = std::make_unique<MediaGraph>();
        QString reason;
        ASSERT_TRUE(video.m_objMediaControl->RenderFile(path, &reason)) << reason.toStdString();
        ASSERT_TRUE(video.m_objMediaControl2->RenderFile(path, &reason)) << reason.toStdString();
        video.G_lState = 2;
        video.G_bOpenMultipleMovies = true;
    }

    MediaGraph &Motor() { return *video.m_objMediaControl2; }
    // Rounds because the division may fall just short of a whole number; cutting off the fraction
    // could then report frame 29 for frame 30.
    long MotorFrame() { return std::lround(Motor().CurrentPosition() / Motor().AvgTimePerFrame()); }
};

} // namespace

TEST_F(TimecodeDialogTwoVideos, LoadingMovesNothing)
{
    // Frame 30 is deliberately out of step: gaze frame 10 plus offset 3 would be 13, so a load
    // that applied the offset would show.
    Motor().SetCurrentPosition(30 * Motor().AvgTimePerFrame());
    video.G_dCurrentPositionInFrames = 10;
    timecode.G_lSyncVideoOffset = 3;
    Load();
    EXPECT_EQ(MotorFrame(), 30);
    EXPECT_EQ(stops, 0);
    EXPECT_EQ(Child<QLineEdit>("txtVideo2Rate")->text(), QStringLiteral("1"));
}

TEST_F(TimecodeDialogTwoVideos, TheOffsetMovesTheMotorVideoToTheGazeFramePlusTheOffset)
{
    // The motor frame is gaze plus offset, held at 0 from below: 5 - 12 = -7 gives 0. Offsets 12
    // and 10 leave Stop uncalled; 5 and -12 call it once. Each target differs from the one before,
    // so every round needs a real move.
    const struct
    {
        double gaze;
        int offset;
        long motor;
        int stops;
    } cases[] = {
        {10, 12, 22, 0}, {10, 10, 20, 0}, {10, 5, 15, 1}, {20, -12, 8, 1}, {5, -12, 0, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "gaze " << c.gaze << ", offset " << c.offset);
        stops = 0;
        // The box starts at 0, which is no row's offset, so setValue is a change and emits its
        // signal. The -1 below is no row's result, so a position that was not recorded shows.
        timecode.G_lSyncVideoOffset = 0;
        video.G_dCurrentPositionInFrames = c.gaze;
        video.G_dCurrentPositionInFrames2 = -1;
        Load();
        Child<QSpinBox>("udVideo2Offset")->setValue(c.offset);
        EXPECT_EQ(timecode.G_lSyncVideoOffset, c.offset);
        EXPECT_EQ(MotorFrame(), c.motor);
        EXPECT_EQ(video.G_dCurrentPositionInFrames2, c.motor);
        EXPECT_TRUE(Motor().WaitForFrame(c.motor, 20000));
        EXPECT_EQ(stops, c.stops);
        delete dialog.data();
    }
}

TEST_F(TimecodeDialogTwoVideos, TheRateChangeIsAShareOfTheGazeVideosRate)
{
    // The motor rate is gazeRate * (1 + percent / 100): 2 at -50% gives 1, and 0.5 at 100% gives 1
    // as well.
    const struct
    {
        double gazeRate;
        int percent;
        double motorRate;
        const char *shown;
    } cases[] = {
        {1, 10, 1.1, "1.1"}, {1, -5, 0.95, "0.95"}, {2, -50, 1, "1"},
        {0.5, 100, 1, "1"},  {3, 0, 3, "3"},
    };
    Load();
    auto *rate = Child<QSpinBox>("udVideo2Rate");
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.percent << "% of " << c.gazeRate);
        ASSERT_TRUE(video.m_objMediaControl->SetRate(c.gazeRate));
        // A spin box emits no change signal when set to the value it holds, so a row repeating the
        // current percentage is first moved one off. The gaze rate is set beforehand because the
        // motor rate is worked out when the box changes.
        rate->setValue(c.percent == rate->value() ? c.percent + 1 : c.percent);
        rate->setValue(c.percent);
        EXPECT_DOUBLE_EQ(Motor().Rate(), c.motorRate);
        EXPECT_EQ(Child<QLineEdit>("txtVideo2Rate")->text(), QLatin1String(c.shown));
    }
}
