/*
 * Checks reading and writing of the task file, an INI-like text with a [name] line for each task
 * and key lines below it, on real files under a TestHome. Records built with the Task helper serve
 * as the expected result of ReadInfoFile or as the input of SaveInfoFile. A save involves three
 * paths: the info file, a backup of its previous content and a reduced copy. Two pieces of state
 * reach across calls: G_bSavingInfoFile, which makes a read refuse while it is set, and the write
 * fault hook, which a test sets before a save and clears right after it.
 */
#include "QStringPrinter.h"

#include "InfoFile.h"
#include "ScriptedDialogs.h"
#include "TestHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

namespace {

// Counts from 1 up to and including count(), as the list is one-based. The quotes keep an empty
// entry visible: a list of one empty name prints as {""}, an empty list as {}.
void PrintList(const char *name, const OneBasedList<QString> &list, std::ostream *os)
{
    *os << ' ' << name << '{';
    for (long i = 1; i <= list.count(); ++i)
        *os << (i > 1 ? "," : "") << '"' << list[i].toStdString() << '"';
    *os << '}';
}

} // namespace

// googletest finds this printer by argument-dependent lookup, so it has to stay outside the
// unnamed namespaces around it, next to TaskRecord's own scope. Without it a failed comparison
// would show the record as raw bytes.
inline void PrintTo(const TaskRecord &task, std::ostream *os)
{
    *os << "[" << task.Name.toStdString() << "] MTOnset=" << task.MTOnset;
    PrintList("Phases", task.Phases, os);
    PrintList("Gaze", task.GazeLocations, os);
    *os << " FV{";
    // Printed as one digit per location, in the order of the gaze list above, so a flag that has
    // slipped against its name can be seen.
    for (long i = 1; i <= task.IsFVLocation.count(); ++i)
        *os << (task.IsFVLocation[i] ? '1' : '0');
    *os << "} Names{";
    // Includes position 0, which belongs to no condition but does take part in the comparison of
    // two records.
    for (std::size_t k = 0; k < 5; ++k)
        *os << (k > 0 ? "," : "") << '"' << task.ConditionNames[k].toStdString() << '"';
    *os << '}';
    // ConditionOptions takes 1 to 4 for the levels of the four conditions; 5 is printed as the
    // outcome list.
    for (int k = 1; k <= 5; ++k)
        PrintList(k < 5 ? "Levels" : "Outcomes", task.ConditionOptions(k), os);
}

namespace {

// Builds an expected task record in a line.
struct Task
{
    // The setters return the helper itself so that calls can be chained, and the finished record
    // is taken with .r. It is copied out before the temporary helper dies at the end of the full
    // expression.
    TaskRecord r;

    explicit Task(const QString &name, long mtOnset = 0)
    {
        r.Name = name;
        r.MTOnset = mtOnset;
    }
    Task &Phases(const QStringList &names)
    {
        for (const QString &name : names)
            r.Phases.append(name);
        return *this;
    }
    // Appends name and flag in pairs so that both lists keep the same length and the same
    // positions. The flag is given by hand and not derived from a trailing star, so the reader's
    // star rule is tested against an independent value.
    Task &Gazes(const std::vector<std::pair<QString, bool>> &locations)
    {
        for (const auto &[name, fv] : locations) {
            r.GazeLocations.append(name);
            r.IsFVLocation.append(fv);
        }
        return *this;
    }
    // k runs from 1 to 4 and indexes the name directly, since position 0 of ConditionNames is
    // unused. Levels are appended, so a second call for the same k would add to them while
    // replacing the name.
    Task &Condition(int k, const QString &name, const QStringList &levels = {})
    {
        r.ConditionNames[std::size_t(k)] = name;
        for (const QString &level : levels)
            r.ConditionOptions(k).append(level);
        return *this;
    }
    Task &Outcomes(const QStringList &outcomes)
    {
        for (const QString &outcome : outcomes)
            r.Outcomes.append(outcome);
        return *this;
    }
};

// A catalogue with one known task, to see that a refused read leaves it alone.
TaskCatalogue OneTaskCatalogue()
{
    TaskCatalogue catalogue;
    // The record has to be added before it can be filled. The catalogue then holds two: task 0 and
    // an empty spare record behind it, which TaskCount() leaves out.
    AddInfoRecord(catalogue);
    catalogue.Task(0) = Task("Kept", 1).Phases({"Aim"}).Outcomes({"Hit"}).r;
    return catalogue;
}

// The folders exist: the start-up makes them.
InfoFilePaths PathsIn(const TestHome &home)
{
    QDir().mkpath(home.file("Files"));
    QDir().mkpath(home.file("FVL"));
    // The order is info file, backup, reduced copy. The first two share the folder Files and the
    // copy has FVL to itself, which lets the fault tests tell them apart by folder.
    return {home.file("Files/Info.fvl"), home.file("Files/InfoBAK.fvl"), home.file("FVL/Info.fvl")};
}

// A file that ends in a line end yields a last empty string: "a\r\nb\r\n" gives "a", "b" and "".
// Expected lists therefore end in "". Latin-1 maps each byte to one character, so nothing is lost
// in the conversion.
QStringList FileLines(const QString &path)
{
    return QString::fromLatin1(FileBytes(path)).split("\r\n");
}

} // namespace

