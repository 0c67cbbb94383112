/*
 * Checks that JSON text turns into plain structs and back, and that bad input raises errors which
 * can be traced. Structs list their fields with JSON_FIELDS; a test parses text, converts it with
 * As, and compares the value or writes it out again with From and Dump.
 */
#include "engine/core/DataAsset.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace
{

enum class Size
{
    Small,
    Large
};

struct Box
{
    std::string id;
    Size size = Size::Small;
    float weight = 0.8f;
    std::optional<std::string> note;
    JSON_FIELDS(id, size, weight, note)
};

struct Shelf
{
    std::vector<Box> boxes;
    std::map<std::string, int> counts;
    JSON_FIELDS(boxes, counts)
};

TEST(Json, StructsKeepDefaultsAndWriteTheirFieldsInOrder)
{
    // The unknown key "other" is ignored, the first box keeps the default weight of 0.8, and the
    // second keeps an empty id and size 0.
    const auto shelf =
        Json::Parse(R"({"other":1,"counts":{"a":2},"boxes":[{"id":"a\"é","size":1},{"weight":3}]})").As<Shelf>();
    EXPECT_EQ(Json::From(shelf).Dump(), R"({"boxes":[{"id":"a\"é","size":1,"weight":0.8,"note":null},)"
                                        R"({"id":"","size":0,"weight":3.0,"note":null}],"counts":{"a":2}})");
    EXPECT_EQ(Json(1e-7f).Dump(), "1.0e-07");
}

TEST(Json, ReadsVectorsAndColours)
{
    const Json json = Json::Parse(R"({"a":[1,2,3],"b":{"y":2},"c":"#ff000000","d":[0,1,0],"e":[1]})");
    EXPECT_EQ(json["a"].As<Vec3>(), Vec3(1, 2, 3));
    // Only y is given, so x and z keep the 7 of the default.
    EXPECT_EQ(json.Get("b", Vec3(7)), Vec3(7, 2, 7));
    // Alpha is the last pair of digits, so this is red with alpha 0 and not opaque black.
    EXPECT_EQ(json["c"].As<Color>(), Colors::Red.WithAlpha(0));
    EXPECT_EQ(json["d"].As<Color>(), Colors::Green);
    EXPECT_THROW(json["e"].As<Vec3>(), DataError);
}

TEST(Json, ErrorsNameTheFileAndTheField)
{
    EXPECT_THAT([] { Json::Parse(R"({"boxes":[{},{"weight":"x"}]})").As<Shelf>(); },
                ThrowsMessage<DataError>("boxes: 1: weight: expected a number"));
    EXPECT_THAT([] { Json::Load("/nowhere/a.json"); }, ThrowsMessage<DataError>(HasSubstr("/nowhere/a.json")));
    const size_t logged = Log::Recent().size();
    EXPECT_THAT([] { DataAsset::Get<Box>("No/Such"); }, ThrowsMessage<InvalidOperation>("_instance"));
    EXPECT_EQ(Log::Recent().size(), logged) << "a missing asset only raises";
}

TEST(Json, HostileTextsAreDataErrors)
{
    // A parser that recursed on each bracket without a depth limit would overflow the stack here.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // 3000000000 and 1.5 are valid JSON, but the first is above the int maximum of 2147483647 and
    // the second is not whole.
    for (const std::string& text : std::vector<std::string>{deep, "", "{", "\"\xff\"", "1e999", "3000000000", "1.5"})
        EXPECT_THROW(Json::Parse(text).As<int>(), DataError) << text.substr(0, 20);
}

}
