#pragma once

#include "app/localization/CompositeFormat.h"
#include "engine/Engine.h"
#include "engine/core/Json.h"

#include <array>

/// Looks texts up by keys such as "Items/Product/Milk", and is the base of the behaviours that show one.
class Localization : public Behaviour
{
public:
    /// The text, or "ERROR: Key (...)" when the current language has none.
    static std::string GetLangData(std::string_view fullKey);
    /// The same with {0}, {1}... replaced, each as its placeholder asks: {0:N2}, {1,5}. A text that cannot be filled
    /// in throws fmt::format_error.
    template <class... Args>
    static std::string GetLangDataWithFormat(std::string_view fullKey, const Args&... args)
    {
        const std::array<CompositeFormat::Argument, sizeof...(Args)> arguments{CompositeFormat::ToArgument(args)...};
        return CompositeFormat::Format(GetLangData(fullKey), arguments);
    }
    /// The text of the key followed by a random number below `maxValue`.
    static std::string GetLangDataWithRandomValue(std::string_view fullKey, int maxValue);
    static std::string GetTransPath(const Node& transform);

    /// Both show the new text at once.
    void SetFullKey(std::string newFullKey);
    void AddKeys(std::string_view keys);
    std::string GetLangData();

    std::string fullKey;

protected:
    virtual void Initialize();
    virtual void SetLocalizationItem(const Json& tree) = 0;

    bool _isSetUp = false;

private:
    void OnStart() override { InitializeWhenPossible(); }
    Task<> InitializeWhenPossible();

    bool _isInitialized = false;
};