TEST(InfoFile, ThrowExampleIsWrittenByteForByteAndReadBack)
{
    TestHome home;
    TaskCatalogue catalogue;
    AddInfoRecord(catalogue);
    // A reference into the catalogue: what is set through it below is what gets saved.
    TaskRecord &task = catalogue.Task(0);
    task.Name = "Throw";
    task.MTOnset = 2;
    task.Phases.append("Aim");
    task.Phases.append("Release");
    task.GazeLocations.append("Target*");
    task.IsFVLocation.append(true);
    task.GazeLocations.append("Floor");
    task.IsFVLocation.append(false);
    task.ConditionNames[1] = "Skill";
    task.Condition1Options.append("Expert");
    task.Condition1Options.append("Novice");
    task.Outcomes.append("Hit");
    task.Outcomes.append("Miss");

    const InfoFilePaths paths{home.file("Info.fvl"), home.file("InfoBAK.fvl"),
                              home.file("copy.fvl")};
    // The last argument is the longest name the info file takes, in characters; the names here are
    // all shorter and come out whole.
    ASSERT_TRUE(SaveInfoFile(catalogue, paths, 31));
    // Phases and locations are numbered from 1, a condition line holds its name followed by its
    // levels, and all four condition lines and the outcome line are written even when there is
    // nothing to put in them.
    EXPECT_EQ(FileBytes(paths.info),
              "[Throw]\r\nMTOnset=2\r\nPhase1=Aim\r\nPhase2=Release\r\nGazeLocation1=Target*\r\n"
              "GazeLocation2=Floor\r\nCondition1=Skill,Expert,Novice\r\nCondition2=\r\n"
              "Condition3=\r\nCondition4=\r\nOutcome=Hit,Miss\r\n");

    TaskCatalogue read;
    ScriptedDialogs dialogs;
    ASSERT_TRUE(ReadInfoFile(read, paths.info, dialogs));
    ASSERT_EQ(read.TaskCount(), 1);
    // A copy, so that the names the reader fills in can be set without touching the saved
    // catalogue.
    TaskRecord expected = task;
    // A condition without name and levels comes back named after its number.
    expected.ConditionNames[2] = "Cond2";
    expected.ConditionNames[3] = "Cond3";
    expected.ConditionNames[4] = "Cond4";
    EXPECT_EQ(read.Task(0), expected);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// A header starts with [ in the first column, ends with ] in the last and has no other ] between:
// [B]x] and [D] with a trailing space are ordinary lines. The line after a header is taken as the
// MTOnset line whatever its key, unless it is itself a header. In [A], [B], MTOnset=2 the first
// task therefore gets 0 and the second gets 2.
TEST(InfoFileReader, HeaderRuleAndKeyLines)
{
    const QString long40 = QString(40, 'n');
    // Each phase or location line adds one entry, and its number only says which entry receives
    // the value. Phase1=one and Phase3=three make two entries: the first is filled, while 3 lies
    // beyond the end and is dropped. With GazeLocation1=A*, GazeLocation3=B and GazeLocation1=C
    // there are three entries; the last line overwrites the first entry and also clears its FV
    // flag, as C has no star.
    const struct
    {
        const char *what;
        QByteArray file;
        // On a condition line the text before the first comma is the name and the rest are levels:
        // Light,x, gives Light with the levels x and "". The number is put in as a name only when
        // the whole value is empty; ",a,b" keeps its empty name. Outcomes differ at that point: an
        // empty value gives no outcome at all, not one empty outcome.
        std::vector<TaskRecord> tasks;
    } cases[] = {
        {"empty file", "", {}},
        {"no header line", "MTOnset=1\r\nPhase1=Aim\r\n[Aim\r\nAim]\r\n", {}},
        {"the two brackets alone are a header with an empty name",
         "[]\r\nMTOnset=1\r\n",
         {Task("", 1).r}},
        {"a further ] before the end, a space before [ and a trailing space are no headers",
         "[A]\r\nMTOnset=1\r\n[B]x]\r\nPhase1=p\r\n [C]\r\nPhase2=q\r\n[D] \r\nPhase3=r\r\n",
         {Task("A", 1).Phases({"p", "q", "r"}).r}},
        {"text above the first header is ignored",
         "Phase1=early\r\nnotes\r\nOutcome=x\r\n[A]\r\nMTOnset=2\r\n",
         {Task("A", 2).r}},
        {"a blank line after the header is the MTOnset line",
         "[A]\r\n\r\nPhase1=p\r\n",
         {Task("A", 0).Phases({"p"}).r}},
        {"whatever the line after the header holds, it is the MTOnset line",
         "[A]\r\nPhase1=p\r\nPhase1=q\r\n",
         {Task("A", 0).Phases({"q"}).r}},
        {"a value that is no number gives 0; the count of phases is not checked",
         "[A]\r\nMTOnset=abc\r\n[B]\r\nMTOnset=3\r\nPhase1=a\r\nPhase2=b\r\n",
         {Task("A", 0).r, Task("B", 3).Phases({"a", "b"}).r}},
        {"phase lines numbered 1 and 3: the 3 is dropped, phase 2 stays empty",
         "[A]\r\nMTOnset=1\r\nPhase1=one\r\nPhase3=three\r\n",
         {Task("A", 1).Phases({"one", ""}).r}},
        {"phase lines both numbered 1: the second one wins, phase 2 stays empty",
         "[A]\r\nMTOnset=1\r\nPhase1=first\r\nPhase1=second\r\n",
         {Task("A", 1).Phases({"second", ""}).r}},
        {"a phase line without number adds an empty phase",
         "[A]\r\nMTOnset=1\r\nPhase=x\r\nPhase2=two\r\n",
         {Task("A", 1).Phases({"", "two"}).r}},
        {"an FV location ends in its only star",
         "[A]\r\nMTOnset=0\r\nGazeLocation1=A*\r\nGazeLocation2=*A\r\nGazeLocation3=*A*\r\n"
         "GazeLocation4=A*B\r\nGazeLocation5=A\r\nGazeLocation6=*\r\n",
         {Task("A")
              .Gazes({{"A*", true},
                      {"*A", false},
                      {"*A*", false},
                      {"A*B", false},
                      {"A", false},
                      {"*", true}})
              .r}},
        {"an empty location name is no FV location",
         "[A]\r\nMTOnset=0\r\nGazeLocation1=\r\nGazeLocation2=Rim*\r\n",
         {Task("A").Gazes({{"", false}, {"Rim*", true}}).r}},
        {"a location left empty by a dropped line is no FV location either",
         "[A]\r\nMTOnset=0\r\nGazeLocation1=A*\r\nGazeLocation3=B\r\nGazeLocation1=C\r\n",
         {Task("A").Gazes({{"C", false}, {"", false}, {"", false}}).r}},
        {"condition lines",
         "[A]\r\nMTOnset=0\r\nCondition1=\r\nCondition2=,a,b\r\nCondition3=Light,x,\r\n"
         "Condition4=Speed\r\n",
         {Task("A")
              .Condition(1, "Cond1")
              .Condition(2, "", {"a", "b"})
              .Condition(3, "Light", {"x", ""})
              .Condition(4, "Speed")
              .r}},
        {"a condition numbered 5 or without number changes nothing that is read",
         "[A]\r\nMTOnset=0\r\nCondition5=Five,p,q\r\nCondition=None,r\r\nConditionX=Y,s\r\n",
         {Task("A").r}},
        {"outcomes: two commas give an empty outcome; Outcome= alone gives none",
         "[A]\r\nMTOnset=0\r\nOutcome=Hit,,Miss\r\n[B]\r\nMTOnset=0\r\nOutcome=\r\n",
         {Task("A").Outcomes({"Hit", "", "Miss"}).r, Task("B").r}},
        {"key lines in lower case are ignored",
         "[A]\r\nMTOnset=0\r\nphase1=p\r\ngazelocation1=g*\r\ncondition1=c,l\r\noutcome=o\r\n"
         "PHASE1=P\r\n",
         {Task("A").r}},
        {"values keep their spaces",
         "[ A ]\r\nMTOnset=0\r\nPhase1= p \r\nCondition1= c , l \r\nOutcome= o , m \r\n",
         {Task(" A ").Phases({" p "}).Condition(1, " c ", {" l "}).Outcomes({" o ", " m "}).r}},
        {"long names are read in full",
         "[" + long40.toLatin1() + "]\r\nMTOnset=1\r\nPhase1=" + long40.toLatin1() +
             "\r\nGazeLocation1=" + long40.toLatin1() + "*\r\nCondition1=" + long40.toLatin1() +
             "," + long40.toLatin1() + "\r\nOutcome=" + long40.toLatin1() + "\r\n",
         {Task(long40, 1)
              .Phases({long40})
              .Gazes({{long40 + "*", true}})
              .Condition(1, long40, {long40})
              .Outcomes({long40})
              .r}},
        {"lone CR line ends",
         "[A]\rMTOnset=2\rPhase1=p\r[B]\rMTOnset=1\r",
         {Task("A", 2).Phases({"p"}).r, Task("B", 1).r}},
        {"lone LF line ends, no line end after the last line",
         "[A]\nMTOnset=2\nPhase1=p\n[B]\nMTOnset=1\nOutcome=o",
         {Task("A", 2).Phases({"p"}).r, Task("B", 1).Outcomes({"o"}).r}},
        {"mixed line ends",
         "[A]\r\nMTOnset=2\rPhase1=p\nPhase2=q\r\n\r\n",
         {Task("A", 2).Phases({"p", "q"}).r}},
        {"a header followed by a header, or last in the file, still names its task",
         "[A]\r\n[B]\r\nMTOnset=2\r\n[C]",
         {Task("A", 0).r, Task("B", 2).r, Task("C", 0).r}},
    };
    for (const auto &c : cases) {
        // Names the case in each failure message, since the checks are shared by the whole table.
        SCOPED_TRACE(c.what);
        TestHome home;
        const QString path = home.file("Files/Info.fvl");
        WriteBytes(path, c.file);
        // Starts from a catalogue that already holds a task, so a read that appended instead of
        // replacing would give one task too many, even for the empty file.
        TaskCatalogue catalogue = OneTaskCatalogue();
        // These values differ from what a fresh catalogue might hold, so the checks below can tell
        // a reset from a value left alone: the condition goes back to 1, while both task indices
        // keep 4 and 3 even if fewer tasks were read.
        catalogue.G_lCurrentCondition = 5;
        catalogue.G_lTaskIndex = 4;
        catalogue.G_lActiveTaskIndex = 3;
        ScriptedDialogs dialogs;
        ASSERT_TRUE(ReadInfoFile(catalogue, path, dialogs));
        EXPECT_TRUE(dialogs.messages().isEmpty());

        ASSERT_EQ(catalogue.TaskCount(), long(c.tasks.size()));
        for (std::size_t t = 0; t < c.tasks.size(); ++t) {
            // A copy, because position 0 is cleared before comparing.
            TaskRecord read = catalogue.G_tTasks[t];
            read.ConditionNames[0].clear(); // position 0 is never read
            EXPECT_EQ(read, c.tasks[t]) << "task " << t;
        }
        // Holds for the empty file too: with no task read, the spare is the one record left.
        EXPECT_EQ(catalogue.G_tTasks.back(), TaskRecord{}) << "the spare record is empty";
        EXPECT_EQ(catalogue.G_lCurrentCondition, 1);
        EXPECT_EQ(catalogue.G_lTaskIndex, 4);
        EXPECT_EQ(catalogue.G_lActiveTaskIndex, 3);
    }
}

TEST(InfoFileReader, WindowsAndUtf8FilesAreDecoded)
{
    TestHome home;
    const QString path = home.file("Files/Info.fvl");
    ScriptedDialogs dialogs;
    TaskCatalogue catalogue;

    // The byte E9 followed by a space is not valid UTF-8, so the file has to be taken as
    // Windows-1252. There 80 is the euro sign, whereas Latin-1 would turn it into a control
    // character.
    WriteBytes(path, "[Caf\xe9 \x80]\r\nMTOnset=0\r\n");
    ASSERT_TRUE(ReadInfoFile(catalogue, path, dialogs));
    ASSERT_EQ(catalogue.TaskCount(), 1);
    EXPECT_EQ(catalogue.Task(0).Name, QString::fromUtf8("Caf\u00e9 \u20ac"));

    // C3 AF is a valid UTF-8 pair for one letter. Read as Windows-1252 it would become two
    // characters and the name would be one too long.
    WriteBytes(path, "[Na\xc3\xafve]\r\nMTOnset=0\r\n");
    ASSERT_TRUE(ReadInfoFile(catalogue, path, dialogs));
    ASSERT_EQ(catalogue.TaskCount(), 1);
    EXPECT_EQ(catalogue.Task(0).Name, QString::fromUtf8("Na\u00efve"));
}

TEST(InfoFileReader, RefusesWhileSavingAndWhenTheFileIsMissing)
{
    TestHome home;
    const QString path = home.file("Files/Info.fvl");
    // The file is present and readable, so in the first half only the saving flag can stop the
    // read.
    WriteBytes(path, "[New]\r\nMTOnset=0\r\n");
    const TaskCatalogue before = OneTaskCatalogue();

    TaskCatalogue saving = before;
    // Reading now could meet a half-finished save, so the read has to refuse before it touches the
    // task list.
    saving.G_bSavingInfoFile = true;
    ScriptedDialogs dialogs;
    EXPECT_FALSE(ReadInfoFile(saving, path, dialogs));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].text, "Saving");
    EXPECT_EQ(dialogs.messages()[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(saving.G_tTasks, before.G_tTasks);

    // Drops the first message, so that the size and index checks below speak of the second read
    // alone.
    dialogs.clear();
    TaskCatalogue missing = before;
    EXPECT_FALSE(ReadInfoFile(missing, home.file("Files/Other.fvl"), dialogs));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].text, "File \"Info.fvl\" Does Not Exist");
    EXPECT_EQ(dialogs.messages()[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(missing.G_tTasks, before.G_tTasks);
}

// A catalogue that comes up empty without a word looks like every task lost.
TEST(InfoFileReader, AnInfoFileThatCantBeReadIsReported)
{
    TestHome home;
    const QString path = home.file("Files/Info.fvl");
    // Makes a folder under the info file's own name. The path then exists, which gets past the
    // missing-file answer, but it can't be read as a file, whatever rights the user has.
    QDir().mkpath(path);
    const TaskCatalogue before = OneTaskCatalogue();
    TaskCatalogue catalogue = before;
    ScriptedDialogs dialogs;
    EXPECT_FALSE(ReadInfoFile(catalogue, path, dialogs));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].text,
              "The task file " + path + " can't be read: it is not a file");
    EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Critical);
    EXPECT_EQ(catalogue.G_tTasks, before.G_tTasks);
}

