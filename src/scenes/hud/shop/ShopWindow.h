#pragma once

#include "scenes/kit/GameKit.h"

namespace hud
{

void AddShopWindow(kit::Slot windows);

/// The shop's pages, each built on a node that covers the window's body.
void BuildOrderPage(Node& page);
void BuildLicensePage(Node& page);
void BuildStylePage(Node& page);

/// For the factory of the product cards.
Template ProductCardTemplate();

}
