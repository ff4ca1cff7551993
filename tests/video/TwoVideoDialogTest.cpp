/*
 * Tests the list of recent video pairs at two levels: first the functions that encode, decode and
 * store it, then the dialog that shows it and adds to it. Both levels are checked through the
 * settings store, where an entry is kept under DYARecent and its number, 0 being the newest. The
 * dialog tests share a fixture whose file dialog and video opener are lambdas: a test queues the
 * paths to be chosen, loads the dialog, clicks its buttons and then compares boxes, shared state
 * and settings. Settings must be written before the load that reads them, and one dialog must be
 * gone before the next is loaded.
 */
#include "FrmOpenMultipleVideos.h"
#include "RecentVideoPairs.h"
#include "ScriptedDialogs.h"
#include "SettingsStore.h"
#include "TestHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <deque>

#include <gtest/gtest.h>

namespace {

// Gives the entry as stored, still encoded. One that was not written reads as empty, which the
// tests take as proof that nothing was remembered.
QString Recent(int entry)
{
    return ReadSetting(QStringLiteral("DYARecent%1").arg(entry));
}

// Unused entries stay in the result as empty strings, so a single comparison also shows that
// nothing stray was written further down.
QStringList AllRecent()
{
    QStringList entries;
    for (int entry = 0; entry < kRecentVideoPairs; ++entry)
        entries.append(Recent(entry));
    return entries;
}

// The same number with another offset is the same pair of files: Pair(2) and Pair(2, 5) differ in
// the offset alone.
VideoPair Pair(int n, long offset = 0)
{
    return {QStringLiteral("/gaze/g%1.avi").arg(n), QStringLiteral("/motor/m%1.avi").arg(n),
            offset};
}

} // namespace

TEST(RecentVideoPairs, EveryPathReadsBackWhole)
{
    // The paths hold the separator, the escape character and text that already looks like an
    // escape, and the offsets go to both ends of the range, 32767 and -32767.
    const VideoPair pairs[] = {
        {"/videos/gaze.avi", "/videos/motor.avi", 0},
        {"/trials/a,b/gaze 1.avi", "/trials/c,,d/motor,.avi", -12},
        {"/100%/g%2C.avi", "/%25,%/m.avi", 12},
        {"/Übungen/Blick.mp4", "/Übungen/Bewegung.mp4", 32767},
        {",", "%", -32767},
    };
    for (const VideoPair &pair : pairs) {
        SCOPED_TRACE(pair.gazePath.toStdString());
        const QString entry = EncodeVideoPair(pair);
        // Two commas separate the three fields, so a third would mean that a comma from a path was
        // left unescaped.
        EXPECT_EQ(entry.count(QLatin1Char(',')), 2) << entry.toStdString();
        EXPECT_EQ(DecodeVideoPair(entry), pair) << entry.toStdString();
    }
    // Pins the stored text itself. The percent sign has to be escaped too, or a file really named
    // g%2C.avi would come back as g,.avi.
    EXPECT_EQ(EncodeVideoPair({"/a,b/g.avi", "/100%/m.avi", 3}),
              QStringLiteral("/a%2Cb/g.avi,/100%25/m.avi,3"));
}

TEST(RecentVideoPairs, AnEntryThatIsNoPairIsNoneAtAll)
{
    // Wrong number of fields, an offset that is no whole number, an empty offset, and 40000, which
    // is beyond 32767.
    for (const char *entry : {"", "a,b", "a,b,3,4", "a,b,x", "a,b,1.5", "a,b,", "a,b,40000"}) {
        SCOPED_TRACE(entry);
        EXPECT_FALSE(DecodeVideoPair(QLatin1String(entry)).has_value());
    }
    // A space in front of the offset is accepted, unlike the faults above.
    EXPECT_EQ(DecodeVideoPair(QStringLiteral("a,b, -3")), (VideoPair{"a", "b", -3}));
}

