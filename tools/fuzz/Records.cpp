/*
 * Feeds single save records to the game in two ways. Trash records are written to disk and a new
 * game is started on them, while lists go to an extra loader in the game that is already running.
 * The second way needs a store, so the first input goes the trash way whatever it holds.
 */
#include "app/save/SaveLoadService.h"
#include "engine/injection/Container.h"
#include "engine/scene/Scenes.h"
#include "floor/placement/ObjectPlaceable.h"
#include "floor/placement/ObjectPlacerController.h"
#include "floor/placement/SceneObjectLoader.h"
#include "floor/trash/TrashController.h"
#include "fuzz/common/Fuzzing.h"

#include <set>

namespace
{

void EnterStoreWithTrash(const std::string& record)
{
    const GameDataDictionaries section{
        .stringContainer = {{TrashController::GameTrashSaveKey, record}, {TrashController::StartTrashSaveKey, record}}};
    // Beginning a run empties the data folder, so the sections are written after it, and before
    // the store is entered.
    fuzz::BeginRun();
    for (const SaveKey key : {SaveKey::TrashData, SaveKey::GameStartTrashCleared})
        fuzz::WriteSection(key, Json::From(section).Dump());
    fuzz::EnterStore();
    TrashController::Instance().SpawnStartTrash();
    fuzz::Step();
}

/// By a second loader in the running store, which is far quicker than starting the game.
void RestoreFloor(const std::string& records)
{
    // A reference into the live save data: the loader finds the records here, and the saved text
    // is read from here again below.
    auto& texts = Service<SaveLoadService>().GetData(SaveKey::PlacementObjectData).stringContainer;
    texts.SetValue(BoxLoaderData::SaveName, records);
    texts.SetValue(RackLoaderData::SaveName, records);
    Node& loader = Instantiate(Template{"Loader", [](Node& root) { root.Add<SceneObjectLoader>(); }});
    fuzz::Step(3);

    Service<ObjectPlacerController>().SavePlaceableObject();
    // Saving may either write a list that can be read or leave the given text untouched; anything
    // between the two is a finding.
    fuzz::Require(fuzz::Read<std::vector<BoxLoaderData>>(*texts.GetValue(BoxLoaderData::SaveName)) ||
                      texts.GetValue(BoxLoaderData::SaveName) == records,
                  "the boxes are saved readably");
    // The run goes on with the next input, which must not find this one's objects on the floor.
    for (const Ref<ObjectPlaceable>& each : Scenes::FindAll<ObjectPlaceable>(Search::All))
        each->RemoveFromFloor();
    loader.Destroy();
    fuzz::Step();
}

}

/// A record inside a section: a list is tried as the boxes and as the racks, an object as both records of trash.
FUZZ(input)
{
    static std::set<std::vector<bool>> triedTrash;
    const std::string text(input);
    const auto trash = fuzz::Read<TrashSaveData>(input);
    // The set is empty only for the first input, which enters the store even when it is no trash
    // record. Later ones do so only with a ContainerOccupied pattern not yet tried, as each costs
    // a new game.
    if (triedTrash.empty() || trash)
        if (triedTrash.insert(trash.value_or(TrashSaveData()).ContainerOccupied).second)
            EnterStoreWithTrash(text);
    if (const auto json = fuzz::Read<Json>(input); json && json->IsArray())
        RestoreFloor(text);
}
