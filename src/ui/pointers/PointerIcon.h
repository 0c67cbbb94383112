#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"

namespace Systems::PointerSystem
{

/// The icon of one Pointer. It grows in when it is made.
class PointerIcon : public Behaviour
{
public:
    void Show();
    void Hide();
    /// In screen pixels.
    void SetIconPosition(Vec2 position, Quat rotation);

    Ref<Image> image;

private:
    void OnCreate() override;
    Tween ScaleBetween(float from, float to);

    bool _isShown = false;
};

}
