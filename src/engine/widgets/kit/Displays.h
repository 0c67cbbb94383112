#pragma once

#include "engine/widgets/ParticleImage.h"
#include "engine/widgets/kit/Containers.h"
#include "engine/widgets/text/Label.h"

/// Wherever an icon is asked for, give the name of a Material icon ("shopping_cart") or the path of a picture
/// ("pictures/icons/coin.png"), which keeps its own colours.
namespace engine::kit
{

struct TextPart : Part<TextPart>
{
    Ref<Label> label;
};

struct IconPart : Part<IconPart>
{
    /// A Label or an Image.
    Ref<Graphic> graphic;
};

struct ChipPart : Part<ChipPart>
{
    Ref<Image> image;
    /// Empty when it has none.
    Ref<Graphic> icon;
    Ref<Label> label;
};

struct BarPart : Part<BarPart>
{
    Ref<Image> track;
    /// Set its fill amount.
    Ref<Image> filler;
    /// Over the middle; empty of text at first.
    Ref<Label> label;
};

struct ParticlesPart : Part<ParticlesPart>
{
    Ref<ParticleImage> particles;
};

TextPart Text(Slot slot, std::string text = {}, const TextStyle& style = TextStyles::Body);
IconPart Icon(Slot slot, std::string_view icon, float size = 36, Color color = Palette::Ink);
/// A square that shows a picture whole. With an empty path it shows nothing until its image is given a texture.
ImagePart Picture(Slot slot, std::string_view path = {}, float size = 96);

/// A value on the HUD, such as the money: a white pill with a large icon at its left end.
ChipPart Pill(Slot slot, std::string_view icon, std::string text, Color iconColor = Palette::Teal);
/// A small tag inside a card, such as a price or a level. The icon may be empty.
ChipPart Chip(Slot slot, std::string_view icon, std::string text, Color color = Palette::Tile);
/// A count on the top-right corner of its parent.
ChipPart Badge(Slot slot, std::string text, Color color = Palette::Tomato);

BarPart ProgressBar(Slot slot, float amount = 0, Color color = Palette::Leaf);
/// A ring that fills clockwise.
BarPart ProgressRing(Slot slot, float amount = 0, Color color = Palette::Leaf, float size = 72);

/// Pictures that fly into `target` when played; without an origin they start from the middle of the parent.
ParticlesPart Particles(Slot slot, std::string_view picture, Ref<Widget> target = nullptr);

/// A canvas of that many metres, 100 units high, on an anchor whose +z points into the surface.
CanvasPart WorldPanel(Node& anchor, Vec2 metres);
/// Text that fills such a panel, as large as fits.
TextPart WorldText(Node& anchor, Vec2 metres, std::string text = {}, Color color = Palette::Ink);

/// Ink on a light colour, white on any other.
Color ReadableOn(Color background);

}