TEST(RecentVideoPairs, TheNewestComesFirstAndTenAreKept)
{
    TestHome home;
    // Pairs 0 to 11 go in, so entry 0 ends as pair 11 and entry 9 as pair 2, while pairs 0 and 1
    // drop out.
    for (int n = 0; n < 12; ++n)
        RememberVideoPair(Pair(n, n));
    for (int entry = 0; entry < kRecentVideoPairs; ++entry)
        EXPECT_EQ(Recent(entry), EncodeVideoPair(Pair(11 - entry, 11 - entry))) << entry;
    // Entries count from 0, so this key would be an eleventh one.
    EXPECT_TRUE(ReadSetting(QStringLiteral("DYARecent10")).isEmpty());
}

TEST(RecentVideoPairs, OpeningTheNewestPairAgainOnlyTakesItsNewOffset)
{
    TestHome home;
    RememberVideoPair(Pair(1));
    RememberVideoPair(Pair(2));
    RememberVideoPair(Pair(2, 5));
    // Three calls leave two entries: the third names the same files as entry 0 and replaces it,
    // with offset 5 instead of 0.
    QStringList expected(kRecentVideoPairs, QString());
    expected[0] = EncodeVideoPair(Pair(2, 5));
    expected[1] = EncodeVideoPair(Pair(1));
    EXPECT_EQ(AllRecent(), expected);

    // Only entry 0 is compared: a pair further down comes in again at the top.
    RememberVideoPair(Pair(1));
    // Everything moves down one place and the older copy of pair 1 stays, so that pair is now at 0
    // and at 2. The list is changed from the bottom up because entry 2 needs the old value of
    // entry 1.
    expected[2] = expected[1];
    expected[1] = EncodeVideoPair(Pair(2, 5));
    expected[0] = EncodeVideoPair(Pair(1));
    EXPECT_EQ(AllRecent(), expected);
}

TEST(RecentVideoPairs, TheTimecodeOffsetGoesToTheNewestPairOnly)
{
    TestHome home;
    // With no newest pair there is nothing to change, and an offset alone must not create an
    // entry.
    SetNewestPairOffset(7);
    EXPECT_TRUE(Recent(0).isEmpty());

    // Commas and percent signs in the paths show that changing the offset inside an encoded entry
    // leaves the paths whole.
    const VideoPair older{"/x,y/g.avi", "/m.avi", 1};
    const VideoPair newest{"/a,b/g.avi", "/c%d/m.avi", 2};
    RememberVideoPair(older);
    RememberVideoPair(newest);
    SetNewestPairOffset(-9);
    EXPECT_EQ(DecodeVideoPair(Recent(0)), (VideoPair{newest.gazePath, newest.motorPath, -9}));
    EXPECT_EQ(DecodeVideoPair(Recent(1)), older);

    // An entry that does not decode has no offset to replace, so its text must stay as it is.
    WriteSetting(QStringLiteral("DYARecent0"), QStringLiteral("not a pair"));
    SetNewestPairOffset(4);
    EXPECT_EQ(Recent(0), QStringLiteral("not a pair"));
}

