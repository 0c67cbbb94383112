#pragma once

#include "engine/core/Object.h"

#include <functional>

/// The developer console, which the backquote key opens. It shows the log and runs commands.
namespace engine::Console
{

/// Adds a command that takes one number, for as long as `owner` lives.
void AddCommand(Lifetime owner, std::string name, std::string help, std::function<void(float)> run);

/// Runs a line such as "Gizmos 1". False, with a warning in the log, for an unknown command or a bad argument.
bool Execute(std::string_view line);

}
