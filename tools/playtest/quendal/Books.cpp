#include "playtest/quendal/Books.h"

#include "engine/storage/Preferences.h"
#include "playtest/harness/Playtest.h"
#include "second_game/game/AdvancedGameManager.h"
#include "second_game/game/SavedKeys.h"
#include "second_game/people/CashierController.h"
#include "second_game/people/CivilianController.h"
#include "second_game/people/CleanerController.h"
#include "second_game/people/NPCManager.h"
#include "second_game/shop/ArrayableArea.h"
#include "second_game/shop/InventoryManager.h"
#include "second_game/shop/OrderBox.h"
#include "second_game/shop/PlacablePoint.h"
#include "second_game/shop/SellableObject.h"
#include "second_game/ui/GameCanvas.h"
#include "second_game/ui/SpeechManager.h"

#include <set>

namespace playtest::quendal
{

namespace
{
constexpr int Rent = 300;
constexpr int MoneyInTheBag = 50;

int UnitsIn(const EquipmentDefinition& equipment)
{
    return equipment.role == EquipmentRole::Goods ? 12 : 1;
}

int ContentsOf(const OrderBox& box)
{
    const ArrayableArea& area = *box.arrayableArea;
    if (area.OrderBox)
        return area.TakenCount();
    // It was delivered or loaded just now: it fills, and half a second later gives up what was taken out before.
    return int(
        std::ranges::count_if(area.PlacablePoints, [&](const auto& slot) { return !area.WasEmptied(slot->ID); }));
}

std::string BoxOf(const SellableObject& product)
{
    return product.Name + " Box";
}
}

void Books::Audit()
{
    const Page page = Count();
    if (_last)
    {
        if (_last->town != page.town)
        {
            _last->leavers.clear();
            _last->isCashierPaid = _last->isCleanerPaid = false;
            _suspect.reset();
        }
        int expected = _last->money + page.oneOffs - _last->oneOffs + BookLeavers();
        expected -= BookPurchases(page);
        expected -= page.isCashierPaid && !_last->isCashierPaid ? Game().cashierDailySalary : 0;
        expected -= page.isCleanerPaid && !_last->isCleanerPaid ? Game().cleanerDailySalary : 0;
        if (_suspect && _suspect->price > 0)
        {
            _suspect->hasPaid = page.money == expected + _suspect->price;
            expected += _suspect->hasPaid ? _suspect->price : 0;
            _suspect->price = 0;
        }
        _test.Expect(page.money == expected, "{0} in the purse, not {1}", expected, page.money);
    }
    _test.Expect(Hud().Text_Money->Text() == std::to_string(page.money), "the saved money on the screen");
    _last = page;
    HearOut();
}

void Books::HearOut()
{
    if (!_suspect)
        return;
    const SpeechManager& speech = SpeechManager::Instance();
    const CivilianController* thief = _suspect->thief.Get();
    if (!thief || !speech.Panel_Speech->IsActive() || speech.LastSpeakerObject != thief->node ||
        speech.lastTimePressE != _suspect->spokenAt)
        return _suspect.reset();
    const auto isSaid = [said = speech.Text_SpeechText->Text()](const std::vector<std::string>& lines) {
        return std::ranges::count(lines, said) > 0;
    };
    if (!isSaid(thief->Conversations) && !isSaid(thief->ThiefConversations))
        return;
    _test.Expect(isSaid(thief->ThiefConversations) == _suspect->hasPaid, "{0} to apologise when caught, and only then",
                 thief->Name);
    _suspect.reset();
}

Books::Page Books::Count() const
{
    Page page;
    page.town = Game().node;
    page.money = Preferences::GetInt(Keys::Money, Game().StartingMoneyAmount);
    page.oneOffs = Preferences::GetInt(Keys::OneOff + "MoneyBag") * MoneyInTheBag -
                   Preferences::GetInt(Keys::IsRented + "1") * Rent;
    page.isCashierPaid = Game().Cashier->Require<CashierController>().gotMySalaryToday;
    page.isCleanerPaid = Game().Cleaner->Require<CleanerController>().gotMySalaryToday;

    for (const EquipmentDefinition& equipment : Inventory().Equipments)
    {
        const int stored = Preferences::GetInt(equipment.Name);
        _test.Expect(stored >= 0, "no debt of {0} in storage", equipment.Name);
        page.owned[equipment.Name] = stored * UnitsIn(equipment);
    }
    for (const Ref<PhysicalEquipmentDetails>& placed : Inventory().Placed<PhysicalEquipmentDetails>())
        page.owned[placed->Name] +=
            placed->role == EquipmentRole::Goods ? ContentsOf(placed->node->Require<OrderBox>()) : 1;
    for (const Ref<SellableObject>& product : Inventory().Placed<SellableObject>())
        ++page.owned[BoxOf(*product)];
    CountLeavers(page);
    return page;
}

void Books::CountLeavers(Page& page) const
{
    for (const Ref<SellableObject>& product : Inventory().Placed<SellableObject>())
        if (product->isAvailable && !product->putPoint)
            page.leavers.push_back({product, BoxOf(*product), nullptr});

    for (const Ref<CivilianController>& customer : NPCManager::Instance().Civilians)
        for (const Ref<SellableObject>& product : customer->myBasket)
        {
            _test.Expect(std::ranges::count(page.leavers, product, &Leaver::product) == 0, "a product in one basket");
            page.leavers.push_back({product, BoxOf(*product), customer, product->GetSellingPrice(),
                                    !product->IsEnabled(), customer->currentStatus == Status::IsEscaping});
            const auto before = std::ranges::find(_last->leavers, product, &Leaver::product);
            if (before != _last->leavers.end() && before->isScanned)
                page.leavers.back().price = before->price;
        }
}

int Books::BookLeavers()
{
    int takings = 0;
    std::set<const CivilianController*> served;
    for (const Leaver& leaver : _last->leavers)
    {
        if (leaver.product && std::ranges::count(Inventory().CurrentEquipmentList, leaver.product->node) > 0)
            continue;
        --_last->owned[leaver.boxName];
        takings += leaver.isScanned ? leaver.price : 0;
        if (leaver.isStolen && leaver.customer->LastTimeSpeking > Time::Now() - 0.1)
        {
            if (!_suspect || _suspect->thief != leaver.customer || _suspect->price == 0)
                _suspect = Suspect{leaver.customer, leaver.customer->LastTimeSpeking};
            _suspect->price += leaver.price;
        }
        if (leaver.isScanned)
            served.insert(leaver.customer.Get());
    }
    sales += int(served.size());
    return takings;
}

int Books::BookPurchases(const Page& page) const
{
    int bill = 0;
    for (const EquipmentDefinition& equipment : Inventory().Equipments)
    {
        const int gained = page.owned.at(equipment.Name) - _last->owned.at(equipment.Name);
        _test.Expect(gained >= 0 && gained % UnitsIn(equipment) == 0, "no change of {0} in the count of {1}", gained,
                     equipment.Name);
        bill += gained / UnitsIn(equipment) * equipment.Price;
    }
    return bill;
}

}
