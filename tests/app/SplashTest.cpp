/*
 * Checks that the splash window closes and reports finished once, at the twentieth tick or at once
 * on a key or click, and that it shows its title and version. Ticks come from an injected source,
 * so no test waits for a real timer.
 */
#include "FrmSplash.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Ticks when the test says so.
struct ManualTicks
{
    // Empty until FrmSplash's constructor asks the source for ticks, so it can be called only
    // after the splash exists.
    std::function<void()> tick;
    FrmSplash::TickSource source()
    {
        // Captures this, so the struct must stay in place while the source is in use.
        return [this](QObject *, std::function<void()> handler) {
            tick = std::move(handler);
        };
    }
};

} // namespace

TEST(Splash, ClosesAtTheTwentiethTickNotBefore)
{
    ManualTicks ticks;
    FrmSplash splash(ticks.source());
    QSignalSpy finished(&splash, &FrmSplash::finished);
    splash.show();
    for (int i = 1; i < 20; ++i)
        ticks.tick();
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(splash.isVisible());
    ticks.tick();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(splash.isVisible());
    ticks.tick();
    EXPECT_EQ(finished.count(), 1) << "the main window is made once";
}

TEST(Splash, AKeyOrAClickClosesItAtOnce)
{
    for (const bool key : {true, false}) {
        ManualTicks ticks;
        FrmSplash splash(ticks.source());
        QSignalSpy finished(&splash, &FrmSplash::finished);
        splash.show();
        ticks.tick();
        if (key)
            QTest::keyClick(&splash, Qt::Key_A);
        else
            QTest::mouseClick(&splash, Qt::LeftButton);
        EXPECT_EQ(finished.count(), 1) << key;
        EXPECT_FALSE(splash.isVisible()) << key;
    }
}

TEST(Splash, ShowsTheTitleAndVersion)
{
    // This source drops its handler: no tick ever comes.
    FrmSplash splash([](QObject *, std::function<void()>) {});
    QStringList texts;
    for (const QLabel *label : splash.findChildren<QLabel *>())
        texts << label->text();
    EXPECT_EQ(texts, (QStringList{"Fovelle Software", "Version " FOVELLE_VERSION}));
}
