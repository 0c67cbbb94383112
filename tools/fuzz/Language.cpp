#include "app/localization/Localization.h"
#include "app/localization/LocalizationSystem.h"
#include "engine/widgets/kit/Kit.h"
#include "fuzz/common/Fuzzing.h"

namespace
{

Label& TheLabel()
{
    static const Ref<Label> label = [] {
        fuzz::BeginRun();
        Node& node = Instantiate(Template{"Label", [](Node& root) { root.Add<Label>(); }});
        return Ref(node.Require<Label>());
    }();
    return *label;
}

/// The key's text filled in, or as it stands where it cannot be filled in: a placeholder the text gets wrong is an
/// error for the caller, not a crash.
std::string FilledIn(const std::string& key)
{
    try
    {
        return Localization::GetLangDataWithFormat(key, 7);
    }
    catch (const fmt::format_error&)
    {
        return Localization::GetLangData(key);
    }
}

/// Looks up every key of the tree, fills it in and lays it out.
void ShowAll(const Json& tree, const std::string& key)
{
    TheLabel().SetText(FilledIn(key));
    TheLabel().ContentHeight(200);
    const std::string prefix = key.empty() ? "" : key + "/";
    if (tree.IsObject())
        for (const auto& [name, child] : tree.Entries())
            ShowAll(child, prefix + name);
    if (tree.IsArray())
        for (int index = 0; const Json& child : tree.Items())
            ShowAll(child, prefix + std::to_string(index++));
}

}

/// The text of a language file, read as English and as Arabic.
FUZZ(input)
{
    TheLabel();
    std::map<std::string, std::string> files;
    for (const std::string& name : LocalizationSystem::LocalizationFileNames())
        files.emplace(name.substr(0, name.find('.')), input);
    LocalizationSystem::SetRemoteDataLanguage(files);
    for (const char* language : {"Arabic.json", "English.json"})
    {
        LocalizationSystem::SetLanguage(language);
        ShowAll(LocalizationSystem::CurrentJSONNode(), "");
    }
    fuzz::Step();
}
