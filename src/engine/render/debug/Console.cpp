/*
 * Keeps a table of named commands and runs them from typed lines. Execute splits a line into a
 * name and the rest, finds the command, and runs it only while its owner lives. Commands report a
 * bad argument by returning false, which Execute turns into a warning with the help text.
 */
#include "engine/render/debug/Console.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/render/debug/Gizmos.h"

#include <charconv>
#include <sstream>

namespace engine::Console
{

namespace
{

struct Command
{
    Lifetime owner;
    std::string help;
    /// False for a bad argument.
    std::function<bool(const std::string&)> run;
};

std::function<bool(const std::string&)> TakingNumber(std::function<void(float)> run)
{
    return [run = std::move(run)](const std::string& text) {
        float number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole text must be one finite number: "1" passes, while "1x", an empty text and
        // "inf" are refused.
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
            return false;
        run(number);
        return true;
    };
}

// Being an Object lets the table own its built-in commands, which therefore live as long as it
// does.
struct Commands : Object
{
    Commands()
    {
        byName["Help"] = {this, "lists the commands", [this](const std::string&) {
                              for (const auto& [name, command] : byName)
                                  if (command.owner.IsAlive())
                                      Log::Info("{}: {}", name, command.help);
                              return true;
                          }};
        byName["Gizmos"] = {this, "1 shows the developer aids, 0 hides them",
                            TakingNumber([](float shown) { Gizmos::SetShown(shown != 0); })};
        byName["Select"] = {this, "names the object whose further aids are shown", [](const std::string& name) {
                                Gizmos::Select(name);
                                return true;
                            }};
    }

    std::map<std::string, Command> byName;
};

RunLocal<Commands> commands;

}

void AddCommand(Lifetime owner, std::string name, std::string help, std::function<void(float)> run)
{
    // A name already in the table is replaced, which also lets a new owner take over one left by a
    // dead owner.
    commands->byName[std::move(name)] = {owner, std::move(help), TakingNumber(std::move(run))};
}

bool Execute(std::string_view line)
{
    std::string name, argument;
    std::istringstream words{std::string(line)};
    // The argument is the rest of the line, so it may contain spaces. After a bare name it stays
    // empty.
    std::getline(words >> name >> std::ws, argument);
    // When nothing but spaces is found, npos + 1 wraps to 0 and the whole argument is erased.
    argument.erase(argument.find_last_not_of(' ') + 1);

    const auto found = commands->byName.find(name);
    if (found == commands->byName.end() || !found->second.owner.IsAlive())
    {
        Log::Warning("There is no command \"{}\"; try Help", name);
        return false;
    }
    // A copy, because a command may add one of its own name and so replace the function that is
    // running.
    const Command command = found->second;
    // Stays false unless the command runs to its end and accepts the argument.
    bool succeeded = false;
    Guarded(command.owner, [&] { succeeded = command.run(argument); });
    if (!succeeded)
        Log::Warning("{} cannot take \"{}\" ({})", name, argument, command.help);
    return succeeded;
}

}
