#pragma once

#include "engine/scene/Scenes.h"
#include "playtest/velmora/Walker.h"
#include "scenes/developer/Station.h"

#include <set>

namespace playtest::velmora
{

/// Starts the game as `--scene` does, and plays offline.
void OpenDeveloperScene(Playtest& test, std::string name);

/// The first behaviour of that type, active or not.
template <class T>
T& The()
{
    return *Scenes::FindFirst<T>(Search::All);
}

/// Whether a clip whose path contains `name` is playing.
bool IsSounding(std::string_view name);

/// A walk from station to station of the workshop.
class Tour : public Walker
{
public:
    explicit Tour(Playtest& test) : Walker(test), test(test) {}

    /// Steps up to the station, which the calls below then refer to.
    void Visit(const std::string& title);
    void Press();
    void Work(const std::string& title);
    /// Looks at the bench, and takes a screenshot named after the station.
    void Photograph();
    /// The same for something elsewhere in the hall.
    void Photograph(Vec3 point);
    void Shot() const;

    Node& Bench() const { return *_station->bench; }
    const std::string& Readout() const { return _station->readout->Text(); }
    /// The titles of the stations that have not been visited.
    std::vector<std::string> Missed() const;

    Playtest& test;

private:
    Ref<workshop::Station> _station;
    std::set<std::string> _visited;
};

void CheckRackFit(Playtest& test);
void TourPeopleStations(Tour& tour);
void TourBenchStations(Tour& tour);
void TourScreenStations(Tour& tour);

}
