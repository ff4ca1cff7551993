#pragma once

// The game video as the game loop steers it: seconds throughout; setting the position seeks.
// As with the real video, a seek made while the video plays is not on the screen at once: until
// its frame is shown the position is the frame the play had reached. Held first and played again
// from the frame sought, the position is that frame until the new play shows one.
class GameMedia
{
public:
    virtual ~GameMedia() = default;
    virtual bool IsOpen() const = 0;
    virtual double Duration() const = 0;
    virtual double CurrentPosition() const = 0;
    virtual void SetCurrentPosition(double seconds) = 0;
    virtual double FrameDuration() const = 0;
    virtual bool Running() const = 0;
    virtual void Run() = 0;
    virtual void Pause() = 0;
};