// A name holding "," would add a column to the header and to every trial, shifting every later
// column: it is used with ";", and every such name is told once.
TEST(InfoFileReader, NamesWithACommaAreStoredWithASemicolonAndToldOnce)
{
    TestHome home;
    const QString path = home.file("Files/Info.fvl");
    // Commas in the task, phase and location lines belong to the name. In the condition and
    // outcome lines they separate entries, so those lines are split and cause no message.
    WriteBytes(path, "[Throw, long]\r\nMTOnset=1\r\nPhase1=Prep,aration\r\nPhase2=Release\r\n"
                     "GazeLocation1=Rim,front*\r\nCondition1=Skill,Novice,Expert\r\n"
                     "Outcome=Hit,Miss\r\n");
    TaskCatalogue catalogue;
    ScriptedDialogs dialogs;
    ASSERT_TRUE(ReadInfoFile(catalogue, path, dialogs));
    const TaskRecord &task = catalogue.Task(0);
    EXPECT_EQ(task.Name, "Throw; long");
    EXPECT_EQ(task.Phases[1], "Prep;aration");
    EXPECT_EQ(task.Phases[2], "Release");
    EXPECT_EQ(task.GazeLocations[1], "Rim;front*");
    // The star is still the last character after the replacement, so the location stays an FV
    // location.
    EXPECT_TRUE(task.IsFVLocation[1]);
    EXPECT_EQ(task.ConditionOptions(1).count(), 2) << "lists split at their commas as before";
    ASSERT_EQ(dialogs.messages().size(), 1);
    // The message lists the names as they stand in the file, with their commas, so that the user
    // can find them there.
    EXPECT_TRUE(dialogs.messages()[0].text.endsWith(": Throw, long | Prep,aration | Rim,front*"))
        << dialogs.messages()[0].text.toStdString();
}

