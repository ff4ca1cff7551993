/*
 * Turns one joystick state into the text lines, indicator position and colour that the joystick
 * test shows. PollTestView packs the buttons into a mask and converts the hat, while EventTestView
 * prints the hat as it comes and looks at the buttons one by one. Nothing is kept between calls,
 * so a line or colour left unset here stays empty in the returned view.
 */
#include "JoystickTestText.h"

namespace {

QString Line(const char *prefix, long value)
{
    return QString::fromLatin1(prefix) + QString::number(value);
}

// The hat as the multimedia joystick reports it: 65535 centred, else hundredths of a degree
// clockwise from up.
long PovHundredths(long hat)
{
    // The bits 1, 2, 4 and 8 are up, right, down and left, and a diagonal is the sum of two: 0x03
    // is up and right, 4500. A combination not listed, such as 0x05, counts as centred.
    switch (hat) {
    case 0x01:
        return 0;
    case 0x03:
        return 4500;
    case 0x02:
        return 9000;
    case 0x06:
        return 13500;
    case 0x04:
        return 18000;
    case 0x0c:
        return 22500;
    case 0x08:
        return 27000;
    case 0x09:
        return 31500;
    default:
        return 65535;
    }
}

} // namespace

JoystickTestView PollTestView(const JoystickState &s)
{
    long mask = 0;
    long pressed = 0;
    // Buttons 0 and 2 held give mask 1 + 4 = 5 and pressed = 2.
    for (std::size_t b = 0; b < 32; ++b) {
        if (s.buttons[b]) {
            mask |= 1L << b;
            ++pressed;
        }
    }
    JoystickTestView view;
    view.lines = {Line("X: ", s.x),           Line("Y: ", s.y),
                  Line("Rudder: ", s.rz),     Line("Button Number: ", mask),
                  Line("Buttons: ", pressed), Line("POV: ", PovHundredths(s.pov)),
                  Line("U: ", s.rx),          Line("V: ", s.ry),
                  Line("Z: ", s.z),           Line("size: ", 52)};
    view.x = s.x;
    view.y = s.y;
    // A colour is given for no button or for exactly one of the first six; mask 3 or 64 leaves it
    // empty.
    switch (mask) {
    case 0:
        view.colour = QColor(255, 0, 0);
        break;
    case 1:
        view.colour = QColor(0, 0, 0);
        break;
    case 2:
        view.colour = QColor(0, 255, 0);
        break;
    case 4:
        view.colour = QColor(0, 0, 255);
        break;
    case 8:
        view.colour = QColor(0, 0, 125);
        break;
    case 16:
        view.colour = QColor(0, 255, 255);
        break;
    case 32:
        view.colour = QColor(255, 255, 0);
        break;
    default:
        break;
    }
    return view;
}

JoystickTestView EventTestView(const JoystickState &s)
{
    // Two neighbouring buttons make one UTF-16 character, the lower one first: values 1 and 2 give
    // 1 + 512 = 513.
    QString bytes;
    for (std::size_t k = 0; k < 16; ++k)
        bytes.append(QChar(char16_t(s.buttons[2 * k] + 256 * s.buttons[2 * k + 1])));
    JoystickTestView view;
    view.lines[0] = Line("X: ", s.x);
    view.lines[1] = Line("Y: ", s.y);
    view.lines[2] = Line("Rudder: ", s.rz);
    view.lines[4] = QStringLiteral("Buttons: ") + bytes;
    view.lines[5] = Line("POV: ", s.pov);
    view.lines[6] = Line("U: ", s.rx);
    view.lines[7] = Line("V: ", s.ry);
    view.lines[8] = Line("Throttle: ", s.z);
    view.x = s.x;
    view.y = s.y;
    static const QColor kColours[6] = {{255, 0, 0}, {0, 255, 0},   {0, 0, 255},
                                       {0, 0, 125}, {0, 255, 255}, {255, 255, 0}};
    // The loop runs on after a hit, so a higher button overwrites a lower one: with 2 and 7 held
    // the line says 7 and the colour is red.
    for (long b = 1; b <= 19; ++b) {
        if (!s.buttons[std::size_t(b - 1)])
            continue;
        view.colour = b <= 6 ? kColours[b - 1] : QColor(255, 0, 0);
        view.lines[3] = Line("Button Number: ", b);
    }
    return view;
}
