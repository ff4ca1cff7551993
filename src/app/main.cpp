#include "FrmMain.h"
#include "FrmSplash.h"

#include "Dialogs.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication::setOrganizationName(kApplicationTitle);
    QApplication::setApplicationName(kApplicationTitle);
    QApplication::setApplicationVersion(QStringLiteral(FOVELLE_VERSION));

    // Read before the windowing starts, so --help and --version work without a display; the
    // help names the program only while an application object exists.
    {
        QCoreApplication commandLine(argc, argv);
        QCommandLineParser parser;
        parser.setApplicationDescription(
            QStringLiteral("Codes the gaze and motor behaviour of athletes on video."));
        parser.addHelpOption();
        parser.addVersionOption();
        parser.process(commandLine);
    }

    QApplication app(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral("fovelle"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("fovelle")));

    std::unique_ptr<FrmMain> window;
    FrmSplash splash;
    QObject::connect(&splash, &FrmSplash::finished, &app, [&window] {
        window = std::make_unique<FrmMain>();
        window->MainFormLoad();
        window->show();
    });
    splash.show();
    return app.exec();
}