TEST(InfoFileWriter, NamesAreCutToTheirFirstOrLastCharacters)
{
    TestHome home;
    const QString digits40 = "abcdefghijklmnopqrstuvwxyz0123456789ABCD";
    // 32 characters, one above the limit of 31, with a different letter in front: if the end is
    // kept, exactly the Z is lost.
    const QString gaze32 = "Zabcdefghijklmnopqrstuvwxyz0123*";
    ASSERT_EQ(digits40.size(), 40);
    ASSERT_EQ(gaze32.size(), 32);

    TaskCatalogue catalogue;
    AddInfoRecord(catalogue);
    catalogue.Task(0) = Task(digits40 + "task", 1)
                            .Phases({digits40, "Short"})
                            .Gazes({{gaze32, true}, {"Floor", false}})
                            .Condition(1, digits40, {digits40, "b"})
                            .Condition(3, "Light")
                            .Outcomes({digits40, "Miss"})
                            .r;
    const TaskCatalogue before = catalogue;
    const InfoFilePaths paths = PathsIn(home);
    ASSERT_TRUE(SaveInfoFile(catalogue, paths, 31));

    // The 26 letters and the digits 0 to 4. Phase names, the condition name and the first outcome
    // are cut to it, while the task name with its 44 characters and the condition's levels are
    // written whole. A location keeps its last 31 characters instead, since cutting the end would
    // take away the star and make it an ordinary location on the next read.
    const QString first31 = digits40.left(31);
    EXPECT_EQ(FileLines(paths.info),
              QStringList({"[" + digits40 + "task]", "MTOnset=1", "Phase1=" + first31,
                           "Phase2=Short", "GazeLocation1=" + gaze32.mid(1), "GazeLocation2=Floor",
                           "Condition1=" + first31 + "," + digits40 + ",b", "Condition2=",
                           "Condition3=Light", "Condition4=", "Outcome=" + first31 + ",Miss", ""}));
    // The reduced copy: names in full, conditions without levels, no outcome line.
    EXPECT_EQ(
        FileLines(paths.copy),
        QStringList({"[" + digits40 + "task]", "MTOnset=1", "Phase1=" + digits40, "Phase2=Short",
                     "GazeLocation1=" + gaze32, "GazeLocation2=Floor", "Condition1=" + digits40,
                     "Condition2=", "Condition3=Light", "Condition4=", ""}));
    EXPECT_EQ(catalogue.G_tTasks, before.G_tTasks) << "saving changes nothing in memory";
    EXPECT_FALSE(catalogue.G_bSavingInfoFile);
}

