/*
 * Tests text lookup, placeholder formatting and the choice of language. Some tests feed their own
 * JSON through UseText, so they do not depend on the game's texts; the others read the game's
 * language files and compare them with one another, with remote texts or with what a label shows.
 */
#include "app/localization/LocalizationSystem.h"
#include "engine/EngineTest.h"
#include "engine/platform/Device.h"
#include "scenes/kit/GameKit.h"

#include <set>

using namespace LocalizationSystem;

namespace
{

class Languages : public EngineTest
{
protected:
    // Gives every language the same text, keyed by file name up to the first dot (English.json
    // becomes English), so the current language does not matter.
    static void UseText(const std::string& json)
    {
        std::map<std::string, std::string> texts;
        for (const std::string& file : LocalizationFileNames())
            texts[file.substr(0, file.find('.'))] = json;
        SetRemoteDataLanguage(texts);
    }

    // Records the path of each value that is not an object: {"A":{"B":1}} gives /A/B. An array
    // counts as one value, whatever its length.
    static void CollectKeys(const Json& node, const std::string& path, std::set<std::string>& keys)
    {
        if (!node.IsObject())
            return void(keys.insert(path));
        for (const auto& [key, child] : node.Entries())
            CollectKeys(child, path + "/" + key, keys);
    }
};

TEST_F(Languages, KeysArePathsIntoTheTree)
{
    UseText(R"({"A":{"B":["x","y"]},"T":"t","N":7,"E":"","Q":"a\\\"b","F":"{1}{{{0}}}"})");
    // A path that runs on past a text still gives that text, and a number gives its digits. Once
    // parsed, Q still has a backslash before its quote; the lookup removes it.
    const std::pair<const char*, const char*> found[] = {
        {"A/B/1", "y"}, {"T/anything", "t"}, {"N", "7"}, {"Q", "a\"b"}};
    for (const auto& [key, text] : found)
        EXPECT_EQ(Localization::GetLangData(key), text);
    // Refused in turn: an empty key, an object, an empty text, an index past the end, an unknown
    // segment, a negative index and an empty segment. The result names the key.
    for (const std::string key : {"", "A", "E", "A/B/2", "A/Z/0", "A/B/-1/x", "A//B"})
        EXPECT_EQ(Localization::GetLangData(key), "ERROR: Key (" + key + ")");
    EXPECT_TRUE(WasLogged("Missing final key '2' in path 'A/B/2'"));
    EXPECT_TRUE(WasLogged("Missing segment 'Z' in path 'A/Z/0'"));
    EXPECT_FALSE(WasLogged("'A/B/-1/x'"));
    // {1} gives a, the doubled braces give single ones, and {0} between them gives 1.
    EXPECT_EQ(Localization::GetLangDataWithFormat("F", 1, "a"), "a{1}");
}

TEST_F(Languages, PlaceholdersAreFilledAsTheirFormatsAsk)
{
    // Argument 0 is 1234.5, 1 is 7 and 2 is the text a. F99 still sets a precision, but F100 is
    // read as a custom pattern, in which F and 1 are literal and 00 prints the rounded 1235,
    // giving F11235. The pattern 2147483647 has no 0 or #, so it prints as it stands.
    const std::pair<std::string, std::string> cases[] = {{"{0:N2}", "1,234.50"},
                                                         {"{0,9}", "   1234.5"},
                                                         {"[{0,-8}]", "[1234.5  ]"},
                                                         {"{0:F0}", "1235"},
                                                         {"{0:0.##}", "1234.5"},
                                                         {"{0:#,##0.00}", "1,234.50"},
                                                         {"{0:E2}", "1.23E+003"},
                                                         {"{0:P0}", "123,450 %"},
                                                         {"{0:0%}", "123450%"},
                                                         {"{1:D3}", "007"},
                                                         {"{1:X2}", "07"},
                                                         {"{2,3}!", "  a!"},
                                                         {"{0:2147483647}", "2147483647"},
                                                         {"{0,300}", std::string(294, ' ') + "1234.5"},
                                                         {"{0:F99}", "1234.5" + std::string(98, '0')},
                                                         {"{0:F100}", "F11235"}};
    std::string texts = "{";
    // Each case becomes an entry K0, K1 and so on. The formats go into the JSON unescaped, so none
    // may hold a quote or a backslash.
    for (size_t i = 0; i < std::size(cases); ++i)
        texts += fmt::format(R"("K{}":"{}",)", i, cases[i].first);
    UseText(texts + R"("Wide":"{0,2147483647}","Bad":"{0:Q}","Lone":"{0} }"})");

    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Localization::GetLangDataWithFormat("K" + std::to_string(i), 1234.5, 7, "a"), cases[i].second)
            << cases[i].first;
    // A width or an index of more than a million is malformed, so no text can ask for gigabytes.
    for (const char* key : {"Wide", "Bad", "Lone"})
        EXPECT_THROW(Localization::GetLangDataWithFormat(key, 5), fmt::format_error) << key;
}

