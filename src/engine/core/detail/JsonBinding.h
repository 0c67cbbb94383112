/*
 * Converts between C++ values and Json, choosing the conversion at compile time from the shape of
 * the type. `From` writes and `Into` reads, both recursing through optionals, lists, maps and
 * records. On the way back up, a `DataError` passes through `FailIn` at each named field, list
 * index or map key, and in `Load` with the file's name.
 */
#pragma once

// The templates of Json.h.
namespace engine
{

namespace detail
{
template <class T>
concept JsonRecord = requires { T::JsonNames; };
template <class T>
concept JsonMap = requires { typename T::mapped_type; };
// Comparing with the exact vector type keeps out `std::string`, which has a `value_type` as well.
template <class T>
concept JsonList = std::is_same_v<T, std::vector<typename T::value_type>>;
template <class T>
concept JsonOptional = std::is_same_v<T, std::optional<typename T::value_type>>;
}

template <class T>
T Json::Load(const std::filesystem::path& file)
{
    try
    {
        return ParseFile(file).As<T>();
    }
    catch (const DataError& error)
    {
        FailIn(file.string(), error);
    }
}

template <class T>
Json Json::From(const T& value)
{
    // Enums are stored as numbers, so renumbering the enumerators changes the meaning of saved
    // data.
    if constexpr (std::is_enum_v<T>)
        return int(value);
    else if constexpr (detail::JsonOptional<T>)
        return value ? From(*value) : Json();
    else if constexpr (detail::JsonList<T>)
    {
        Array items;
        for (const auto& item : value)
            items.push_back(From(item));
        return Json(std::move(items));
    }
    else if constexpr (detail::JsonMap<T>)
    {
        Members members;
        for (const auto& [key, item] : value)
            members.emplace_back(key, From(item));
        return Object(std::move(members));
    }
    else if constexpr (detail::JsonRecord<T>)
    {
        Members members;
        std::string_view names = T::JsonNames;
        // The fold runs from left to right, so names and fields pair up by position: `JsonNames`
        // and `JsonFields()` must list them in the same order.
        std::apply([&](const auto&... field) { (members.emplace_back(TakeName(names), From(field)), ...); },
                   value.JsonFields());
        return Object(std::move(members));
    }
    else
        return Json(value);
}

template <class T>
T Json::As() const
{
    T value{};
    Into(value);
    return value;
}

template <class T>
T Json::Get(std::string_view key, T fallback) const
{
    // `fallback` is itself the target of the read, and a null leaves it untouched.
    Read(key, fallback);
    return fallback;
}

template <class T>
void Json::Read(std::string_view key, T& field) const
{
    (*this)[key].Into(field, key);
}

template <class T>
void Json::ReadFields(T& record) const
{
    Entries();
    std::string_view names = T::JsonNames;
    std::apply([&](auto&... field) { (Read(TakeName(names), field), ...); }, record.JsonFields());
}

template <class T>
void Json::Into(T& value, std::string_view field) const
{
    try
    {
        Into(value);
    }
    catch (const DataError& error)
    {
        FailIn(field, error);
    }
}

template <class T>
void Json::Into(T& value) const
{
    // Null means "keep what is there", so a record's defaults survive. An optional that already
    // holds a value keeps it too.
    if (IsNull())
        return;
    // The order of the cases matters: a `FromJson` overload wins over the built-in handling.
    // Whatever matches no case is read as a record, so plain types such as `int` need an overload.
    if constexpr (std::is_same_v<T, Json>)
        value = *this;
    else if constexpr (requires { FromJson(*this, value); })
        FromJson(*this, value);
    else if constexpr (std::is_enum_v<T>)
        value = T(As<int>());
    else if constexpr (detail::JsonOptional<T>)
        Into(value.emplace());
    else if constexpr (detail::JsonList<T>)
    {
        value.clear();
        for (const Json& item : Items())
        {
            typename T::value_type element{};
            // The size before the push is the element's index, so an error in the third element is
            // reported under "2".
            item.Into(element, std::to_string(value.size()));
            value.push_back(std::move(element));
        }
    }
    else if constexpr (detail::JsonMap<T>)
    {
        value.clear();
        for (const auto& [key, item] : Entries())
            item.Into(value[key], key);
    }
    else
        ReadFields(value);
}

}
