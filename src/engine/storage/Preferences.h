#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Small values by key, kept in preferences.db in the data folder. A key holds one value; asking for it as another
/// type gives the fallback. Two processes may share the file: each writes only the keys it changed.
namespace engine::Preferences
{

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
bool HasKey(std::string_view key);
/// In alphabetical order.
std::vector<std::string> KeysStartingWith(std::string_view prefix);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Starts writing every change made so far, all or nothing, and returns at once.
/// Quitting and going to the background save too.
void Save();

}
