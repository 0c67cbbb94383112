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
        /// The step can be done now.
        Proceed,
        /// Something else comes first, and the step's hints give way.
        Detour,
        /// It has been done already, or no longer can be.
        Moot
    };

    /// Without a tip or a marker, the step's own are shown.
    static Advice Proceed() { return {}; }
    static Advice Proceed(std::string tip, Ref<Node> marker = {})
    {
        return {Verdict::Proceed, {{std::move(tip)}}, marker};
    }
    static Advice GoTo(Ref<Node> marker, std::string tip) { return {Verdict::Detour, {{std::move(tip)}}, marker}; }
    static Advice Press(Ref<Node> button, std::string tip) { return {Verdict::Detour, {{std::move(tip)}}, {}, button}; }
    static Advice Wait(std::string tip = {}) { return {Verdict::Detour, {{std::move(tip)}}}; }
    static Advice Moot() { return {Verdict::Moot, TutorialData::Data()}; }

    bool operator==(const Advice&) const = default;

    Verdict verdict = Verdict::Proceed;
    std::optional<TutorialData::Data> tip;
    /// An object of the store.
    Ref<Node> marker{};
    Ref<Node> button{};
};

}
