// A picture file as any bytes, loaded as the game loads its goal and its glove: cut into the
// sprite's frame, its mask made, and drawn onto the game's surface through it.

#include "FuzzApplication.h"

#include "clsSprite.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    StartFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString path =
        WriteInput(QStringLiteral("sim/picture.bmp"), reinterpret_cast<const char *>(data), size);
    QImage surface(420, 314, QImage::Format_RGB32);
    surface.fill(Qt::gray);
    struct
    {
        int width, height;
        bool transparent;
    } const sprites[] = {{420, 314, false}, {63, 69, true}};
    for (const auto &s : sprites) {
        clsSprite sprite;
        if (!sprite.LoadFrames(path, 0, 0, s.width, s.height, 1, false))
            continue;
        sprite.SetTransparent(s.transparent);
        sprite.GenerateAllMasks();
        sprite.SaveUnder(&surface, 179, 122);
        sprite.Draw(&surface, 179, 122);
    }
    return 0;
}
