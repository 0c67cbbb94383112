/*
 * Shows small behaviours on benches of their own, with just the props and settings that each
 * demonstration needs. An Add function makes a station, builds its props, fills in the behaviour's
 * fields and subscribes a handler to the button. The handlers keep references to nodes and
 * components, so these have to live as long as the station can be used. Some handlers reach their
 * behaviour through a static Instance(), which has to be the one set up on the bench.
 */
#include "developer/small_behaviours/Bell.h"
#include "developer/small_behaviours/CopiedTray.h"
#include "developer/small_behaviours/DrinkAnimationSoundPlayer.h"
#include "developer/small_behaviours/FixedPools.h"
#include "developer/small_behaviours/IngredientFlyCreator.h"
#include "developer/small_behaviours/MoneyGainText.h"
#include "developer/small_behaviours/NewSceneScript.h"
#include "developer/small_behaviours/OrderUpgradesFabric.h"
#include "developer/small_behaviours/ProgressItemViewOld.h"
#include "developer/small_behaviours/ShopBook.h"
#include "engine/physics/Collider.h"
#include "engine/render/AddModel.h"
#include "engine/tween/Tweens.h"
#include "floor/selection/ResponsiveSelectableObject.h"
#include "scenes/developer/Station.h"

namespace workshop
{

namespace
{

// The lambda copies its arguments, because the template is built later, when the caller's values
// are gone. `height` lifts the model above the node it is built on.
Template Miniature(std::string model, float scale, float height = 0)
{
    return {"Miniature", [=](Node& root) {
                AddModel(root, model, {.colliders = false}).SetLocalScale(scale).SetLocalPosition({0, height, 0});
            }};
}

void AddBell(Hall& hall)
{
    Station& station = hall.Add("Bell", "Rings, showers coins and earns the experience of one order.");
    station.Block("Plate", Palette::Ink, {0.24f, 0.03f, 0.24f});
    station.Block("Knob", Palette::Slate, {0.02f, 0.17f, 0.02f});
    // The plate is 0.03 high and stands on the bench, so the centre of the dome is level with the
    // plate's upper face and the lower half of the sphere stays hidden.
    Node& dome = station.Spot("Dome", 0, 0.03f).SetLocalScale(0.2f);
    dome.Add<MeshRenderer>(Mesh::Sphere(), Palette::Lemon);
    auto& bell = dome.Add<Bell>();
    bell.bellSound = AudioDataConfig::Instance().addCoin;
    station.OnUse([&bell] { bell.GiveOrder(); });
}

void AddTray(Hall& hall)
{
    Station& station = hall.Add("CopiedTray", "Copies a tray with the second and third drink and the first food.");
    // The drinks and foods hang below the bench and not below the tray, whose flat scale would
    // squash them.
    auto& tray = station.Block("Tray", Palette::Tomato, {0.8f, 0.004f, 0.36f}, -0.1f).Add<CopiedTray>();
    for (const char* drink : {"water", "cola", "lemonade"})
        tray.drinkObjects.push_back(station.Product(drink, -0.3f).SetActive(false));
    for (const char* food : {"donut", "cupcake"})
        tray.foodObjects.push_back(station.Product(food, 0.1f).SetActive(false));
    // The flags go by position in the two lists filled above: {false, true, true} stands for cola
    // and lemonade, {true, false} for the donut. Changing the order of the names changes what is
    // copied.
    station.OnUse([&tray] { tray.SyncWithOriginal({false, true, true}, {true, false}); });
}

void AddDrink(Hall& hall)
{
    Station& station = hall.Add("DrinkAnimationSoundPlayer", "Tips the bottle; the animation calls for the gulp.");
    Node& bottle = station.Product("lemonade");
    auto& player = bottle.Add<DrinkAnimationSoundPlayer>();
    player.drinkSound = bottle.Add<AudioSource>();
    player.drinkSound->clip = AudioDataConfig::Instance().onSplatterInteract;
    player.drinkSound->mixer = AudioDataConfig::Instance().SoundMixer;
    // `bottle` and `player` are references themselves, so capturing them by reference stays valid
    // after this function returns.
    station.OnUse([&] {
        // Ends a sequence that is still running, or two of them would turn the bottle at once. The
        // new one starts from the angle reached so far: 0.4 s to tip, the sound, 0.6 s of rest and
        // 0.4 s back, 1.4 s in all.
        Tweens::KillAll(player);
        Sequence(player)
            .Append(Tweens::RotateLocal(bottle, Euler(0, 180, 70), 0.4f))
            .Call([&player] { player.SoundPlay(); })
            .Pause(0.6f)
            .Append(Tweens::RotateLocal(bottle, Euler(0, 180, 0), 0.4f));
    });
}

// Serves any pool class that has a static Instance() and the fields objectToPool, amountToPool and
// pooledObjects.
template <class Pool>
void AddPool(Hall& hall, Template object)
{
    Station& station = hall.Add(TypeOf<Pool>.Name(), "Takes one of three. When none is left, all go back.");
    auto& pool = station.Spot("Pool", -0.4f, 0.002f).Add<Pool>();
    // These are set after Add has made the pool, so the pool must not read them in its
    // constructor.
    pool.objectToPool = std::move(object);
    pool.amountToPool = 3;
    station.OnUse([&station, &pool] {
        // Objects are taken through Instance() but put back through `pool`. The two agree as long
        // as this is the one pool of its type.
        const Ref<Node> taken = Pool::Instance().GetPooledObject();
        station.Say(taken ? fmt::format("Took number {}", taken->SiblingIndex() + 1) : "None was left");
        // Making the object active marks it as taken, and switching it off gives it back. The
        // sibling index doubles as the place in the row: index 2 is reported as number 3 and
        // stands at 2 * 0.32 = 0.64 from the first.
        if (taken)
            taken->SetActive(true).SetLocalPosition(Axis::Right * 0.32f * float(taken->SiblingIndex()));
        else
            for (const Ref<Node>& object : pool.pooledObjects)
                object->SetActive(false);
    });
}

void AddFlyingIngredient(Hall& hall)
{
    Station& station = hall.Add("IngredientFlyCreator", "Lets a likeness of the apple jump into the soup.");
    const Node &apple = station.Product("apple", -0.4f), &soup = station.Product("soup", 0.25f);
    station.OnUse([&] { IngredientFlyCreator::CreateFlyIngredient(apple, apple.Position(), soup, 1.5f, 1); });
}

void AddMoneyGain(Hall& hall)
{
    Station& station = hall.Add("MoneyGainText", "Holds settings only. The station moves the text as they say.");
    auto& gain = station.bench->Add<MoneyGainText>();
    gain.moveSpeed = 0.25f;
    gain.textObject = station.Spot("Text", 0, 0.1f);
    gain.textEndPos = station.Spot("End", 0, 0.42f);
    const auto row = kit::Row(kit::WorldPanel(*gain.textObject, {0.45f, 0.15f})).Stretch();
    gain.coinImage = kit::Picture(row, "pictures/icons/coin.png").image;
    gain.text = kit::Text(row, "+25", TextStyles::Hud.Sized(80)).label;
    // `start` is copied once, during setup, so that each press begins from the same place however
    // far the text had got.
    station.OnUse([&gain, start = gain.textObject->LocalPosition()] {
        Tweens::KillAll(gain.textObject);
        // The text is put back before the distance is measured. From 0.1 to 0.42 above the bench
        // that is 0.32, and at a speed of 0.25 the move takes 1.28 s.
        const float distance = gain.textObject->SetLocalPosition(start).DistanceTo(*gain.textEndPos);
        Tweens::Move(gain.textObject, gain.textEndPos->Position(), distance / gain.moveSpeed);
    });
}

void AddBook(Hall& hall)
{
    Station& station = hall.Add("ShopBook", "The book can be used, to no effect. It also carries a NewSceneScript.");
    Node& cover = station.Block("Book", Palette::Berry, {0.24f, 0.06f, 0.32f});
    // The pages stand on the bench like the cover, but end 0.015 below its top. They stick out by
    // 0.0025 at both ends and, being shifted by 0.008, by 0.003 on one long side; the other side
    // stays covered like a spine.
    station.Block("Pages", Palette::White, {0.23f, 0.045f, 0.325f}, 0.008f);
    // The cover gets its own collider and selectable, so the book can be used directly, apart from
    // the station's button.
    cover.Add<BoxCollider>();
    cover.Add<ResponsiveSelectableObject>();
    cover.Add<NewSceneScript>();
    auto& book = cover.Add<ShopBook>();
    book.interactionSound = AudioClip("sounds/quendal/PaperCrease1.ogg");
    station.OnUse([&book] { AudioController::CreateSoundBuilder().Play(book.InteractionSound()); });
    station.Say("The button plays its sound");
}

void AddProgressItem(Hall& hall)
{
    Station& station = hall.Add("ProgressItemViewOld", "Swaps the empty plate and the cake.");
    auto& view = station.bench->Add<ProgressItemViewOld>();
    // Both models stand in the same place, so one has to start hidden. The button reads the state
    // from the cake itself and needs no flag of its own.
    view.viewModel = station.Product("cake").SetActive(false);
    view.emptyModel = station.Block("Plate", Palette::Slate, {0.28f, 0.02f, 0.28f});
    station.OnUse([&view] { view.ShowViewModel(!view.viewModel->IsActive()); });
}

void AddUpgradeFactory(Hall& hall)
{
    Station& station = hall.Add("OrderUpgradesFabric", "Delivers a box with an upgrade onto the bench.");
    auto& factory = station.bench->Add<OrderUpgradesFabric>();
    factory.boxWithUpgrade = Miniature("models/boxes/rack.glb", 0.6f, 0.095f);
    factory.spawnTransform = station.Spot("Delivery");
    station.OnUse([&factory] {
        // Clears away the last delivery, so that boxes don't pile up on one spot. This relies on
        // Spawn building the box below spawnTransform.
        factory.spawnTransform->DestroyChildren();
        OrderUpgradesFabric::Instance().Spawn();
    });
}

}

void AddPropStations(Hall& hall)
{
    AddBell(hall);
    AddTray(hall);
    AddDrink(hall);
    AddPool<ObjectPoolSplatters>(hall, Miniature("models/props/splatter.glb", 0.28f));
    AddPool<ObjectPoolTrashBags>(hall, Miniature("models/props/trash_bag.glb", 0.5f));
    AddFlyingIngredient(hall);
    AddMoneyGain(hall);
    AddBook(hall);
    AddProgressItem(hall);
    AddUpgradeFactory(hall);
}

}
