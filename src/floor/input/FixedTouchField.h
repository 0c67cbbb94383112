#pragma once

#include "engine/Engine.h"

namespace engine
{
struct PointerEvent;
}

/// The look area: follows the finger that comes down on its widget, or the mouse when no finger is on the screen.
class FixedTouchField : public Behaviour
{
public:
    static constexpr int NotActiveFingerId = -1;

    bool Pressed() const { return _pressed; }

    /// The finger's travel in this frame, in pixels.
    Vec2 TouchDist{0};

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnPointerDown(const PointerEvent& event);
    void FollowFinger();
    /// Reads the followed position: the first reading only records it.
    void Follow(Vec2 position);
    void Release();

    /// Followed in the frame in which it lifted, and let go in the next: matches no finger and not the mouse.
    static constexpr int LiftedFingerId = -2;

    Vec2 _lastTouchPosition{0};
    bool _pressed = false;
    int _activeFingerId = NotActiveFingerId;
    bool _isFirstUpdate = false;
};
