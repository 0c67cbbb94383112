/*
 * Sets up the dirt of the store: a controller, the templates it makes bags and stains from, and
 * the containers that mark where they can lie. AddTrashSpots passes BuildBag and BuildStain on as
 * named templates instead of calling them. Both builders hang their signs above the object with
 * FloatingIcon, which in turn relies on FloatingPanel to keep them facing the camera.
 */
#include "scenes/store/TrashSpots.h"

#include "app/audio/AudioDataConfig.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/AddModel.h"
#include "engine/render/ParticleEffect.h"
#include "floor/selection/ResponsiveSelectableObject.h"
#include "floor/trash/TrashController.h"
#include "floor/visuals/ArrowAnimation.h"
#include "floor/visuals/LookAtMainCamera.h"
#include "scenes/kit/GameKit.h"

namespace
{

/// A panel above `owner` that turns to the player.
kit::CanvasPart FloatingPanel(Node& owner, std::string name, float height, Vec2 metres)
{
    Node& anchor = owner.Child(std::move(name)).SetLocalPosition({0, height, 0});
    auto& constraint = anchor.Add<LookAtConstraint>();
    // Half a turn about the vertical, so that the panel's other side faces what the constraint
    // aims at.
    constraint.offsetAngles = {0, 180, 0};
    anchor.Add<LookAtMainCamera>().constraint = constraint;
    return kit::WorldPanel(anchor, metres);
}

Node& FloatingIcon(Node& owner, std::string name, float height, std::string_view picture)
{
    const auto panel = FloatingPanel(owner, std::move(name), height, {0.25f, 0.25f});
    kit::Picture(panel, picture).Stretch();
    // Returns the parent of the panel's node, so a caller that hides or animates the icon acts one
    // level above the picture's canvas.
    return *panel.node->Parent();
}

void BuildBag(Node& root)
{
    AddModel(root, "models/props/trash_bag.glb");
    root.Add<ResponsiveSelectableObject>();

    auto& bag = root.Add<Trash>();
    bag.removeTrashProcessParticles = {"Bubbles", [](Node& bubbles) {
                                           bubbles.SetLocalPosition({0, 0.3f, 0});
                                           bubbles.Add<ParticleEffect>(ParticleStyle::Bubbles());
                                       }};
    // The bag keeps just the filler of the bar, and the bar itself starts hidden.
    bag.progressBar =
        kit::ProgressBar(FloatingPanel(root, "Progress", 0.75f, {0.45f, 0.07f})).Stretch().Hidden().filler;
    bag.cleaningSound = root.Add<AudioSource>();
    bag.cleaningSound->clip = AudioDataConfig::Instance().onTrashBagInteract;
    bag.cleaningSound->mixer = AudioDataConfig::Instance().SoundMixer;
    // A looped clip does not end by itself, so whatever starts it must also stop it.
    bag.cleaningSound->loop = true;
    bag.cleaningSound->spatialBlend = 1;
    FloatingIcon(root, "Arrow", 0.95f, "pictures/icons/pointer.png").SetActive(false).Add<ArrowAnimation>().jumpHeight =
        0.2f;
}

void BuildStain(Node& root)
{
    const Color vomit = Color::Hex(0xA5C13B);
    // The splatter model below is loaded without colliders, so this flat box gives the stain its
    // shape. As a trigger it can be detected without blocking anybody who walks over it.
    root.Add<BoxCollider>(Vec3(0.8f, 0.1f, 0.8f)).SetTrigger(true);
    root.Add<ResponsiveSelectableObject>();

    auto& stain = root.Add<SplatterToClean>();
    stain.splatterObj = AddModel(root.Child("Puddle"), "models/props/splatter.glb", {.colliders = false});
    stain.splatterMaterial = stain.splatterObj->Require<MeshRenderer>().material;
    // The base color is black, so the visible color comes from the emission and hardly depends on
    // the light in the store.
    stain.vomitMaterial = Material::Create({.color = Colors::Black, .emission = vomit, .emissive = true});
    stain.particlesClean = root.Child("Sparkles").Add<ParticleEffect>(ParticleStyle::Sparkles());
    stain.vomitParticles = root.Child("Splash").Add<ParticleEffect>(ParticleStyle::Splash(vomit));
    stain.uiObjectsToHide = FloatingIcon(root, "Broom", 0.45f, "pictures/icons/broom.png");
    // Starts inactive, unlike the broom, which shows from the beginning.
    stain.goodJob = FloatingIcon(root, "GoodJob", 0.6f, "pictures/icons/star.png").SetActive(false);
    stain.miniGameUI = root.Child("MiniGame");
}

}

void AddTrashSpots(Node& node, Node& store)
{
    const Template bag{"TrashBag", BuildBag};
    auto& trash = node.Add<TrashController>();
    trash.splatterToCleanPrefab = {"Stain", BuildStain};
    trash.trashBagDissapearParticle = node.Child("Cleared").Add<ParticleEffect>(ParticleStyle::Sparkles());
    trash.changeStateParticle = node.Child("Dirtied").Add<ParticleEffect>(ParticleStyle::Dust());

    trash.trashData.trashPrefabs = {bag};
    // The spots come from the children of this node, so a new spot needs a node there and no
    // change here.
    for (const Ref<Node>& spot : store.Require("TrashSpots").Children())
        trash.trashData.trashContainers.push_back(spot->Add<TrashContainer>());

    // Each pass adds one prefab and one container, which keeps the two starting lists equally
    // long: two bags for two spots.
    for (const Vec3& position : {Vec3(-1.7f, 0, 2.6f), Vec3(-3, 0, 2.9f)})
    {
        trash.trashDataStart.trashPrefabs.push_back(bag);
        trash.trashDataStart.trashContainers.push_back(
            node.Child("StartSpot").SetPosition(position).Add<TrashContainer>());
    }
}
