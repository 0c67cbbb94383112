#pragma once

#include "engine/core/Error.h"
#include "engine/core/Ref.h"
#include "engine/core/RunLocal.h"

namespace engine
{

/// Gives the Object class T a static `Instance()`, which lasts until that object is gone.
template <class T>
class Singleton
{
public:
    static T& Instance()
    {
        if (!*_instance)
            throw InvalidOperation("_instance");
        return **_instance;
    }

    /// The instance, or an empty Ref when there is none.
    static Ref<T> FindInstance() { return *_instance; }

protected:
    void BecomeInstance() { *_instance = static_cast<T*>(this); }

private:
    static inline RunLocal<Ref<T>> _instance;
};

}
