/*
 * Checks how single settings and the sport settings reach the persistent store and come back. The
 * tests call SaveGetFileNameToFromRegistry and SaveSettings, then look at the outcome through
 * Store, a separate QSettings object opened on the same group, so a value counts as saved only
 * when another reader can see it. Catalogue builds the task list from which SaveSettings takes its
 * last task. Each test sets up a TestHome before it first touches the settings, and the table of
 * active indexes sets one up per row, because the checks on missing keys and whole key lists rely
 * on an empty store.
 */
#include "SettingsStore.h"
#include "TaskCatalogue.h"
#include "TestHome.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <ostream>

// Stands in the global namespace because GoogleTest finds PrintTo by argument-dependent lookup,
// and QString is declared there.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The store as any other program on the machine sees it.
struct Store
{
    Store()
        : settings("Fovelle Software", "Fovelle Software")
    {
        settings.beginGroup("Settings");
    }
    QStringList keys() { return settings.childKeys(); }
    bool has(const QString &key) { return settings.contains(key); }
    QString value(const QString &key) { return settings.value(key).toString(); }
    void set(const QString &key, const QString &value)
    {
        settings.setValue(key, value);
        // Writes the change out now; otherwise it could stay in memory until the event loop runs
        // or the object is destroyed.
        settings.sync();
    }

    QSettings settings;
};

TaskCatalogue Catalogue(const QStringList &names)
{
    TaskCatalogue catalogue;
    for (const QString &name : names) {
        AddInfoRecord(catalogue);
        // AddInfoRecord turns the old spare record into the newest task, so the name goes one
        // below the count: after the first call the count is 1 and task 0 is named.
        catalogue.Task(catalogue.TaskCount() - 1).Name = name;
    }
    return catalogue;
}

} // namespace

TEST(SettingsStore, GetOfAKeyNeverWrittenIsEmpty)
{
    TestHome home;
    QString value = "placeholder";
    EXPECT_EQ(SaveGetFileNameToFromRegistry("GET", "UserMediaFilePathRegular", value), "");
    EXPECT_EQ(value, "");
    EXPECT_FALSE(Store().has("UserMediaFilePathRegular")) << "a read creates nothing";
}

TEST(SettingsStore, SaveThenGet)
{
    TestHome home;
    QString written = "/videos/a b,c.mp4";
    EXPECT_EQ(SaveGetFileNameToFromRegistry("SAVE", "UserMediaFilePathRegular", written),
              "/videos/a b,c.mp4");
    EXPECT_EQ(written, "/videos/a b,c.mp4");
    EXPECT_EQ(Store().value("UserMediaFilePathRegular"), "/videos/a b,c.mp4");

    QString read = "placeholder";
    EXPECT_EQ(SaveGetFileNameToFromRegistry("GET", "UserMediaFilePathRegular", read),
              "/videos/a b,c.mp4");
    EXPECT_EQ(read, "/videos/a b,c.mp4");

    // A value stored by someone else is read as it stands.
    Store().set("DYASyncOffset1", "-12");
    read.clear();
    EXPECT_EQ(SaveGetFileNameToFromRegistry("GET", "DYASyncOffset1", read), "-12");

    // Saving an empty text must replace the stored path, not be skipped; the placeholder shows
    // that the read really fills its argument.
    QString empty;
    SaveGetFileNameToFromRegistry("SAVE", "UserMediaFilePathRegular", empty);
    read = "placeholder";
    EXPECT_EQ(SaveGetFileNameToFromRegistry("GET", "UserMediaFilePathRegular", read), "");
}

TEST(SettingsStore, OperationsAreCaseSensitive)
{
    TestHome home;
    Store().set("UserMediaFilePathGame", "/stored.mov");
    // An operation other than exactly SAVE or GET hands the argument back and leaves both it and
    // the store as they were.
    for (const char *operation : {"get", "Get", "Save", "save", "", "LOAD"}) {
        QString value = "/typed.mov";
        EXPECT_EQ(SaveGetFileNameToFromRegistry(operation, "UserMediaFilePathGame", value),
                  "/typed.mov")
            << operation;
        EXPECT_EQ(value, "/typed.mov") << operation;
        EXPECT_EQ(Store().value("UserMediaFilePathGame"), "/stored.mov") << operation;
    }
    EXPECT_EQ(Store().keys(), QStringList{"UserMediaFilePathGame"});
}

