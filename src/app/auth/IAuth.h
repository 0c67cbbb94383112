#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"

namespace Services::AuthService
{

/// One attempt at one way of signing in.
class IAuth : public Object
{
public:
    /// Ends when the attempt has, with or without success.
    virtual Task<> CallAuth() = 0;
};

}