namespace {

// The two-video dialog with a file dialog that acts as video playback's does: the path member
// takes the stored setting first, then the chosen file, if any.
class TwoVideoDialog : public ::testing::Test
{
protected:
    // Shows a new dialog working on the fixture's state. The lambdas capture the fixture, so what
    // they record outlives the dialog and can be checked after it has closed.
    void Load()
    {
        TwoVideoDialogServices services;
        services.OpenVideoDialog = [this](long which) {
            browsed.push_back(which);
            QString &path =
                which == 2 ? video.G_sMediaWithPathDYAmotorUSER : video.G_sMediaWithPathDYAgazeUSER;
            QString &title = which == 2 ? video.G_sMediaDYAmotorUSER : video.G_sMediaDYAgazeUSER;
            path = ReadSetting(which == 2 ? QStringLiteral("UserMediaFilePathDYAMotor")
                                          : QStringLiteral("UserMediaFilePathDYAGaze"));
            // An empty queue and an empty string both stand for a cancelled file dialog. The empty
            // string is needed to cancel the first browse and still answer the second.
            const QString chosen = files.empty() ? QString() : files.front();
            if (!files.empty())
                files.pop_front();
            // By now the path already holds the stored setting, while the title is unchanged.
            if (chosen.isEmpty())
                return false;
            path = chosen;
            title = QFileInfo(chosen).fileName();
            return true;
        };
        services.OpenVideo = [this](long which) {
            // The settings are read during the call, because reading them after the click could
            // not tell whether they were stored before or after the video was opened.
            opened.push_back(which);
            recentWhenOpened = Recent(0);
            gazeWhenOpened = ReadSetting(QStringLiteral("UserMediaFilePathDYAGaze"));
        };
        dialog = new FrmOpenMultipleVideos(video, timecode, dialogs, services);
        dialog->show();
    }

    // Looks a widget up by its object name. The check is EXPECT because ASSERT needs a function
    // that returns void.
    template<class Widget> Widget *Child(const char *name)
    {
        Widget *child = dialog->findChild<Widget *>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    QString Box(const char *name) { return Child<QLineEdit>(name)->text(); }
    void Click(const char *name) { QTest::mouseClick(Child<QPushButton>(name), Qt::LeftButton); }

    // The click goes to the viewport because visualItemRect gives viewport coordinates. A failed
    // ASSERT leaves this helper, not the calling test.
    void ClickRecent(int row)
    {
        auto *list = Child<QListWidget>("lstRecent");
        QListWidgetItem *item = list->item(row);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
    }

    // Not a mere query: it carries out deletions that deleteLater has queued, since no event loop
    // runs here to do so, and then sees whether the dialog was among them.
    bool Unloaded()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dialog.isNull();
    }

    // Runs before the fixture's members are destroyed, so the dialog goes while the state it works
    // on still exists. If it has already deleted itself, the pointer is null and the delete does
    // nothing.
    void TearDown() override { delete dialog.data(); }

    TestHome home;
    ScriptedDialogs dialogs;
    VideoState video;
    TimecodeState timecode;
    // Becomes null by itself when the dialog is destroyed, which Unloaded and TearDown depend on.
    QPointer<FrmOpenMultipleVideos> dialog;
    // Answers for the file dialog, one used up by each browse, so their order must match the order
    // of the clicks.
    std::deque<QString> files;
    std::vector<long> browsed;
    std::vector<long> opened;
    QString recentWhenOpened;
    QString gazeWhenOpened;
};

} // namespace

TEST_F(TwoVideoDialog, LoadShowsTheStoredPairAndOffset)
{
    // The paths should appear both in the boxes and in the shared state, the file names in the
    // state, and the offset, stored as text, as a number.
    WriteSetting(QStringLiteral("UserMediaFilePathDYAGaze"), QStringLiteral("/v/gaze.avi"));
    WriteSetting(QStringLiteral("UserMediaFilePathDYAMotor"), QStringLiteral("/v/motor.avi"));
    WriteSetting(QStringLiteral("UserMediaFileNameDYAGaze"), QStringLiteral("gaze.avi"));
    WriteSetting(QStringLiteral("UserMediaFileNameDYAMotor"), QStringLiteral("motor.avi"));
    WriteSetting(QStringLiteral("DYASyncOffset1"), QStringLiteral("-7"));
    Load();
    EXPECT_EQ(Box("txtGazeVideo"), QStringLiteral("/v/gaze.avi"));
    EXPECT_EQ(Box("txtMotorVideo"), QStringLiteral("/v/motor.avi"));
    EXPECT_EQ(Box("txtOffset"), QStringLiteral("-7"));
    EXPECT_EQ(video.G_sMediaWithPathDYAgazeUSER, QStringLiteral("/v/gaze.avi"));
    EXPECT_EQ(video.G_sMediaWithPathDYAmotorUSER, QStringLiteral("/v/motor.avi"));
    EXPECT_EQ(video.G_sMediaDYAgazeUSER, QStringLiteral("gaze.avi"));
    EXPECT_EQ(video.G_sMediaDYAmotorUSER, QStringLiteral("motor.avi"));
    EXPECT_EQ(timecode.G_lSyncVideoOffset, -7);
}

