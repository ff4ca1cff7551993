#pragma once

#include "ExportState.h"
#include "QStringPrinter.h"

#include <QStringList>

#include <vector>

// A motor phase or a gaze as the data file writes it: name/type, location, onset, offset,
// duration (a phase has no location).
struct PhaseCells
{
    QString name;
    QString on, off, dur;
};
struct GazeCells
{
    QString type, location, on, off, dur;
};

// An ordinary task "Serve" with the given phases and FV locations.
inline ExportSettings SettingsFor(long code, const QStringList &phases, long phase = 0)
{
    ExportSettings s;
    s.G_lExportCode = code;
    s.G_lExportPhase = phase;
    s.G_lNumberOfMotorPhases = phases.size();
    s.G_lFirstMotorColumn = 19;
    s.G_lFirstGazeColumn = 19 + 4 * s.G_lNumberOfMotorPhases;
    s.task.Name = QStringLiteral("Serve");
    s.task.MTOnset = 1;
    for (const QString &name : phases) {
        s.task.Phases.append(name);
        s.currentPhaseNames.append(name);
    }
    s.task.GazeLocations.append(QStringLiteral("Ball*"));
    s.task.IsFVLocation.append(true);
    s.task.GazeLocations.append(QStringLiteral("Hand"));
    s.task.IsFVLocation.append(false);
    return s;
}

inline void MakeGolf(ExportSettings &s)
{
    s.task.Name = QStringLiteral("Golf putt");
    s.G_bGolfTask = true;
    s.G_bDoFVDwellTime = true;
    s.G_lFirstMotorColumn = 21;
    s.G_lFirstGazeColumn = 21 + 4 * s.G_lNumberOfMotorPhases;
}

// The fields of one trial line: row r, the FV cells, the counts, the golf cells when golf.
struct TrialCells
{
    long row = 1;
    QString fvLocation, fvOn, fvOff, fvDur = QStringLiteral("0");
    QString fixCount = QStringLiteral("0"), gazeCount = QStringLiteral("0");
    QString dwell; // golf only
    std::vector<PhaseCells> phases;
    std::vector<GazeCells> gazes;
};

inline QStringList Fields(const TrialCells &t, bool golf = false)
{
    QStringList f = {QString::number(t.row),
                     QStringLiteral("clip.avi"),
                     QStringLiteral("Ann"),
                     QStringLiteral("3"),
                     QString::number(t.row),
                     QStringLiteral("Left"),
                     QStringLiteral("Fast"),
                     QString(),
                     QString(),
                     QStringLiteral("In"),
                     QStringLiteral("00:00:01:00"),
                     QStringLiteral("30"),
                     QStringLiteral("1200"),
                     t.fvLocation,
                     t.fvOn,
                     t.fvOff,
                     t.fvDur,
                     t.fixCount,
                     t.gazeCount};
    if (golf)
        f << QString() << t.dwell;
    for (const PhaseCells &p : t.phases)
        f << p.name << p.on << p.off << p.dur;
    for (const GazeCells &g : t.gazes)
        f << g.type << g.location << g.on << g.off << g.dur;
    f << QString(); // the empty cell after the line's last ","
    return f;
}

// The header the program writes for the settings' task, with `gazes` gaze groups.
inline QStringList HeaderFields(const ExportSettings &s, long gazes)
{
    QStringList f = {"Row",         "Media",       "Subject",        "Subj#",       "Trial#",
                     "Hand",        "Speed",       "Cond3",          "Cond4",       "Outcome",
                     "Trial On TC", "Trial On Fr", "Trial Duration", "FV Location", "FV on",
                     "FV off",      "FV dur",      "Fix Count",      "Gaze Count"};
    if (s.G_bGolfTask)
        f << QString() << QStringLiteral("FV Dwell");
    for (long p = 1; p <= s.task.Phases.count(); ++p) {
        const QString &n = s.task.Phases[p];
        f << n << n + " Onset" << n + " Offset" << n + " Duration";
    }
    for (long g = 1; g <= gazes; ++g) {
        const QString n = QStringLiteral("Gaze (%1)").arg(g);
        f << n + " Type" << n + " Location" << n + " Onset" << n + " Offset" << n + " Duration";
    }
    f << QString();
    return f;
}

// The cells of a line that ends in ",": what lies between the commas.
inline QStringList CellsOf(const QString &line)
{
    QStringList cells = line.split(QLatin1Char(','));
    cells.removeLast();
    return cells;
}