TEST_F(Languages, AFloatKeepsItsOwnFormADecimalItsScaleAndANegativeAmountItsBrackets)
{
    UseText(R"({"Plain":"{0}","G":"{0:G}","C":"{0:C}","Brief":"{0:0.##}"})");
    // Parsed from text, the decimal keeps its scale of two, so the plain form prints 4.50; the
    // pattern 0.## drops the zero.
    const Decimal total = *Decimal::Parse("4.50");
    EXPECT_EQ(Localization::GetLangDataWithFormat("Plain", total), "4.50");
    EXPECT_EQ(Localization::GetLangDataWithFormat("G", total), "4.50");
    EXPECT_EQ(Localization::GetLangDataWithFormat("Brief", total), "4.5");
    EXPECT_EQ(Localization::GetLangDataWithFormat("C", -total), "(\u00A44.50)");
    // Widened to a double first, this float would print as 0.10000000149011612.
    EXPECT_EQ(Localization::GetLangDataWithFormat("Plain", 0.1f), "0.1");
    EXPECT_EQ(Localization::GetLangDataWithFormat("G", 0.1f), "0.1");
    EXPECT_EQ(Localization::GetLangDataWithFormat("Plain", 0.1), "0.1");
    EXPECT_EQ(Localization::GetLangDataWithFormat("C", -1.5), "(\u00A41.50)");
    EXPECT_EQ(Localization::GetLangDataWithFormat("C", 1.5), "\u00A41.50");
}

TEST_F(Languages, RemoteTextsReplaceOnlyTheLanguagesTheyDeliver)
{
    // The remote texts come for four languages, and as empty texts when the configuration holds none.
    const std::map<std::string, std::string> nothingFetched{
        {"Russian", ""}, {"Spanish", ""}, {"Portuguese", ""}, {"English", ""}};
    std::map<std::string, std::string> englishFetched = nothingFetched;
    englishFetched["English"] = R"({"LanguageName":"Remote"})";
    const std::pair<std::map<std::string, std::string>, const char*> deliveries[] = {{nothingFetched, nullptr},
                                                                                     {englishFetched, "Remote"}};

    // The first delivery must change nothing, the second only the English name.
    for (const auto& [delivery, english] : deliveries)
    {
        std::map<std::string, std::string> own;
        for (const char* language : {"Arabic", "English", "Portuguese", "Russian", "Spanish"})
        {
            SetLanguage(language);
            own[language] = Localization::GetLangData("LanguageName");
        }
        // Arabic is in neither delivery; choosing it first shows that a delivery keeps the current
        // choice.
        SetLanguage("Arabic");
        SetRemoteDataLanguage(delivery);
        EXPECT_EQ(CurrentLanguageFileName(), "Arabic.json");
        for (const auto& [language, name] : own)
        {
            SetLanguage(language);
            // `english` is null for the first delivery, which selects the language's own name.
            EXPECT_EQ(Localization::GetLangData("LanguageName"), language == "English" && english ? english : name)
                << language;
        }
    }
}

TEST_F(Languages, AFileThatIsNotJsonIsLoggedAndItsLookupsFail)
{
    UseText("{broken");
    EXPECT_EQ(Localization::GetLangData("LanguageName"), "ERROR: Key (LanguageName)");
    EXPECT_TRUE(WasLogged("Localization/English.json: "));
}

TEST_F(Languages, LabelsFollowTheChoiceWhichOutlastsTheDevicesLanguage)
{
    Device::SetLanguageCode("es");
    const Ref<Label> label = gamekit::Text(kit::Overlay(NewNode("Screen")), "Pause/Title").label;
    Step();
    EXPECT_EQ(label->Text(), "En pausa");
    SetLanguageByCode("RU");
    EXPECT_EQ(label->Text(), "Пауза");
    // An unknown name leaves no current language (-1), but it does not replace the stored choice:
    // the restart brings back Russian.
    SetLanguage("Klingon");
    EXPECT_EQ(CurrentLanguageIndex(), -1);
    Restart();
    EXPECT_EQ(CurrentLanguageFileName(), "Russian.json");
}

TEST_F(Languages, EveryLanguageHasEveryText)
{
    std::vector<std::set<std::string>> keys(LocalizationFileNames().size());
    // The union of all keys is the measure, so a text present in only one file is reported for
    // each of the others.
    std::set<std::string> all;
    for (size_t i = 0; i < keys.size(); ++i)
    {
        CollectKeys(ParseLanguage(i), "", keys[i]);
        all.insert(keys[i].begin(), keys[i].end());
    }
    for (size_t i = 0; i < keys.size(); ++i)
        for (const std::string& key : all)
            EXPECT_TRUE(keys[i].contains(key)) << LocalizationFileNames()[i] << " lacks " << key;
}

}