TEST_F(TwoVideoDialog, AStoredOffsetThatIsNoNumberLeavesTheOffsetAsItWas)
{
    for (const char *stored : {"", "abc", "1.5"}) {
        SCOPED_TRACE(stored);
        WriteSetting(QStringLiteral("DYASyncOffset1"), QLatin1String(stored));
        // Set anew before each load to a value other than 0, so that a reset to 0 would be
        // noticed.
        timecode.G_lSyncVideoOffset = 3;
        Load();
        EXPECT_EQ(timecode.G_lSyncVideoOffset, 3);
        EXPECT_EQ(Box("txtOffset"), QStringLiteral("3"));
        delete dialog.data();
    }
}

TEST_F(TwoVideoDialog, BrowseShowsThePathTheFileDialogLeftAndClearsTheOffset)
{
    WriteSetting(QStringLiteral("UserMediaFilePathDYAGaze"), QStringLiteral("/stored/gaze.avi"));
    WriteSetting(QStringLiteral("UserMediaFilePathDYAMotor"), QStringLiteral("/stored/motor.avi"));
    // The recent, stored and newly chosen paths all differ, so the path shown tells where it came
    // from.
    RememberVideoPair({"/recent/gaze.avi", "/recent/motor.avi", 4});
    const struct
    {
        const char *button;
        const char *chosen;
        long which;
        const char *box;
        const char *shown;
    } cases[] = {
        {"cmdBrowseGaze", "/new/g.avi", 1, "txtGazeVideo", "/new/g.avi"},
        {"cmdBrowseMotor", "/new/m.avi", 2, "txtMotorVideo", "/new/m.avi"},
        // A cancelled browse shows what the file dialog left: the stored path, not the one
        // the recent list gave.
        {"cmdBrowseGaze", "", 1, "txtGazeVideo", "/stored/gaze.avi"},
        {"cmdBrowseMotor", "", 2, "txtMotorVideo", "/stored/motor.avi"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << " \"" << c.chosen << "\"");
        Load();
        // Fills the boxes and the offset first, so that the browse has something to replace.
        ClickRecent(0);
        ASSERT_EQ(Box("txtOffset"), QStringLiteral("4"));
        // Set by hand so that the 0 expected below must come from the browse, whatever choosing a
        // recent pair does to this value.
        timecode.G_lSyncVideoOffset = 4;
        browsed.clear();
        files.push_back(QLatin1String(c.chosen));
        Click(c.button);
        EXPECT_EQ(browsed, std::vector<long>{c.which});
        EXPECT_EQ(Box(c.box), QLatin1String(c.shown));
        // Holds for the cancelled browses too.
        EXPECT_TRUE(Box("txtOffset").isEmpty());
        EXPECT_EQ(timecode.G_lSyncVideoOffset, 0);
        delete dialog.data();
    }
}

