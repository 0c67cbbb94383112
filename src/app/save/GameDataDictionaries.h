#pragma once

#include "app/Namespaces.h"
#include "app/save/SerializableDictionary.h"
#include "engine/core/Json.h"

namespace Services::SaveLoadService
{

/// The contents of one save section.
struct GameDataDictionaries
{
    SerializableDictionary<std::string, int> intContainer;
    /// A text may be absent: `stringContainer.GetValue(key).value_or("")`.
    SerializableDictionary<std::string, std::optional<std::string>> stringContainer;
    SerializableDictionary<std::string, float> floatContainer;

    JSON_FIELDS(intContainer, stringContainer, floatContainer)

    bool operator==(const GameDataDictionaries&) const = default;
};

}
