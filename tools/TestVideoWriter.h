#pragma once

#include "TestVideoPresets.h"

#include <string>

// Writes frames pictures (PaintTestPicture) of width x height to path as preset says, flushing
// the encoder and closing the container. Throws std::runtime_error saying what failed.
void WriteTestVideo(const TestVideoPreset &preset, long frames, int width, int height,
                    const std::string &path);
