#include "ui/tutorial/hints/Fingers.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/text/Label.h"

namespace UI::Tutorial
{
namespace
{

/// Where the fingertip touches the control, and the turn that makes the hand reach in from outside.
struct Side
{
    Vec2 anchor;
    /// From the control towards the wrist, one step on each axis that leads out of it.
    Vec2 outwards;
    float degrees;
};

/// How far into the control the fingertip reaches.
constexpr float Gap = 10;
/// What the hand covers as it taps, in canvas units, with the fingertip at the origin and the hand hanging down: the
/// picture and the stroke that it makes towards the lower left.
const Rect HandReach{{-54, -104}, {54, 4}};
constexpr int LookEveryFrames = 30;
/// The sizes the hand may take, largest first: it shrinks only where every side of the control is crowded.
constexpr float HandScales[] = {1, 0.8f, 0.6f, 0.45f};

float Area(const Rect& rect)
{
    const Vec2 size = glm::max(rect.Size(), Vec2(0));
    return size.x * size.y;
}

/// The screen rectangle that the hand takes on that side of the control, at that size.
Rect Footprint(const Rect& control, const Side& side, float handScale)
{
    const float scale = Canvas::Scale();
    const Vec2 tip = glm::mix(control.min, control.max, side.anchor) - side.outwards * Gap * scale;
    const Mat4 turn = glm::rotate(Mat4(1), glm::radians(side.degrees), Vec3(0, 0, 1));
    const Rect turned = HandReach.Transformed(turn);
    return {tip + turned.min * handScale * scale, tip + turned.max * handScale * scale};
}

/// How much of what matters the hand would hide there: the texts, icons and pictures besides the control's own, and
/// the part of the hand that leaves the screen. Cards and windows are only the ground that it lies on.
float Hidden(const Widget& control, const Rect& hand, std::span<const Ref<Graphic>> shown)
{
    // A text hidden is worse than a picture, or a hand cut off by the edge of the screen.
    constexpr float TextWeight = 3, OffScreenWeight = 2, LargestShare = 3;
    float hidden = OffScreenWeight * (Area(hand) - Area(hand.Within({Vec2(0), Screen::Size()})));
    for (const Ref<Graphic>& graphic : shown)
    {
        const Node& node = *graphic->node;
        const Rect rect = graphic->widget->ScreenRect();
        if (node.IsInside(*control.node) || control.node->IsInside(node) || Area(rect) > LargestShare * Area(hand))
            continue;
        const Ref<Label> text = graphic.As<Label>();
        hidden += text ? TextWeight * Area(hand.Within(text->InkedScreenRect())) : Area(hand.Within(rect));
    }
    return hidden;
}

}

static Tween ToAndFro(const Tween& tween)
{
    return tween.Looped(Tween::Forever, Looping::BackAndForth);
}

void FingerCursor::OnStart()
{
    if (!isSlider)
        return void(ToAndFro(Tweens::MoveLocal(finger, {-80, -80, 0}, 0.5f)));
    Tweens::MoveLocal(finger, {100, 0, 0}, 0.5f);
    ToAndFro(Tweens::MoveLocal(finger, {-100, 0, 0}, 1));
}

void FingerCursor::OnLateUpdate()
{
    const Widget& control = *Widget::Of(*node).Parent();
    const bool isShown = Widgets::IsShown(control);
    finger->SetActive(isShown);
    if (isSlider || !isShown)
        return;
    if (control.ScreenRect() == _controlRect && Time::FrameCount() < _nextLook)
        return;
    _controlRect = control.ScreenRect();
    _nextLook = Time::FrameCount() + LookEveryFrames;
    ChooseSide(control);
}

void FingerCursor::ChooseSide(const Widget& control)
{
    // Below comes first, then above: the hand reads best upright. The corners are for crowded places.
    static const Side Sides[] = {
        {Anchor::Bottom, {0, -1}, 0},    {Anchor::Top, {0, 1}, 180},         {Anchor::Right, {1, 0}, 90},
        {Anchor::Left, {-1, 0}, -90},    {Anchor::BottomRight, {1, -1}, 45}, {Anchor::BottomLeft, {-1, -1}, -45},
        {Anchor::TopRight, {1, 1}, 135}, {Anchor::TopLeft, {-1, 1}, -135},   {{0.8f, 0}, {0, -1}, 0},
        {{0.2f, 0}, {0, -1}, 0},         {{0.8f, 1}, {0, 1}, 180},           {{0.2f, 1}, {0, 1}, 180}};
    // A sliver of another widget under the hand, in canvas units squared, counts as clear.
    constexpr float Sliver = 150;
    const std::vector<Ref<Graphic>> shown = Widgets::VisibleGraphics();
    const Side* best = nullptr;
    float least = 0, bestScale = 1;
    for (const float scale : HandScales)
    {
        for (const Side& side : Sides)
        {
            // A smaller hand hides less anyway: judge it by the share of itself that it lays over others.
            const float hidden = Hidden(control, Footprint(_controlRect, side, scale), shown) / (scale * scale);
            if (!best || hidden < least)
                std::tie(best, least, bestScale) = std::tuple(&side, hidden, scale);
        }
        if (least <= Sliver * Canvas::Scale() * Canvas::Scale())
            break;
    }
    Widget::Of(*node).Place(best->anchor, glm::abs(best->outwards) * Gap);
    node->SetLocalAngles({0, 0, best->degrees});
    node->SetLocalScale(bestScale);
}

void TutorialCursorTween::OnEnable()
{
    Activate();
    Log::Info("Cursor tween enabled on {0}", node->name);
}

Routine TutorialCursorTween::Activate()
{
    constexpr float Still = 1e-10f;
    co_await NextFrame();
    if (target)
    {
        const auto place = [this] { return Vec2(target->node->Position()); };
        for (Vec2 last = place();; last = place())
        {
            co_await NextFrame();
            if (const Vec2 moved = place() - last; glm::dot(moved, moved) < Still)
                break;
        }
        node->SetPosition(target->node->Position());
    }
    if (glm::dot(_startPosition, _startPosition) < Still)
        _startPosition = Widget::Of(*node).AnchoredPosition();
    StartTween();
}

void TutorialCursorTween::StartTween()
{
    const Vec3 local = node->LocalPosition();
    _tween = ToAndFro(Tweens::MoveLocal(node, {local.x, _startPosition.y + Bob, local.z}, 0.5f).With(Ease::Linear));
}

void TutorialCursorTween::OnDisable()
{
    _startPosition = Vec2(0);
    _tween.Kill();
}

}
