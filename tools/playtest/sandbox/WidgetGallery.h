#pragma once

#include "engine/widgets/kit/Kit.h"

namespace playtest::sandbox
{

/// Every part of the widget kit: a HUD, a dialog of three pages, and labels in the world.
struct WidgetGallery
{
    static WidgetGallery Build(engine::Node& root);

    engine::kit::Box lookArea;
    engine::kit::StickPart stick;
    engine::kit::ButtonPart open, use;
    engine::kit::ParticlesPart coins;

    engine::kit::DialogPart dialog;
    engine::kit::TabPart controlsTab, shopTab, textTab;

    engine::kit::ButtonPart primary, disabled;
    engine::kit::SliderPart slider;
    engine::kit::SwitchPart toggle;
    engine::kit::DropdownPart dropdown;
    engine::kit::FieldPart field;

    engine::kit::ScrollPart shop;
    std::vector<engine::kit::ButtonPart> addButtons;
};

}
