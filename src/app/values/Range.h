#pragma once

#include "app/Namespaces.h"
#include "engine/core/Json.h"

namespace UI::DataAndTemplate
{

/// Two whole-number bounds in a data asset.
struct Range
{
    int min = 0;
    int max = 0;

    JSON_FIELDS(min, max)

    /// For tools that edit assets; the game uses the values as they are stored.
    void Validate() { max = std::max(min, max); }
};

struct PositiveRange : Range
{
    void Validate()
    {
        min = std::max(min, 0);
        Range::Validate();
    }
};

}