TEST(InfoFileWriter, TasksWithoutListsAndConditionsWithoutNames)
{
    TestHome home;
    TaskCatalogue catalogue;
    AddInfoRecord(catalogue);
    AddInfoRecord(catalogue);
    catalogue.Task(0) = Task("Bare", 0).r;
    // One empty level is not the same as no level: it is written as Condition4= with a comma,
    // while Condition2, which has none, ends at the equals sign.
    catalogue.Task(1) = Task("Levels", 1).Condition(1, "", {"a", "b"}).Condition(4, "", {""}).r;
    // Two records were added, so index 2 is the spare. Giving it a name shows that the writer
    // stops at the task count and not at the end of the list.
    catalogue.Task(2).Name = "the spare record is never written";
    const InfoFilePaths paths = PathsIn(home);
    ASSERT_TRUE(SaveInfoFile(catalogue, paths, 31));
    EXPECT_EQ(FileBytes(paths.info), "[Bare]\r\nMTOnset=0\r\nCondition1=\r\nCondition2=\r\n"
                                     "Condition3=\r\nCondition4=\r\nOutcome=\r\n"
                                     "[Levels]\r\nMTOnset=1\r\nCondition1=,a,b\r\nCondition2=\r\n"
                                     "Condition3=\r\nCondition4=,\r\nOutcome=\r\n");
    // Without levels and outcomes, both tasks have the same four bare condition lines in the copy.
    EXPECT_EQ(FileBytes(paths.copy), "[Bare]\r\nMTOnset=0\r\nCondition1=\r\nCondition2=\r\n"
                                     "Condition3=\r\nCondition4=\r\n"
                                     "[Levels]\r\nMTOnset=1\r\nCondition1=\r\nCondition2=\r\n"
                                     "Condition3=\r\nCondition4=\r\n");
}

