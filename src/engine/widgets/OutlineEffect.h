#pragma once

#include "engine/widgets/Graphic.h"

namespace engine
{

struct OutlinePreset
{
    /// The preset in the asset "Configurations/Effects/KEY.json", or nothing when there is none.
    static std::optional<OutlinePreset> Load(std::string_view key);

    Color color = Color::Hex(0xFF9A24);
    float width = 4;
    Color shadowColor = Color::Hex(0xFF9A24);
    /// How far the shadow glows outwards: 0.1 is 24 units.
    float shadowFade = 0;
};

/// An outline and a glowing shadow around a widget, following the corners of its image.
class OutlineEffect final : public WidgetComponent, public OutlinePreset
{
public:
    explicit OutlineEffect(const OutlinePreset& preset = {}) : OutlinePreset(preset) {}

    void SetPreset(const OutlinePreset& preset) { OutlinePreset::operator=(preset); }
    void Paint(detail::DrawList& list, const Rect& rect) const;

private:
    void OnAttach() override;
};

}
