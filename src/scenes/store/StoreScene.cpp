/*
 * Assembles the store scene by giving each system its own named child of the root and handing that
 * child to a builder. The order matters: AddPremises returns the store node in which later
 * builders find parts such as Checkout and PlayerStart, and AddTutorial must follow AddPlayer
 * because it takes the player's node.
 */
#include "scenes/store/StoreScene.h"

#include "app/audio/AudioDataConfig.h"
#include "app/settings/AutoDisablerVSync.h"
#include "app/settings/AutoQualitySettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/AddModel.h"
#include "scenes/checkout/Counter.h"
#include "scenes/people/People.h"
#include "scenes/store/Daylight.h"
#include "scenes/store/NameSigns.h"
#include "scenes/store/PlayerRig.h"
#include "scenes/store/Premises.h"
#include "scenes/store/TrashSpots.h"
#include "scenes/tutorial/TutorialScene.h"

static void AddAutomaticQuality(Node& node)
{
    node.Add<AutoDisablerVSync>();
    node.Add<AutoQualitySettings>();
}

static void AddMusic(Node& node)
{
    auto& music = node.Add<AudioSource>();
    music.clip = AudioClip("sounds/music.ogg");
    music.mixer = AudioDataConfig::Instance().MusicMixer;
    music.volume = 0.35f;
    // The source starts by itself when it is enabled, so nothing here calls Play.
    music.loop = music.playOnEnable = true;
}

void BuildStoreScene(Node& root)
{
    AddAutomaticQuality(root.Child("AutomaticQuality"));
    AddMusic(root.Child("Music"));
    Node& store = AddPremises(root.Child("Store"));
    AddCounter(store.Require("Checkout"));
    AddDaylight(root.Child("Daylight"), store);
    AddFloorLoader(root.Child("Floor objects"), store);
    AddNameSigns(store);
    Node& player = AddPlayer(root, store.Require("PlayerStart"));
    AddTrashSpots(root.Child("Trash"), store);
    AddPeople(root, store);
    AddTutorial(root, store, player);
}
