/*
 * Builds the people from a data file that names the supplier and the customers with their bodies
 * and lines. Everyone gets a collider, a figure and the same animation layer from BuildBody; staff
 * and customers go through BuildWalker as well, which adds navigation and the controller for their
 * role. The supplier stays without navigation. The staff are handed to the game manager and the
 * customers to an NPCManager on the parent node.
 */
#include "second_game/scenes/Townsfolk.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorLayer.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Json.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/AddModel.h"
#include "second_game/game/AdvancedGameManager.h"
#include "second_game/game/GameLayers.h"
#include "second_game/people/CashierController.h"
#include "second_game/people/CivilianController.h"
#include "second_game/people/CleanerController.h"
#include "second_game/people/NPCManager.h"
#include "second_game/player/items/ItemType.h"
#include "second_game/scenes/Pieces.h"
#include "second_game/shop/SellerScript.h"

namespace Quendal
{

namespace
{
// Applied to the figure and to the speeds of its gaits, but not to the collider, which sits on the
// unscaled person node.
constexpr float BodyScale = 1.15f;

// One entry of the data file, whose keys have the names of these fields. The body is the file name
// of a model without its ending.
struct Person
{
    std::string name, body;
    /// Whoever has apologies is a thief.
    std::vector<std::string> lines, apologies;
    JSON_FIELDS(name, body, lines, apologies)
};

// The root of the data file: one supplier and a list of customers of any length.
struct Cast
{
    Person supplier;
    std::vector<Person> customers;
    JSON_FIELDS(supplier, customers)
};

Node& BuildBody(Node& person, const std::string& body)
{
    // Centred at half its height of 1.85, so the person's origin is at the feet.
    person.SetLayer(GameLayers::People).Add<CapsuleCollider>(0.3f, 1.85f, Vec3(0, 0.925f, 0));
    Node& figure = AddModel(person.Child("Figure").SetLayer(GameLayers::People).SetLocalScale(BodyScale),
                            "models/people/" + body + ".glb");

    // A larger figure takes longer steps, so the gait speeds grow with it: walking is 1.3 * 1.15 =
    // 1.495, close to the agent's speed of 1.5, which keeps the feet from sliding. Jogging comes
    // to 2.76.
    AnimatorLayer layer{
        .states = {{.name = "Move", .gaits = {{"Idle", 0}, {"Walk", 1.3f * BodyScale}, {"Jog", 2.4f * BodyScale}}}},
        .speedParameters = {"Speed"}};
    // The name serves as both state and trigger, so a controller starts a gesture by firing the
    // trigger of that name.
    for (const char* gesture : {"Grab", "Talk0", "Talk1", "Work", "Clean"})
        layer.states.push_back({.name = gesture, .onTrigger = gesture});
    figure.Add<Animator>("models/people/clips.glb", std::vector{layer});
    return person;
}

// Role must be a component with a Name. The name is copied from the node, so the node has to be
// named before this call.
template <class Role>
Role& BuildWalker(Node& person, const std::string& body, float stoppingDistance)
{
    NavAgent& agent = BuildBody(person, body).Add<NavAgent>();
    agent.speed = 1.5f;
    agent.stoppingDistance = stoppingDistance;
    Role& role = person.Add<Role>();
    role.Name = person.name;
    return role;
}

CivilianController& BuildCustomer(Node& node, const Person& person)
{
    auto& customer = BuildWalker<CivilianController>(node, person.body, 0.25f);
    customer.Conversations = person.lines;
    customer.ThiefConversations = person.apologies;
    // The data has no flag for thieves: an empty list of apologies makes an honest customer.
    customer.isThief = !person.apologies.empty();
    MakeItem(node, ItemType::NPC, person.name, InteractionType::Talk);
    // The person's own collider reports the shop's volume, while the wider zone below reports the
    // player. They are two sensors, so the two kinds of contact do not mix.
    Sense(node, {GameLayers::ShopVolume});

    Node& zone = node.Child("Trigger").SetLayer(GameLayers::Zones);
    zone.Add<SphereCollider>(1.2f, Axis::Up).SetTrigger(true);
    customer.zone = Sense(zone, {GameLayers::Player});
    return customer;
}

void BuildSupplier(Node& node, const Person& person)
{
    // Adds no NavAgent, so the supplier is not walked about but stands at the anchor.
    MakeItem(BuildBody(node, person.body), ItemType::Seller, person.name, InteractionType::Talk);
    SellerScript& seller = node.Add<SellerScript>();
    seller.Name = person.name;
    seller.MeetingConversations = person.lines;
}
}

void BuildTownsfolk(Node& parent, Node& town, AdvancedGameManager& game)
{
    const Cast& cast = DataAsset::Get<Cast>("Configurations/Quendal/People");
    BuildSupplier(parent.Child("Supplier").MoveTo(town.Require("Supplier")), cast.supplier);

    // Both staff members start inactive and wait at their places. The fields are filled first
    // because the two calls below build on the nodes through them.
    game.Cashier = parent.Child("Cashier").MoveTo(town.Require("CashierStart")).SetActive(false);
    game.Cleaner = parent.Child("Cleaner").MoveTo(town.Require("CleanerStart")).SetActive(false);
    BuildWalker<CashierController>(*game.Cashier, "cashier", 0.15f);
    BuildWalker<CleanerController>(*game.Cleaner, "cleaner", 0.7f);

    NPCManager& customers = parent.Add<NPCManager>();
    // Customers are not moved to an anchor here, unlike the supplier and the staff; they are just
    // added to the list. Their names become node names and, through BuildWalker, the names of
    // their controllers.
    for (const Person& person : cast.customers)
        customers.Civilians.push_back(BuildCustomer(parent.Child(person.name), person));
}

}
