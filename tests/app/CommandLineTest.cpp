/*
 * Starts the built program as a child process without display settings and checks that --help and
 * --version print their text and exit with 0.
 */
#include "QStringPrinter.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

struct Outcome
{
    int exitCode;
    QString output;
};

// The program as a user starts it, with no display to open windows on.
Outcome Fovelle(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // An inherited value such as offscreen would let Qt start without a display and hide a
    // dependence on one.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    // Standard error joins the output, so a failure's message shows in the text the expectations
    // print.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(FOVELLE_EXECUTABLE), arguments);
    // In milliseconds: a program that hangs is killed after 30 seconds.
    if (!process.waitForFinished(30000))
        process.kill();
    return {process.exitCode(), QString::fromLocal8Bit(process.readAll())};
}

} // namespace

TEST(CommandLine, HelpAndVersionNameTheProgramWithoutADisplay)
{
    const Outcome help = Fovelle({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0) << help.output.toStdString();
    // The program as it was started, where a parser without an application said
    // "<executable_name>".
    EXPECT_TRUE(help.output.startsWith(QStringLiteral("Usage: " FOVELLE_EXECUTABLE " [options]")))
        << help.output.toStdString();
    EXPECT_TRUE(help.output.contains(QStringLiteral("Codes the gaze and motor behaviour")))
        << help.output.toStdString();
    EXPECT_TRUE(help.output.contains(QStringLiteral("--version"))) << help.output.toStdString();

    const Outcome version = Fovelle({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0) << version.output.toStdString();
    // Outer whitespace is dropped, but the rest must match exactly, so a stray warning on standard
    // error fails here too.
    EXPECT_EQ(version.output.trimmed(), QStringLiteral("Fovelle Software " FOVELLE_VERSION));
}
