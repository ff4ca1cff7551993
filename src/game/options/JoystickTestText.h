#pragma once

#include "InputDevice.h"

#include <QColor>
#include <QString>

#include <array>
#include <optional>

// What the joystick test shows: ten value lines, the X and Y axes that place the indicator, and
// its colour, which stays as it was where no colour is given.
struct JoystickTestView
{
    std::array<std::optional<QString>, 10> lines;
    long x = 0;
    long y = 0;
    std::optional<QColor> colour;
};

// The poll's view: the axes, the button mask and count, the hat in hundredths of a degree.
JoystickTestView PollTestView(const JoystickState &state);
// The event's view: the axes, the button bytes as text, and the highest pressed button of 1 to
// 19 with its colour.
JoystickTestView EventTestView(const JoystickState &state);
