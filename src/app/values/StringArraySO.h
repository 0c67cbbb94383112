#pragma once

#include "engine/core/Json.h"

/// A data asset that is a list of texts.
struct StringArraySO
{
    std::vector<std::string> Value;

    JSON_FIELDS(Value)
};
