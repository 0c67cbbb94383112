#pragma once

#include "engine/Engine.h"

namespace ObjectConverterExtensions
{

/// The object as a T; empty, and an error in the log, when it is not one.
template <class T>
Ref<T> ConvertObjectTo(Object& convertObject)
{
    const Ref<T> converted = Ref(convertObject).As<T>();
    if (!converted)
        Log::Error("{} is not {}", convertObject.Object::DebugName(), TypeOf<T>.Name());
    return converted;
}

}
