/*
 * Turns text into Json values and back, and reads those values into C++ types. Parsing builds a
 * library tree first, which Convert copies into Json's own variant, so the library's types and
 * exceptions stay inside this code. Dump and WriteIndented walk the variant to write it. The
 * FromJson overloads sit on Expect, which accepts one stored type only; the number overloads add
 * the conversions that lose nothing essential, and every mismatch becomes a DataError.
 */
#include "engine/core/Json.h"

#include "engine/core/Files.h"
#include "engine/core/Strings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <utility>

namespace engine
{

namespace
{

using Parsed = nlohmann::ordered_json;

/// Copying and destroying a value recurse, so a hostile text must not choose the depth.
constexpr int MaxDepth = 100;

// Calls itself for each nested value, so it relies on Parse having limited the depth.
Json Convert(const Parsed& parsed)
{
    if (parsed.is_object())
    {
        Json::Members members;
        for (const auto& [key, value] : parsed.items())
            members.emplace_back(key, Convert(value));
        return Json::Object(std::move(members));
    }
    if (parsed.is_array())
    {
        Json::Array items;
        for (const Parsed& item : parsed)
            items.push_back(Convert(item));
        return Json(std::move(items));
    }
    if (parsed.is_string())
        return parsed.get<std::string>();
    if (parsed.is_boolean())
        return parsed.get<bool>();
    if (parsed.is_null())
        return {};
    const double number = parsed.get<double>();
    // Integers of 2^63 and above stay doubles, as they do not fit an int64. The test is made on
    // the double, so 2^63 - 1, which rounds up to 2^63, becomes a double as well.
    return parsed.is_number_integer() && number < 0x1p63 ? Json(parsed.get<std::int64_t>()) : Json(number);
}

std::string Quoted(const std::string& text)
{
    // Bytes that are not valid UTF-8 are written as the replacement character; the default handler
    // would throw. Other non-ASCII text is kept unescaped.
    return Parsed(text).dump(-1, ' ', false, Parsed::error_handler_t::replace);
}

std::string WithPoint(double number)
{
    // JSON has no text for infinity or NaN.
    if (!std::isfinite(number))
        return "null";
    std::string text = fmt::format("{}", number);
    // The point goes before any exponent: 1 becomes 1.0 and 1e+20 becomes 1.0e+20. It makes the
    // number read back as a double, not an integer.
    if (text.find('.') == std::string::npos)
        text.insert(std::min(text.find('e'), text.size()), ".0");
    return text;
}

/// Reads [1, 2, 3] or {"x": 1, ...}, where `names` is "xyz". The components after the third may be left out.
void ReadComponents(const Json& json, std::string_view names, std::initializer_list<float*> components)
{
    if (!json.IsObject())
    {
        const size_t count = json.Items().size();
        // "xy" needs exactly 2 numbers and "xyz" exactly 3, while "rgba" takes 3 or 4. A component
        // left out keeps the value it had.
        if (count > names.size() || count < std::min<size_t>(names.size(), 3))
            throw DataError(fmt::format("expected {} numbers", names.size()));
    }
    size_t i = 0;
    for (float* component : components)
    {
        if (json.IsObject())
            json.Read(names.substr(i, 1), *component);
        else if (i < json.Items().size())
            *component = json.Items()[i].As<float>();
        ++i;
    }
}

}

// Widening 0.8f would give 0.800000011920929; going through its shortest text gives 0.8.
Json::Json(float value) : _value(Strings::Parse<double>(fmt::format("{}", value)).value_or(value)) {}

Json Json::Object(Members members)
{
    Json json;
    json._value = std::move(members);
    return json;
}

Json Json::Parse(std::string_view text)
{
    const auto limitDepth = [](int depth, Parsed::parse_event_t, Parsed&) {
        // Thrown while the text is still being parsed, before Convert recurses. DataError is not a
        // library exception, so it passes the catch below unchanged.
        if (depth > MaxDepth)
            throw DataError("nested too deeply");
        return true;
    };
    try
    {
        return Convert(Parsed::parse(text, limitDepth));
    }
    catch (const Parsed::exception& error)
    {
        throw DataError(error.what());
    }
}

Json Json::ParseFile(const std::filesystem::path& file)
{
    const auto text = Files::Read(file);
    if (!text)
        throw DataError("cannot be read");
    return Parse(*text);
}

std::string Json::Dump() const
{
    if (IsNull())
        return "null";
    if (const auto* flag = std::get_if<bool>(&_value))
        return *flag ? "true" : "false";
    if (const auto* whole = std::get_if<std::int64_t>(&_value))
        return std::to_string(*whole);
    if (const auto* number = std::get_if<double>(&_value))
        return WithPoint(*number);
    if (const auto* text = std::get_if<std::string>(&_value))
        return Quoted(*text);

    std::vector<std::string> parts;
    if (IsArray())
    {
        for (const Json& item : Items())
            parts.push_back(item.Dump());
        return fmt::format("[{}]", fmt::join(parts, ","));
    }
    for (const auto& [key, value] : Entries())
        parts.push_back(Quoted(key) + ":" + value.Dump());
    // The doubled braces are fmt's escape for a literal one.
    return fmt::format("{{{}}}", fmt::join(parts, ","));
}

std::string Json::DumpIndented() const
{
    std::string text;
    WriteIndented(text, 0);
    return text;
}

// The caller has already written the indentation and the key, so this starts at the value itself.
void Json::WriteIndented(std::string& text, int depth) const
{
    const size_t count = IsArray() ? Items().size() : IsObject() ? Entries().size() : 0;
    // Plain values and empty containers go on one line, so an empty array is "[]".
    if (count == 0)
    {
        text += Dump();
        return;
    }
    text += IsArray() ? '[' : '{';
    for (size_t i = 0; i < count; ++i)
    {
        text.append(i == 0 ? "\n" : ",\n").append(2 * (depth + 1), ' ');
        if (IsObject())
            text.append(Quoted(Entries()[i].first)).append(": ");
        (IsArray() ? Items()[i] : Entries()[i].second).WriteIndented(text, depth + 1);
    }
    text.append("\n").append(2 * depth, ' ') += IsArray() ? ']' : '}';
}

template <class T>
const T& Json::Expect(const char* kind) const
{
    // No conversion is made: a stored int64 does not pass for a double here.
    if (const T* value = std::get_if<T>(&_value))
        return *value;
    throw DataError(fmt::format("expected {}", kind));
}

const Json::Array& Json::Items() const
{
    return Expect<Array>("an array");
}

const Json::Members& Json::Entries() const
{
    return Expect<Members>("an object");
}

const Json* Json::Find(std::string_view key) const
{
    if (!IsObject())
        return nullptr;
    // A linear search in insertion order. The pointer it returns may dangle once Set adds a
    // member, since the vector can move its elements.
    for (const auto& [name, value] : Entries())
        if (name == key)
            return &value;
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const
{
    // One shared null that outlives the call, so lookups can be chained: json["a"]["b"] is null
    // even when "a" is missing.
    static const Json null;
    const Json* member = Find(key);
    return member ? *member : null;
}

void Json::Set(std::string key, Json value)
{
    if (IsNull())
        _value = Members();
    // A replaced member keeps its place in the order. For a value that is neither null nor an
    // object, Find gives nullptr and Entries then throws. The casts are sound because Set itself
    // is not const.
    if (const Json* member = Find(key))
        const_cast<Json&>(*member) = std::move(value);
    else
        const_cast<Members&>(Entries()).emplace_back(std::move(key), std::move(value));
}

void Json::FailIn(std::string_view place, const DataError& error)
{
    throw DataError(fmt::format("{}: {}", place, error.what()));
}

std::string_view Json::TakeName(std::string_view& names)
{
    const std::string_view name = names.substr(0, names.find(','));
    // "min, max" yields "min" and leaves " max", whose space the next call trims. The last name
    // has no comma after it, so min keeps the cut within the list.
    names.remove_prefix(std::min(name.size() + 1, names.size()));
    return Strings::Trim(name);
}

void FromJson(const Json& json, bool& value)
{
    value = json.Expect<bool>("true or false");
}

void FromJson(const Json& json, std::int64_t& value)
{
    const double* number = std::get_if<double>(&json._value);
    // A double such as 3.0 is accepted as 3. For 3.5, infinity, NaN or anything from 2^63 up,
    // Expect throws instead, so the cast never goes out of range.
    const bool isWhole = number && std::trunc(*number) == *number && std::abs(*number) < 0x1p63;
    value = isWhole ? std::int64_t(*number) : json.Expect<std::int64_t>("a whole number");
}

void FromJson(const Json& json, int& value)
{
    const auto wide = json.As<std::int64_t>();
    // 3000000000 fits an int64 but not an int, and is refused rather than wrapped.
    if (!std::in_range<int>(wide))
        throw DataError("the number is out of range");
    value = int(wide);
}

void FromJson(const Json& json, double& value)
{
    const auto* whole = std::get_if<std::int64_t>(&json._value);
    // Text such as 1 is stored as an integer, so a whole number must be accepted here too.
    value = whole ? double(*whole) : json.Expect<double>("a number");
}

void FromJson(const Json& json, float& value)
{
    const float narrow = float(json.As<double>());
    // Catches what a double holds but a float cannot, such as 1e39.
    if (!std::isfinite(narrow))
        throw DataError("the number is out of range");
    value = narrow;
}

void FromJson(const Json& json, std::string& value)
{
    value = json.Expect<std::string>("a text");
}

void FromJson(const Json& json, Vec2& value)
{
    ReadComponents(json, "xy", {&value.x, &value.y});
}

void FromJson(const Json& json, Vec3& value)
{
    ReadComponents(json, "xyz", {&value.x, &value.y, &value.z});
}

void FromJson(const Json& json, Color& value)
{
    // With three components the alpha already in `value` stays.
    if (!json.IsString())
        return ReadComponents(json, "rgba", {&value.r, &value.g, &value.b, &value.a});
    const auto color = Strings::ParseColor(json.As<std::string>());
    if (!color)
        throw DataError("expected a colour");
    value = *color;
}

}
