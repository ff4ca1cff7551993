/*
 * Checks how ComputeFVMeasure picks one gaze of a trial, counts gazes and works out the golf
 * dwell. Small builders turn lists of events into a trial and a task, CriticalPhase chooses the
 * phase that sets the time limit, and the result is compared with worked values. Times are in
 * milliseconds relative to the trial onset, so they can be negative. Bad input is expected to end
 * in a "No FV" result or a skipped location plus a report, which the fixture reads from a log file
 * of its own.
 */
#include "FVMeasure.h"

#include "ErrorLog.h"
#include "TestHome.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

const QString kNtsc = QStringLiteral("NTSC");
const QString kPal = QStringLiteral("PAL");

CodedEvent Event(const char *type, const char *location, long on, long off, float dur)
{
    return {QString::fromLatin1(type), QString::fromLatin1(location), on, off, dur};
}

// Derives the duration from the two times, so Phase(1000, 1500) lasts 500. Event() takes the
// duration separately, which lets a test make it disagree with its times.
CodedEvent Phase(long on, long off)
{
    return {QString(), QStringLiteral("Phase"), on, off, static_cast<float>(off - on)};
}

// The lists are filled in the order given and numbered from 1, so the first phase passed in is
// phase 1. An empty vector gives a trial without any entries of that kind.
TrialRecord Trial(const std::vector<CodedEvent> &phases, const std::vector<CodedEvent> &gazes)
{
    TrialRecord trial;
    for (const CodedEvent &phase : phases)
        trial.Motor.append(phase);
    for (const CodedEvent &gaze : gazes)
        trial.Gaze.append(gaze);
    return trial;
}

// Two FV locations and one that is not; the critical phase is phase 2.
TaskRecord Task(long MTOnset = 2)
{
    TaskRecord task;
    task.MTOnset = MTOnset;
    // Name and flag are appended as a pair because the two lists are matched by position.
    for (const auto &[name, fv] : {std::pair{"Ball*", true}, {"Rim*", true}, {"Crowd", false}}) {
        task.GazeLocations.append(QString::fromLatin1(name));
        task.IsFVLocation.append(fv);
    }
    return task;
}

// Phase 2, the critical phase, begins at 1000 ms.
const std::vector<CodedEvent> kTwoPhases = {Phase(0, 1000), Phase(1000, 1500)};

// Each test writes its reports into a fresh error log of its own.
class FVMeasureTest : public ::testing::Test
{
protected:
    FVMeasureTest()
    {
        ErrorLog().G_sAppPathDebugFilename = home.file("dbg.fvl");
        ErrorLog().G_b_SAVE_ERROR_MESSAGES_TO_FILE = true;
    }
    // The log settings are shared by the whole program, so they go back to their defaults and do
    // not point later tests at this test's directory.
    ~FVMeasureTest() override { ErrorLog() = ErrorLogSettings{}; }

    QString Log() const { return QString::fromLatin1(FileBytes(home.file("dbg.fvl"))); }

    FVResult Measure(const TrialRecord &trial, const TaskRecord &task, GolfDwellFlags golf = {},
                     const QString &standard = kNtsc)
    {
        // The 0 is the phase of an export, which Normal mode ignores in favour of the task's
        // MTOnset.
        return ComputeFVMeasure(trial, task, CriticalPhase(FVMode::Normal, task, 0), golf,
                                standard);
    }

    TestHome home;
};

} // namespace

