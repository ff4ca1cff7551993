/*
 * Builds the game scene on a bare window and checks the picture on its surface, the sprites' state
 * and the messages shown when pictures are missing. The pictures are painted by the test and saved
 * where the scene loads them, so each expected pixel can be worked out from the same source.
 */
#include "GameScene.h"
#include "GamePictures.h"
#include "QStringPrinter.h"
#include "ScriptedDialogs.h"
#include "TestHome.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class Scene : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder must exist before ShipPictures runs, since saving an image does not create
        // it.
        QDir().mkpath(home.file("sim"));
        main.resize(640, 480);
        phases = new QListWidget(&main);
        // The labels start with a text so that the build can be seen to clear it.
        label = new QLabel(QStringLiteral("old"), &main);
        label2 = new QLabel(QStringLiteral("old"), &main);
    }

    // Not part of SetUp, so that a test can also build the scene without any pictures.
    void ShipPictures()
    {
        PaintGoalPicture().save(home.file("sim/goal.bmp"), "BMP");
        PaintGlovePicture().save(home.file("sim/glove.bmp"), "BMP");
    }

    TestHome home;
    ScriptedDialogs dialogs;
    QWidget main;
    QListWidget *phases = nullptr;
    QLabel *label = nullptr;
    QLabel *label2 = nullptr;
    // Constructed with the fixture, before SetUp runs, so the list and label pointers passed here
    // are still null. A test that looks at those widgets makes its own scene.
    GameScene scene{{&main, phases, label, label2}, dialogs, home.path()};
};

} // namespace

TEST_F(Scene, TheGoalWithTheGloveOverItAtItsStart)
{
    ShipPictures();
    GameScene built({&main, phases, label, label2}, dialogs, home.path());
    built.mBuildAllObjects();
    GameSurface *surface = built.pbSurface();
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->objectName(), "pbSurface");
    EXPECT_EQ(surface->geometry(), QRect(1, 143, 420, 314));
    EXPECT_FALSE(phases->isVisibleTo(&main));
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(label2->text(), "");
    EXPECT_TRUE(built.bFirstMouseEvent);
    EXPECT_EQ(built.csBat().X(), 179);
    EXPECT_EQ(built.csBat().Y(), 122);
    EXPECT_EQ(built.cbBatBuffer().Width(), 179);
    EXPECT_EQ(built.cbBatBuffer().Height(), 122);
    EXPECT_EQ(dialogs.messageTexts(), QStringList());

    // Pixel for pixel: the goal, and the glove's coloured pixels where its picture is not black.
    const QImage goal = PaintGoalPicture();
    const QImage glove = PaintGlovePicture();
    const QImage &shown = *surface->hDC();
    for (int y = 0; y < 314; ++y) {
        for (int x = 0; x < 420; ++x) {
            const int gx = x - 179;
            const int gy = y - 122;
            // The mask drops the alpha byte: an opaque black pixel reads 0xff000000 and would
            // otherwise not count as black.
            const bool onGlove =
                gx >= 0 && gx < 63 && gy >= 0 && gy < 69 && (glove.pixel(gx, gy) & 0xffffff) != 0;
            ASSERT_EQ(shown.pixel(x, y), onGlove ? glove.pixel(gx, gy) : goal.pixel(x, y))
                << x << ", " << y;
        }
    }
    // Reached only when every pixel matched, because ASSERT_EQ leaves the test at the first
    // difference.
    shown.save(QStringLiteral(FOVELLE_TEST_OUTPUT "/game-scene.png"));
}

TEST_F(Scene, EveryBuildStartsTheSpritesAfresh)
{
    ShipPictures();
    scene.mBuildAllObjects();
    // Five frames are added per build and the last one becomes current. Without a fresh start the
    // second build would leave ten.
    EXPECT_EQ(scene.csGoal().FrameCount(), 5);
    EXPECT_EQ(scene.csGoal().CurrentFrame(), 4);
    // Moved away from 179 so that the second build has a position to put back.
    scene.csBat().SetX(10);
    scene.mBuildAllObjects();
    EXPECT_EQ(scene.csGoal().FrameCount(), 5);
    EXPECT_EQ(scene.csBat().FrameCount(), 1);
    EXPECT_EQ(scene.csBat().X(), 179);
}

TEST_F(Scene, MissingPicturesAreToldAtEveryPass)
{
    scene.mBuildAllObjects();
    const QString goal = home.file("sim/goal.bmp");
    QStringList expected;
    // Each of the five passes tells two messages and the glove adds two more, twelve in all and in
    // this order.
    for (int pass = 0; pass < 5; ++pass)
        expected << "Failed to load " + goal << "Error loading Goal.bmp";
    expected << "Failed to load " + home.file("sim/glove.bmp") << "Error loading bat.bmp";
    EXPECT_EQ(dialogs.messageTexts(), expected);
    EXPECT_EQ(scene.csGoal().FrameCount(), 0);
    EXPECT_TRUE(scene.pbSurface()->isVisibleTo(&main));
    // With no goal to draw, the surface shows plain grey.
    EXPECT_EQ(scene.pbSurface()->hDC()->pixel(5, 5), qRgb(100, 100, 100));
}
