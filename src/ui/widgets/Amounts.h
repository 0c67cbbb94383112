#pragma once

#include "engine/core/Decimal.h"
#include <string>

/// An amount of money as every window writes it: at most two decimals, no trailing zeros, and the current culture's
/// separator, which is the invariant '.' (the game has no other culture: see Decimal::ToString).
inline std::string MoneyText(engine::Decimal amount)
{
    return amount.ToString("0.##");
}
