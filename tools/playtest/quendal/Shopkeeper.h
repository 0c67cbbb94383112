#pragma once

#include "engine/Engine.h"
#include "playtest/quendal/Bot.h"
#include "second_game/people/CashRegister.h"
#include "second_game/people/CivilianController.h"

namespace playtest::quendal
{

/// A bot that knows the trade: each call is one errand, from wherever it stands.
class Shopkeeper : public Bot
{
public:
    using Bot::Bot;

    /// From the menu, by its button "NewGame" or "Continue".
    void EnterTown(bool continues);
    void OpenDoor(std::string_view name);
    void TalkToSupplier();
    /// With the list open: buys it, or takes it out of storage.
    void Choose(std::string_view equipment);
    /// Takes it out of storage and aims its hologram until that is green.
    void HoldUp(std::string_view equipment, Vec3 spot, Vec3 from);
    Node& Place();
    /// Has a box delivered from storage, and picks it up.
    void FetchBox(std::string_view name);
    /// From a step in front of it, or from one end when somebody stands there.
    void FaceLevel(Node& level);
    void ThrowIntoBin();
    void StandBehind(CashRegister& till);
    void ScanEverything(CashRegister& till);
    /// A loose box or order box that lies over a product still to be scanned.
    Ref<Node> BoxOver(const CashRegister& till);
    void ClearChange(CashRegister& till);
    void TypeChange(CashRegister& till, int amount);
    void CountOutChange(CashRegister& till, int amount);
    /// Shadows a thief until they run. False when they get away or take nothing.
    bool Catch(CivilianController& thief);
    void Sleep();

    /// The active object of that name.
    Node& Find(std::string_view name) const;
};
#include "second_game/people/CivilianController.h"

}
