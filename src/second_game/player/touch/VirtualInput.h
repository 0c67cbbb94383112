#pragma once

#include "engine/Engine.h"

namespace Quendal
{

/// The state of an on-screen axis.
struct VirtualAxis
{
    std::string Name;
    float Value = 0;
};

/// The state of an on-screen button. A press or a release shows in the frame after it.
class VirtualButton
{
public:
    explicit VirtualButton(std::string name) : Name(std::move(name)) {}

    void Press()
    {
        if (!std::exchange(IsPressed, true))
            _lastPressedFrame = Time::FrameCount();
    }

    void Release()
    {
        IsPressed = false;
        _lastReleasedFrame = Time::FrameCount();
    }

    bool GetButton() const { return IsPressed; }
    bool GetButtonDown() const { return WasLastFrame(_lastPressedFrame); }
    bool GetButtonUp() const { return WasLastFrame(_lastReleasedFrame); }

    std::string Name;
    bool IsPressed = false;

private:
    static bool WasLastFrame(std::int64_t frame) { return frame != -1 && frame == Time::FrameCount() - 1; }

    std::int64_t _lastPressedFrame = -1;
    std::int64_t _lastReleasedFrame = -1;
};

}
