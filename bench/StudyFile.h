#pragma once

// A study of coded free-throw trials as the data file holds them (10,000 unless a benchmark
// asks for another size), the same for every benchmark that reads a data file.

#include "ColumnTitles.h"
#include "FVMeasure.h"
#include "TextFile.h"
#include "TrialLine.h"

#include <random>
#include <vector>

inline constexpr long kTrials = 10000;
// The sizes of study the data log's open and a trial's save are timed at.
inline constexpr long kStudySizes[] = {1000, 10000, 50000};
inline constexpr long kGazeGroups = 34;
inline constexpr long kFirstGazeColumn = 19 + 3 * 4;
inline constexpr long kColumns = kFirstGazeColumn + kGazeGroups * 5;

// A free-throw task: the release is the critical phase, the rim and the backboard the FV
// locations.
inline TaskRecord FreeThrowTask()
{
    TaskRecord task;
    task.Name = QStringLiteral("Free throw");
    task.MTOnset = 3;
    for (const char *phase : {"Preparation", "Set", "Release"})
        task.Phases.append(QString::fromLatin1(phase));
    for (const auto &[name, fv] : {std::pair{"Rim*", true},
                                   {"Backboard*", true},
                                   {"Ball", false},
                                   {"Hands", false},
                                   {"Floor", false},
                                   {"Crowd", false}}) {
        task.GazeLocations.append(QString::fromLatin1(name));
        task.IsFVLocation.append(fv);
    }
    task.ConditionNames = {QString(), QStringLiteral("Distance"), QStringLiteral("Pressure"),
                           QStringLiteral("Skill"), QStringLiteral("Session")};
    return task;
}

inline QString Pick(std::mt19937 &random, std::initializer_list<const char *> choices)
{
    std::uniform_int_distribution<std::size_t> index(0, choices.size() - 1);
    return QString::fromLatin1(choices.begin()[index(random)]);
}

inline long Between(std::mt19937 &random, long low, long high)
{
    return std::uniform_int_distribution<long>(low, high)(random);
}

inline CodedEvent Event(const QString &type, const QString &location, long on, long off)
{
    return {type, location, on, off, float(off - on)};
}

// Gazes one after another from the trial onset, the three phases spread over the same time,
// so the release falls somewhere among the gazes and the FV gaze is sometimes missing.
inline TrialRecord MakeTrial(std::mt19937 &random, const TaskRecord &task, long row)
{
    TrialRecord trial;
    trial.lRow = row;
    trial.lSubjNum = 1 + (row - 1) / 250;
    trial.lTrialNum = 1 + (row - 1) % 250;
    trial.sSubject = QStringLiteral("P%1").arg(trial.lSubjNum, 3, 10, QLatin1Char('0'));
    trial.sMedia = QStringLiteral("%1_FT_%2.avi")
                       .arg(trial.sSubject)
                       .arg(trial.lTrialNum, 3, 10, QLatin1Char('0'));
    trial.sCond1 = Pick(random, {"Near", "Far"});
    trial.sCond2 = Pick(random, {"Low", "High"});
    trial.sCond3 = Pick(random, {"Expert", "Novice"});
    trial.sCond4 = Pick(random, {"Pre", "Post"});
    trial.sOutcome = Pick(random, {"Hit", "Miss"});
    trial.lTrialOnFr = 900 + row * 180 + Between(random, 0, 60);
    const long seconds = trial.lTrialOnFr / 30;
    trial.sTrialOnTC = QStringLiteral("%1:%2:%3:%4")
                           .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                           .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                           .arg(seconds % 60, 2, 10, QLatin1Char('0'))
                           .arg(trial.lTrialOnFr % 30, 2, 10, QLatin1Char('0'));

    long t = 0;
    for (long i = Between(random, 10, 30); i > 0; --i) {
        t += Between(random, 20, 60);
        const long on = t;
        t += Between(random, 40, 600);
        trial.Gaze.append(
            Event(Pick(random, {"Fixation", "Fixation", "Tracking", "Saccade", "Blink", "Other"}),
                  task.GazeLocations[Between(random, 1, task.GazeLocations.count())], on, t));
    }
    trial.lTrialDuration = t + Between(random, 100, 400);
    const long set = Between(random, t / 5, t / 3);
    const long release = Between(random, t / 2, t);
    trial.Motor.append(Event(QString(), task.Phases[1], 0, set));
    trial.Motor.append(Event(QString(), task.Phases[2], set, release));
    trial.Motor.append(Event(QString(), task.Phases[3], release, trial.lTrialDuration));

    const FVResult fv = ComputeFVMeasure(trial, task, task.MTOnset, {}, QStringLiteral("NTSC"));
    trial.FVGaze = fv.FVGaze;
    trial.lFixCount = fv.lFixCount;
    trial.lGazeCount = fv.lGazeCount;
    return trial;
}

inline std::vector<TrialRecord> MakeTrials(const TaskRecord &task, long count = kTrials)
{
    std::mt19937 random(20240611);
    std::vector<TrialRecord> trials;
    trials.reserve(std::size_t(count));
    for (long row = 1; row <= count; ++row)
        trials.push_back(MakeTrial(random, task, row));
    return trials;
}

// A trial's row as the data file holds it, every gaze group written: the ones past the
// trial's last gaze empty, as a rewrite from the data log pads them.
inline QString TrialLine(const TrialRecord &trial)
{
    TaskLayout layout;
    layout.G_lNumberOfMotorPhases = trial.Motor.count();
    QStringList fields = TrialLineFields(trial, layout, 0, trial.Gaze.count());
    for (long g = trial.Gaze.count() + 1; g <= kGazeGroups; ++g)
        fields << QString() << QString() << QString() << QString() << QString();
    return DataLine(fields);
}

inline QString HeaderLine()
{
    ColumnTitleLayout layout;
    layout.gazeCount = kGazeGroups;
    return DataLine(ColumnTitles(FreeThrowTask(), layout));
}

inline bool WriteDataFile(const QString &path, long count = kTrials)
{
    const TaskRecord task = FreeThrowTask();
    QStringList lines = {HeaderLine()};
    for (const TrialRecord &trial : MakeTrials(task, count))
        lines.append(TrialLine(trial));
    return bool(WriteFileAtomically(path, EncodeLinesCrLf(lines)));
}
