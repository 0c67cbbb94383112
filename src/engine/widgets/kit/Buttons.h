#pragma once

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/kit/Displays.h"

namespace engine::kit
{

struct ButtonPart : Part<ButtonPart>
{
    Ref<Button> button;
    /// Its lip follows its colour.
    Ref<Image> image;
    /// Either is empty when the button has none.
    Ref<Graphic> icon;
    Ref<Label> label;

    /// Subscribes for as long as `owner` lives: `.OnClick(&shop, &Shop::Buy)`.
    ButtonPart OnClick(const auto& owner, auto handler) const
    {
        button->OnClick.Subscribe(owner, std::move(handler));
        return *this;
    }
};

/// As wide as its icon and text, which shrinks when the button is given less. It has a label even for an empty text.
ButtonPart TextButton(Slot slot, std::string text, std::string_view icon, Color color);
/// The one main action of a screen.
ButtonPart PrimaryButton(Slot slot, std::string text = {}, std::string_view icon = {});
ButtonPart SecondaryButton(Slot slot, std::string text = {}, std::string_view icon = {});
/// For what throws something away.
ButtonPart DangerButton(Slot slot, std::string text = {}, std::string_view icon = {});

/// A square with an icon. A smaller one still answers to a whole thumb.
ButtonPart IconButton(Slot slot, std::string_view icon, Color color = Palette::Teal, float size = ThumbSize);
/// A round button for the HUD, with its label under it.
ButtonPart ActionButton(Slot slot, std::string_view icon, std::string caption = {}, Color color = Palette::Teal,
                        float size = 96);

}
