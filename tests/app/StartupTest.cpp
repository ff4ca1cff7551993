#include "FrmMain.h"
#include "ScriptedDialogs.h"
#include "TestHome.h"

#include <QLabel>

#include <gtest/gtest.h>

TEST(Startup, FirstStartInstallsTheExampleCatalogueAndShowsTask0)
{
    TestHome home;
    ScriptedDialogs dialogs;
    FrmMain window(&dialogs);
    window.MainFormLoad();
    EXPECT_EQ(window.catalogue().TaskCount(), 3);
    EXPECT_EQ(window.windowTitle(), "Fovelle Solutions - Basketball free throw");
    EXPECT_EQ(window.findChild<QLabel *>("lblCondition")->text(), "Skill");
}
