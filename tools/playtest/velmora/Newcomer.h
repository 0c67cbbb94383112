#pragma once

#include "playtest/velmora/Shopkeeper.h"

namespace playtest::velmora
{

/// A player who knows nothing of the game, and does only what the tutorial's hints point at.
class Newcomer : public Shopkeeper
{
public:
    using Shopkeeper::Shopkeeper;

    /// Follows the hints until the tutorial is over, or `stop` holds. False in the latter case.
    bool Follow(const std::function<bool()>& stop = [] { return false; });

    /// The last part of the key of the tip or modal window that is shown; empty for none.
    static std::string Reading();

    /// The texts that were obeyed, in order.
    std::vector<std::string> read;

private:
    /// False when nothing is pointed at.
    bool Act();
    void Note();
    void TouchHint(const Widget& hint);
    void FollowFinger(const Node& control);
    void FollowMarker(Ref<Node> marked);
    /// Brings the control of a finger back on screen.
    void Uncover(const Node& control);
    /// What a player does where no hint is shown: serves whoever comes, and keeps the store open and stocked.
    bool MindTheStore();
    static bool IsWaitingForSale();
    bool PriceUnmarkedTag();
    /// The marker is still on what the player has just used as it asked. He waits for the next hint then, and leaves
    /// open the window that the use opened.
    bool HasJustObeyed() const;
    /// A window of the shop or the price setter, which a player closes when the hints are not in it.
    static bool IsWindowOpen();
    static bool IsInOpenWindow(const Node& control);
    void ExpectClearOfTexts(Vec2 pixel, std::string_view what) const;
    /// Nothing else on the screen has its middle under the tutorial's hand.
    void ExpectHandClearOfOthers(const Node& control) const;

    Ref<Node> _obeyed;
    double _obeyedAt = 0;
};

}
