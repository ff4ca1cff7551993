#include "GameSessionFixture.h"
#include "QStringPrinter.h"

#include <QFile>
#include <QFileInfo>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A small file system of its own at a folder, so a disk can be full without filling the real
// one. Only root can mount one; elsewhere the test is skipped.
class SmallDisk
{
public:
    SmallDisk(const QString &folder, int kilobytes)
        : m_folder(QFile::encodeName(folder))
    {
        QDir().mkpath(folder);
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        m_mounted = ::mount("tmpfs", m_folder.constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }

    // Fills the disk up to the bytes left free.
    void FillLeaving(qint64 bytes)
    {
        QFile filler(QFile::decodeName(m_folder) + QStringLiteral("/filler"));
        filler.open(QIODevice::WriteOnly);
        const QByteArray chunk(1024, 'f');
        while (filler.write(chunk) == chunk.size())
            filler.flush();
        filler.close();
        filler.resize(std::max<qint64>(0, filler.size() - bytes));
    }

private:
    QByteArray m_folder;
    bool m_mounted = false;
};

} // namespace

// Links planted at the result files' names, a dangling one at the next game data file's name,
// and a FIFO: nothing is written through a link, nothing outside the folders is created, the
// FIFO neither blocks the game nor is written, and the session's end names each file it could
// not write and why.
TEST_F(GameSession, PlantedLinksAndAFifoNeitherRedirectNorBlockTheResultFiles)
{
    const QString victim = home.file("outside/victim.txt");
    WriteBytes(victim, "precious");
    QDir().mkpath(home.file("Data"));
    QDir().mkpath(home.file("Support"));
    ASSERT_TRUE(QFile::link(home.file("outside/planted.csv"), home.file("Data/Goalie1VR.csv")));
    ASSERT_TRUE(QFile::link(victim, home.file("Support/Full Results.csv")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(home.file("Support/phases.fvl")).constData(), 0600), 0);

    txtSession->setText("5");
    StartMouse();
    loop.Run();

    EXPECT_EQ(G_sAppPathDataFileGameUSER, home.file("Data/Goalie2VR.csv"));
    EXPECT_EQ(Lines("Data/Goalie2VR.csv").size(), 6);
    EXPECT_FALSE(QFileInfo::exists(home.file("outside/planted.csv")));
    EXPECT_EQ(FileBytes(victim), "precious");
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList("The game could not write all of its results:\r\n\r\n" +
                          home.file("Support/phases.fvl") + ": the name is not a regular file\r\n" +
                          home.file("Support/Full Results.csv") +
                          ": the name is a link, which is never followed"));
}

// A full disk: every block in the detailed results file is whole (its subject record to its
// end record), nothing is glued onto a cut line, a game data file that can't be made leaves no
// empty file, and the end of the session gives each file's reason.
TEST_F(GameSession, AFullDiskLeavesNoPartialBlockNorEmptyFile)
{
    SmallDisk support(home.file("Support"), 256);
    SmallDisk data(home.file("Data"), 16);
    if (!support.mounted() || !data.mounted())
        GTEST_SKIP() << "mounting a small disk needs root";
    data.FillLeaving(0);
    // Room for three of the four trials' blocks (about 9 kB each; every small file takes a page).
    support.FillLeaving(40000);

    txtSession->setText("5");
    StartMouse();
    loop.Run();

    EXPECT_FALSE(QFileInfo::exists(home.file("Data/Goalie1VR.csv")));
    const QStringList full = Lines("Support/Full Results.csv");
    qsizetype blocks = 0;
    qsizetype i = 0;
    while (i < full.size() && full[i].startsWith("\"Subject Goalie. Trial ")) {
        ASSERT_LT(i + 205, full.size()) << "a block cut short";
        EXPECT_TRUE(full[i + 205].startsWith("\"Save Finished\",")) << full[i + 205].toStdString();
        i += 206;
        ++blocks;
    }
    EXPECT_GE(blocks, 1);
    EXPECT_LT(blocks, 4) << "the disk was never full";
    // What follows the blocks is the session's summary, whole, or nothing.
    EXPECT_TRUE(full.size() == i || full.size() == i + 2) << full.mid(i).join("\n").toStdString();
    EXPECT_TRUE(FileBytes(home.file("Support/Full Results.csv")).endsWith("\r\n"));

    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    const QString message = dialogs.messageTexts()[0];
    EXPECT_TRUE(message.contains(home.file("Data/Goalie1VR.csv") + ": No space left on device"))
        << message.toStdString();
    EXPECT_TRUE(
        message.contains(home.file("Support/Full Results.csv") + ": No space left on device"))
        << message.toStdString();
}
