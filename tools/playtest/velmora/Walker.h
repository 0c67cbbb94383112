#pragma once

#include "engine/Engine.h"
#include "playtest/harness/Playtest.h"
#include "playtest/velmora/Thumbs.h"

class RagdollController;

namespace playtest::velmora
{

/// Gets about the store as a player does, closing the pop-ups that come in between.
class Walker
{
public:
    explicit Walker(Playtest& test, Controls controls = Controls::Touch) : thumbs(test, controls), _test(test) {}

    /// Round the racks and the people, to the nearest reachable point, turning to `sight` on the last stretch.
    void WalkTo(Vec3 point, std::optional<Vec3> sight = {});
    /// Until the view rests on the point.
    void LookAt(Vec3 point);
    /// Walks up to an object and looks at it. False when it is selected from nowhere, or goes meanwhile.
    bool TrySelect(Ref<Node> target);
    void Select(Ref<Node> target);
    /// Selects it and taps the use button.
    void Use(Ref<Node> target);

    static Vec3 Feet();
    /// Which way to walk for that point, round whatever is in between.
    static Vec3 HeadingTo(Vec3 point);
    static bool IsSelected(const Ref<Node>& target);
    /// The reachable places from which the object is in reach and in sight, the handiest first.
    static std::vector<Vec3> SpotsToUse(const Node& target);

    Thumbs thumbs;

protected:
    /// False when there was none.
    bool ClosePopUps();

    Playtest& _test;

private:
    void Sidestep(Vec3 heading);
    void KnockOver(Ref<RagdollController> person);
};

}