TEST_F(FVMeasureTest, ChoosesTheLastGazeThatMeetsEveryCondition)
{
    // The number of the expected gaze counts from 1, and -1 means none. A gaze needs a fitting
    // type, an FV location, an onset before the critical time of 1000 and a duration of at least
    // 100 after rounding halves to even: 99.5 becomes 100 and passes, 98.5 becomes 98 and fails.
    // The location is searched for inside the joined names "Ball*Rim*", which is why "Ball" and
    // even "l*Ri" match. An empty location has to be ruled out separately, since empty text is
    // found in any string.
    const struct
    {
        const char *what;
        std::vector<CodedEvent> gazes;
        long fvGaze;
    } cases[] = {
        {"the later of two qualifying gazes",
         {Event("Fixation", "Ball*", 0, 200, 200), Event("Fixation", "Rim*", 300, 500, 200)},
         2},
        {"a later gaze that fails leaves the earlier one",
         {Event("Fixation", "Ball*", 0, 200, 200), Event("Fixation", "Rim*", 300, 399, 99)},
         1},
        {"exactly 100 ms", {Event("Fixation", "Ball*", 0, 100, 100)}, 1},
        {"99 ms", {Event("Fixation", "Ball*", 0, 99, 99)}, -1},
        {"99.5 ms rounds to the even 100", {Event("Fixation", "Ball*", 0, 99, 99.5f)}, 1},
        {"98.5 ms rounds to the even 98", {Event("Fixation", "Ball*", 0, 99, 98.5f)}, -1},
        {"99.4 ms", {Event("Fixation", "Ball*", 0, 99, 99.4f)}, -1},
        {"onset at the critical time", {Event("Fixation", "Ball*", 1000, 1200, 200)}, -1},
        {"onset 1 ms before it", {Event("Fixation", "Ball*", 999, 1200, 201)}, 1},
        {"onset before the trial onset", {Event("Fixation", "Ball*", -200, 0, 200)}, 1},
        {"Travel Fixation", {Event("Travel Fixation", "Ball*", 0, 200, 200)}, 1},
        {"Tracking", {Event("Tracking", "Ball*", 0, 200, 200)}, 1},
        {"Saccade", {Event("Saccade", "Ball*", 0, 200, 200)}, -1},
        {"Blink", {Event("Blink", "Ball*", 0, 200, 200)}, -1},
        {"Other", {Event("Other", "Ball*", 0, 200, 200)}, -1},
        {"type in other letter case", {Event("fixation", "Ball*", 0, 200, 200)}, -1},
        {"no type", {Event("", "Ball*", 0, 200, 200)}, -1},
        {"a location that is no FV location", {Event("Fixation", "Crowd", 0, 200, 200)}, -1},
        {"an FV name without its star", {Event("Fixation", "Ball", 0, 200, 200)}, 1},
        {"an FV name in other letter case", {Event("Fixation", "ball*", 0, 200, 200)}, -1},
        {"text across two joined FV names", {Event("Fixation", "l*Ri", 0, 200, 200)}, 1},
        {"no location", {Event("Fixation", "", 0, 200, 200)}, -1},
        {"no gazes at all", {}, -1},
    };
    for (const auto &c : cases) {
        const FVResult result = Measure(Trial(kTwoPhases, c.gazes), Task());
        EXPECT_EQ(result.G_lFVGazeIndex, c.fvGaze) << c.what;
        // The type of the returned gaze is replaced by its number as text, or by "No FV", so the
        // original type cannot be read from the result.
        EXPECT_EQ(result.FVGaze.sType,
                  c.fvGaze == -1 ? QStringLiteral("No FV") : QString::number(c.fvGaze))
            << c.what;
    }
    // None of these cases is an error, not even the missing gaze, so nothing may be reported.
    EXPECT_EQ(Log(), QString());
}

TEST_F(FVMeasureTest, FVGazeCarriesTheChosenGazeAndItsNumber)
{
    // The duration of 200.5 must come back unrounded: rounding serves the comparison with 100
    // only.
    const CodedEvent second = Event("Tracking", "Rim*", 333, 533, 200.5f);
    const FVResult result =
        Measure(Trial(kTwoPhases, {Event("Fixation", "Ball*", 0, 200, 200), second}), Task());
    CodedEvent expected = second;
    expected.sType = QStringLiteral("2");
    EXPECT_EQ(result.FVGaze, expected);
}

