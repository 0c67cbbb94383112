/*
 * Declares the shared entry point for spawning dirt and for saving where bags stand. Callers use
 * the spawn methods and hear of new dirt through OnTrashSpawned, while Read and Write move the
 * flags of either set through the save service. Construct has to run before OnStart, which loads
 * through that service.
 */
#pragma once

#include "app/Namespaces.h"
#include "app/save/SaveKey.h"
#include "engine/core/ObjectPool.h"
#include "floor/trash/SplatterToClean.h"
#include "floor/trash/TrashData.h"

#include <map>

namespace MiniGames::TrashMiniGame
{

/// Makes the store's dirt and remembers where bags stand. In play nothing asks it for any.
class TrashController : public Behaviour, public Singleton<TrashController>
{
public:
    // The values serve as array indices, so they must run from 0 without gaps.
    enum class TrashType
    {
        None,
        Splatter,
        Vomit,
        Trash
    };

    // Records are looked up by these keys; after a change, existing records are no longer found
    // and their spots load as free.
    static constexpr const char* GameTrashSaveKey = "game_trash_data";
    static constexpr const char* StartTrashSaveKey = "start_trash_data";
    // The number of kinds, one more than the highest value, 3. A new kind needs it raised.
    static constexpr int MaxTrashTypeIndex = 4;

    /// Empty while no controller is enabled.
    static inline RunLocal<std::function<bool()>> CanVomitFunc;

    void Construct(SaveLoadService& saveLoadService, GameConfig& gameConfig);

    TrashType GetRandomTrashType() const;
    // Makes a fresh draw on each call, so two calls may differ and the answer does not bind a
    // later spawn.
    bool CanVomit() const { return GetRandomTrashType() == TrashType::Vomit; }

    /// Occupied or not.
    TrashContainer& GetRandomTrashContainer() const { return *Random::Pick(trashData.trashContainers); }
    Ref<TrashContainer> FindNearestFreeTrashContainer(Vec3 position) const;
    /// The first bag and the oldest stain, if any.
    Ref<::Trash> GetTrash() const;
    Ref<SplatterToClean> GetSplatter() const;

    void SpawnRandomTrash(Vec3 position);
    void SpawnTrash() { SpawnTrashByNearestContainer(Vec3(0)); }
    void SpawnTrashByNearestContainer(Vec3 position);
    /// Without the effect and the event.
    void SpawnTrashInContainer(TrashContainer& container);
    void SpawnSplatter(Vec3 position, bool vomit);

    // The tutorial's bags.
    void SpawnStartTrash();
    void SetTutorialArrowActive() const;
    // Counts start bags that are not yet cleaned; pooled bags are left out.
    int ActiveTrashCount() const { return int(_activeStartTrash.size()); }

    void SaveTrashData();
    void LoadAllData();

    // Not raised for start bags or for bags restored from a save.
    Event<Ref<ICleanable>> OnTrashSpawned;
    std::vector<Ref<SplatterToClean>> SplatterToCleansSpawned;

    // Needs at least one prefab, and its pool uses only the first.
    TrashData trashData;
    TrashData trashDataStart;
    Ref<ParticleEffect> trashBagDissapearParticle;
    Ref<ParticleEffect> changeStateParticle;
    Template splatterToCleanPrefab;

private:
    void OnCreate() override { BecomeInstance(); }
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void Announce(Ref<ICleanable> dirt);
    void SaveStartRecord();
    void Write(SaveKey section, const char* key, const TrashData& data);
    void Read(SaveKey section, const char* key, TrashData& data);

    // Keyed by the spot's index in trashDataStart; an entry goes when its bag is cleaned.
    std::map<int, Ref<::Trash>> _activeStartTrash;
    ObjectPool<::Trash> _trashPool;
    ObjectPool<SplatterToClean> _splatterPool;
    Ref<SaveLoadService> _saveLoadService;
    GameConfig* _gameConfig = nullptr;
};

}