TEST(InfoFileWriter, BackupHoldsThePreviousSave)
{
    TestHome home;
    const InfoFilePaths paths = PathsIn(home);
    TaskCatalogue catalogue;
    AddInfoRecord(catalogue);
    catalogue.Task(0).Name = "First";
    // A backup from some earlier state. There is no info file to back up yet, so the first save
    // has to remove it; left in place it would pass for the previous save.
    WriteBytes(paths.backup, "[Stale]\r\n");

    ASSERT_TRUE(SaveInfoFile(catalogue, paths, 31));
    // Kept in memory because the second save replaces the file; the backup must match these bytes
    // exactly.
    const QByteArray first = FileBytes(paths.info);
    EXPECT_TRUE(first.startsWith("[First]\r\n"));
    EXPECT_FALSE(QFileInfo::exists(paths.backup)) << "a first save has nothing to back up";

    catalogue.Task(0).Name = "Second";
    ASSERT_TRUE(SaveInfoFile(catalogue, paths, 31));
    EXPECT_EQ(FileBytes(paths.backup), first);
    EXPECT_TRUE(FileBytes(paths.info).startsWith("[Second]\r\n"));
    EXPECT_TRUE(FileBytes(paths.copy).startsWith("[Second]\r\n"));

    catalogue.Task(0).Name = "Third";
    ASSERT_TRUE(SaveInfoFile(catalogue, paths, 31));
    // The backup goes back one save only: after the third save it holds the second, and the first
    // is gone.
    EXPECT_TRUE(FileBytes(paths.backup).startsWith("[Second]\r\n"));
    EXPECT_TRUE(FileBytes(paths.info).startsWith("[Third]\r\n"));
    // Hidden files are listed as well, so a temporary file whose name starts with a dot would be
    // noticed.
    EXPECT_EQ(QDir(home.file("Files")).entryList(QDir::Files | QDir::Hidden),
              QStringList({"Info.fvl", "InfoBAK.fvl"}))
        << "no temporary file is left behind";
}

