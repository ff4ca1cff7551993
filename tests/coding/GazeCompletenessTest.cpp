/*
 * Checks which gazes of a trial are reported as incomplete and which are counted as fully coded.
 * Gaze lists are built from one complete sample and altered copies of it, then passed to
 * MissingDataQuestion for the exact wording and to GetFullyCodedGazes for the count. The two are
 * checked side by side because they don't agree on every gaze. The position in the list and the
 * video standard both matter to the result.
 */
#include "GazeCompleteness.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// QString lives in the global namespace, so this overload must too: GoogleTest finds it by
// argument-dependent lookup and prints a failed comparison as readable text.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

const QString kNtsc = QStringLiteral("NTSC");
const QString kPal = QStringLiteral("PAL");

// Passes every test from gaze 2 on: 100 is a non-zero onset, 300 lies after it, and 200 ms is
// longer than a frame of either standard.
const CodedEvent kComplete{QStringLiteral("Fixation"), QStringLiteral("Ball*"), 100, 300, 200};

OneBasedList<CodedEvent> Gazes(const std::vector<CodedEvent> &gazes)
{
    OneBasedList<CodedEvent> list;
    for (const CodedEvent &gaze : gazes)
        list.append(gaze);
    return list;
}

// Takes a plain function pointer, so only lambdas without captures fit. The change is made to a
// copy, which keeps kComplete the same for every case.
CodedEvent With(void (*change)(CodedEvent &))
{
    CodedEvent gaze = kComplete;
    change(gaze);
    return gaze;
}

QString Question(const QString &list)
{
    return "The following information is missing: \r\n\r\n" + list +
           "\r\nFailure to fix may result in incorrect \"Fovelle\" or \"Fix Count\" "
           "Calculation\r\n\r\nDo you want to fix missing data?";
}

} // namespace

TEST(MissingDataQuestion, NamesEachIncompleteGazeAndWhatItLacks)
{
    const OneBasedList<CodedEvent> gazes = Gazes({
        kComplete,
        With([](CodedEvent &g) { g.lOn = 0; }),
        CodedEvent{},
        kComplete,
        With([](CodedEvent &g) {
            g.sType.clear();
            g.sngDur = 20;
        }),
    });
    // Numbers are one-based positions in the whole list, so the complete gazes 1 and 4 are skipped
    // but still counted. Gaze 5 lacks a duration although one is set, because 20 ms is under the
    // 33 ms minimum.
    EXPECT_EQ(MissingDataQuestion(gazes, kNtsc, FVMode::Normal),
              Question("Gaze: 2 Onset,\r\n"
                       "Gaze: 3 Type, Location, Onset, Offset, Duration,\r\n"
                       "Gaze: 5 Type, Duration,\r\n"));
}

TEST(MissingDataQuestion, FreshTrialsEmptyGazeLacksAllButItsOnset)
{
    // Onset 0 is accepted for gaze 1 alone. Offset 0 is still missing, since it doesn't lie after
    // the onset.
    EXPECT_EQ(MissingDataQuestion(Gazes({CodedEvent{}}), kNtsc, FVMode::Normal),
              Question("Gaze: 1 Type, Location, Offset, Duration,\r\n"));
}

TEST(MissingDataQuestion, NothingIsAskedWhenAllIsCodedOrInExportMode)
{
    EXPECT_EQ(MissingDataQuestion(Gazes({kComplete, kComplete}), kNtsc, FVMode::Normal),
              std::nullopt);
    EXPECT_EQ(MissingDataQuestion(Gazes({}), kNtsc, FVMode::Normal), std::nullopt);
    // The first gaze is incomplete here, so it is the mode alone that suppresses the question.
    EXPECT_EQ(MissingDataQuestion(Gazes({CodedEvent{}, kComplete}), kNtsc, FVMode::Export),
              std::nullopt);
}

