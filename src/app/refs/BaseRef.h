#pragma once

#include "engine/Engine.h"

/// A service through which others reach one scene object. The object puts itself in; the first one stays.
template <class T>
class BaseRef
{
public:
    /// Throws when the holder is empty or its object is gone.
    T& Value() const
    {
        if (_value)
            return *_value;
        const std::string message = fmt::format("The {0} is Null Ref!", _typeName);
        Log::Error("{}", message);
        throw InvalidOperation(message);
    }

    void SetValue(Ref<T> value)
    {
        if (std::exchange(_isInitialized, true))
            return Log::Warning("The {0} has already been initialized", _typeName);
        _value = value;
    }

    /// Empty when the holder is, or when its object is gone.
    Ref<T> Get() const { return _value; }
    bool IsInitialized() const { return _isInitialized; }
    auto WhenInitialized() const
    {
        return WaitUntil([this] { return _isInitialized; });
    }

protected:
    explicit BaseRef(std::string_view typeName) : _typeName(typeName) {}

private:
    std::string_view _typeName;
    Ref<T> _value;
    bool _isInitialized = false;
};
