#pragma once

#include "app/Namespaces.h"
#include "ui/tutorial/guide/Advice.h"
#include "ui/tutorial/steps/ITutorialStep.h"

class BuyListViewer;
class NewLevelWindow;
class UIShop;
class UIShopProductTemplate;

namespace UI::Tutorial
{

/// Knows what each goal needs of the store, and how to get there from any state. Only the step's index outlasts a
/// restart, and the player may do anything in between, so it goes by what it finds and not by what came before.
class Adviser : public Object
{
public:
    /// Once the store and the HUD are both there.
    Adviser();

    /// Walking and looking are measured from here.
    void MarkPose();
    Advice Advise(TutorialGoal goal) const;
    static bool IsAtRegister();
    static bool IsInShop();
    /// A rack or a box.
    static bool IsMoving();
    bool IsEndDayShown() const;

private:
    /// Empty when nothing is in the way.
    using Obstacle = std::optional<Advice>;

    Advice AdviseOn(TutorialGoal goal) const;
    Obstacle ClosePopUp() const;
    Obstacle ReturnToFloor() const;
    /// The same advice, once the player has the controls.
    Advice OnFloor(const Advice& advice = Advice::Proceed()) const;

    // In AdviserStock.cpp
    Advice TakeBox() const;
    Advice Shelve() const;
    Advice BinBox() const;
    Advice Restock() const;
    Advice OpenPriceTag() const;
    Advice SetPrice(std::string tip) const;

    // In AdviserSale.cpp
    Advice StartNewDay() const;
    Advice OpenStore() const;
    Obstacle BringCustomers() const;
    Advice GoToRegister() const;
    Advice Serve() const;
    Advice AtRegister() const;
    Advice LeaveRegister() const;

    // In AdviserShop.cpp
    Obstacle OpenShop() const;
    Obstacle OpenPage(std::string_view alias, std::string tip) const;
    Advice Order(TutorialGoal goal) const;
    Advice SkipDelivery() const;
    Advice BuyLicense(TutorialGoal goal) const;

    static Ref<Node> AnchorOf(TutorialPointType type);
    static bool IsSettingPrice();
    /// The same hints, for a goal that they only lead up to.
    static Advice AsDetour(Advice advice);

    Vec3 _markedPosition{0};
    Vec2 _markedAngles{0};
    bool _hasSetPrice = false;
    /// Checkouts finished since the guide came.
    int _sales = 0;

    Ref<BoxOfficeMiniGame> _counter;
    Ref<NPCClientsController> _customers;
    Ref<UIShop> _shop;
    Ref<UIShopProductTemplate> _firstCard;
    Ref<BuyListViewer> _cart;
    std::vector<Ref<UILicenseItemTemplate>> _licenses;
    Ref<DayNightSubscriber> _clock;
    Ref<NewLevelWindow> _levelUp;
    Ref<MoveObjectUI> _movePanel;
};

}
