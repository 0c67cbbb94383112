#pragma once

#include "engine/core/Decimal.h"
#include <string>

/// An amount of money as every window writes it: at most two decimals, and no trailing zeros.
inline std::string MoneyText(engine::Decimal amount)
{
    return amount.ToString("0.##");
}