TEST(InfoFileWriter, FailedSaveLeavesTheInfoFileByteForByte)
{
    TestHome home;
    const InfoFilePaths paths = PathsIn(home);
    const QByteArray oldInfo = "[Old]\r\nMTOnset=0\r\nCondition1=\r\nCondition2=\r\n"
                               "Condition3=\r\nCondition4=\r\nOutcome=\r\n";
    const QString infoFolder = QFileInfo(paths.info).absolutePath();

    const struct
    {
        const char *what;
        // Given a path about to be written, tells whether that write is to fail. The first fault
        // matches every path in the info folder except the backup, so it does not depend on the
        // name of any temporary file used there.
        std::function<bool(const QString &)> fails;
    } faults[] = {
        {"the new info file can't be written",
         [&](const QString &path) {
             return QFileInfo(path).absolutePath() == infoFolder && path != paths.backup;
         }},
        {"the backup can't be written",
         [&](const QString &path) {
             return path == paths.backup;
         }},
    };
    for (const auto &fault : faults) {
        SCOPED_TRACE(fault.what);
        // Both lines restore the starting point, as the previous round may have left a backup
        // behind. They run while no hook is set, so they can't be hit by the fault.
        WriteBytes(paths.info, oldInfo);
        QFile::remove(paths.backup);
        TaskCatalogue catalogue;
        AddInfoRecord(catalogue);
        catalogue.Task(0).Name = "New";
        bool savingWhileWriting = false;
        // A returned text makes the write fail with that reason; nullopt lets it go ahead.
        SetWriteFaultHook([&](const QString &path) -> std::optional<QString> {
            // Once true it stays true, so a single write seen with the flag set is enough.
            savingWhileWriting = savingWhileWriting || catalogue.G_bSavingInfoFile;
            if (fault.fails(path))
                return QStringLiteral("disk full");
            return std::nullopt;
        });
        const FileResult result = SaveInfoFile(catalogue, paths, 31);
        // The hook refers to variables of this round, so it must be gone before they are, and
        // before the next round writes its files.
        SetWriteFaultHook(nullptr);

        EXPECT_FALSE(result);
        EXPECT_FALSE(result.reason.isEmpty());
        EXPECT_EQ(FileBytes(paths.info), oldInfo);
        // Also shows that the hook was reached at all; otherwise the checks above could pass
        // without a write having been tried.
        EXPECT_TRUE(savingWhileWriting);
        // The flag has to drop on failure too, or each later read would be refused with the Saving
        // message.
        EXPECT_FALSE(catalogue.G_bSavingInfoFile);
        // Nothing half-written is left beside it.
        for (const QString &name : QDir(infoFolder).entryList(QDir::Files | QDir::Hidden))
            EXPECT_TRUE(name == "Info.fvl" || name == "InfoBAK.fvl") << name.toStdString();
    }
}

