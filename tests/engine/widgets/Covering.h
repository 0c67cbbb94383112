#pragma once

#include "engine/scene/Node.h"
#include "engine/widgets/Widget.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

/// Which pieces of a screen cover which: what a thumb or an eye would find on top of another.
namespace engine::covering
{

inline std::string Describe(const Rect& rect)
{
    return fmt::format("{:.0f},{:.0f} to {:.0f},{:.0f}", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

/// Where a widget shows: within each widget above it that cuts off its children.
inline std::optional<Rect> ShownRect(Widget& widget)
{
    Rect shown = widget.ScreenRect();
    for (Ref<Node> above = widget.node->Parent(); above; above = above->Parent())
        if (const Ref<Widget> clip = above->Get<Widget>(); clip && clip->clipsChildren)
            shown = shown.Within(clip->ScreenRect());
    if (shown.max.x <= shown.min.x || shown.max.y <= shown.min.y)
        return std::nullopt;
    return shown;
}

/// Where a piece shows: its own rectangle and that of each shown widget below it.
inline std::vector<Rect> Shown(Node& piece)
{
    std::vector<Rect> parts;
    for (const Ref<Widget>& part : piece.GetAllInTree<Widget>())
        if (part->node->IsActiveInHierarchy())
            if (const auto shown = ShownRect(*part))
                parts.push_back(*shown);
    return parts;
}

/// Each overlap between two shown pieces of which neither holds the other, described.
inline std::vector<std::string> Coverings(std::vector<Ref<Node>> pieces)
{
    std::erase_if(pieces, [](const Ref<Node>& piece) { return !piece->IsActiveInHierarchy(); });
    std::vector<std::string> found;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (std::size_t k = i + 1; k < pieces.size(); ++k)
        {
            Node &a = *pieces[i], &b = *pieces[k];
            if (&a == &b || a.IsInside(b) || b.IsInside(a))
                continue;
            for (const Rect& left : Shown(a))
                for (const Rect& right : Shown(b))
                    if (left.Overlaps(right))
                        found.push_back(
                            fmt::format("{} at {} and {} at {}", a.name, Describe(left), b.name, Describe(right)));
        }
    return found;
}

}
