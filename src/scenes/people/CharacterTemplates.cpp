/*
 * Describes a character in two halves: CharacterTemplate gives the root that moves and decides,
 * and RegisterAvatarTemplates registers the visible bodies under the names of their models. The
 * model goes on a body first, and the animator, the indicator, the carrying point and the collider
 * follow. Both halves hand over lambdas that run later, so these capture the model and the type by
 * value.
 */
#include "scenes/people/CharacterTemplates.h"

#include "app/timer/Bar.h"
#include "characters/avatars/CharacterAvatar.h"
#include "characters/framework/NPCStateMachine.h"
#include "characters/motion/NavMeshAgentAnimationMovement.h"
#include "characters/motion/NavMeshAgentController.h"
#include "characters/ragdoll/RagdollController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Ragdoll.h"
#include "engine/render/AddModel.h"
#include "engine/widgets/kit/Kit.h"
#include "floor/GameLayers.h"
#include "floor/selection/ResponsiveSelectableObject.h"

namespace
{

std::vector<AnimatorLayer> AnimatorLayers(AvatarType type)
{
    // From the speed that a clip was made for to the value that the animator is then given.
    constexpr float Gait = CharacterAvatar::DefaultScale / NavMeshAgentAnimationMovement::DefaultSpeedDivide;
    // The cashier has 0.75 s for each product.
    const float pickUpRate = type == AvatarType::Cashier ? 2.4f : 1;

    // A trigger starts a state once, while a flag holds it for as long as the flag is set. The
    // gaits are placed along the speed from X and Y, with the clips' own speeds of 1.3 and 2.4
    // scaled by Gait.
    const AnimatorLayer legs{
        .states = {{.name = "Move", .gaits = {{"Idle", 0}, {"Walk", 1.3f * Gait}, {"Jog", 2.4f * Gait}}},
                   {.name = "Hit", .onTrigger = "Hit"},
                   {.name = "Vomit", .onTrigger = "Vomit"},
                   {.name = "Clean", .whileFlag = "Clean"},
                   {.name = "Eating", .whileFlag = "Eating"}},
        .speedParameters = {"X", "Y"}};
    // Limited to the bones from the spine, so that somebody can carry or pick up while the legs go
    // on walking. At the cashier's rate of 2.4, a clip of 1.8 s would take 0.75 s.
    const AnimatorLayer arms{.states = {{.name = "CarryOnHands", .whileFlag = "CarryOnHands"},
                                        {.name = "HoldingOnHand", .whileFlag = "HoldingOnHand"},
                                        {.name = "PickUp", .onTrigger = "PickUp", .rate = pickUpRate}},
                             .bones = {"Spine"}};
    // Names no bones, as getting up moves the entire body. With a fade of 0 it starts at once from
    // the lying pose instead of blending with the last animation.
    const AnimatorLayer wholeBody{
        .states = {{.name = "StandUpFromGround", .onTrigger = "StandUpFromGround", .fadeSeconds = 0}}};
    return {legs, arms, wholeBody};
}

NpcIndicator& AddIndicator(Node& node)
{
    const auto panel = kit::WorldPanel(node, {0.42f, 0.42f});
    const auto icon = kit::Picture(panel, {}, 78).At(Anchor::Top);
    const auto bar = kit::ProgressBar(panel, 1, Palette::Orange).At(Anchor::Bottom).Size(100, 18);

    auto& indicator = node.Add<NpcIndicator>();
    indicator.indicator = icon.node;
    indicator.indicatorImage = icon.image;
    indicator.bar = bar.node->Add<Bar>();
    indicator.bar->filler = bar.filler;
    // A new IndicatorType needs its picture added here to have one.
    indicator.indicatorSprite = {{IndicatorType::Cook, "pictures/icons/cook.png"},
                                 {IndicatorType::Cleaner, "pictures/icons/broom.png"},
                                 {IndicatorType::Bartender, "pictures/icons/bartender.png"},
                                 {IndicatorType::SecurityGuard, "pictures/icons/shield.png"},
                                 {IndicatorType::EmotionJoy, "pictures/icons/moodHappy.png"},
                                 {IndicatorType::EmotionAnger, "pictures/icons/moodAngry.png"},
                                 {IndicatorType::EmotionSadness, "pictures/icons/moodSad.png"}};
    return indicator;
}

/// Only the player bumps into people; they would kick the delivered boxes down the street.
void AddBody(Node& body)
{
    // The centre is at 0.81, half of the height of 1.62, so the capsule stands on the body's
    // origin at the feet.
    body.Add<CapsuleCollider>(0.22f, 1.62f, Vec3(0, 0.81f, 0))
        .SetIgnoredLayers(LayerMask::AllBut({GameLayers::Player}));
}

void MakeHittable(Node& body)
{
    // The ragdoll is built from the body's bones, so the model must already be there.
    body.Add<RagdollController>().mainRigidbody = BuildRagdoll(body);
    body.Add<ResponsiveSelectableObject>();
}

void RegisterAvatar(const std::string& model, AvatarType type)
{
    const auto build = [model, type](Node& body) {
        constexpr float HalfBoxHeight = 0.135f;
        AddModel(body, model);
        body.Add<Animator>("models/people/clips.glb", AnimatorLayers(type));
        auto& container = body.Add<CharacterContainer>();
        container.NpcIndicator = AddIndicator(body.Child("Indicator"));
        // Raised by half a box, so that a box centred on this node rests on the hands and doesn't
        // sink into them.
        container.CarryHandsPoint =
            body.Require("CarryHandsPoint").Child("Box").SetLocalPosition({0, HalfBoxHeight, 0});
        AddBody(body);
        // Staff get neither a ragdoll nor a selectable object here.
        if (type == AvatarType::Regular || type == AvatarType::Drunker)
            MakeHittable(body);
    };
    // The key is the model's name itself, so the names in the config serve for looking up the
    // bodies as well.
    Templates::Register(model, {"Avatar", build});
}

}

Template CharacterTemplate(AvatarType type)
{
    return {"Character", [type](Node& root) {
                // Wide enough for several people to round one way point together.
                root.Add<NavAgent>().stoppingDistance = 0.8f;
                root.Add<NavMeshAgentController>();
                root.Add<CharacterAvatar>(type);
                root.Add<NavMeshAgentAnimationMovement>();
                root.Add<NPCStateMachine>();
            }};
}

void RegisterAvatarTemplates()
{
    const auto& config = CharactersAvatarConfig::Instance();
    for (const std::string& model : config.avatarsPrefabs)
        RegisterAvatar(model, AvatarType::Regular);
    using enum AvatarType;
    // These types have one model each, found by type. A special type left out of this list gets no
    // body from here.
    for (const AvatarType type : {Drunker, Cleaner, SecurityGuard, Cashier, Merchandiser})
        RegisterAvatar(config.SpecialAvatarKey(type), type);
}
