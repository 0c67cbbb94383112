/*
 * Builds a small street scene in front of a store, checks that its walking figure really moves,
 * and takes pictures of it. The day scene is shot once per quality level, then recoloured in place
 * for a single night shot, so the order of the steps decides what each picture shows.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/render/AddModel.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleEffect.h"
#include "playtest/sandbox/Sandbox.h"

namespace playtest::sandbox
{

static Node& Place(std::string_view model, Vec3 position, float yaw = 0)
{
    // The model name also names the node: "people/regular2" loads models/people/regular2.glb.
    Node& node = NewNode(std::string(model)).SetPose(position, Euler(0, yaw, 0));
    return AddModel(node, fmt::format("models/{}.glb", model));
}

void ShowPicture(Playtest& test)
{
    test.Start([] {});
    Node& store = Place("store", {});
    // The room's bounds begin at z -0.05, so the camera, box and walker, all at negative z, are
    // outside it.
    store.Add<LitRoom>(Bounds{{-8.1f, -1, -0.05f}, {8.1f, 4, 11.1f}});
    Atmosphere& atmosphere = store.Add<Atmosphere>();
    Light& sun = NewNode("Sun").SetAngles({50, 25, 0}).Add<Light>(Light::Kind::Sun);
    NewNode("Camera").SetPose({4.5f, 1.6f, -6}, Euler(2, -52, 0)).Add<Camera>();

    Place("boxes/large", {1.6f, 0.155f, -4.6f}, 20).Add<Outline>();
    Node& walker = Place("people/regular2", {2.2f, 0, -2.8f}, 170);
    ClipPlayer& clips = walker.Add<ClipPlayer>().AddClipsOf("models/people/clips.glb");
    clips["Walk"].loops = true;
    clips.Play("Walk");

    LineRenderer& path = NewNode("Path").Add<LineRenderer>();
    path.points = {{3, 0, -5}, {0, 0, -2}, {0, 0, 2}};
    path.color = Color::Hex(0xFF9020);
    path.level = true;
    path.dotSpacing = 0.3f;
    NewNode("Confetti").SetPosition({0, 1.5f, -2}).Add<ParticleEffect>(ParticleStyle::Confetti()).Play();

    const Node& foot = walker.Require("LeftFoot");
    test.Step();
    const Vec3 footAtFirst = foot.Position();
    test.Wait(0.4);
    // Nothing here moves the walker's node, so a foot that shifts by more than 0.2 in 0.4 seconds
    // shows that the clip is playing.
    test.Expect(glm::distance(foot.Position(), footAtFirst) > 0.2f, "the walker to take a step");
    for (int quality = 0; quality < Graphics::QualityLevels; ++quality)
    {
        // The last level set stays in force for the night shot.
        Graphics::SetQuality(quality);
        test.Shot(fmt::format("street-quality-{}", quality));
    }

    atmosphere.sky->texture = SkyColors::Night().ToTexture();
    sun.color = Color::Hex(0x4050A0);
    for (int lantern = 0; lantern < 4; ++lantern)
        store.Require(fmt::format("Lantern{}", lantern)).Add<Light>().color = Color::Hex(0xFFD9A0);
    NewNode("Rain").SetPosition({0, 10, -3}).Add<ParticleEffect>(ParticleStyle::Rain()).Play();
    // The rain starts at a height of 10 and needs a moment to fall into view.
    test.Wait(1);
    test.Shot("street-at-night");
}

}
