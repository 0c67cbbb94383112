/*
 * Names the kinds of items, the verbs for acting on them and the states of the hand, and turns the
 * last two into text.
 */
#pragma once

#include "engine/Engine.h"
#include "second_game/people/CashRegister.h"
#include "second_game/shop/OrderBox.h"

namespace Quendal
{

enum class ItemType
{
    Door,
    None,
    Box,
    Bed,
    ItemToMaintain,
    NPC,
    Shop,
    MoneyBag,
    Seller,
    Bin,
    Equipment,
    OldPaper,
    OrderBox,
    CashRegister,
    PriceTag,
    Banknote,
    HangingSign
};

// The order matters: NameOf uses the value as an index into its list of words.
enum class InteractionType
{
    Grab,
    Sleep,
    Carry,
    Open,
    Clean,
    Talk,
    Design,
    Sit,
    None,
    Remove,
    Interact,
    Build,
    Rent,
    Flip
};

enum class Hand_Type
{
    Free,
    Build,
    Clean,
    Any
};

/// The word that the player reads.
inline std::string NameOf(InteractionType verb)
{
    // Must list the words in the order of the enum. Talk is the sixth value, index 5, and finds
    // "Talk". A value added to the enum alone shifts the words after it, or makes at() throw when
    // it is past the end.
    return std::array{"Grab", "Sleep", "Carry",  "Open",     "Clean", "Talk", "Design",
                      "Sit",  "None",  "Remove", "Interact", "Build", "Rent", "Flip"}
        .at(size_t(verb));
}

inline std::string NameOf(Hand_Type hand)
{
    // Bound to the order of Hand_Type in the same way.
    return std::array{"Free", "Build", "Clean", "Any"}.at(size_t(hand));
}

}
