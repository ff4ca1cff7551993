#pragma once

// The start of a benchmark program on the study's data files.

#include "Dialogs.h"
#include "PrivateFolders.h"
#include "StudyFile.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

// Runs the benchmarks with the home, settings and program folders in a temporary folder, so a
// run never touches the user's own files, after writing a data file of each study size in the
// program's Data folder; files gets their paths.
inline int RunOnStudyFiles(int argc, char **argv, std::map<long, QString> &files)
{
    QTemporaryDir root;
    if (!root.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    UsePrivateFolders(QDir(root.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QApplication::setOrganizationName(kApplicationTitle);
    QApplication::setApplicationName(kApplicationTitle);
    const QDir folder(root.filePath(QStringLiteral("program/Data")));
    folder.mkpath(QStringLiteral("."));
    for (long trials : kStudySizes) {
        const QString path = folder.filePath(QStringLiteral("study-%1.csv").arg(trials));
        if (!WriteDataFile(path, trials)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
            return 1;
        }
        files[trials] = path;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
