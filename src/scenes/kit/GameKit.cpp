/*
 * Wraps the widgets of the engine's kit, adding a LocalizationText to their labels and a
 * ButtonTweenAnimation to their buttons. Texts and text buttons are made with an empty string
 * first and then given their key through Localize. The wrappers hand back the kit's own part, so a
 * caller can go on chaining calls on it.
 */
#include "scenes/kit/GameKit.h"

#include "ui/widgets/ButtonTweenAnimation.h"
#include "ui/widgets/Entrances.h"

namespace gamekit
{

LocalizationText& Localize(Ref<Label> label, std::string key)
{
    auto& text = label->node->Add<LocalizationText>();
    text.SetFullKey(std::move(key));
    return text;
}

kit::TextPart Text(kit::Slot slot, std::string key, const TextStyle& style)
{
    const auto part = kit::Text(slot, {}, style);
    Localize(part.label, std::move(key));
    return part;
}

kit::ButtonPart Clicking(kit::ButtonPart part)
{
    part.node->Add<ButtonTweenAnimation>();
    return part;
}

kit::ButtonPart TextButton(kit::Slot slot, std::string key, std::string_view icon, Color color)
{
    // The key also names the node, so it is only read here and moved on the next line; moved
    // earlier, it would leave the node without its name.
    const auto part = kit::TextButton(slot, {}, icon, color).Named(key);
    Localize(part.label, std::move(key));
    return Clicking(part);
}

kit::ButtonPart PrimaryButton(kit::Slot slot, std::string key, std::string_view icon)
{
    return gamekit::TextButton(slot, std::move(key), icon, Palette::Accent);
}

kit::ButtonPart SecondaryButton(kit::Slot slot, std::string key, std::string_view icon)
{
    return gamekit::TextButton(slot, std::move(key), icon, Palette::Teal);
}

kit::ButtonPart IconButton(kit::Slot slot, std::string_view icon, Color color, float size)
{
    return Clicking(kit::IconButton(slot, icon, color, size));
}

void PopIn(Node& node)
{
    node.Add<DoScaleOnEnable>();
}

kit::DialogPart Dialog(kit::Slot slot, const kit::DialogStyle& style)
{
    const auto part = kit::Dialog(slot, style);
    Localize(part.title, style.title);
    // Clicking goes straight to the part's node, so it is called only when the style has asked for
    // a close button.
    if (style.hasClose)
        Clicking(part.close);
    return part;
}

}
