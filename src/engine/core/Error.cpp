/*
 * Counts and logs an exception already being handled, rethrowing it to learn its type; outside a
 * catch block that rethrow would end the program.
 */
#include "engine/core/Error.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"

namespace engine
{

static RunLocal<int> uncaught;

void ReportUncaught(std::string_view where)
{
    ++*uncaught;
    try
    {
        throw;
    }
    catch (const std::exception& error)
    {
        Log::Error("Uncaught exception in {0}: {1}", where, error.what());
    }
    catch (...)
    {
        Log::Error("Uncaught exception in {0}", where);
    }
}

int UncaughtCount()
{
    return *uncaught;
}

}
