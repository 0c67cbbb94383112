#pragma once

#include <string>

/// Registers the main game's scenes and templates with a fresh Application and starts it.
/// Broken build settings or an unknown scene throw.
void StartGame(const std::string& firstScene = "Bootstrapper");
