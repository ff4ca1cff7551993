#pragma once

#include <QImage>

// The game's pictures: the goal seen from the shooter (420 x 314) and the glove (63 x 69) on
// black, the colour the game draws as transparent.
QImage PaintGoalPicture();
QImage PaintGlovePicture();
