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

    /// Lifts the picture that many pixels over its point, clear of the object.
    void SetLift(float pixels);
    /// What the picture may cover as it bobs, in screen pixels, were the icon at that point with that lift and turn.
    Rect Footprint(Vec2 position, float lift, Quat rotation) const;

    Ref<Image> image;
    /// Holds the image.
    Ref<Node> lifted;

private:
    void OnCreate() override;
    Tween ScaleBetween(float from, float to);

    bool _isShown = false;
    /// Where the picture rests in the lifted holder.
    Vec2 _pictureRest{0};
};

}