TEST(SettingsStore, SaveSettingsWritesThePathsAndTheActiveTask)
{
    TestHome home;
    Store().set("UserDataFilePathNowOpen", "/data/open.csv");
    TaskCatalogue catalogue = Catalogue({"Free throw", "Golf putt", "Penalty"});
    // The two indexes differ so that the result tells them apart: the active one gives Golf putt,
    // where G_lTaskIndex would give Penalty.
    catalogue.G_lActiveTaskIndex = 1;
    catalogue.G_lTaskIndex = 2;
    SaveSettings("sport", catalogue, "/data/trials.csv", "/data/game.csv");

    Store store;
    EXPECT_EQ(store.value("UserDataFilePathLastOpened"), "/data/trials.csv");
    EXPECT_EQ(store.value("UserDataFilePathGame"), "/data/game.csv");
    EXPECT_EQ(store.value("UserDataFilePathNowOpen"), "Data File Closed");
    EXPECT_EQ(store.value("LastTask"), "Golf putt");
    EXPECT_EQ(store.value("LastTaskIndex"), "1");
    QStringList keys = store.keys();
    // Sorted so that the comparison does not depend on the order in which the store lists its
    // keys.
    keys.sort();
    EXPECT_EQ(keys, QStringList({"LastTask", "LastTaskIndex", "UserDataFilePathGame",
                                 "UserDataFilePathLastOpened", "UserDataFilePathNowOpen"}));
}

TEST(SettingsStore, SaveSettingsOnlyForSport)
{
    TestHome home;
    const TaskCatalogue catalogue = Catalogue({"Free throw"});
    for (const char *which : {"Sport", "SPORT", "sport ", "", "all"})
        SaveSettings(which, catalogue, "/data/trials.csv", "/data/game.csv");
    EXPECT_TRUE(Store().keys().isEmpty());
}

TEST(SettingsStore, ActiveIndexThatNamesNoTaskSavesTaskZero)
{
    const struct
    {
        QStringList tasks;
        long active;
        const char *lastTask;
        const char *lastTaskIndex;
    } cases[] = {
        {{}, 0, "", "0"},
        {{}, 3, "", "0"},
        {{"Free throw", "Golf putt"}, 2, "Free throw", "0"},
        {{"Free throw", "Golf putt"}, 9, "Free throw", "0"},
        {{"Free throw", "Golf putt"}, -1, "Free throw", "0"},
        {{"Free throw", "Golf putt"}, 0, "Free throw", "0"},
    };
    for (const auto &c : cases) {
        TestHome home;
        TaskCatalogue catalogue = Catalogue(c.tasks);
        catalogue.G_lActiveTaskIndex = c.active;
        // The position equal to the count is the spare record. Its name would turn up in LastTask
        // if index 2 of two tasks were taken as it stands; expected is task 0, Free throw, with
        // index 0.
        catalogue.Task(catalogue.TaskCount()).Name = "spare";
        // Without tasks the spare is record 0 itself, so its name is cleared to give the empty
        // LastTask expected.
        if (c.tasks.isEmpty())
            catalogue.Task(0).Name.clear();
        SaveSettings("sport", catalogue, "/d.csv", "/g.csv");
        Store store;
        // A missing key also reads as empty text, so its presence is checked apart.
        EXPECT_TRUE(store.has("LastTask")) << c.active;
        EXPECT_EQ(store.value("LastTask"), c.lastTask) << c.active;
        EXPECT_EQ(store.value("LastTaskIndex"), c.lastTaskIndex) << c.active;
        EXPECT_EQ(store.value("UserDataFilePathNowOpen"), "Data File Closed");
    }
}
