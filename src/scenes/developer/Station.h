#pragma once

#include "engine/widgets/kit/Kit.h"
#include "floor/interaction/IInteractable.h"

namespace workshop
{

/// A bench with a sign and a red button, on which this behaviour sits.
class Station : public Behaviour, public IInteractable
{
public:
    void Interact() override { OnInteract(); }
    void OnUse(std::function<void()> handler) { OnInteract.Subscribe(this, std::move(handler)); }
    /// Writes the bottom line of the sign.
    void Say(std::string_view line) const { readout->SetText(line); }

    // These put something on the bench, `x` metres from the middle.
    Node& Spot(std::string name, float x = 0, float height = 0) const;
    /// `model` names a file of models/products.
    Node& Product(const std::string& model, float x = 0) const;
    Node& Block(std::string name, Color color, Vec3 size, float x = 0) const;

    /// A window that the button opens; answers with the column for its content.
    kit::Box Window();

    /// Named after the station. It is looked at along +z.
    Ref<Node> bench;
    Ref<Label> readout;
    Ref<Node> windows;
};

/// Sets the benches up in rows, from the door to the back wall.
class Hall
{
public:
    Hall(Node& store, Node& windows) : store(store), _windows(windows) {}

    Station& Add(const std::string& title, std::string hint);

    Node& store;

private:
    Node& _windows;
    int _count = 0;
};

void AddPeopleStations(Hall& hall);
void AddPropStations(Hall& hall);
void AddToolStations(Hall& hall);
void AddVisualStations(Hall& hall);
void AddServiceStations(Hall& hall);
void AddWidgetStations(Hall& hall);

}
