#pragma once

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Widget.h"

namespace Quendal
{

/// Keeps its widget where a camera sees something, on the picture of that camera that is its parent.
class MapMarker final : public WidgetComponent
{
public:
    MapMarker(Ref<Camera> camera, Ref<Node> place) : _camera(camera), _place(place) {}

    bool showsHeading = false;

private:
    void OnLateUpdate() override
    {
        const Vec2 fromMiddle = Vec2(_camera->WorldToViewport(_place->Position())) - 0.5f;
        widget->SetAnchoredPosition(fromMiddle * Widget::Of(*node->Parent()).Size());
        if (showsHeading)
            node->SetLocalAngles({0, 0, _camera->node->Angles().y - _place->Angles().y});
    }

    Ref<Camera> _camera;
    Ref<Node> _place;
};

}
