#include "playtest/harness/Scenario.h"
#include "playtest/velmora/Entrance.h"
#include "playtest/velmora/workshop/Tour.h"

namespace playtest::velmora
{

namespace
{

void LeaveForTheStore(Tour& tour)
{
    Playtest& test = tour.test;
    tour.Work("ButtonLoadSceneGroup");
    tour.Shot();
    const std::vector<std::string> missed = tour.Missed();
    test.Expect(missed.empty(), "every station is worked, also {}", missed.empty() ? "" : missed.front());

    TapNamed(test, "LoadStore");
    WaitForStore(test);
    test.Wait(2);
    test.Shot("store");
    test.Expect(Scenes::Find("Store") && !Scenes::Find("Workshop"), "the store takes the workshop's place");
    const Vec3 start = Walker::Feet();
    tour.WalkTo(start + Axis::Forward * 2.0f);
    test.Expect(Walker::Feet().z > start.z + 1, "the store can be played");
}

void PlayWorkshop(Playtest& test)
{
    OpenDeveloperScene(test, "RackFit");
    CheckRackFit(test);
    test.Quit();

    OpenDeveloperScene(test, "Workshop");
    test.Shot("workshop");
    Tour tour(test);
    TourPeopleStations(tour);
    TourBenchStations(tour);
    TourScreenStations(tour);
    LeaveForTheStore(tour);
}

const Scenario scenario("workshop", "Checks every product on its racks, and works every station of the workshop",
                        PlayWorkshop);

}

}