TEST_F(TwoVideoDialog, ChoosingARecentPairFillsTheBoxesAndTheOffset)
{
    // Remembered oldest first but listed newest first, so the third pair is in row 0 and the first
    // in row 2.
    RememberVideoPair({"/a/first gaze.avi", "/a/first motor.avi", 1});
    RememberVideoPair({"/b/second gaze.avi", "/b/second motor.avi", -2});
    RememberVideoPair({"/c/third gaze.avi", "/c/third motor.avi", 3});
    Load();
    auto *list = Child<QListWidget>("lstRecent");
    ASSERT_EQ(list->count(), 3);
    EXPECT_TRUE(list->item(0)->text().contains(QStringLiteral("/c/third gaze.avi")));
    EXPECT_TRUE(list->item(2)->text().contains(QStringLiteral("/a/first motor.avi")));

    // The middle row, so that a dialog taking the first or last entry regardless of the click
    // would fail.
    ClickRecent(1);
    const QString picture =
        QDir(QStringLiteral(FOVELLE_TEST_OUTPUT)).filePath("frmOpenMultipleVideos.png");
    EXPECT_TRUE(dialog->grab().save(picture));
    EXPECT_EQ(Box("txtGazeVideo"), QStringLiteral("/b/second gaze.avi"));
    EXPECT_EQ(Box("txtMotorVideo"), QStringLiteral("/b/second motor.avi"));
    EXPECT_EQ(Box("txtOffset"), QStringLiteral("-2"));
    EXPECT_EQ(video.G_sMediaWithPathDYAgazeUSER, QStringLiteral("/b/second gaze.avi"));
    EXPECT_EQ(video.G_sMediaWithPathDYAmotorUSER, QStringLiteral("/b/second motor.avi"));
    // An entry holds two paths and an offset but no names, so these have to come from the last
    // part of each path.
    EXPECT_EQ(video.G_sMediaDYAgazeUSER, QStringLiteral("second gaze.avi"));
    EXPECT_EQ(video.G_sMediaDYAmotorUSER, QStringLiteral("second motor.avi"));
}

