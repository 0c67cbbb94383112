/*
 * Builds the controls that take input, from sliders and tabs to the joystick. Slider, dropdown,
 * text field and joystick are handed references to the shapes that belong to them, whereas Switch
 * and Tab subscribe to their own toggle and restyle themselves. Tabs are children of their bar,
 * which decides by its child count which one is first. BuildOptionList isn't called here but given
 * to the dropdown as its `buildList`, and it reads the options and the value at the time it runs.
 */
#include "engine/widgets/kit/Inputs.h"

#include "engine/widgets/WidgetTweens.h"

namespace engine::kit
{

namespace
{

constexpr float Round = ImageStyle::Round;
constexpr ImageStyle KnobStyle{.radius = Round, .shadow = 6};
constexpr ImageStyle FieldStyle{.radius = 18, .border = 3, .borderColor = Palette::Steel};

void BuildOptionList(Node& popup, Dropdown& dropdown)
{
    // Each row is counted with a gap, one more than there are between rows. Margin makes up for
    // it: the card's vertical padding of 10 + 6 and the list's of 6 + 10 make 32, less the extra
    // gap of 4 gives 28. Ten options count as 4.5 rows, and the half row shows that the list
    // scrolls.
    constexpr float Gap = 4, Margin = 28, MostRows = 4.5f;
    const float height = std::min(float(dropdown.Options().size()), MostRows) * (ThumbSize + Gap) + Margin;
    // Screen y grows upwards, so min.y is the room below the box. Canvas::Scale() brings the
    // height from canvas units to the same measure.
    const bool opensDown = dropdown.widget->ScreenRect().min.y > height * Canvas::Scale();

    const auto card = Card(popup, {.padding = {10, 10, 0, 6}}).Height(height);
    card.image->style.shadow = 18;
    // Opening down pins the card's top (pivot y 1) to the popup's bottom edge (anchor y 0);
    // opening up pins its bottom to the top edge. Both anchors in x stretch it to the popup's
    // width.
    const float edge = opensDown ? 0 : 1;
    card.widget->SetAnchors({0, edge}, {1, edge}).SetPivot({0.5f, 1 - edge});

    const auto list = ScrollList(card, Gap);
    for (int index = 0; const std::string& option : dropdown.Options())
    {
        const auto entry =
            TextButton(list.content, option, {}, index == dropdown.Value() ? Palette::Teal : Palette::Cream);
        entry.image->style = {.radius = 14};
        // The dropdown owns the subscription, so the handler that refers to it isn't kept beyond
        // its life. `index` is captured by value because the loop goes on counting.
        entry.OnClick(&dropdown, [&dropdown, index] {
            dropdown.Close();
            dropdown.SetValue(index);
        });
        ++index;
    }
}

}

SliderPart SliderBar(Slot slot, float min, float max, float value, Color color)
{
    auto part = slot.Make<SliderPart>("Slider").Height(ThumbSize);
    part.widget->SetMinSize({240, 0});
    // The side inset of 24 leaves room for half the handle, 23, so it stays inside the slider at
    // both ends.
    const auto track = Shape(part, Palette::Steel.WithAlpha(0.7f), {.radius = Round}).Named("Track").Stretch({24, 27});

    Slider& slider = part.node->Add<Slider>();
    slider.track = track.widget;
    slider.filler = Shape(track, color, {.radius = Round, .shine = 0.25f}).Named("Filler").Stretch().image;
    slider.handle = Shape(track, Palette::White, {.radius = Round, .border = 6, .borderColor = color, .shadow = 6})
                        .Named("Handle")
                        .Size(46, 46)
                        .widget;
    // The range comes before the value, so that the value is set against the final limits.
    slider.SetRange(min, max);
    slider.SetValue(value);
    part.slider = slider;
    return part;
}

SwitchPart Switch(Slot slot, bool isOn)
{
    const auto trackColor = [](bool on) { return on ? Palette::Leaf : Palette::Steel; };
    // On a track 100 wide, a knob of 46 at 22 ends at 45, which leaves 5 to the edge.
    const auto knobPlace = [](bool on) { return Vec2(on ? 22 : -22, 0); };

    auto part = slot.Make<SwitchPart>("Switch").Size(100, ThumbSize);
    part.track = Shape(part, trackColor(isOn), {.radius = Round}).Named("Track").Stretch({0, 8}).image;
    part.knob =
        Shape(part, Palette::White, KnobStyle).Named("Knob").At(Anchor::Center, knobPlace(isOn)).Size(46, 46).widget;
    part.toggle = part.node->Add<Toggle>();
    // Set before the subscription, so the first state isn't animated; track and knob were built to
    // match it. Later changes reach them through OnChanged.
    part.toggle->SetOn(isOn);
    // The handler holds copies of the part and both helpers, as the locals are gone by the time
    // the toggle changes.
    part.toggle->OnChanged.Subscribe(part.toggle, [=](bool on) {
        Tweens::Tint(part.track, trackColor(on), 0.12f).Unscaled();
        Tweens::MoveAnchored(part.knob, knobPlace(on), 0.12f).Unscaled();
    });
    return part;
}

TabBarPart TabBar(Slot slot)
{
    auto part = slot.Make<TabBarPart>("Tabs").Height(ThumbSize);
    // On keeps the shape and the row on the bar's own node. As children they would be counted by
    // Tab, and no tab would ever be the first.
    Shape(On(part), Palette::Tile, {.radius = 22});
    Row(On(part), {.gap = 0, .padding = 5, .across = Across::Fill});
    part.group = part.node->Add<ToggleGroup>();
    return part;
}

TabPart Tab(const TabBarPart& bar, std::string text, std::string_view icon, Ref<Node> page)
{
    // Has to be read before the tab is made, since making it adds a child to the bar.
    const bool isFirst = bar.node->ChildCount() == 0;
    auto part = Slot(bar).Make<TabPart>("Tab").Grow();
    part.image = Shape(On(part), Palette::Teal, {.radius = 18, .shine = 0.16f}).image;
    Row(On(part), {.gap = 8, .padding = {16, 0}, .align = Align::Center});
    if (!icon.empty())
        part.icon = Icon(part, icon, 32).graphic;
    part.label = Text(part, std::move(text), TextStyles::Heading.Sized(25)).label;
    part.toggle = part.node->Add<Toggle>();
    // Equals the bar's padding of 5, so a touch on the rim around a tab still counts.
    part.widget->parts.target->reach = 5;
    part.toggle->SetOn(isFirst);
    part.toggle->SetGroup(bar.group);

    const auto show = [=](bool on) {
        // Disables just the image. It sits on the tab's own node, so hiding the node would take
        // the text and the toggle with it.
        part.image->SetEnabled(on);
        part.label->color = on ? Palette::White : Palette::Slate;
        // Only a glyph is recoloured; a picture keeps its own colours.
        if (part.icon.As<Label>())
            part.icon->color = part.label->color;
        if (page)
            page->SetActive(on);
    };
    // Nobody was subscribed when SetOn ran, so the first look is applied by hand. This also
    // switches off the pages of all tabs but the first.
    show(isFirst);
    part.toggle->OnChanged.Subscribe(part.toggle, show);
    return part;
}

DropdownPart DropdownBox(Slot slot, const std::vector<std::string>& options)
{
    auto part = slot.Make<DropdownPart>("Dropdown").Height(ThumbSize);
    part.widget->SetMinSize({280, 0});
    Shape(On(part), Palette::White, FieldStyle);
    part.dropdown = part.node->Add<Dropdown>();
    // The right inset of 60 keeps the caption off the arrow, which takes 12 + 44 = 56.
    part.dropdown->caption = Text(part, {}, TextStyles::Heading).Stretch({22, 0, 60, 0}).label;
    part.dropdown->buildList = BuildOptionList;
    Icon(part, "expand_more", 44, Palette::Teal).At(Anchor::Right, {12, 0});
    for (const std::string& option : options)
        part.dropdown->AddOption(option);
    return part;
}

FieldPart InputBox(Slot slot, std::string placeholder)
{
    auto part = slot.Make<FieldPart>("Field").Height(ThumbSize);
    part.widget->SetMinSize({280, 0});
    Shape(On(part), Palette::White, FieldStyle);
    part.placeholder =
        Text(part, std::move(placeholder), TextStyles::Body.Colored(Palette::Steel)).Stretch({26, 0}).label;
    const auto text = Text(part, {}, TextStyles::Heading).Stretch({22, 0});

    part.field = part.node->Add<TextField>();
    part.field->label = text.label;
    part.field->placeholder = part.placeholder->node;
    // The caret is a child of the text, so its position is relative to the text and not to the
    // whole field.
    part.field->caret = Shape(text, Palette::Teal, {.radius = 2}).Named("Caret").Size(3, 36).Hidden().widget;
    return part;
}

StickPart Stick(Slot slot)
{
    constexpr Color Rim = Palette::White.WithAlpha(0.8f);
    auto part = slot.Make<StickPart>("Joystick").Size(200, 200);
    Shape(On(part), Palette::Ink.WithAlpha(0.25f), {.radius = Round, .border = 4, .borderColor = Rim});
    Icon(part, "keyboard_arrow_up", 40, Rim).At(Anchor::Top, {0, 6});
    Icon(part, "keyboard_arrow_down", 40, Rim).At(Anchor::Bottom, {0, 6});
    Icon(part, "keyboard_arrow_left", 40, Rim).At(Anchor::Left, {6, 0});
    Icon(part, "keyboard_arrow_right", 40, Rim).At(Anchor::Right, {6, 0});

    part.joystick = part.node->Add<Joystick>();
    // Made after the arrows, so that it lies over them. Its centre can move (200 - 92) / 2 = 54
    // units before its edge meets the rim.
    part.joystick->knob = Shape(part, Palette::White, {.radius = Round, .bottom = Palette::Tile, .shadow = 8})
                              .Named("Knob")
                              .Size(92, 92)
                              .widget;
    // Adds 40 on each side, so the stick answers over 280 units instead of 200.
    part.widget->parts.target->reach = 40;
    return part;
}

Box TouchArea(Slot slot)
{
    const auto part = slot.Make<Box>("TouchArea");
    // Without an image, the target alone is what catches pointers here.
    part.node->GetOrAdd<PointerTarget>();
    return part;
}

}
