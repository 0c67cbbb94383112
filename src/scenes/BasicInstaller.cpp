#include "scenes/BasicInstaller.h"

#include "app/config/GameConfig.h"
#include "app/refs/BoxOfficeMiniGameRef.h"
#include "app/refs/InteractableGarbageBinRef.h"
#include "app/refs/InteractableHandlerRef.h"
#include "app/refs/PlayerRef.h"
#include "app/refs/SceneLoaderRef.h"
#include "app/save/SaveLoadService.h"
#include "app/services/AdsSystem.h"
#include "app/services/RemoteConfigSystem.h"
#include "app/settings/SettingsModule.h"

void BasicInstaller::InstallBindings(Container& container)
{
    container.Bind<PlayerRef>().Eager();
    container.Bind<BoxOfficeMiniGameRef>().Eager();
    container.Bind<InteractableHandlerRef>().Eager();
    container.Bind<InteractableGarbageBinRef>().Eager();
    container.Bind<SceneLoaderRef>().Eager();

    container.Bind<AdsSystem>().WithHooks().Eager();

    container.Bind<RemoteConfigSystem>().Eager();
    container.Bind<SaveLoadService>().Eager();

    container.Bind<GameConfig>().Eager();

    container.Bind<SettingsModule>().Eager();
}
