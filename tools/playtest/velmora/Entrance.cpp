#include "playtest/velmora/Entrance.h"

#include "app/refs/SceneLoaderRef.h"
#include "app/scene_groups/SceneLoader.h"
#include "engine/injection/Container.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Widget.h"
#include "playtest/harness/Hands.h"
#include "scenes/Game.h"

namespace playtest::velmora
{

void Launch(Playtest& test)
{
    test.Start([] { StartGame(); });
    test.Wait(0.25);
}

void TapNamed(Playtest& test, std::string_view name)
{
    test.Until(fmt::format("{} is shown", name), [name] { return bool(Scenes::FindNode(name)); });
    Hands(test).Tap(Scenes::FindNode(name)->Require<Widget>());
}

void WaitForStore(Playtest& test)
{
    test.Until("the store is loaded",
               [] { return Scenes::Find("HUD") && !Service<SceneLoaderRef>().Value().IsLoading(); });
}

void EnterOffline(Playtest& test)
{
    TapNamed(test, "Start/Offline");
    WaitForStore(test);
}

void EnterAsGuest(Playtest& test)
{
    TapNamed(test, "Start/Guest");
    WaitForStore(test);
}

}
