#pragma once

#include "app/Namespaces.h"
#include "app/startup/IInitializable.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"

#include <map>

namespace Systems::PointerSystem
{

/// Keeps an icon on every Pointer that is in view, and on a circle round the middle of the screen for the others.
class PointerSystem : public Behaviour, public IInitializable
{
public:
    Task<> Initialize() override;
    void AddToList(const Ref<Pointer>& pointer);
    void RemoveFromList(const Ref<Pointer>& pointer);

    static bool IsOnScreen(Vec3 screenPos);
    void DrawOffscreenIcon(Vec3 position, const Camera& camera, Vec2 center, PointerIcon& icon) const;
    static Vec3 GetDirection(const Camera& camera, Vec3 position);
    /// The side of the view on which a direction lies, as a unit vector or zero.
    static Vec2 GetProjection(const Camera& camera, Vec3 direction);
    Vec2 GetEdgePosition(Vec2 center, Vec2 projection) const;
    /// For an icon that is drawn pointing down.
    static Quat GetRotation(Vec2 projection);

    /// In pixels.
    float borderOffset = 20;
    Template pointerPrefab;
    Ref<Node> canvasPoints;

private:
    Task<> PlaceAfterEachFrame();
    void PlaceIcons() const;

    std::map<Lifetime, std::pair<Ref<Pointer>, Ref<PointerIcon>>> _pointerIconsDictionary;
};

}
