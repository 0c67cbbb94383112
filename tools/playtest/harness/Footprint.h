#pragma once

#include <string>

namespace playtest
{

/// What the running game holds on to. Whatever of it grows from day to day in an unchanging store is a leak.
struct Footprint
{
    static Footprint Now();
    std::string Text() const;

    std::size_t objects, tasks, subscriptions, heapKb, residentKb;
};

}
