#pragma once

#include "engine/core/Color.h"
#include "engine/core/Error.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

/// Inside a struct, lists the members that are read from and written to JSON under their own names:
///     struct Range { int min = 0, max = 9; JSON_FIELDS(min, max) };
/// A member that the text lacks, or gives as null, keeps its default. A type that needs more says so with a free
/// function `void FromJson(const Json&, T&)` beside it.
#define JSON_FIELDS(...)                                                                                               \
    static constexpr std::string_view JsonNames = #__VA_ARGS__;                                                        \
    auto JsonFields()                                                                                                  \
    {                                                                                                                  \
        return std::tie(__VA_ARGS__);                                                                                  \
    }                                                                                                                  \
    auto JsonFields() const                                                                                            \
    {                                                                                                                  \
        return std::tie(__VA_ARGS__);                                                                                  \
    }

namespace engine
{

/// A JSON value. Objects keep their members in order. Whatever does not fit is a DataError that names the field.
class Json
{
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(bool value) : _value(value) {}
    Json(int value) : _value(std::int64_t(value)) {}
    Json(std::int64_t value) : _value(value) {}
    Json(float value);
    Json(double value) : _value(value) {}
    Json(const char* text) : _value(std::string(text)) {}
    Json(std::string text) : _value(std::move(text)) {}
    explicit Json(Array items) : _value(std::move(items)) {}
    static Json Object(Members members = {});

    static Json Parse(std::string_view text);
    /// Reads a file into a T; errors name the file too.
    template <class T = Json>
    static T Load(const std::filesystem::path& file);
    /// Numbers, texts, enums (as integers), optionals, vectors, string-keyed maps and JSON_FIELDS structs.
    template <class T>
    static Json From(const T& value);
    /// Compact text. A float is written in its shortest form and always with a point: 0.8, 1.0.
    std::string Dump() const;
    /// The same with one member to a line, and two spaces to a level.
    std::string DumpIndented() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsString() const { return std::holds_alternative<std::string>(_value); }
    bool IsArray() const { return std::holds_alternative<Array>(_value); }
    bool IsObject() const { return std::holds_alternative<Members>(_value); }

    const Array& Items() const;
    const Members& Entries() const;
    /// The member, or nullptr when there is none or this is no object.
    const Json* Find(std::string_view key) const;
    /// The member, or null.
    const Json& operator[](std::string_view key) const;
    /// Adds or replaces a member; null becomes an object first.
    void Set(std::string key, Json value);

    /// Whatever From writes, and Vec2, Vec3 ([x, y, z] or {"x": ...}) and Color (those forms or "#rrggbb").
    template <class T>
    T As() const;
    template <class T>
    T Get(std::string_view key, T fallback) const;
    /// Overwrites `field` with the member, if there is one.
    template <class T>
    void Read(std::string_view key, T& field) const;
    /// Reads the JSON_FIELDS of a struct; for use in its FromJson.
    template <class T>
    void ReadFields(T& record) const;

    bool operator==(const Json&) const = default;

private:
    friend void FromJson(const Json&, bool&);
    friend void FromJson(const Json&, std::int64_t&);
    friend void FromJson(const Json&, double&);
    friend void FromJson(const Json&, std::string&);

    void WriteIndented(std::string& text, int depth) const;
    template <class T>
    void Into(T& value) const;
    template <class T>
    void Into(T& value, std::string_view field) const;
    template <class T>
    const T& Expect(const char* kind) const;
    static Json ParseFile(const std::filesystem::path& file);
    /// Throws `error` again, with the field or file it happened in put before its message.
    [[noreturn]] static void FailIn(std::string_view place, const DataError& error);
    /// Cuts the first name off a list such as "min, max".
    static std::string_view TakeName(std::string_view& names);

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> _value;
};

void FromJson(const Json& json, bool& value);
void FromJson(const Json& json, int& value);
void FromJson(const Json& json, std::int64_t& value);
void FromJson(const Json& json, float& value);
void FromJson(const Json& json, double& value);
void FromJson(const Json& json, std::string& value);
void FromJson(const Json& json, Vec2& value);
void FromJson(const Json& json, Vec3& value);
void FromJson(const Json& json, Color& value);

}

#include "engine/core/detail/JsonBinding.h"
