/*
 * Reports failure in two ways: authentication returns a plain false, while an access request waits
 * a frame and throws RequestFailed.
 */
#include "online/on_device/NoGameServices.h"

#include "online/RequestFailed.h"

using namespace engine;

namespace online
{

Task<bool> NoGameServices::Authenticate(bool)
{
    co_return false;
}

Task<std::string> NoGameServices::RequestServerSideAccess()
{
    co_await NextFrame();
    throw RequestFailed(RequestFailed::NoProvider, "This device has no game services");
}

}
