#include "Dialogs.h"
#include "PrivateFolders.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Every test executable runs with its home, settings and folders in a temporary folder, on the
// offscreen platform with a 1280 x 1024 screen, so no test touches the user's own files.
int main(int argc, char **argv)
{
    QTemporaryDir root;
    const QDir dir(root.path());
    UsePrivateFolders(dir);

    const QString screens = dir.filePath("screens.json");
    QFile config(screens);
    if (config.open(QIODevice::WriteOnly))
        config.write(R"({"screens": [{"name": "Test", "x": 0, "y": 0, "width": 1280,
            "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens));

    QApplication app(argc, argv);
    QApplication::setOrganizationName(kApplicationTitle);
    QApplication::setApplicationName(kApplicationTitle);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
