/*
 * Launches developer scenes and carries the player between their stations. Visit must come first,
 * as it sets the station that Press, Photograph and Shot then use; Work is both steps in one.
 */
#include "playtest/velmora/workshop/Tour.h"

#include "engine/audio/AudioSource.h"
#include "playtest/velmora/Entrance.h"

namespace playtest::velmora
{

void OpenDeveloperScene(Playtest& test, std::string name)
{
    LaunchAt(test, name);
    TapNamed(test, "Start/Offline");
    test.Until("the scene is loaded", [&] { return bool(Scenes::Find(name)); });
    test.Wait(1);
}

bool IsSounding(std::string_view name)
{
    return std::ranges::any_of(Scenes::FindAll<AudioSource>(), [name](const Ref<AudioSource>& source) {
        // Matches any part of the path, so one word can cover several clips.
        return source->IsPlaying() && source->clip.Path().find(name) != std::string_view::npos;
    });
}

void Tour::Visit(const std::string& title)
{
    _station = Scenes::FindNode(title)->GetInTree<workshop::Station>();
    _visited.insert(title);
    test.Say(title);
    WalkTo(Bench().ToWorld({0, 0, -1.3f}), _station->node->Position());
}

void Tour::Press()
{
    Use(_station->node);
}

void Tour::Work(const std::string& title)
{
    Visit(title);
    Press();
}

void Tour::Photograph()
{
    Photograph(Bench().ToWorld({0, 1.42f, 0}));
}

void Tour::Photograph(Vec3 point)
{
    LookAt(point);
    Shot();
}

void Tour::Shot() const
{
    std::string name = Bench().name;
    // A bench called "Toggle looks" gives the picture name "Toggle-looks".
    std::ranges::replace(name, ' ', '-');
    test.Shot(name);
}

// Compares bench names with the titles given to Visit, so a station counts only if it was visited
// under its bench's exact name.
std::vector<std::string> Tour::Missed() const
{
    std::vector<std::string> missed;
    for (const auto& station : Scenes::FindAll<workshop::Station>())
        if (!_visited.contains(station->bench->name))
            missed.push_back(station->bench->name);
    return missed;
}

}
