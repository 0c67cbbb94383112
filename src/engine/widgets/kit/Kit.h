#pragma once

// All that a screen builder needs. tools/playtest/sandbox/WidgetGallery.cpp shows every part in use.
//
//     const auto screen = kit::Overlay(kit::On(root));
//     const auto dialog = kit::Dialog(screen, {.title = "Cart", .icon = "shopping_cart", .height = 560});
//     view.content = kit::ScrollList(dialog.body).content.node;
//     const auto footer = kit::Row(dialog.body);
//     view.total = kit::Text(footer, "0", TextStyles::Title).Grow().label;
//     view.buyButton = kit::PrimaryButton(footer, "Buy", "check").button;

#include "engine/widgets/OutlineEffect.h"
#include "engine/widgets/kit/Dialog.h"
#include "engine/widgets/kit/Inputs.h"
