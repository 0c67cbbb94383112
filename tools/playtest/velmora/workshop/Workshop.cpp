/*
 * Defines the workshop scenario: the rack check in one launch, then in a second launch the three
 * station tours, the trip to the lobby and back, and the progress report. One Tour is passed
 * through all of the station steps, so its record of visits covers them together.
 */
#include "playtest/harness/Scenario.h"
#include "playtest/velmora/Entrance.h"
#include "playtest/velmora/workshop/Tour.h"

namespace playtest::velmora
{

namespace
{

void LeaveAndComeBack(Tour& tour)
{
    Playtest& test = tour.test;
    tour.Work("ButtonLoadSceneGroup");
    tour.Shot();
    // Asked only after this last station is worked, or it would be listed itself.
    const std::vector<std::string> missed = tour.Missed();
    test.Expect(missed.empty(), "every station is worked, also {}", missed.empty() ? "" : missed.front());

    TapNamed(test, "LoadLobby");
    test.Wait(3);
    test.Shot("lobby");
    test.Expect(Scenes::Find("Lobby") && !Scenes::Find("Workshop"), "the lobby takes the workshop's place");
    TapNamed(test, "StartAgain");
    TapNamed(test, "Start/Offline");
    test.Until("the workshop is back", [] { return bool(Scenes::Find("Workshop")); });
}

void PlayWorkshop(Playtest& test)
{
    OpenDeveloperScene(test, "RackFit");
    CheckRackFit(test);
    // The next OpenDeveloperScene launches the game anew.
    test.Quit();

    OpenDeveloperScene(test, "Workshop");
    test.Shot("workshop");
    Tour tour(test);
    TourPeopleStations(tour);
    TourBenchStations(tour);
    TourScreenStations(tour);
    LeaveAndComeBack(tour);
    ReportProgress(test);
}

const Scenario scenario("workshop", "Checks every product on its racks, and works every station of the workshop",
                        PlayWorkshop);

}

}
