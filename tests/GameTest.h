#pragma once

#include "app/auth/AuthInitializer.h"
#include "app/refs/SceneLoaderRef.h"
#include "app/save/AesEncryption.h"
#include "app/save/SaveLoadService.h"
#include "app/scene_groups/SceneLoader.h"
#include "engine/EngineTest.h"
#include "engine/injection/Container.h"
#include "engine/scene/Scenes.h"
#include "floor/player/Player.h"
#include "floor/player/PlayerLook.h"
#include "scenes/Game.h"
#include "ui/tutorial/TutorialModule.h"

#include <fstream>

/// The real main game, headless, in a data folder of its own. Begin with Boot() or BootServices(), and do so again
/// after Restart(). Services are reached with Service<T>(), scene objects with Find<T>().
class GameTest : public EngineTest
{
protected:
    enum class SignIn
    {
        Offline,
        Anonymous
    };

    /// As far as the sign-in screen.
    static void Launch(const std::string& firstScene = "Bootstrapper")
    {
        StartGame(firstScene);
        RunFor(0.25);
    }

    /// Until the store and the HUD are there and the loading screen has gone. Unless the test has written
    /// that section of the save, the tutorial is over.
    static void Boot(SignIn signIn = SignIn::Offline)
    {
        if (!exists(LocalSave::FileOf(SaveKey::TutorialCompleteData)))
            WriteTutorialIndex(TutorialModule::PastEveryStep);
        Launch();
        PassSignIn(signIn);
        Require(RunUntil([] { return Scenes::Find("HUD") && !Service<SceneLoaderRef>().Value().IsLoading(); }),
                "the store");
    }

    /// The services with their saves loaded, and an empty scene in place of the store. Much quicker.
    static void BootServices(SignIn signIn = SignIn::Offline)
    {
        Scenes::Register("Empty", [](Node&) {});
        Launch("Empty");
        PassSignIn(signIn);
        Require(RunUntil([] { return bool(Scenes::Find("Empty")); }), "the save");
        Step();
    }

    /// Writes a section's file, for the next boot to find.
    static void WriteSave(SaveKey key, const GameDataDictionaries& data)
    {
        std::ofstream(LocalSave::FileOf(key)) << AesEncryption::Encrypt(Json::From(data).Dump());
    }

    static void WriteTutorialIndex(int index)
    {
        WriteSave(SaveKey::TutorialCompleteData, {.intContainer = {{TutorialModule::IndexKey, index}}});
    }

    static GameDataDictionaries& Saved(SaveKey key) { return Service<SaveLoadService>().GetData(key); }

    /// Stands the player at a point of the floor, turned towards another, and lets the view settle.
    static void StandPlayer(Vec3 from, Vec3 towards)
    {
        Node& body = *Find<Player>().node;
        body.SetPosition({from.x, body.Position().y, from.z});
        const Task<> turning = PlayerLook::Instance().SetLookDirection(Vec3(towards.x, body.Position().y, towards.z));
        RunUntil([&] { return turning.IsDone(); }, 1);
        RunFor(0.3);
    }

    /// The first behaviour of that type in any scene, active or not.
    template <class T>
    static T& Find()
    {
        return *Scenes::FindFirst<T>(Search::All);
    }

private:
    static void PassSignIn(SignIn signIn)
    {
        if (signIn == SignIn::Offline)
            Find<AuthInitializer>().OfflineAuth();
        else
            Find<AuthInitializer>().AnonAuth();
    }

    static void Require(bool wasLoaded, std::string_view what)
    {
        if (!wasLoaded)
            throw InvalidOperation(fmt::format("The game did not load {}", what));
    }
};
