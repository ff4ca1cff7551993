#include "FrmMain.h"
#include "FrmSplash.h"

#include "Dialogs.h"

#include <QApplication>
#include <QCommandLineParser>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(kApplicationTitle);
    QApplication::setApplicationName(kApplicationTitle);
    QApplication::setApplicationVersion(QStringLiteral(FOVELLE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("fovelle"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Codes the gaze and motor behaviour of athletes on video."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);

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
