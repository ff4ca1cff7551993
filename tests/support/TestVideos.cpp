/*
 * Makes test videos by running an external tool, one file for each combination of preset, frame
 * count and size, and reads the index back out of a decoded picture. A file that exists is
 * returned at once, so the tool runs only on the first request.
 */
#include "TestVideos.h"

#include "FrameBand.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

QString TestVideo(const QString &preset, int frames, QSize size)
{
    static QTemporaryDir folder;
    QString name = QStringLiteral("%1-%2").arg(preset).arg(frames);
    if (size.isValid())
        name += QStringLiteral("-%1x%2").arg(size.width()).arg(size.height());
    // The first match wins, so the order of these tests matters for a preset that fits several of
    // them.
    const QString extension = preset.endsWith("avi")   ? "avi"
                              : preset.endsWith("mkv") ? "mkv"
                              : preset.endsWith("-ps") ? "mpg"
                              : preset.contains("-ts") ? "ts"
                              : preset == "wmv2"       ? "wmv"
                              : preset == "qt"         ? "qt"
                              : preset.contains("mov") ? "mov"
                                                       : "mp4";
    // Preset "wmv2" with 10 frames at 64 x 48 gives "wmv2-10-64x48.wmv".
    const QString path = QDir(folder.path()).filePath(name + "." + extension);
    if (QFileInfo::exists(path))
        return path;
    QStringList arguments = {"--preset", preset, "--frames", QString::number(frames),
                             "--out",    path};
    if (size.isValid())
        arguments << "--size" << QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    QProcess tool;
    tool.start(QStringLiteral(MAKE_TEST_VIDEO), arguments);
    // qFatal ends the whole test program, so no caller has to handle a missing video.
    if (!tool.waitForFinished(120000) || tool.exitCode() != 0)
        qFatal("making the test video %s failed: %s", qPrintable(path),
               tool.readAllStandardError().constData());
    return path;
}

long FrameIndexIn(const QImage &picture)
{
    return ReadFrameBand(picture);
}
