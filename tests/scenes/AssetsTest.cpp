/*
 * Holds the shipped assets against each other: models, pictures and sounds must load, and the
 * files, texts and licences that the configurations name must exist. JSON files are flattened into
 * maps from path to text, so that the tests can compare them without knowing their layout. File
 * lists come from walking the asset folders, so new assets are covered as they arrive. Whether
 * stock fits a box or a rack is worked out from the sizes stored in the models.
 */
#include "economy/licenses/LicenseItem.h"
#include "economy/products/StoreProductConfigs.h"
#include "engine/EngineTest.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/DataAsset.h"
#include "engine/render/Model.h"

#include <regex>
#include <set>

namespace
{

using Texts = std::map<std::string, std::string>;

/// Every text in a JSON tree, by its path.
void CollectTexts(const Json& json, const std::string& path, Texts& texts)
{
    // The root's empty path gets no slash, so top-level keys stay bare; below it, "b" inside "a"
    // becomes "a/b" and the first item of a list "a" becomes "a/0".
    const std::string prefix = path.empty() ? "" : path + "/";
    // Numbers, booleans and nulls match no branch and are left out of the map.
    if (json.IsString())
        texts[path] = json.As<std::string>();
    else if (json.IsObject())
        for (const auto& [key, value] : json.Entries())
            CollectTexts(value, prefix + key, texts);
    else if (json.IsArray())
        for (std::size_t i = 0; i < json.Items().size(); ++i)
            CollectTexts(json.Items()[i], prefix + std::to_string(i), texts);
}

Texts TextsOf(std::string_view assetPath)
{
    Texts texts;
    CollectTexts(Json::Load(Files::Asset(assetPath)), "", texts);
    return texts;
}

// The extension includes its dot. Paths come back relative to the asset root, not to the folder
// searched, so they can go straight into the loaders.
std::vector<std::string> AssetsEndingIn(std::string_view extension, std::string_view folder = "")
{
    std::vector<std::string> paths;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Files::Asset(folder)))
        if (file.path().extension() == extension)
            paths.push_back(file.path().lexically_relative(Files::Asset("")));
    // Without this, a wrong folder or extension would give an empty list and the caller's loop
    // would pass without checking anything.
    EXPECT_FALSE(paths.empty()) << extension;
    return paths;
}

// Being a set, it ignores order and repeats: "{1} of {0}, {1}" gives {0} and {1}. Only a single
// digit between braces counts.
std::set<std::string> PlaceholdersIn(const std::string& text)
{
    static const std::regex placeholder(R"(\{\d\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
}

Vec3 SizeOf(const Model::Part& part)
{
    const std::vector<float>& size = part.extras.at("size");
    return {size.at(0), size.at(1), size.at(2)};
}

/// How many units of a product the model's first grid holds.
int Capacity(std::string_view modelPath, const StoreProductStruct& product)
{
    const ModelPtr unit = Model::Load(product.visualPrefab);
    // Rounds down on each axis before multiplying, since part of a unit can't be stored: a grid of
    // 1.0 x 0.5 x 0.7 with units of 0.3 x 0.2 x 0.2 holds 3 x 2 x 3 = 18. Units are not turned to
    // fit better.
    const Vec3i cells =
        glm::floor(SizeOf(*Model::Load(modelPath)->FindPart("Grid")) / SizeOf(unit->parts[unit->roots.at(0)]));
    return cells.x * cells.y * cells.z;
}

using AssetsTest = EngineTest;

TEST_F(AssetsTest, EveryModelPictureAndSoundLoads)
{
    for (const std::string& path : AssetsEndingIn(".glb"))
        Model::Load(path);
    for (const std::string& path : AssetsEndingIn(".png"))
        Texture::Load(path)->Pixels();
    for (const std::string& path : AssetsEndingIn(".ogg"))
        EXPECT_GT(AudioClip(path).Length(), 0) << path;
    // A load that returns but logs anything other than plain information fails here.
    for (const Log::Line& line : Log::Recent())
        EXPECT_EQ(line.level, Log::Level::Info) << line.text;
}

TEST_F(AssetsTest, EveryFileThatTheDataNamesExists)
{
    for (const std::string& file : AssetsEndingIn(".json", "Configurations"))
        for (const auto& [field, text] : TextsOf(file))
            if (text.ends_with(".png") || text.ends_with(".glb") || text.ends_with(".ogg"))
                EXPECT_TRUE(std::filesystem::exists(Files::Asset(text))) << file << ": " << field;
}

TEST_F(AssetsTest, AllLanguagesHaveTheSameKeysAndPlaceholders)
{
    const Texts english = TextsOf("Localization/English.json");
    for (const std::string& file : AssetsEndingIn(".json", "Localization"))
    {
        Texts other = TextsOf(file);
        // Must come before the loop, because other[key] adds an empty text for a key that isn't
        // there and so changes the size. Equal sizes and a filled text for each English key
        // together prove that the keys are the same.
        EXPECT_EQ(other.size(), english.size()) << file;
        for (const auto& [key, text] : english)
        {
            EXPECT_FALSE(other[key].empty()) << file << ": " << key;
            EXPECT_EQ(PlaceholdersIn(other[key]), PlaceholdersIn(text)) << file << ": " << key;
        }
    }
}

TEST_F(AssetsTest, TheCataloguesNameOnlyTextsAndLicencesThatExist)
{
    const Texts english = TextsOf("Localization/English.json");
    // The empty id means that no licence is needed, so it counts as known from the start.
    std::set<std::string> licenses{""};
    for (const LicenseItem& item : DataAsset::Get<LicenseItemList>("Configurations/LicenseItemList").items)
    {
        // Looked up before the item's own id goes in, so a licence can't require itself or one
        // further down the list.
        EXPECT_TRUE(licenses.contains(item.idForUnlock)) << item.id << " needs an earlier licence";
        EXPECT_TRUE(licenses.insert(item.id).second) << item.id;
        EXPECT_TRUE(english.contains(item.LocalizationNameKey())) << item.id;
        EXPECT_TRUE(english.contains(item.LocalizationNameKey() + "Description")) << item.id;
    }
    for (const StoreProductStruct& product : StoreProductConfigs::StoreProducts())
    {
        EXPECT_TRUE(licenses.contains(product.licenseIdForUnlock)) << product.id;
        EXPECT_TRUE(english.contains(product.FullLocalizeKey())) << product.id;
    }
}

TEST_F(AssetsTest, ABoxOfEachProductFitsOneShelfOfEveryRackOfItsType)
{
    const auto& catalogue = StoreProductConfigs::StoreProducts();
    for (const StoreProductStruct& product : catalogue)
    {
        if (product.visualPrefab.empty())
            continue;
        EXPECT_GE(Capacity("models/boxes/huge.glb", product), product.countOnStack) << product.id;
        // Counted so that a product whose storage type has no rack fails, instead of skipping the
        // capacity check unnoticed.
        int racks = 0;
        for (const StoreProductStruct& rack : catalogue)
            if (!rack.rackPrefab.empty() && rack.StorageType == product.StorageType)
            {
                ++racks;
                EXPECT_GE(Capacity(rack.rackPrefab, product), product.countOnStack) << product.id << ", " << rack.id;
            }
        EXPECT_EQ(racks, 2) << product.id;
    }
}

}
