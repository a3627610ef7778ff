#pragma once

// Small typed values that outlast a run, kept in the data folder apart from the saves. Every change is on disk when
// the call returns. While no DataFolder is open they live in memory only.

#include <filesystem>
#include <string>
#include <string_view>

namespace mg::Preferences {

// The fallback also stands in for a value of another type.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
bool GetBool(std::string_view key, bool fallback = false);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetBool(std::string_view key, bool value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

// Switches to the values stored in `file`; an empty path gives an empty set in memory. DataFolder calls this.
void Open(std::filesystem::path file);

}  // namespace mg::Preferences
