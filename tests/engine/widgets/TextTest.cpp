/*
 * Follows text from bytes to laid-out labels: UTF-8 decoding, Arabic shaping, glyphs and line
 * breaks, and finally the size and alignment of a label. The lower stages are compared as code
 * points or glyph ids, so those tests need no drawing. GlyphsOf gives the ids of a text on one
 * line, which serves as the reference for wrapped or already shaped text.
 */
#include "engine/EngineTest.h"
#include "engine/widgets/detail/ShapedText.h"
#include "engine/widgets/kit/Kit.h"
#include "engine/widgets/text/Arabic.h"
#include "engine/widgets/text/Utf8.h"

namespace
{

using TextTest = EngineTest;
using engine::detail::ShapedText;

std::vector<int> Ids(std::span<const engine::detail::Glyph> glyphs)
{
    std::vector<int> ids;
    for (const auto& glyph : glyphs)
        ids.push_back(glyph.id);
    return ids;
}

std::vector<int> GlyphsOf(std::string_view text, Font font = Font::Regular, bool richText = false)
{
    ShapedText shaped;
    shaped.Shape(text, font, richText);
    // The width is far beyond any text used here, so the first line holds all of it. The ids are
    // copied out before the shaped text goes out of scope.
    return Ids(shaped.Break(1e6f)[0].glyphs);
}

TEST(Utf8Test, BadBytesBecomeReplacementsAndSpareWhatFollows)
{
    // A broken sequence gives one replacement for each of its bytes, so a truncated three-byte
    // character gives two, and an encoded surrogate three. The z after a lone lead byte survives.
    const std::pair<std::string, std::u32string> cases[] = {
        {"aЖ€😀", U"aЖ€😀"},           {"\xFFz", U"\uFFFDz"},
        {"\xC3z", U"\uFFFDz"},         {"z\xE2\x82", U"z\uFFFD\uFFFD"},
        {"\xC0\xAF", U"\uFFFD\uFFFD"}, {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [bytes, characters] : cases)
        EXPECT_EQ(Utf8::Decode(bytes), characters) << bytes;
    EXPECT_EQ(Utf8::Encode(U"aЖ€😀"), "aЖ€😀");
}

TEST(ArabicTest, ShapesJoinsAndReversesButKeepsPlaceholders)
{
    // The result is in visual order, from left to right. Vowel marks are dropped, lam and alef
    // become one character, and digits change shape but keep their order. Placeholders and escaped
    // quotes stay intact, and each line is reversed on its own.
    const std::pair<std::string, std::u32string> cases[] = {
        {"بيت", U"\uFE96\uFEF4\uFE91"},
        {"بَيْت", U"\uFE96\uFEF4\uFE91"},
        {"لا", U"\uFEFB"},
        {"ب 12", U"\u0661\u0662 \uFE8F"},
        {"ب {0:0.##} ت", U"\uFE95 {0:0.##} \uFE8F"},
        {"\\\"ب\\\"", U"\\\"\uFE8F\\\""},
        {"ب\nت", U"\uFE8F\n\uFE95"},
        {"Velmora!", U"Velmora!"},
        {"", U""},
    };
    for (const auto& [text, shaped] : cases)
        EXPECT_EQ(Utf8::Decode(ShapeArabic(text)), shaped) << text;
}

TEST_F(TextTest, ArabicIsReorderedOnceAndWrapsFromItsFirstWord)
{
    // Text that is already shaped must come out the same as raw text; a second reversal would put
    // it back to front.
    EXPECT_EQ(GlyphsOf(ShapeArabic("بيت كبير")), GlyphsOf("بيت كبير"));
    // Glyph 0 is what a font gives for a character it lacks.
    EXPECT_EQ(std::ranges::count(GlyphsOf("بيت Ж"), 0), 0) << "a letter is missing from the fonts";

    ShapedText text;
    text.Shape(ShapeArabic("بيت كبير"), Font::Regular, false);
    // This width has room for one word, so the break must fall between the two. The first line
    // holds the word that is read first, although it stands last in the reordered string.
    const auto& lines = text.Break(text.LongestWord());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Ids(lines[0].glyphs), GlyphsOf("بيت"));
    EXPECT_EQ(Ids(lines[1].glyphs), GlyphsOf("كبير"));
}

TEST_F(TextTest, IconNamesAreLigaturesAndTagsAreObeyedOnlyOnRequest)
{
    EXPECT_EQ(GlyphsOf("shopping_cart", Font::Icons).size(), 1u);
    EXPECT_EQ(GlyphsOf("<color=#FF0000>a</color><b>b</b>", Font::Regular, true).size(), 2u);
    EXPECT_EQ(GlyphsOf("<b>b</b>").size(), 8u);
    // Something that only resembles a tag, or a colour tag without a value, is kept as text: 4 + 1
    // + 9 characters.
    EXPECT_EQ(GlyphsOf("1<2> <color=#>", Font::Regular, true).size(), 14u);
}

TEST_F(TextTest, AMissingFontIsLoggedAndShowsBoxes)
{
    engine::detail::Typeface missing("Nowhere.ttf");
    std::vector<engine::detail::Glyph> glyphs;
    missing.Shape(U"ab", {}, glyphs);

    EXPECT_TRUE(WasLogged("Nowhere.ttf"));
    // A missing font still gives each character a glyph with a width and a picture, so the text
    // keeps its room.
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_GT(glyphs[0].advance, 0);
    EXPECT_FALSE(missing.Rasterize(glyphs[0].id, 64).coverage.empty());
}

TEST_F(TextTest, ALabelGrowsWrapsOrShrinksAsItsRectangleAllows)
{
    const auto text = kit::Text(kit::Overlay(NewNode("Screen")), "one two three four", TextStyles::Paragraph);
    const Vec2 free = text.widget->Size();
    EXPECT_EQ(text.label->LineCount(), 1);

    text.Width(free.x * 0.7f);
    // With only the width fixed the label wraps and grows in height, and its font size stays as it
    // was.
    EXPECT_EQ(text.label->LineCount(), 2);
    EXPECT_FLOAT_EQ(text.widget->Size().y, 2 * free.y);
    EXPECT_EQ(text.label->FittedSize(), TextStyles::Paragraph.size);

    // Now both sides are fixed and two lines no longer fit, so the font has to shrink.
    text.Height(free.y);
    EXPECT_LT(text.label->FittedSize(), TextStyles::Paragraph.size);
    EXPECT_FALSE(text.label->Overflows());

    text.Size(0, 0);
    // Shrinking has its limit: nothing fits in an empty rectangle, and the label must say so.
    EXPECT_TRUE(text.label->Overflows());
}

TEST_F(TextTest, TheLettersOfALabelSitWhereItsAlignmentPutsThem)
{
    const auto text = kit::Text(kit::Overlay(NewNode("Screen")), "Water", TextStyles::Paragraph);
    const float natural = text.widget->Size().x;
    text.Width(natural * 4);
    // The box is four times as wide as the text, so three widths are spare: none before the text
    // at the start, half of them in the centre, all at the end.
    const std::pair<Align, float> cases[] = {{Align::Start, 0}, {Align::Center, 1.5f}, {Align::End, 3}};
    for (const auto& [align, before] : cases)
    {
        text.label->SetStyle(TextStyles::Paragraph.Aligned(align));
        const Rect box = text.widget->ScreenRect(), ink = text.label->InkedScreenRect();
        // Screen pixels per canvas unit, as the widths above are in canvas units and the
        // rectangles in pixels.
        const float unit = box.Size().x / (natural * 4);
        EXPECT_NEAR(ink.min.x - box.min.x, before * natural * unit, 0.5f) << int(align);
        EXPECT_NEAR(ink.Size().x, natural * unit, 0.5f) << int(align);
        EXPECT_EQ(ink.min.y, box.min.y);
        EXPECT_EQ(ink.max.y, box.max.y);
    }
}

}
