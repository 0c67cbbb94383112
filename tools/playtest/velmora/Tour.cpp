/*
 * Goes through the game once per language and inspects its screens along the way. Each language
 * takes two launches: one as a newcomer, for the sign-in, its error, the loading screen and the
 * first lessons, and one with a stocked store and the tutorial marked as finished, for the pause,
 * the windows and both kinds of payment. Saved data has to be provided before the store is
 * entered.
 */
#include "app/localization/LocalizationSystem.h"
#include "engine/scene/Scenes.h"
#include "floor/checkout/BoxOfficeMiniGame.h"
#include "playtest/harness/Hands.h"
#include "playtest/harness/Scenario.h"
#include "playtest/velmora/Entrance.h"
#include "playtest/velmora/Inspection.h"
#include "playtest/velmora/Newcomer.h"
#include "playtest/velmora/RegisterChores.h"
#include "playtest/velmora/SavedStore.h"
#include "playtest/velmora/WindowChores.h"

#include <set>

namespace playtest::velmora
{
namespace
{

const std::string Cereal = "product25";

void TourEntrance(Playtest& test)
{
    Inspect(test, "sign-in");
    test.AllowUncaught(); // The refused attempt's task fails.
    TapNamed(test, "Start/Apple");
    test.Until("the error pop-up", [] { return bool(Scenes::FindNode("SignInError")); });
    test.Wait(0.4);
    Inspect(test, "error");
    TapNamed(test, "Start/Ok");
    TapNamed(test, "Start/Offline");
    test.Wait(0.6);
    Inspect(test, "loading");
    WaitForStore(test);
}

void TourTutorial(Playtest& test)
{
    test.Until("the welcome", [] { return Newcomer::Reading() == "Welcome"; });
    // Stops as soon as the third lesson shows; the tour does not play the tutorial to its end.
    Newcomer(test).Follow([] { return Newcomer::Reading() == "Look"; });
}

void TourPause(Playtest& test)
{
    Hands(test).Press(Key::P);
    Inspect(test, "pause");
    TapNamed(test, "Pause/Resume");
}

void TourCheckout(Playtest& test)
{
    Shopkeeper bot(test);
    const double giveUpAt = test.Seconds() + 900;
    // Customers choose how they pay, so he serves whoever comes until both kinds have been seen. A
    // pass first restores whatever is lacking, customers or his place at the register, and starts
    // over if nobody turns up within 10 seconds.
    for (std::set<std::string> toSee{"cash", "card"}; !toSee.empty();)
    {
        test.Expect(test.Seconds() < giveUpAt, "a cash and a card customer come");
        if (!AreCustomersAbout())
            OpenForBusiness(test, bot);
        if (!IsAtRegister())
            StepBehindRegister(test, bot);
        if (!WaitForCustomer(test, 10))
            continue;

        ScanProducts(test);
        TakePayment(test);
        test.Wait(0.5);
        // Has to be read before the customer is served. An amount of cash other than zero means
        // that cash was handed over.
        const std::string payment = Counter().GetCurrentCurrentCashForProducts() != 0 ? "cash" : "card";
        // `erase` returns 1 the first time a kind is seen and 0 after that, so the flag is true
        // once for cash and once for card.
        Inspect(test, payment, toSee.erase(payment) > 0);
        ServeCustomer(test);
    }
}

void TourStore(Playtest& test)
{
    ProvideFinishedTutorial();
    SavedStore{.money = 5000}.AddRack("rackShelvingBig", {Cereal, "product26", Cereal, "product26"}).Provide();
    EnterOffline(test);
    WaitForFloor(test);
    Inspect(test, "first-view");
    TourPause(test);

    test.Until("closing time", CanEndDay, 200);
    InspectEveryWindow(test, Cereal);
    TourCheckout(test);
}

void PlayTour(Playtest& test)
{
    LaunchAsNewcomer(test);
    // A copy of the list, so the relaunches inside the loop cannot disturb it.
    const auto languages = LocalizationSystem::LocalizationFileNames();
    for (const std::string& language : languages)
    {
        test.Say(fmt::format("--- {}", language));
        LaunchAfresh(test);
        ChooseLanguage(test, language);
        TourEntrance(test);
        TourTutorial(test);
        // The second launch starts from fresh data, so the language has to be chosen again.
        LaunchAfresh(test);
        ChooseLanguage(test, language);
        TourStore(test);
    }
    ReportProgress(test);
}

const Scenario tour("tour", "Shoots every screen of the main game in each language", PlayTour);

}
}
