/*
 * Walks the current language's JSON tree along the segments of a key and turns the node it reaches
 * into text. The static lookups serve any caller. An instance holds one key, subscribes to
 * language changes in Initialize, and passes the tree to SetLocalizationItem at the start, on each
 * change of language and on each new key.
 */
#include "app/localization/Localization.h"

#include "app/localization/LocalizationSystem.h"
#include "engine/core/Strings.h"

/// The member or element that one segment of a key names; nullptr when there is none.
static const Json* Child(const Json& node, std::string_view segment)
{
    if (!node.IsArray())
        return node.Find(segment);
    const auto index = Strings::Parse<int>(segment);
    if (!index || *index >= std::ssize(node.Items()))
        return nullptr;
    // A negative index gives a null node, which ends the walk in LookUp without a warning.
    static const Json none;
    return *index < 0 ? &none : &node.Items()[*index];
}

static std::string TextOf(const Json& node)
{
    if (node.IsString())
        return node.As<std::string>();
    // Numbers and booleans are written as JSON, so 5 gives "5"; containers count as having no
    // text.
    return node.IsNull() || node.IsArray() || node.IsObject() ? "" : node.Dump();
}

/// Empty when the lookup fails.
static std::string LookUp(std::string_view fullKey)
{
    const std::vector<std::string_view> segments = Strings::Split(fullKey, '/');
    const Json* node = &LocalizationSystem::CurrentJSONNode();
    for (size_t i = 0; i < segments.size() && !node->IsNull(); ++i)
    {
        // A string reached one segment early is taken as the answer, and the last segment is
        // ignored.
        const bool isLast = i + 1 == segments.size();
        if (isLast && node->IsString())
            break;
        node = Child(*node, segments[i]);
        if (node)
            continue;
        if (isLast)
            Log::Warning("Missing final key '{}' in path '{}'", segments[i], fullKey);
        else
            Log::Warning("Missing segment '{}' in path '{}'", segments[i], fullKey);
        return {};
    }
    return TextOf(*node);
}

std::string Localization::GetLangData(std::string_view fullKey)
{
    // An empty text in the file is treated like a missing key.
    const std::string value = fullKey.empty() ? "" : LookUp(fullKey);
    if (value.empty())
        return fmt::format("ERROR: Key ({})", fullKey);
    return Strings::Replace(LocalizationSystem::ArabicFix(value), "\\\"", "\"");
}

std::string Localization::GetLangDataWithRandomValue(std::string_view fullKey, int maxValue)
{
    return GetLangData(fmt::format("{}{}", fullKey, Random::Below(0, maxValue)));
}

std::string Localization::GetTransPath(const Node& transform)
{
    return transform.Parent() ? GetTransPath(*transform.Parent()) + "/" + transform.name : transform.name;
}

void Localization::SetFullKey(std::string newFullKey)
{
    fullKey = std::move(newFullKey);
    SetLocalizationItem(LocalizationSystem::CurrentJSONNode());
}

void Localization::AddKeys(std::string_view keys)
{
    SetFullKey(fullKey + std::string(keys));
}

std::string Localization::GetLangData()
{
    // Records that the text was fetched, which InitializeWhenPossible checks before showing it
    // once more.
    _isSetUp = true;
    return GetLangData(fullKey);
}

void Localization::Initialize()
{
    // Keeps a repeated call from subscribing twice.
    if (std::exchange(_isInitialized, true))
        return;
    LocalizationSystem::OnLanguageChanged().Subscribe(this, &Localization::SetLocalizationItem);
    SetLocalizationItem(LocalizationSystem::CurrentJSONNode());
}

// A task in place of a per-frame hook, so that a label that is set up costs nothing.
Task<> Localization::InitializeWhenPossible()
{
    // Only the base Initialize sets the flag, so an override that returns without calling it is
    // tried again on the next frame.
    for (Initialize(); !_isInitialized; Initialize())
        co_await NextFrame();
    if (!_isSetUp)
        SetLocalizationItem(LocalizationSystem::CurrentJSONNode());
}
