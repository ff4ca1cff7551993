// A data file as any bytes, read for the export and laid out as each code of the options table
// lays it out (the hidden 3 among them), for a task of one to four phases, golf or not, the FV
// measured from any of its phases; the first byte chooses the task and the code. The reader
// never makes room for gazes a row doesn't hold, and every trial row gives one line; in a file
// the export writes (no field holds a "," or a line break), each line is one line's text, with
// the header's number of cells where the layout pads its rows.

#include "Cp1252.h"
#include "ExportLayout.h"
#include "ExportReader.h"

#include <cstdint>
#include <cstdlib>

namespace {

ExportSettings SettingsFor(std::uint8_t shape)
{
    ExportSettings s;
    constexpr long kCodes[] = {kTimeOrder, kReverseOrder, kPhaseRelative, 3};
    s.G_lExportCode = kCodes[(shape >> 3) & 3];
    s.G_lNumberOfMotorPhases = 1 + (shape & 3);
    s.G_bGolfTask = (shape & 4) != 0;
    s.G_bDoFVDwellTime = s.G_bGolfTask;
    s.G_lExportPhase = (shape >> 5) % (s.G_lNumberOfMotorPhases + 1);
    s.G_lFirstMotorColumn = s.G_bGolfTask ? 21 : 19;
    s.G_lFirstGazeColumn = s.G_lFirstMotorColumn + 4 * s.G_lNumberOfMotorPhases;
    s.task.Name = s.G_bGolfTask ? QStringLiteral("Golf putt") : QStringLiteral("Serve");
    s.task.MTOnset = 1;
    for (long p = 1; p <= s.G_lNumberOfMotorPhases; ++p) {
        s.task.Phases.append(QStringLiteral("P%1").arg(p));
        s.currentPhaseNames.append(QStringLiteral("P%1").arg(p));
    }
    s.task.GazeLocations.append(QStringLiteral("Ball*"));
    s.task.IsFVLocation.append(true);
    s.task.GazeLocations.append(QStringLiteral("Hand"));
    s.task.IsFVLocation.append(false);
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const ExportSettings settings = SettingsFor(data[0]);
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    const std::vector<QStringList> rows = ExportRowsFromText(DecodeFileText(bytes));
    const bool writable = !FirstUnwritableField(rows);
    FirstImpossibleGazeCount(rows, settings);
    HeaderFitsTask(rows.empty() ? QStringList() : rows.front(), settings);

    const ExportLayoutResult layout = ExportLayout(rows, settings);
    if (layout.lines.size() != qsizetype(rows.empty() ? 0 : rows.size() - 1))
        std::abort();
    const bool padded =
        settings.G_lExportCode == kTimeOrder || settings.G_lExportCode == kReverseOrder;
    const qsizetype width = layout.header.count(QLatin1Char(','));
    // A field with a "," or a line break is refused before the layout is written.
    if (!writable)
        return 0;
    for (const QString &line : layout.lines) {
        if (line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r')))
            std::abort();
        if (padded && line.count(QLatin1Char(',')) != width)
            std::abort();
    }
    return 0;
}
