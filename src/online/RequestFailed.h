#pragma once

#include <stdexcept>
#include <string>

namespace online
{

/// A service refused a request or could not be reached.
struct RequestFailed : std::runtime_error
{
    enum Code
    {
        Unavailable = 1,
        NotSignedIn,
        NoProvider,
        Invalid,
        RateLimited
    };

    RequestFailed(Code code, const std::string& message) : std::runtime_error(message), errorCode(code) {}

    int errorCode;
};

}