TEST(GazeCompleteness, EachTestOnItsOwn)
{
    const struct
    {
        const char *what;
        CodedEvent gaze;
        long position;
        const char *standard;
        const char *missing; // in the question; "" = not asked about
        // Kept apart from the missing text because the two can differ: an offset equal to the
        // onset is asked about, yet the gaze counts as fully coded.
        bool fullyCoded;
    } cases[] = {
        {"complete", kComplete, 2, "NTSC", "", true},
        {"gaze 1 at the trial onset", With([](CodedEvent &g) { g.lOn = 0; }), 1, "NTSC", "", true},
        {"gaze 2 at the trial onset", With([](CodedEvent &g) { g.lOn = 0; }), 2, "NTSC", " Onset,",
         false},
        {"onset before the trial onset", With([](CodedEvent &g) { g.lOn = -100; }), 2, "NTSC", "",
         true},
        {"offset equal to the onset", With([](CodedEvent &g) { g.lOff = g.lOn; }), 2, "NTSC",
         " Offset,", true},
        {"offset before the onset", With([](CodedEvent &g) { g.lOff = 99; }), 2, "NTSC", " Offset,",
         false},
        {"no type", With([](CodedEvent &g) { g.sType.clear(); }), 2, "NTSC", " Type,", false},
        {"no location", With([](CodedEvent &g) { g.sLocation.clear(); }), 2, "NTSC", " Location,",
         false},
        {"one NTSC frame", With([](CodedEvent &g) { g.sngDur = 33; }), 2, "NTSC", "", true},
        {"under one NTSC frame", With([](CodedEvent &g) { g.sngDur = 32.99f; }), 2, "NTSC",
         " Duration,", false},
        {"33 ms of PAL", With([](CodedEvent &g) { g.sngDur = 33; }), 2, "PAL", " Duration,", false},
        {"one PAL frame", With([](CodedEvent &g) { g.sngDur = 40; }), 2, "PAL", "", true},
        {"33 ms of another standard", With([](CodedEvent &g) { g.sngDur = 33; }), 2, "ERROR", "",
         true},
    };
    for (const auto &c : cases) {
        OneBasedList<CodedEvent> gazes;
        // Complete gazes fill the places before the tested one, so that only the last gaze can be
        // asked about.
        for (long i = 1; i < c.position; ++i)
            gazes.append(kComplete);
        gazes.append(c.gaze);
        const QString standard = QString::fromLatin1(c.standard);
        const std::optional<QString> question =
            MissingDataQuestion(gazes, standard, FVMode::Normal);
        if (*c.missing == '\0')
            EXPECT_EQ(question, std::nullopt) << c.what;
        else
            EXPECT_EQ(question, Question(QStringLiteral("Gaze: %1%2\r\n")
                                             .arg(c.position)
                                             .arg(QString::fromLatin1(c.missing))))
                << c.what;
        // The gazes in front all count: at position 2 a gaze without a type gives 1, a complete
        // one 2.
        EXPECT_EQ(GetFullyCodedGazes(gazes, standard), c.position - 1 + (c.fullyCoded ? 1 : 0))
            << c.what;
    }
}

TEST(GazeCompleteness, FullyCodedGazesAreCountedWhereverTheyStand)
{
    const OneBasedList<CodedEvent> gazes =
        Gazes({CodedEvent{}, kComplete, With([](CodedEvent &g) { g.sLocation.clear(); }), kComplete,
               With([](CodedEvent &g) { g.lOff = g.lOn; })});
    // Gazes 2, 4 and 5 count, the last with its offset equal to its onset. An incomplete gaze in
    // between doesn't end the count.
    EXPECT_EQ(GetFullyCodedGazes(gazes, kNtsc), 3);
    EXPECT_EQ(GetFullyCodedGazes(Gazes({}), kNtsc), 0);
    EXPECT_EQ(ShortestGazeMs(kNtsc), 33.0);
    EXPECT_EQ(ShortestGazeMs(kPal), 40.0);
    // A null standard gets the NTSC minimum rather than none.
    EXPECT_EQ(ShortestGazeMs(QString()), 33.0);
}
