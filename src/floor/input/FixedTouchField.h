#pragma once

#include "engine/Engine.h"

namespace engine
{
struct PointerEvent;
}

/// The look area: follows the first finger that comes down on its widget.
class FixedTouchField : public Behaviour
{
public:
    bool Pressed() const { return _activeFingerId.has_value(); }

    /// The finger's travel in this frame, in pixels.
    Vec2 TouchDist{0};

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Release(); }
    void OnPointerDown(const PointerEvent& event);
    void FollowFinger();
    void Release();

    std::optional<int> _activeFingerId;
    Vec2 _lastTouchPosition{0};
    bool _isFirstUpdate = false;
};