TEST(InfoFileWriter, FailingCopyDoesNotFailTheSave)
{
    TestHome home;
    const InfoFilePaths paths = PathsIn(home);
    const QString copyFolder = QFileInfo(paths.copy).absolutePath();
    QDir().mkpath(copyFolder);
    TaskCatalogue catalogue;
    AddInfoRecord(catalogue);
    catalogue.Task(0).Name = "Saved";
    // Fails writes in the copy's folder only; the info file and its backup lie in another folder
    // and go through.
    SetWriteFaultHook([&](const QString &path) -> std::optional<QString> {
        if (QFileInfo(path).absolutePath() == copyFolder)
            return QStringLiteral("no space");
        return std::nullopt;
    });
    // The copy does not count towards the result: the info file is already the new one, and
    // reporting a failure would suggest that the tasks were not saved.
    EXPECT_TRUE(SaveInfoFile(catalogue, paths, 31));
    SetWriteFaultHook(nullptr);
    EXPECT_TRUE(FileBytes(paths.info).startsWith("[Saved]\r\n"));
    EXPECT_FALSE(QFileInfo::exists(paths.copy));
    EXPECT_FALSE(catalogue.G_bSavingInfoFile);
}

TEST(InfoFileWriter, TheCopysFolderIsMadeWhenMissing)
{
    TestHome home;
    InfoFilePaths paths = PathsIn(home);
    // Neither new nor new/temp exists at this point, so more than one folder level has to be made.
    paths.copy = home.file("new/temp/Info.fvl");
    TaskCatalogue catalogue;
    AddInfoRecord(catalogue);
    catalogue.Task(0).Name = "Saved";
    ASSERT_TRUE(SaveInfoFile(catalogue, paths, 31));
    EXPECT_EQ(FileBytes(paths.copy), "[Saved]\r\nMTOnset=0\r\nCondition1=\r\nCondition2=\r\n"
                                     "Condition3=\r\nCondition4=\r\n");
}

TEST(InfoFileWriter, EmptyCatalogueIsNotSaved)
{
    TestHome home;
    const InfoFilePaths paths = PathsIn(home);
    const QByteArray oldInfo = "[Old]\r\nMTOnset=0\r\n";
    WriteBytes(paths.info, oldInfo);
    // No record is added, so the task count is 0. The save has to refuse before its first step:
    // the old info file keeps its bytes, and neither a backup nor a copy appears.
    TaskCatalogue catalogue;
    const FileResult result = SaveInfoFile(catalogue, paths, 31);
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.reason.isEmpty());
    EXPECT_EQ(FileBytes(paths.info), oldInfo);
    EXPECT_FALSE(QFileInfo::exists(paths.backup));
    EXPECT_FALSE(QFileInfo::exists(paths.copy));
    EXPECT_FALSE(catalogue.G_bSavingInfoFile);
}

TEST(InfoFileWriter, WhatIsWrittenReadsBack)
{
    TestHome home;
    const InfoFilePaths paths = PathsIn(home);
    TaskCatalogue catalogue;
    AddInfoRecord(catalogue);
    AddInfoRecord(catalogue);
    // All four conditions have names, because one without name and levels would come back as Cond
    // plus its number and differ. The names are also below 31 characters, so none is cut. Wind has
    // an empty first level, written as Wind,,Strong, which has to survive the split.
    catalogue.Task(0) = Task("Golf putt", 1)
                            .Phases({"Backswing", "Foreswing"})
                            .Gazes({{"Ball*", true}, {"Hole", false}})
                            .Condition(1, "Skill", {"Expert", "Novice"})
                            .Condition(2, "Distance", {"2 m", "4 m"})
                            .Condition(3, "Light")
                            .Condition(4, "Wind", {"", "Strong"})
                            .Outcomes({"Holed", "Missed"})
                            .r;
    catalogue.Task(1) = Task(QString::fromUtf8("Caf\u00e9"), 0).Outcomes({"x"}).r;
    // Position 0 stays empty here, as the comparison with the record read back covers it too.
    catalogue.Task(1).ConditionNames = {"", "A", "B", "C", "D"};
    ASSERT_TRUE(SaveInfoFile(catalogue, paths, 31));
    // One byte E9 for the accented letter. Followed by ] it is not valid UTF-8, which is how the
    // reader comes to choose Windows-1252 again.
    EXPECT_TRUE(FileBytes(paths.info).contains("[Caf\xe9]\r\n")) << "written in Windows-1252";

    TaskCatalogue read;
    ScriptedDialogs dialogs;
    ASSERT_TRUE(ReadInfoFile(read, paths.info, dialogs));
    ASSERT_EQ(read.TaskCount(), 2);
    EXPECT_EQ(read.Task(0), catalogue.Task(0));
    EXPECT_EQ(read.Task(1), catalogue.Task(1));
}