TEST_F(TwoVideoDialog, OpenStoresThePairBeforeItOpensIt)
{
    // An earlier pair, to show that opening a new one moves it down to entry 1.
    RememberVideoPair(Pair(1));
    Load();
    files = {QStringLiteral("/v/gaze.avi"), QStringLiteral("/v/motor.avi")};
    Click("cmdBrowseGaze");
    Click("cmdBrowseMotor");
    Child<QLineEdit>("txtOffset")->setText(QStringLiteral("12"));
    Click("cmdOpen");

    EXPECT_EQ(opened, std::vector<long>{2});
    EXPECT_EQ(timecode.G_lSyncVideoOffset, 12);
    const QString pair = EncodeVideoPair({"/v/gaze.avi", "/v/motor.avi", 12});
    // Captured while the video was being opened, so the pair and its offset of 12 were already
    // stored by then.
    EXPECT_EQ(recentWhenOpened, pair);
    EXPECT_EQ(gazeWhenOpened, QStringLiteral("/v/gaze.avi"));
    EXPECT_EQ(Recent(1), EncodeVideoPair(Pair(1)));
    EXPECT_EQ(ReadSetting(QStringLiteral("UserMediaFilePathDYAMotor")),
              QStringLiteral("/v/motor.avi"));
    EXPECT_EQ(ReadSetting(QStringLiteral("UserMediaFileNameDYAGaze")), QStringLiteral("gaze.avi"));
    EXPECT_EQ(ReadSetting(QStringLiteral("UserMediaFileNameDYAMotor")),
              QStringLiteral("motor.avi"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_TRUE(Unloaded());
}

TEST_F(TwoVideoDialog, OpenWithAnEmptyOffsetOpensInStep)
{
    files = {QStringLiteral("/v/gaze.avi"), QStringLiteral("/v/motor.avi")};
    Load();
    Click("cmdBrowseGaze");
    Click("cmdBrowseMotor");
    // Set after the browses, which reset it to 0, so that the 0 below is due to opening with an
    // empty box.
    timecode.G_lSyncVideoOffset = 9;
    Click("cmdOpen");
    EXPECT_EQ(opened, std::vector<long>{2});
    EXPECT_EQ(timecode.G_lSyncVideoOffset, 0);
    EXPECT_EQ(DecodeVideoPair(Recent(0)), (VideoPair{"/v/gaze.avi", "/v/motor.avi", 0}));
}

TEST_F(TwoVideoDialog, OpenRefusesAnOffsetThatIsNoWholeNumberOfFrames)
{
    // Besides text and fractions, these go past both ends of the range, and the last one starts
    // with a valid number but must be refused as a whole.
    for (const char *typed : {"abc", "1.5", "40000", "-40000", "12 frames"}) {
        SCOPED_TRACE(typed);
        dialogs.clear();
        files = {QStringLiteral("/v/gaze.avi"), QStringLiteral("/v/motor.avi")};
        Load();
        Click("cmdBrowseGaze");
        Click("cmdBrowseMotor");
        Child<QLineEdit>("txtOffset")->setText(QLatin1String(typed));
        Click("cmdOpen");
        EXPECT_EQ(dialogs.messageTexts(),
                  QStringList{QStringLiteral(
                      "The offset must be a whole number of frames from -32767 to 32767.")});
        // Neither this record nor the settings are cleared between rounds, so one wrongly accepted
        // offset would also fail the rounds after it.
        EXPECT_TRUE(opened.empty());
        EXPECT_TRUE(Recent(0).isEmpty());
        EXPECT_TRUE(ReadSetting(QStringLiteral("UserMediaFilePathDYAGaze")).isEmpty());
        EXPECT_TRUE(dialog->isVisible());
        delete dialog.data();
    }
}

TEST_F(TwoVideoDialog, OpenWithAVideoNotChosenNamesItAndStaysOpen)
{
    const struct
    {
        std::deque<QString> files;
        const char *message;
    } cases[] = {
        {{},
         "The gaze video and the motor video are not chosen yet. Choose each with its "
         "Browse button."},
        {{"/v/gaze.avi", ""},
         "The motor video is not chosen yet. Choose it with its Browse "
         "button."},
        {{"", "/v/motor.avi"},
         "The gaze video is not chosen yet. Choose it with its Browse "
         "button."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        dialogs.clear();
        // A copy, since browsing empties the queue and the case's own list is read again below.
        files = c.files;
        Load();
        Click("cmdBrowseGaze");
        Click("cmdBrowseMotor");
        Click("cmdOpen");
        EXPECT_EQ(dialogs.messageTexts(), QStringList{QLatin1String(c.message)});
        EXPECT_TRUE(opened.empty());
        EXPECT_TRUE(Recent(0).isEmpty());
        EXPECT_TRUE(dialog->isVisible());
        // The focus goes to the button of the missing video, and to the gaze one if both are
        // missing.
        const bool gazeMissing = c.files.empty() || c.files[0].isEmpty();
        EXPECT_EQ(dialog->focusWidget(),
                  Child<QPushButton>(gazeMissing ? "cmdBrowseGaze" : "cmdBrowseMotor"));
        delete dialog.data();
    }
}

TEST_F(TwoVideoDialog, APathHoldingACommaComesBackWhole)
{
    // The motor name has 2C right after a comma, so it is stored as motor%2C2C.avi and must not
    // lose either part when decoded.
    const QString gaze = QStringLiteral("/trials/7,8/gaze, left.avi");
    const QString motor = QStringLiteral("/trials/100%/motor,2C.avi");
    files = {gaze, motor};
    Load();
    Click("cmdBrowseGaze");
    Click("cmdBrowseMotor");
    Child<QLineEdit>("txtOffset")->setText(QStringLiteral("-5"));
    Click("cmdOpen");
    // The first dialog has to be gone here, because the next load points the fixture at a new one.
    ASSERT_TRUE(Unloaded());

    // Wipes what the first dialog left in the shared state, so the second has to get the paths and
    // names from the settings.
    video = VideoState();
    Load();
    ClickRecent(0);
    EXPECT_EQ(Box("txtGazeVideo"), gaze);
    EXPECT_EQ(Box("txtMotorVideo"), motor);
    EXPECT_EQ(Box("txtOffset"), QStringLiteral("-5"));
    EXPECT_EQ(video.G_sMediaDYAgazeUSER, QStringLiteral("gaze, left.avi"));
    EXPECT_EQ(video.G_sMediaDYAmotorUSER, QStringLiteral("motor,2C.avi"));
}
