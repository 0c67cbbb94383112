/*
 * Assembles the player from a body, a head and an eye, and then the cameras, which start at the
 * eye. The body carries physics and movement, the head turns the view, and the eye holds the point
 * for carried things. Parts are wired by reference, so each is added before another one takes it.
 * The pan hangs from the main camera on the Overlay layer, which that camera leaves out and the
 * overlay camera draws.
 */
#include "scenes/store/PlayerRig.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Curve.h"
#include "engine/navigation/NavBystander.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/AddModel.h"
#include "floor/GameLayers.h"
#include "floor/camera/CameraController.h"
#include "floor/camera/CameraFollow.h"
#include "floor/camera/CameraShake.h"
#include "floor/interaction/InteractableHandler.h"
#include "floor/player/Player.h"
#include "floor/player/PlayerLook.h"
#include "floor/player/PlayerMove.h"
#include "floor/visuals/FallRespawn.h"
#include "floor/weapon/AttackAnimator.h"
#include "floor/weapon/WeaponController.h"

namespace
{

constexpr float BodyRadius = 0.3f;
// Counted from the floor, not from the body's centre.
constexpr float EyeHeight = 1.62f;
/// The screen shape the store is framed for: a squarer one sees more above and below, not less at the sides, so
/// that the register's screen and the shelves beside the counter stay in view.
constexpr float FramedAspect = 16.0f / 9;

/// The pan comes down from over the right shoulder, lands after 0.1 s, and sinks out of sight.
ClipPlayer::Clip PanSwing(Ref<Node> pan)
{
    // 0 is the raised pan and 1 the full blow, after which it eases back to 0.45 at 0.5 s.
    const Curve strike{{0, 0}, {0.1f, 1}, {0.2f, 0.8f}, {0.5f, 0.45f}};
    // The drop begins at 0.7 s, after the blow has eased off, and reaches 0.7 at 1.05 s, just as
    // the clip ends.
    const Curve sink{{0.7f, 0}, {1.05f, 0.7f}};
    return {"Attack", 1.05f, [=](float time) {
                const float down = strike.Evaluate(time);
                // At 0.1 s the pan is at x = 0.15, the end of the blow; at 0.5 s, with `down` at
                // 0.45, it is back at 0.315.
                pan->SetLocalPosition(Lerp(Vec3(0.45f, -0.2f, 0.5f), Vec3(0.15f, -0.35f, 0.65f), down) +
                                      Axis::Down * sink.Evaluate(time));
                pan->SetLocalAngles(Lerp(Vec3(-25, -20, -20), Vec3(50, -15, 25), down));
            }};
}

void AddWeapon(Node& camera)
{
    Node& rig = camera.Child("Weapon");
    // Colliders would make the pan knock against things while it swings in front of the camera.
    Node& pan = AddModel(rig.Child("Pan").SetLayer(GameLayers::Overlay), "models/props/pan.glb", {.colliders = false});
    auto& attack = rig.Add<AttackAnimator>();
    // Starts inactive, so that no pan is in view before an attack.
    attack.weaponModel = pan.SetActive(false);
    attack._animator = rig.Add<ClipPlayer>().AddClip(PanSwing(pan));
}

void AddCameras(Node& root, Node& eye)
{
    Node& rig = root.Child("CameraRig").MoveTo(eye);
    rig.Add<CameraRig>();
    Node& camera = rig.Child("MainCamera");
    auto& main = camera.Add<Camera>();
    main.layers = LayerMask::AllBut({GameLayers::Overlay});
    main.keptAspect = FramedAspect;
    camera.Add<AudioListener>();
    camera.Add<CameraShake>();

    // A child of the main camera, so it shares its movement and shaking. The kept aspect is the
    // same too, or the pan would be framed differently from the store.
    auto& overlay = camera.Child("OverlayCamera").Add<Camera>();
    overlay.overlay = true;
    overlay.keptAspect = FramedAspect;
    overlay.layers = LayerMask::Of({GameLayers::Overlay});
    AddWeapon(camera);

    // Made under the root and only placed at the eye, so that it isn't carried along as a part of
    // the player's body.
    Node& view = root.Child("VirtualCamera").MoveTo(eye);
    view.Add<VirtualCamera>();
    view.Add<CameraController>()._additiveCameraOverlay = overlay;
    view.Add<CameraFollow>().defaultPositionCamera = root.Child("DefaultCameraPosition").MoveTo(eye);
}

}

Node& AddPlayer(Node& root, const Node& start)
{
    const float height = PlayerControllerConfigurationSO::Instance().Movement.PlayerHeight;
    // The body's origin is the middle of the capsule, so heights below are counted from there.
    // With a height of 1.8, `half` is 0.9: the body starts 0.9 above `start`, the feet are at -0.9
    // and the head is at 1.62 - 0.9 = 0.72.
    const float half = height / 2;
    Node& body = root.Child("Player").SetLayer(GameLayers::Player).SetPosition(start.Position() + Axis::Up * half);
    body.Add<CapsuleCollider>(BodyRadius, height);
    // Light, against a strong drag: the player starts and stops within a step.
    body.Add<RigidBody>().mass = 0.6f;
    body.Add<NavBystander>(BodyRadius + 0.2f).isSolid = true; // People keep their faces out of the camera.
    Node& head = body.Child("Head").SetLocalPosition({0, EyeHeight - half, 0});
    Node& eye = head.Child("CameraHandler");

    auto& look = head.Add<PlayerLook>();
    look.playerBody = body;

    auto& move = body.Add<PlayerMove>();
    move.playerFootsteps.leftFootAudioSpawn = body.Child("LeftFoot").SetLocalPosition({-0.15f, -half, 0});
    move.playerFootsteps.rightFootAudioSpawn = body.Child("RightFoot").SetLocalPosition({0.15f, -half, 0});
    // A reference, since a copy would leave the one inside `move` without its nodes.
    auto& headBob = move.playerHeadBobWithStabilization;
    headBob.playerLook = look;
    headBob.camera = eye;
    headBob.cameraHolder = head;
    headBob.playerTransform = body;

    auto& player = body.Add<Player>();
    player.playerMove = move;
    player.playerLook = look;
    player.cameraHandler = eye;
    body.Add<WeaponController>();
    body.Add<FallRespawn>();
    // Hangs from the eye, so a carried thing turns with the view, a little below its middle and in
    // front.
    body.Add<InteractableHandler>().snapPoint =
        eye.Child("SnapPoint").SetLocalPosition({0, -0.56f, 0.95f}).SetLocalAngles({-8, 0, 0});

    // Needs the eye in its final place, because the cameras are put there at once.
    AddCameras(root, eye);
    return body;
}
