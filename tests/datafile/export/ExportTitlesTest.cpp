/*
 * Checks the header line that ExportLayout writes when it regroups gazes by type. WithTypes makes
 * a trial whose gaze types decide which groups and slots appear, and Titles lays it out under a
 * header with one gaze slot and splits the result at its commas. The tests then compare titles by
 * index, since a title's wording and capitals depend on the layout, the group and the slot.
 */
#include "ExportFixture.h"
#include "ExportLayout.h"

#include <gtest/gtest.h>

namespace {

TrialCells WithTypes(const QStringList &types, long phases)
{
    TrialCells t;
    for (long p = 1; p <= phases; ++p)
        t.phases.push_back({QStringLiteral("P%1").arg(p), "0", "100", "100"});
    long others = 0;
    for (const QString &type : types) {
        t.gazes.push_back({type, "Ball", "0", "100", "100"});
        // Gazes of type Other are kept out of the gaze count. Fixation, Saccade, Other and Travel
        // Fixation therefore give 4 - 1 = 3, while four gazes are still stored.
        others += type == QLatin1String("Other");
    }
    t.gazeCount = QString::number(types.size() - others);
    return t;
}

QStringList Titles(const ExportSettings &s, const TrialCells &t)
{
    // The split keeps the empty text after the last comma, so the sizes expected below are one
    // more than the number of titles.
    return ExportLayout({HeaderFields(s, 1), Fields(t)}, s).header.split(QLatin1Char(','));
}

QStringList Numbered(const QString &prefix, long k, const QStringList &endings)
{
    QStringList titles;
    // The number goes between the prefix and the ending: "f/t (", 2 and ") Type" give "f/t (2)
    // Type".
    for (const QString &e : endings)
        titles << prefix + QString::number(k) + e;
    return titles;
}

const QStringList kTimeEndings = {") Type", ") Location", ") Onset", ") Offset", ") Duration"};

TEST(ExportTitles, TimeOrderTitlesEveryGroupsSlotsFromOneAfterTheShiftedPhaseTitles)
{
    const ExportSettings s = SettingsFor(kTimeOrder, {"A", "B", "C"});
    // Fixation and Tracking share the f/t group and Blink has its own. The second f/t slot
    // therefore comes before Blink, although Tracking is the last gaze of the trial.
    const QStringList titles = Titles(s, WithTypes({"Fixation", "Blink", "Tracking"}, 3));
    // 0..50 and the empty text after the header's last ",".
    ASSERT_EQ(titles.size(), 52);
    EXPECT_EQ(titles.mid(0, 14), HeaderFields(s, 1).mid(0, 14));
    EXPECT_EQ(titles.mid(14, 9),
              (QStringList{"FV onset", "FV offset", "FV duration", "Gaze count", "F/T count",
                           "Saccade count", "Blink count", "Other count", "Other total (ms)"}));
    // The file's own header has its phase titles at 19. Time order writes six counts where the
    // file has two, which moves them four places to 23.
    EXPECT_EQ(titles.mid(23, 12), HeaderFields(s, 1).mid(19, 12));
    EXPECT_EQ(titles.mid(35, 5), Numbered("f/t (", 1, kTimeEndings));
    EXPECT_EQ(titles.mid(40, 5), Numbered("f/t (", 2, kTimeEndings));
    EXPECT_EQ(titles.mid(45, 5), Numbered("Blink (", 1, kTimeEndings));
    EXPECT_EQ(titles[50], "");
}

TEST(ExportTitles, ReverseOrderTitlesSlotOneAsFinalAndPhasesByTheTrialBeingCoded)
{
    ExportSettings s = SettingsFor(kReverseOrder, {"A", "B"});
    // The trial being coded names its phases differently from the data file's header.
    s.currentPhaseNames[1] = QStringLiteral("Reach");
    const QStringList titles =
        Titles(s, WithTypes({"Fixation", "Saccade", "Other", "Travel Fixation"}, 2));
    // 25 titles up to the counts, 2 phases of 8, 4 gaze slots of 7, the empty title and the text
    // after the last comma: 25 + 16 + 28 + 2 = 71.
    ASSERT_EQ(titles.size(), 71);
    EXPECT_EQ(titles.mid(14, 11),
              (QStringList{"FV onset phase", "FV offset phase", "FV onset", "FV offset",
                           "FV duration", "Gaze count", "F/T count", "Saccade count", "Blink count",
                           "Other count", "Other total (ms)"}));
    EXPECT_EQ(
        titles.mid(25, 8),
        (QStringList{"Reach", "Reach Onset", "Reach Offset", "Reach Duration", "Reach FT Count",
                     "Reach Sacc Count", "Reach Blink Count", "Reach Other Count"}));
    EXPECT_EQ(titles[33], "B");
    EXPECT_EQ(titles.mid(41, 7),
              (QStringList{"F/t (final) type", "F/t (final) location", "F/t (final) onset phase",
                           "F/t (final) offset phase", "F/t (final) onset", "F/t (final) offset",
                           "F/t (final) duration"}));
    // Slots are numbered back from the end of the trial. The group's last gaze is "final" and has
    // no number, so the second slot is "final - 1" and not "final - 2".
    EXPECT_EQ(titles.mid(48, 7), Numbered("F/t (final - ", 1,
                                          {") type", ") location", ") onset phase",
                                           ") offset phase", ") onset", ") offset", ") duration"}));
    EXPECT_EQ(titles.mid(55, 4),
              (QStringList{"Saccade (final) Type", "Saccade (final) location",
                           "Saccade (final) onset Phase", "Saccade (final) offset Phase"}));
    EXPECT_EQ(titles[62], "Other (final) type");
    EXPECT_EQ(titles[68], "Other (final) duration");
    EXPECT_EQ(titles[69], "");
}

TEST(ExportTitles, LaterSlotsOfEachReverseGroupKeepTheirOwnCapitals)
{
    const ExportSettings s = SettingsFor(kReverseOrder, {"A"});
    const QStringList types = {"Saccade", "Saccade", "Blink", "Blink", "Other", "Other"};
    const QStringList titles = Titles(s, WithTypes(types, 1));
    // One phase of 8 titles follows the 25 before it, so the gaze titles begin at 33. Each slot
    // takes 7, which puts the second Blink at 33 + 21 = 54 and the second Other at 33 + 35 = 68.
    const long first = 19 + 6 + 8;
    EXPECT_EQ(titles.mid(first + 7, 2),
              (QStringList{"Saccade (final - 1) Type", "Saccade (final - 1) location"}));
    EXPECT_EQ(
        titles.mid(first + 14, 3),
        (QStringList{"Blink (final) Type", "Blink (final) location", "Blink (final) onset phase"}));
    // Saccade and Blink write "Type" where Other and F/t write "type". These texts are compared
    // exactly, so the groups can't share one list of endings.
    EXPECT_EQ(titles[first + 21], "Blink (final - 1) Type");
    EXPECT_EQ(titles[first + 35], "Other (final - 1) type");
}

TEST(ExportTitles, ThePhaseRelativeHeaderIsTheFilesOwnWithOneMoreComma)
{
    const ExportSettings s = SettingsFor(kPhaseRelative, {"A"}, 1);
    const QString fileHeader = HeaderFields(s, 1).join(QLatin1Char(','));
    // The header row is passed without a trial, and the layout still has to return a header.
    EXPECT_EQ(ExportLayout({HeaderFields(s, 1)}, s).header, fileHeader + QLatin1Char(','));
}

} // namespace
