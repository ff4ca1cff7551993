// The game's trial table as any bytes: read as the game reads it when a device is acquired,
// checked as a session checks it before it plays, and, where playable, every row read as a
// session reads it: its phase frames, its movement analysis and its data-file row.

#include "FuzzApplication.h"

#include "GameResultFiles.h"
#include "GameSamples.h"
#include "GameTrialTable.h"
#include "MovementAnalysis.h"
#include "TrialOrder.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    StartFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString path =
        WriteInput(QStringLiteral("sim/table.csv"), reinterpret_cast<const char *>(data), size);
    GameTrialTable table;
    mOpenPhaseFile(path, table);
    if (!GameTableProblem(table).isEmpty())
        return 0;
    TrialOrder order{};
    for (long code = 1; code <= 7; ++code) {
        SetPresetTrialOrder(order, code);
        for (const long row : order) {
            if (row == kOrderEnd)
                break;
            const GameTrialRecord &record = table.at(std::size_t(row));
            for (qsizetype phase = 0; phase < 7; ++phase)
                WholeCell(record.sPhases.at(phase));
            GameTrialValues values;
            values.lTrialRow = row;
            GameSamples samples;
            TrialRecord trial;
            trial.Motor.recreate(5);
            GameMovementVariablesFind(values, samples, table, trial);
            FillGameTrialRecord(
                values, table,
                {QStringLiteral("game.mov"), QStringLiteral("Goalie"), QStringLiteral("1")}, trial);
        }
    }
    return 0;
}
