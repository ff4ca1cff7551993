#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Test videos whose every frame shows its own index, made by the project's own tool on first
// use and kept for the rest of the test run.
QString TestVideo(const QString &preset, int frames, QSize size = QSize());

// The frame index a picture shows, or -1.
long FrameIndexIn(const QImage &picture);
