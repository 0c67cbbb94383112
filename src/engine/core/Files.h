#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::Files
{

/// The folder of the running program, which also holds assets/, config/, fonts/ and flags/.
const std::filesystem::path& ProgramFolder();
/// The file behind a path such as "models/store.glb". An absolute path stands for itself.
std::filesystem::path Asset(std::string_view path);
/// The whole file, or nothing when it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

}