TEST_F(FVMeasureTest, CriticalTimeIsTheOnsetOfTheCriticalPhaseOrTheOffsetOfTheOnlyPhase)
{
    const std::vector<CodedEvent> gazes = {Event("Fixation", "Ball*", 799, 1300, 501)};
    // Several phases: phase 2 begins at 1000, so a gaze from 1200 is too late.
    const std::vector<CodedEvent> late = {Event("Fixation", "Ball*", 1200, 1400, 200)};
    // The onset of 799 lies before 1000. With phase 1 as the critical phase the limit is 0 and the
    // same gaze is too late.
    EXPECT_EQ(Measure(Trial(kTwoPhases, gazes), Task()).G_lFVGazeIndex, 1);
    EXPECT_EQ(Measure(Trial(kTwoPhases, late), Task()).G_lFVGazeIndex, -1);
    // Phase 1 as the critical phase begins at 0.
    EXPECT_EQ(Measure(Trial(kTwoPhases, gazes), Task(1)).G_lFVGazeIndex, -1);

    // One phase, 0 to 800 ms: its offset is the critical time.
    const std::vector<CodedEvent> onePhase = {Phase(0, 800)};
    // With a single phase the limit is where it ends: 799 is before 800 and counts, while an onset
    // of exactly 800 does not.
    EXPECT_EQ(Measure(Trial(onePhase, gazes), Task(1)).G_lFVGazeIndex, 1);
    const std::vector<CodedEvent> atOffset = {Event("Fixation", "Ball*", 800, 1000, 200)};
    EXPECT_EQ(Measure(Trial(onePhase, atOffset), Task(1)).G_lFVGazeIndex, -1);
}

TEST_F(FVMeasureTest, ExportModeMeasuresFromTheExportsPhase)
{
    const TaskRecord task = Task(2);
    EXPECT_EQ(CriticalPhase(FVMode::Normal, task, 1), 2);
    EXPECT_EQ(CriticalPhase(FVMode::Export, task, 1), 1);
    EXPECT_EQ(CriticalPhase(FVMode::Export, task, 0), 0);

    // Normal mode takes phase 2, which begins at 1000, so both gazes are early enough and the
    // later one wins. The export's phase 1 begins at 0, which leaves only the gaze from -100.
    const TrialRecord trial = Trial(kTwoPhases, {Event("Fixation", "Ball*", -100, 100, 200),
                                                 Event("Fixation", "Rim*", 500, 700, 200)});
    const auto measure = [&](FVMode mode) {
        return ComputeFVMeasure(trial, task, CriticalPhase(mode, task, 1), {}, kNtsc)
            .G_lFVGazeIndex;
    };
    EXPECT_EQ(measure(FVMode::Normal), 2);
    EXPECT_EQ(measure(FVMode::Export), 1);
}

TEST_F(FVMeasureTest, TaskWithoutFVLocationsHasNoFVGaze)
{
    TaskRecord task = Task();
    // The lists count from 1, so the loop includes count() itself.
    for (long j = 1; j <= task.IsFVLocation.count(); ++j)
        task.IsFVLocation[j] = false;
    // With no flagged names there is only empty text to search, and the second gaze's empty
    // location must not count as found in it.
    const FVResult result = Measure(Trial(kTwoPhases, {Event("Fixation", "Ball*", 0, 200, 200),
                                                       Event("Fixation", "", 300, 500, 200)}),
                                    task);
    EXPECT_EQ(result.G_lFVGazeIndex, -1);
    EXPECT_EQ(result.FVGaze, (CodedEvent{QStringLiteral("No FV"), QString(), 0, 0, 0}));
}

TEST_F(FVMeasureTest, FixCountAndGazeCount)
{
    // The first count takes "Fixation", "Travel Fixation" and "Tracking" in exactly this spelling.
    // The second takes everything except types containing "other" in any letter case: of the four
    // in the second case "some other" drops out and 3 remain. Neither count asks for an FV
    // location, as "Crowd" shows.
    const struct
    {
        const char *what;
        std::vector<const char *> types;
        long fixCount;
        long gazeCount;
    } cases[] = {
        {"every type once",
         {"Fixation", "Travel Fixation", "Tracking", "Saccade", "Blink", "Other"},
         3,
         5},
        {"uncoded gazes count, lower-case other does not",
         {"", "", "some other", "Fixation"},
         1,
         3},
        {"a freshly reset trial's one empty gaze", {""}, 0, 1},
        {"no gazes", {}, 0, 0},
        {"letter case of the fix types matters", {"fixation", "tracking", "FIX"}, 0, 3},
    };
    for (const auto &c : cases) {
        std::vector<CodedEvent> gazes;
        for (const char *type : c.types)
            gazes.push_back(Event(type, "Crowd", 0, 200, 200));
        const FVResult result = Measure(Trial(kTwoPhases, gazes), Task());
        EXPECT_EQ(result.lFixCount, c.fixCount) << c.what;
        EXPECT_EQ(result.lGazeCount, c.gazeCount) << c.what;
    }
}

