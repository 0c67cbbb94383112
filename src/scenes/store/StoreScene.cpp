#include "scenes/store/StoreScene.h"

#include "app/audio/AudioDataConfig.h"
#include "app/settings/AutoDisablerVSync.h"
#include "app/settings/AutoQualitySettings.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/AddModel.h"
#include "engine/render/Camera.h"

static void AddAutomaticQuality(Node& node)
{
    constexpr int LeastFrameRate = 25;
    node.Add<AutoDisablerVSync>();
    auto& quality = node.Add<AutoQualitySettings>();
    quality.checkDuration = 3;
    quality.minFPS = LeastFrameRate * int(quality.checkDuration);
}

static void AddMusic(Node& node)
{
    auto& music = node.Add<AudioSource>();
    music.clip = AudioClip("sounds/music.ogg");
    music.mixer = AudioDataConfig::Instance().MusicMixer;
    music.volume = 0.35f;
    music.loop = music.playOnEnable = true;
}

void BuildStoreScene(Node& root)
{
    AddAutomaticQuality(root.Child("AutomaticQuality"));
    AddMusic(root.Child("Music"));
    Node& store = AddModel(root.Child("Store"), "models/store.glb");

    Node& eye = store.Require("PlayerStart").Child("Camera").SetLocalPosition({0, 1.6f, 0});
    eye.Add<Camera>();
    eye.Add<AudioListener>();
}
