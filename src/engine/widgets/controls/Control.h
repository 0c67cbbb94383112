#pragma once

#include "engine/widgets/PointerTarget.h"

namespace engine
{

/// A widget that one finger at a time can work. A node has at most one.
class Control : public WidgetComponent
{
public:
    bool interactable = true;
    /// Whether it loses its colours while it is not interactable.
    bool greysOut = true;

    /// Running, interactable, and locked by no CanvasGroup.
    bool IsUsable() const;
    bool IsPressed() const { return _finger.has_value(); }

protected:
    void OnAttach() override;
    void OnDisable() override;

    virtual void OnPress(const PointerEvent&) {}
    /// Follows every OnPress, even when the control is switched off under the finger.
    virtual void OnRelease() {}
    virtual void OnTap() {}
    /// After FollowDrags(), which also keeps a list around the control from scrolling.
    virtual void OnDrag(const PointerEvent&) {}
    void FollowDrags();

private:
    void Release();

    std::optional<int> _finger;
    std::optional<int> _liftedFinger;
};

}