TEST_F(FVMeasureTest, GolfDwellIsTheFVOffsetPastTheLastPhase)
{
    // The last phase ends at 1100 ms; the critical phase 2 begins at 1000.
    const std::vector<CodedEvent> phases = {Phase(0, 1000), Phase(1000, 1100)};
    const GolfDwellFlags golf{true, true};
    // Dwell is the offset of the FV gaze minus the end of the last phase, and never below 0: 1200
    // - 1100 gives 100, 1000 - 1100 gives 0. An offset of 1234 gives 134, which NTSC moves to 133
    // and PAL leaves alone. A standard that is neither of the two yields 0, even for the gaze that
    // would otherwise dwell 100.
    const struct
    {
        const char *what;
        std::vector<CodedEvent> gazes;
        const char *standard;
        long dwell;
    } cases[] = {
        {"100 ms past", {Event("Fixation", "Ball*", 500, 1200, 700)}, "NTSC", 100},
        {"ends before the last phase", {Event("Fixation", "Ball*", 500, 1000, 500)}, "NTSC", 0},
        {"ends with it", {Event("Fixation", "Ball*", 500, 1100, 600)}, "NTSC", 0},
        {"NTSC snaps the dwell", {Event("Fixation", "Ball*", 500, 1234, 734)}, "NTSC", 133},
        {"PAL does not", {Event("Fixation", "Ball*", 500, 1234, 734)}, "PAL", 134},
        {"no FV gaze", {Event("Saccade", "Ball*", 500, 1900, 1400)}, "NTSC", 0},
        {"another standard", {Event("Fixation", "Ball*", 500, 1200, 700)}, "ERROR", 0},
    };
    for (const auto &c : cases) {
        const FVResult result =
            Measure(Trial(phases, c.gazes), Task(), golf, QString::fromLatin1(c.standard));
        EXPECT_EQ(result.G_lFVDwell, c.dwell) << c.what;
    }

    const TrialRecord trial = Trial(phases, {Event("Fixation", "Ball*", 500, 1200, 700)});
    // Both flags have to be set. Otherwise the dwell holds no value at all, which keeps "not
    // measured" apart from a measured 0.
    EXPECT_EQ(Measure(trial, Task(), {true, false}).G_lFVDwell, std::nullopt);
    EXPECT_EQ(Measure(trial, Task(), {false, true}).G_lFVDwell, std::nullopt);
    EXPECT_EQ(Measure(trial, Task(), {}).G_lFVDwell, std::nullopt);
}

TEST_F(FVMeasureTest, NoFVGazeDwellsNothingEvenWhenTheLastPhaseEndsBeforeTheOnset)
{
    // A trial read back from a file can hold a last offset below 0.
    const FVResult result =
        Measure(Trial({Phase(-300, -100), Phase(-100, -50)}, {Event("", "", 0, 0, 0)}), Task(),
                {true, true});
    EXPECT_EQ(result.G_lFVGazeIndex, -1);
    EXPECT_EQ(result.G_lFVDwell, 0);
}

