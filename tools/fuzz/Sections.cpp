#include "app/save/AesEncryption.h"
#include "app/save/GameDataDictionaries.h"
#include "fuzz/common/Fuzzing.h"
#include "ui/tutorial/TutorialModule.h"

#include <set>

namespace
{

/// The game takes a thousand times as long to start as a section to read, so it is started only when one of these keys
/// has a value that it has not had yet.
const std::set<std::string> KeysThatAreRead{
    "_softCurrency", "_hardCurrency", "_brolickLevel", "_currentExp", TutorialModule::IndexKey,
    "NPC_Cashier",   "QualityLevel",  "TargetFPS",     "MusicVolume", "Sensitivity",
    "product25",     "Floor",         "ShopName"};

bool HasNewValue(const Json& section)
{
    static std::set<std::string> tried;
    bool isNew = false;
    for (const auto& [name, container] : section.Entries())
        for (const auto& [key, value] : container.Entries())
            isNew |= KeysThatAreRead.contains(key) && tried.insert(name + key + value.Dump()).second;
    return isNew;
}

void DecryptAsFile(std::string_view text)
{
    try
    {
        AesEncryption::Decrypt(text);
    }
    catch (const DataError&)
    {
    }
}

}

/// The text of a save section. No two sections share a key, so the game is started with that text in all of them.
FUZZ(input)
{
    [[maybe_unused]] static const bool hasBegun = (fuzz::BeginRun(), true);
    DecryptAsFile(input);
    const std::string_view text = input.substr(input.starts_with("\xEF\xBB\xBF") ? 3 : 0);
    fuzz::Require(AesEncryption::Decrypt(AesEncryption::Encrypt(input)) == text,
                  "the cipher can be undone, but for a byte order mark");

    const auto section = fuzz::Read<GameDataDictionaries>(input);
    if (!section)
        return;
    const Json written = Json::From(*section);
    fuzz::Require(fuzz::Read<GameDataDictionaries>(written.Dump()) == section, "a section is written as it was read");
    if (!HasNewValue(written))
        return;

    fuzz::BeginRun();
    for (const SaveKey key : AllSaveKeys)
        fuzz::WriteSection(key, input);
    fuzz::EnterStore();
    fuzz::Step(5);
}
