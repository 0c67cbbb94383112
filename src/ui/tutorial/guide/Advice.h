#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"
#include "ui/tutorial/TutorialData.h"

namespace UI::Tutorial
{

/// What the player should do next on the way to a step's goal.
struct Advice
{
    enum class Verdict
    {
        /// The step can be done now, with its own hints.
        Proceed,
        /// Something else comes first, and the step's hints give way.
        Detour,
        /// It no longer can be done.
        Moot
    };

    static Advice Proceed() { return {}; }
    static Advice Press(Ref<Node> button, std::string tip) { return {Verdict::Detour, {{std::move(tip)}}, button}; }
    /// With no tip.
    static Advice Wait() { return {Verdict::Detour, TutorialData::Data()}; }
    static Advice Moot() { return {Verdict::Moot, TutorialData::Data()}; }

    bool operator==(const Advice&) const = default;

    Verdict verdict = Verdict::Proceed;
    std::optional<TutorialData::Data> tip;
    Ref<Node> button{};
};

}
