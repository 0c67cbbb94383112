#pragma once

#include "engine/Engine.h"
#include "engine/widgets/text/Label.h"
#include "second_game/game/TaskItem.h"

namespace Quendal
{

class DoorScript;
class ShopScript;

/// Says what to do next and points at where. It only reads the state of the game, so it has nothing to save.
class Guide final : public Behaviour
{
public:
    Ref<Node> panel;
    Ref<Label> title;
    Ref<Label> description;
    Ref<ShopScript> shop;
    Ref<DoorScript> shopDoor;
    Ref<Node> seller;
    Ref<Node> sign;
    Ref<Node> bin;
    Ref<Node> bed;
    TaskItem current;

private:
    struct Step
    {
        std::string title;
        std::string description;
        /// The arrow hovers `height` metres above it.
        Ref<Node> place = nullptr;
        float height = 0;
    };
    using Advice = std::optional<Step>;

    void OnUpdate() override;
    Step NextStep() const;
    Advice WithFullHands() const;
    Advice WithCustomers() const;
    Advice ToSetUp() const;
    Advice ToStock() const;
    Advice ToTrade() const;
    Step VisitSeller(std::string what) const;

    double _lastCheck = -1;
    Step _step;
};

}
