/*
 * Plants something different at the folder's path for each case, calls PreparePrivateFolder and
 * checks its answer against what is on disk. An empty answer means the folder may be used;
 * otherwise it is a message that names the path. Modes are compared around the call, because a
 * refused path must also keep the mode it had.
 */
#include "QStringPrinter.h"

#include "ProgramFolder.h"
#include "TestHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t ModeOf(const QString &path)
{
    // Zeroed so that a path lstat can't read gives mode 0. lstat reads a link itself, not what it
    // points at.
    struct stat info = {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

} // namespace

// The backup copies go only into a real folder of the user's own: a link or another user's
// folder planted at its path is never followed, changed or written to.
TEST(PrivateFolder, OnlyARealFolderOfTheUsersOwnIsUsed)
{
    const struct
    {
        const char *what;
        // Returns false when the case can't be set up; that skips the case, and counts as a
        // failure only when running as root.
        std::function<bool(const QString &folder, const QString &elsewhere)> plant;
        bool usable;
    } cases[] = {
        {"missing", [](const QString &, const QString &) { return true; }, true},
        {"a folder others can read",
         [](const QString &folder, const QString &) {
             return QDir().mkpath(folder) &&
                    ::chmod(QFile::encodeName(folder).constData(), 0755) == 0;
         },
         true},
        {"a link to a folder elsewhere",
         [](const QString &folder, const QString &elsewhere) {
             return QFile::link(elsewhere, folder);
         },
         false},
        {"a file",
         [](const QString &folder, const QString &) {
             WriteBytes(folder, "x");
             return true;
         },
         false},
        {"another user's folder",
         [](const QString &folder, const QString &) {
             return QDir().mkpath(folder) && ::chown(QFile::encodeName(folder).constData(),
                                                     ::geteuid() + 4242, ::getegid()) == 0;
         },
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TestHome home;
        const QString folder = home.file("cache/FVL");
        const QString elsewhere = home.file("elsewhere");
        QDir().mkpath(elsewhere);
        ::chmod(QFile::encodeName(elsewhere).constData(), 0755);
        // Only the parent is made here, so nothing stands at the folder's own path until plant
        // puts it there.
        QDir().mkpath(home.file("cache"));
        if (!c.plant(folder, elsewhere)) {
            // Only root can give a folder to another user.
            if (::geteuid() == 0)
                ADD_FAILURE() << "can't plant it";
            continue;
        }
        const mode_t plantedMode = ModeOf(folder);

        const QString problem = PreparePrivateFolder(folder);
        EXPECT_EQ(problem.isEmpty(), c.usable) << problem.toStdString();
        EXPECT_EQ(ModeOf(elsewhere), 0755u) << "what a link points at is never changed";
        if (c.usable) {
            EXPECT_TRUE(QFileInfo(folder).isDir());
            // The folder planted with 0755 must be narrowed to 0700, not merely accepted, and the
            // missing one created with that mode.
            EXPECT_EQ(ModeOf(folder), 0700u);
        } else {
            EXPECT_TRUE(problem.contains(folder)) << problem.toStdString();
            EXPECT_EQ(ModeOf(folder), plantedMode);
        }
    }
}
