/*
 * Measures live engine objects and process memory, and puts them in one line of text.
 */
#include "playtest/harness/Footprint.h"

#include "engine/Engine.h"
#include "engine/tasks/detail/Scheduler.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace playtest
{

Footprint Footprint::Now()
{
    std::size_t pages = 0, residentPages = 0;
    // Both numbers are in pages, and the first is read only to get past it.
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    // Follows the order of the fields, which share one type, so a swap would still compile. With
    // pages of 4096 bytes, 256 pages give 1024 kB.
    return {Object::LiveCount(), engine::detail::Scheduler::Current().WaitingCount(), Subscription::LiveCount(),
            mallinfo2().uordblks / 1024, residentPages * sysconf(_SC_PAGESIZE) / 1024};
}

std::string Footprint::Text() const
{
    return fmt::format("{} objects, {} tasks, {} subscriptions, {} kB on the heap, {} kB resident", objects, tasks,
                       subscriptions, heapKb, residentKb);
}

}