TEST_F(FVMeasureTest, CriticalPhaseOutsideThePhaseListGivesNoFVAndAReport)
{
    // A negative onset would have passed a critical time of 0.
    const std::vector<CodedEvent> gazes = {Event("Fixation", "Ball*", -500, -200, 300),
                                           Event("Other", "Crowd", 0, 100, 100)};
    // Phase 3 of two, a negative number and phase 1 of an empty list all lie outside the valid
    // range. Phase 0 is missing here because it is allowed and has a meaning of its own.
    const struct
    {
        long criticalPhase;
        std::vector<CodedEvent> phases;
        const char *report;
    } cases[] = {
        {3, kTwoPhases, "(critical phase 3, phases 1 to 2). "},
        {-1, kTwoPhases, "(critical phase -1, phases 1 to 2). "},
        {1, {}, "(critical phase 1, phases 1 to 0). "},
    };
    for (const auto &c : cases) {
        // The cases share one log that keeps growing, so only the text added by this call is
        // examined.
        const QString logBefore = Log();
        const FVResult result =
            ComputeFVMeasure(Trial(c.phases, gazes), Task(), c.criticalPhase, {true, true}, kNtsc);
        EXPECT_EQ(result.G_lFVGazeIndex, -1) << c.criticalPhase;
        EXPECT_EQ(result.FVGaze.sType, "No FV") << c.criticalPhase;
        // Counting does not need the critical phase and still takes place: the fixation counts in
        // both numbers, the "Other" in neither.
        EXPECT_EQ(result.lFixCount, 1) << c.criticalPhase;
        EXPECT_EQ(result.lGazeCount, 1) << c.criticalPhase;
        EXPECT_EQ(result.G_lFVDwell, 0) << c.criticalPhase;
        const QString added = Log().mid(logBefore.size());
        EXPECT_TRUE(added.startsWith(
            QStringLiteral("Error: ComputeGenericFV  number: 9 Subscript out of range ") +
            QString::fromLatin1(c.report)))
            << added.toStdString();
        EXPECT_TRUE(added.endsWith("\r\n"));
        // One line break means one report per measurement, however many gazes were checked.
        EXPECT_EQ(added.count("\r\n"), 1);
    }
}

TEST_F(FVMeasureTest, CriticalPhaseZeroIsTheTrialOnset)
{
    // Only a gaze beginning before the trial onset can be the FV gaze, with one phase or several.
    const std::vector<CodedEvent> gazes = {Event("Fixation", "Ball*", -500, -200, 300),
                                           Event("Fixation", "Rim*", 0, 300, 300)};
    // The single phase from 200 to 900 shows that the rule of using its end does not apply to
    // phase 0. A limit of 900 would let the second gaze, with onset 0, win.
    for (const std::vector<CodedEvent> &phases :
         {kTwoPhases, std::vector<CodedEvent>{Phase(200, 900)}}) {
        const FVResult result = Measure(Trial(phases, gazes), Task(0));
        EXPECT_EQ(result.G_lFVGazeIndex, 1) << phases.size();
        EXPECT_EQ(result.FVGaze.sLocation, "Ball*") << phases.size();
    }
    EXPECT_EQ(Log(), QString());
}

TEST_F(FVMeasureTest, LocationWithoutAnFVFlagIsNoFVLocationAndIsReported)
{
    // A task read from a file whose flag list stops short of its locations.
    TaskRecord task;
    task.MTOnset = 2;
    // Two locations but only one flag: position 2 has no partner in the flag list.
    task.GazeLocations.append(QStringLiteral("Ball*"));
    task.GazeLocations.append(QStringLiteral("Rim*"));
    task.IsFVLocation.append(true);
    const FVResult rim = Measure(Trial(kTwoPhases, {Event("Fixation", "Rim*", 0, 200, 200)}), task);
    EXPECT_EQ(rim.G_lFVGazeIndex, -1);
    EXPECT_TRUE(Log().startsWith("Error: ComputeGenericFV  number: 9 Subscript out of range "
                                 "(gaze location 2 has no FV flag). "))
        << Log().toStdString();

    // The gap affects only the location without a flag; the one before it is still recognised with
    // the same task.
    const FVResult ball =
        Measure(Trial(kTwoPhases, {Event("Fixation", "Ball*", 0, 200, 200)}), task);
    EXPECT_EQ(ball.G_lFVGazeIndex, 1);
}
