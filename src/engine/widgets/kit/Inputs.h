#pragma once

#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/Joystick.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/TextField.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/kit/Buttons.h"

namespace engine::kit
{

struct SliderPart : Part<SliderPart>
{
    Ref<Slider> slider;
};

struct SwitchPart : Part<SwitchPart>
{
    Ref<Toggle> toggle;
    Ref<Image> track;
    Ref<Widget> knob;
};

struct TabPart : Part<TabPart>
{
    Ref<Toggle> toggle;
    Ref<Image> image;
    Ref<Graphic> icon;
    Ref<Label> label;
};

struct TabBarPart : Part<TabBarPart>
{
    Ref<ToggleGroup> group;
};

struct DropdownPart : Part<DropdownPart>
{
    Ref<Dropdown> dropdown;
};

struct FieldPart : Part<FieldPart>
{
    Ref<TextField> field;
    Ref<Label> placeholder;
};

struct StickPart : Part<StickPart>
{
    Ref<Joystick> joystick;
};

SliderPart SliderBar(Slot slot, float min = 0, float max = 1, float value = 0, Color color = Palette::Teal);
SwitchPart Switch(Slot slot, bool isOn = false);

/// A row for tabs, which share its width.
TabBarPart TabBar(Slot slot);
/// The first tab of a bar starts on. `page`, when given, is active exactly while the tab is on.
TabPart Tab(const TabBarPart& bar, std::string text, std::string_view icon = {}, Ref<Node> page = nullptr);

DropdownPart DropdownBox(Slot slot, const std::vector<std::string>& options = {});
FieldPart InputBox(Slot slot, std::string placeholder = {});
/// The on-screen joystick, which also answers to a thumb that lands a little beside it.
StickPart Stick(Slot slot);
/// Shows nothing and stops pointers; `widget->parts.target` reports them.
Box TouchArea(Slot slot);

}
