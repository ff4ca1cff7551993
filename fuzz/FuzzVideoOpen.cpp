// A video file as any bytes, under each name the file dialog offers: opened, sought to its
// first, middle and last frames and stepped back and forth, as the analyst moves through a
// video.

#include "FuzzApplication.h"

#include "MediaGraph.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    StartFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    static const char *const kExtensions[] = {"avi", "mp4", "wmv", "mov", "qt"};
    const QString path = WriteInput(QStringLiteral("Media/fuzz.") + kExtensions[data[0] % 5],
                                    reinterpret_cast<const char *>(data + 1), size - 1);
    MediaGraph graph;
    QString reason;
    if (!graph.RenderFile(path, &reason))
        return 0;
    // The same input always reaches the same frames: the whole file is indexed first.
    graph.WaitForIndex(60000);
    const long frames = graph.FrameCount();
    const double frame = graph.AvgTimePerFrame();
    for (const long n : {0L, frames / 2, frames - 1, frames / 2 - 1, frames / 2}) {
        graph.SetCurrentPosition(double(std::max(n, 0L)) * frame);
        graph.WaitForFrame(std::max(n, 0L), 2000);
    }
    return 0;
}
