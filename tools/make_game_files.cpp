// Writes the game's shipped files into a folder: the shooter video "Media/Virerarivoz UZ.mov"
// (16 shots whose every frame shows its index), the trial table "sim/Virerarivoz UZ hq.csv"
// that matches it, the pictures "sim/goal.bmp" and "sim/glove.bmp", and "bat.bmp".
#include "GamePictures.h"
#include "GameTrialPlan.h"
#include "TestVideoPresets.h"
#include "TestVideoWriter.h"

extern "C" {
#include <libavutil/log.h>
}

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

namespace {

// Returns true only when the whole array has reached the file. A short write fails the size
// comparison, and the explicit flush brings out errors in Qt's buffered data here, because the
// destructor would close the file without reporting them.
bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while QGuiApplication is constructed, so this must come first.
    // With "offscreen" the pictures can be painted on a machine that has no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the application exists, because its constructor takes the options Qt knows out
    // of argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_game_files FOLDER\n");
        return 2;
    }
    av_log_set_level(AV_LOG_ERROR);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // mkpath also succeeds for folders that already exist, so the tool can be run again over its
    // own output.
    if (!out.mkpath(QStringLiteral("Media")) || !out.mkpath(QStringLiteral("sim"))) {
        std::fprintf(stderr, "make_game_files: can't make the folders in %s\n", argv[1]);
        return 1;
    }
    try {
        WriteTestVideo(*FindTestVideoPreset("qt"), kGameShots * kGameShotFrames, 320, 240,
                       out.filePath(QStringLiteral("Media/Virerarivoz UZ.mov")).toStdString());
    } catch (const std::exception &e) {
        std::fprintf(stderr, "make_game_files: %s\n", e.what());
        return 1;
    }
    const QImage glove = PaintGlovePicture();
    // The chain stops at the first failure, leaving earlier files in place and later ones
    // unwritten. bat.bmp is the same image as glove.bmp.
    const bool written =
        WriteFile(out.filePath(QStringLiteral("sim/Virerarivoz UZ hq.csv")),
                  GameTableText().toLatin1()) &&
        PaintGoalPicture().save(out.filePath(QStringLiteral("sim/goal.bmp")), "BMP") &&
        glove.save(out.filePath(QStringLiteral("sim/glove.bmp")), "BMP") &&
        glove.save(out.filePath(QStringLiteral("bat.bmp")), "BMP");
    if (!written) {
        std::fprintf(stderr, "make_game_files: can't write the files in %s\n", argv[1]);
        return 1;
    }
    return 0;
}
