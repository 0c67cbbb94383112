/*
 * Draws kinds of dirt by chance, takes bags and stains from pools, and keeps two sets of spots in
 * step with their save records. Ordinary bags occupy a TrashContainer, and their flags are read
 * off the spots when saving. Start bags occupy none, so their flags are kept by hand, next to
 * _activeStartTrash. OnStart prepares the pools and handlers before it loads, because loading
 * already takes bags.
 */
#include "floor/trash/TrashController.h"

#include "app/config/GameConfig.h"
#include "app/save/SaveLoadService.h"
#include "engine/render/ParticleEffect.h"
#include "floor/visuals/ArrowAnimation.h"

namespace MiniGames::TrashMiniGame
{

namespace
{

// The create function copies the prefab and the parent, since the pool goes on calling it after
// this function has returned.
template <class Dirt>
ObjectPool<Dirt> PoolOf(Template prefab, Ref<Node> parent)
{
    return ObjectPool<Dirt>({.create = [=] { return Ref(Instantiate<Dirt>(prefab, {.parent = parent})); },
                             .destroy = [](Dirt& dirt) { dirt.node->Destroy(); },
                             .capacity = 4,
                             .maxIdle = 9});
}

void PlayAt(ParticleEffect& effect, const Node& place)
{
    effect.node->SetPosition(place.Position());
    effect.Play();
}

}

void TrashController::Construct(SaveLoadService& saveLoadService, GameConfig& gameConfig)
{
    _saveLoadService = saveLoadService;
    _gameConfig = &gameConfig;
}

// Publishes the check through a static function, so callers need no reference to the controller.
// The function captures this, which is why OnDisable empties it.
void TrashController::OnEnable()
{
    *CanVomitFunc = [this] { return CanVomit(); };
}

void TrashController::OnStart()
{
    _trashPool = PoolOf<::Trash>(trashData.trashPrefabs.at(0), node);
    _splatterPool = PoolOf<SplatterToClean>(splatterToCleanPrefab, node);
    for (const TrashData* data : {&trashData, &trashDataStart})
        for (const Ref<TrashContainer>& spot : data->trashContainers)
            spot->OnCleared.Subscribe(this, [this, spot] {
                // The spot has already dropped its bag when OnCleared fires, so the save below
                // records it as free.
                PlayAt(*trashBagDissapearParticle, *spot->node);
                SaveTrashData();
            });
    LoadAllData();
}

void TrashController::OnDisable()
{
    *CanVomitFunc = nullptr;
    // Spawning into an ordinary spot does not save by itself; bags added since the last save are
    // recorded here.
    SaveTrashData();
}

TrashController::TrashType TrashController::GetRandomTrashType() const
{
    const GameConfigSO& tuning = _gameConfig->DataSO();
    const float splatter = tuning.PercentageChanceOfSplatterAppearance;
    const float vomit = tuning.PercentageChanceOfSplatterVomitAppearance;
    const float trash = tuning.PercentageChanceOfTrashAppearance;
    const float any = splatter + vomit + trash;

    // Chances that add up to less than 1 leave the rest to None: with 0.2, 0.1 and 0.3 the range
    // is 1, so a draw of 0.25 gives Vomit and 0.8 gives None. Chances that add up to 1.5 stretch
    // the range to 1.5, which leaves no room for None and keeps their proportions.
    const float draw = (any + Clamp01(1 - any)) * Random::Value();
    if (draw <= splatter)
        return TrashType::Splatter;
    if (draw <= splatter + vomit)
        return TrashType::Vomit;
    return draw <= any ? TrashType::Trash : TrashType::None;
}

// Considers the ordinary spots only, not those of the start set. Of two equally near spots the
// earlier in the list wins, and the result is null when all are occupied.
Ref<TrashContainer> TrashController::FindNearestFreeTrashContainer(Vec3 position) const
{
    const auto distanceTo = [position](const auto& spot) { return glm::distance(spot->node->Position(), position); };
    Ref<TrashContainer> nearest;
    for (const Ref<TrashContainer>& spot : trashData.trashContainers)
        if (!spot->IsOccupied() && (!nearest || distanceTo(spot) < distanceTo(nearest)))
            nearest = spot;
    return nearest;
}

Ref<Trash> TrashController::GetTrash() const
{
    for (const Ref<TrashContainer>& spot : trashData.trashContainers)
        if (spot->IsOccupied())
            return spot->OccupiedByTrash;
    return nullptr;
}

Ref<SplatterToClean> TrashController::GetSplatter() const
{
    return SplatterToCleansSpawned.empty() ? nullptr : SplatterToCleansSpawned.front();
}

void TrashController::SpawnRandomTrash(Vec3 position)
{
    // Indexed by the enum's value, so the order must match TrashType.
    static constexpr std::array<const char*, MaxTrashTypeIndex> Names{"None", "Splatter", "Vomit", "Trash"};
    const TrashType type = GetRandomTrashType();
    Log::Info("Spawn Random trash {}", Names[size_t(type)]);
    if (type == TrashType::Trash)
        SpawnTrashByNearestContainer(position);
    else if (type != TrashType::None)
        SpawnSplatter(position, type == TrashType::Vomit);
}

void TrashController::SpawnTrashByNearestContainer(Vec3 position)
{
    const Ref<TrashContainer> spot = FindNearestFreeTrashContainer(position);
    // Without a free spot nothing is spawned, and no bag is taken from the pool.
    if (!spot)
        return;
    SpawnTrashInContainer(*spot);
    // OccupiedByTrash is filled by the call above, so the announcement has to follow it.
    Announce(spot->OccupiedByTrash);
}

// Expects a free spot: the bag is taken and placed before TryOccupied is asked, and its answer is
// not looked at.
void TrashController::SpawnTrashInContainer(TrashContainer& container)
{
    ::Trash& bag = _trashPool.Take();
    bag.node->SetPosition(container.node->Position());
    container.TryOccupied(bag);
}

void TrashController::SpawnSplatter(Vec3 position, bool vomit)
{
    SplatterToClean& stain = _splatterPool.Take();
    // Listed before the announcement, so that handlers of OnTrashSpawned can already find the
    // stain here.
    SplatterToCleansSpawned.push_back(stain);
    stain.node->SetPosition(position);
    stain.Init(vomit);
    Announce(Ref(stain));
}

void TrashController::Announce(Ref<ICleanable> dirt)
{
    PlayAt(*changeStateParticle, *dirt->Transform());
    OnTrashSpawned(dirt);
}

void TrashController::SpawnStartTrash()
{
    // Spot i is paired with prefab i, so five spots and three prefabs give three bags.
    const auto count = std::min(std::ssize(trashDataStart.trashContainers), std::ssize(trashDataStart.trashPrefabs));
    for (int i = 0; i < count; ++i)
    {
        // Keeps a repeated call from putting a second bag on a flagged spot. The flags must have
        // been sized by LoadAllData first, or at() throws.
        if (trashDataStart.trashSaveData.ContainerOccupied.at(i))
            continue;
        const Node& spot = *trashDataStart.trashContainers[i]->node;
        auto& bag = Instantiate<::Trash>(trashDataStart.trashPrefabs[i], {node, spot.Position(), spot.Rotation()});
        bag.ID = i;
        _activeStartTrash[i] = bag;
        trashDataStart.trashSaveData.ContainerOccupied[i] = true;
        // The index is copied into the handler, which clears the flag, forgets the bag and saves
        // at once.
        bag.OnCleaned.Subscribe(this, [this, i] {
            trashDataStart.trashSaveData.ContainerOccupied.at(i) = false;
            _activeStartTrash.erase(i);
            SaveStartRecord();
        });
    }
    SaveStartRecord();
}

void TrashController::SetTutorialArrowActive() const
{
    for (const auto& [index, bag] : _activeStartTrash)
        if (const auto arrow = bag->node->GetInTree<ArrowAnimation>(Search::All))
            arrow->node->SetActive(true);
}

void TrashController::SaveTrashData()
{
    // The start flags are written as they stand, while the ordinary ones are rebuilt from the
    // spots: three spots with a bag on the middle one give false, true, false.
    SaveStartRecord();
    trashData.trashSaveData.ContainerOccupied.clear();
    for (const Ref<TrashContainer>& spot : trashData.trashContainers)
        trashData.trashSaveData.ContainerOccupied.push_back(spot->IsOccupied());
    Write(SaveKey::TrashData, GameTrashSaveKey, trashData);
}

void TrashController::SaveStartRecord()
{
    Write(SaveKey::GameStartTrashCleared, StartTrashSaveKey, trashDataStart);
}

void TrashController::LoadAllData()
{
    Read(SaveKey::GameStartTrashCleared, StartTrashSaveKey, trashDataStart);
    Read(SaveKey::TrashData, GameTrashSaveKey, trashData);
    // Only ordinary bags are put back; of the start set just the flags are restored. Indexing is
    // in range because Read has fitted the flags to the number of spots.
    for (size_t i = 0; i < trashData.trashContainers.size(); ++i)
        if (trashData.trashSaveData.ContainerOccupied[i])
            SpawnTrashInContainer(*trashData.trashContainers[i]);
}

void TrashController::Write(SaveKey section, const char* key, const TrashData& data)
{
    // The section must hold the new text before SaveData is called for it.
    _saveLoadService->GetData(section).stringContainer.SetValue(key, Json::From(data.trashSaveData).Dump());
    _saveLoadService->SaveData(section);
}

void TrashController::Read(SaveKey section, const char* key, TrashData& data)
{
    // Cleared first, so that a missing or unreadable record ends up as all spots free, not as
    // flags left from before.
    data.trashSaveData = {};
    try
    {
        if (const auto text = _saveLoadService->GetData(section).stringContainer.GetValue(key))
            data.trashSaveData = Json::Parse(*text).As<TrashSaveData>();
    }
    catch (const DataError& error)
    {
        Log::Warning("The record {} is unreadable: {}", key, error.what());
    }
    // The record may come from a store with more or fewer spots.
    data.trashSaveData.ContainerOccupied.resize(data.trashContainers.size());
}

}
