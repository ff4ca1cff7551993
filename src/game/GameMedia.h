#pragma once

// The game video as the game loop steers it: seconds throughout; setting the position seeks.
class GameMedia
{
public:
    virtual ~GameMedia() = default;
    virtual bool IsOpen() const = 0;
    virtual double Duration() const = 0;
    virtual double CurrentPosition() const = 0;
    virtual void SetCurrentPosition(double seconds) = 0;
    virtual double FrameDuration() const = 0;
};
