#pragma once

#include "engine/widgets/text/TextStyle.h"

/// The colours of both games; the models are painted from the same list in art/kit/palette.py.
namespace engine::Palette
{

inline constexpr Color White = Color::Hex(0xFFFFFF);
inline constexpr Color Cream = Color::Hex(0xFFF4E0);
inline constexpr Color Tile = Color::Hex(0xEADFCB);
inline constexpr Color Steel = Color::Hex(0xB9C6CE);
inline constexpr Color Slate = Color::Hex(0x5B6B7A);
inline constexpr Color Ink = Color::Hex(0x26323F);
inline constexpr Color Teal = Color::Hex(0x19A99B);
inline constexpr Color Deep = Color::Hex(0x17606B);
inline constexpr Color Mint = Color::Hex(0xA8E6CF);
inline constexpr Color Tomato = Color::Hex(0xF0533F);
inline constexpr Color Orange = Color::Hex(0xFF9A24);
inline constexpr Color Lemon = Color::Hex(0xFFD23F);
inline constexpr Color Leaf = Color::Hex(0x62BF4B);
inline constexpr Color Forest = Color::Hex(0x2E8B4F);
inline constexpr Color Sky = Color::Hex(0x7CCBF5);
inline constexpr Color Ice = Color::Hex(0xDDF3FF);
inline constexpr Color Blue = Color::Hex(0x2F80ED);
inline constexpr Color Berry = Color::Hex(0x9B5DE5);
inline constexpr Color Pink = Color::Hex(0xFF8FAB);

/// For the one main action of a screen.
inline constexpr Color Accent = Orange;
/// Behind text that stands over the scene.
inline constexpr Color Glass = Ink.WithAlpha(0.72f);

}

/// Vary one with `TextStyles::Body.Centered().Colored(Palette::Teal)`.
namespace engine::TextStyles
{

inline constexpr TextStyle Display{.size = 56, .font = Font::Bold, .color = Palette::Ink, .align = Align::Center};
inline constexpr TextStyle Title{.size = 36, .font = Font::Bold, .color = Palette::Ink};
inline constexpr TextStyle Heading{.size = 27, .font = Font::Bold, .color = Palette::Ink};
inline constexpr TextStyle Body{.size = 23, .color = Palette::Ink};
inline constexpr TextStyle Paragraph = Body.Wrapped();
inline constexpr TextStyle Caption{.size = 18, .color = Palette::Slate};
/// On a coloured or dark surface.
inline constexpr TextStyle Light = Heading.Colored(Palette::White);
/// Straight on the scene.
inline constexpr TextStyle Hud = Light.Centered().Outlined(Palette::Ink);

}
