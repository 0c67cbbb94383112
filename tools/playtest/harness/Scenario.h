#pragma once

#include <string_view>
#include <vector>

namespace playtest
{

class Playtest;

/// A story that can be played by name. Define one at file scope:
///
///     const Scenario sale("sale", "Serves a cash and a card customer", PlaySale);
struct Scenario
{
    Scenario(std::string_view name, std::string_view summary, void (*play)(Playtest&))
        : name(name), summary(summary), play(play)
    {
        All().push_back(this);
    }

    static std::vector<const Scenario*>& All()
    {
        static std::vector<const Scenario*> scenarios;
        return scenarios;
    }

    std::string_view name;
    std::string_view summary;
    void (*play)(Playtest&);
};

}
