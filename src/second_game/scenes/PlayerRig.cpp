/*
 * Builds the first-person player as two separate trees: a body with collider, movement and
 * pushing, and a head that carries the cameras, the hands and the reach zone. The head gets a
 * reference to the eyes on the body, which is how the two stay together. BuildLook must run before
 * the hands are built, because it stores the main camera in the game manager and the hands hang
 * from that camera.
 */
#include "second_game/scenes/PlayerRig.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "second_game/game/AdvancedGameManager.h"
#include "second_game/game/GameLayers.h"
#include "second_game/game/Tags.h"
#include "second_game/player/BasicRigidBodyPush.h"
#include "second_game/player/CameraScript.h"
#include "second_game/player/FPSHandRotator.h"
#include "second_game/player/FirstPersonController.h"
#include "second_game/player/HeroPlayerScript.h"
#include "second_game/scenes/Pieces.h"
#include "second_game/shop/TriggerScript.h"
#include "second_game/ui/TargetPointer.h"

namespace Quendal
{

namespace
{
FPSHandRotator& BuildHands(Node& parent)
{
    FPSHandRotator& hands = parent.Add<FPSHandRotator>();
    // Set before the first call of the lambda below, which reads the parent through this field.
    hands.Hands_Parent = parent.Child("Hands");
    const auto hold = [&](const char* model) -> Node& {
        return Dress(hands.Hands_Parent->Child(model).SetLayer(GameLayers::InHand), model);
    };
    hands.BareHands = hold("hands");
    // The tools start out inactive, so the bare hands are what the player sees first.
    hands.Hammer = hold("hammer").SetActive(false);
    hands.Broom = hold("broom").SetActive(false);
    return hands;
}

void BuildCameras(Node& view)
{
    // The world camera leaves out the hands and the overlay camera draws nothing else. The
    // overlay's near plane of 0.03 lets the hands come close to the eye without being cut off.
    view.Add<Camera>().layers = LayerMask::AllBut({GameLayers::InHand});
    view.Add<AudioListener>();
    Camera& overlay = view.Child("HandCamera").Add<Camera>();
    overlay.overlay = true;
    overlay.nearPlane = 0.03f;
    overlay.layers = LayerMask::Of({GameLayers::InHand});

    TargetPointer& pointer = view.Add<TargetPointer>();
    pointer.arrow = Texture::Load("pictures/icons/pointer.png");
    pointer.arrowDegrees = 90;
    pointer.distanceAbove = 0;
}

/// As wide as a shelf and flat, so that it takes in the one level that the player looks at.
void BuildReach(Node& reach)
{
    // Centred 1.1 ahead with a length of 2, the box begins 0.1 before the head and ends at 2.1. As
    // a child of the head it tilts with the view, which is how looking up or down picks another
    // level.
    reach.SetLayer(GameLayers::Zones).Add<BoxCollider>(Vec3(1.5f, 0.12f, 2), Vec3(0, 0, 1.1f)).SetTrigger(true);
    Sense(reach, {GameLayers::Slots});
    reach.Add<TriggerScript>();
}

CameraScript& BuildLook(Node& head, AdvancedGameManager& game)
{
    CameraScript& look = head.Add<CameraScript>();
    // One value serves both axes: 10 for touch and 1.3 otherwise.
    look.horizontalRotationSpeed = look.verticalRotationSpeed = game.IsMobile() ? 10 : 1.3f;
    look.rotationDampening = 0.4f;
    // BuildPlayer reads this field again to hang the hands on the camera.
    game.CameraMain = head.Child("MainCamera");
    BuildCameras(*game.CameraMain);
    BuildReach(head.Child("Trigger"));
    return look;
}
}

HeroPlayerScript& BuildPlayer(Node& root, const Node& start, AdvancedGameManager& game)
{
    // The body's origin is at its feet: the collider below is 1.87 high and centred on 0.935, half
    // of that.
    Node& body = root.Child("Player").MoveTo(start).SetLayer(GameLayers::Player);
    body.tag = Tags::Player;
    Node& eyes = body.Child("Eyes").SetLocalPosition({0, 1.62f, 0});
    // The head is a child of the root and not of the body, so turning the body does not turn the
    // view by itself.
    Node& head = root.Child("LookCamera").MoveTo(eyes);
    BuildLook(head, game).eyes = eyes;

    HeroPlayerScript& hero = body.Add<HeroPlayerScript>();
    hero.LayersToCheck = LayerMask::Of({Layers::Default, GameLayers::Buildings, GameLayers::People});
    // A quarter of a metre over the eyes, so that a jump under a ceiling or a lintel stops the head before the
    // corners of the near plane reach it.
    hero.characterCollider = body.Add<CharacterCollider>(0.32f, 1.87f, Vec3(0, 0.935f, 0));
    Node& around = body.Child("Trigger").SetLayer(GameLayers::Zones);
    // A wide trigger around the body, apart from the narrow collider that stops it at walls. It
    // sits on the Zones layer and senses the Default layer.
    hero.capsuleCollider = around.Add<CapsuleCollider>(1.3f, 3.0f, Axis::Up).SetTrigger(true);
    Sense(around, {Layers::Default});

    FirstPersonController& motor = body.Add<FirstPersonController>();
    hero.motor = motor;
    motor.Camera = head;
    motor.GroundedRadius = 0.28f;
    // The same layers that the hero checks, with the ground added.
    motor.GroundLayers =
        LayerMask::Of({Layers::Default, GameLayers::Ground, GameLayers::Buildings, GameLayers::People});
    // Requires a ClipPlayer, so the model of the bare hands must have at least one clip.
    motor.animation_Hand = BuildHands(*game.CameraMain).BareHands->Require<ClipPlayer>();
    motor.audioSourceWalk = body.Add<AudioSource>();
    motor.audioSourceWalk->clip = AudioClip("sounds/footstep1.ogg");

    BasicRigidBodyPush& push = body.Add<BasicRigidBodyPush>();
    push.canPush = true;
    push.strength = 0.3f;
    push.pushLayers = LayerMask::Of({Layers::Default});
    return hero;
}

}
