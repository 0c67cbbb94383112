/*
 * Draws a glow and then an outline as rims around a widget's rectangle. The settings come from the
 * caller or from a JSON asset, and OnAttach registers the effect with its widget.
 */
#include "engine/widgets/OutlineEffect.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/detail/DrawList.h"

namespace engine
{

namespace
{

struct StoredPreset
{
    Color color, shadowColor;
    float width = 0, shadowFade = 0;

    JSON_FIELDS(color, width, shadowColor, shadowFade)
};

}

std::optional<OutlinePreset> OutlinePreset::Load(std::string_view key)
{
    const auto text = Files::Read(Files::Asset(fmt::format("Configurations/Effects/{}.json", key)));
    if (!text)
        return std::nullopt;
    const auto stored = Json::Parse(*text).As<StoredPreset>();
    return OutlinePreset{stored.color, stored.width, stored.shadowColor, stored.shadowFade};
}

void OutlineEffect::Paint(detail::DrawList& list, const Rect& rect) const
{
    const Ref<Image> image = widget->parts.graphic.As<Image>();
    // Without an image there are no corners to follow, so a fixed radius is used.
    const float radius = image ? image->style.radius : 24;
    if (const float glow = shadowFade * 240; glow > 0)
    {
        // A width of 4 and a shadowFade of 0.1 give glow 24, reach 16 and a rim of 18.4, which
        // runs 2.4 units in under the widget's edge.
        const float reach = width + glow * 0.5f;
        list.Add({.rect = rect.Grown(reach),
                  .radius = radius + reach,
                  .top = shadowColor,
                  .rim = reach + glow * 0.1f,
                  .softness = glow});
    }
    if (width > 0)
        list.Add({.rect = rect.Grown(width), .radius = radius + width, .top = color, .rim = width + 1});
}

void OutlineEffect::OnAttach()
{
    WidgetComponent::OnAttach();
    widget->parts.effect = this;
}

}
