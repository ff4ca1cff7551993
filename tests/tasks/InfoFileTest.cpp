#include "InfoFile.h"
#include "ScriptedDialogs.h"
#include "TestHome.h"

#include <gtest/gtest.h>

TEST(InfoFile, ThrowExampleIsWrittenByteForByteAndReadBack)
{
    TestHome home;
    TaskCatalogue catalogue;
    AddInfoRecord(catalogue);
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
    ASSERT_TRUE(SaveInfoFile(catalogue, paths, 31));
    EXPECT_EQ(FileBytes(paths.info),
              "[Throw]\r\nMTOnset=2\r\nPhase1=Aim\r\nPhase2=Release\r\nGazeLocation1=Target*\r\n"
              "GazeLocation2=Floor\r\nCondition1=Skill,Expert,Novice\r\nCondition2=\r\n"
              "Condition3=\r\nCondition4=\r\nOutcome=Hit,Miss\r\n");

    TaskCatalogue read;
    ScriptedDialogs dialogs;
    ASSERT_TRUE(ReadInfoFile(read, paths.info, dialogs));
    ASSERT_EQ(read.TaskCount(), 1);
    TaskRecord expected = task;
    // A condition without name and levels comes back named after its number.
    expected.ConditionNames[2] = "Cond2";
    expected.ConditionNames[3] = "Cond3";
    expected.ConditionNames[4] = "Cond4";
    EXPECT_EQ(read.Task(0), expected);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}
