#pragma once

#include <string>
#include <vector>

/// Lists and reads the language files. What is missing is logged and comes back empty.
namespace JSONReader
{
/// In alphabetical order, without the names that contain `exclude`.
std::vector<std::string> GetAllFilesInDirectoryNames(const std::string& folder, std::string_view exclude);
std::string GetJsonData(const std::string& folder, const std::string& fileName);
}
