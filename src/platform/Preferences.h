#pragma once
// Preferences: the persistent key-value store, one flat JSON object in "prefs.json" of the data folder.
// Contract: reads and writes work on memory; Save writes the whole store atomically, and so do focus loss and
// Close. A damaged file is set aside with a warning and the store starts empty. A key holds one type; reading it
// as another gives the default. Without a data folder the store lives in memory only.
// Misuse: expecting a write to reach the disk before Save, a focus loss or Close.
#include <string>
#include <string_view>

namespace Platform::Preferences {

// Loads the store from the data folder and saves it whenever the game loses focus.
void Open();
// Saves and empties the store; the next Open reads it again.
void Close();

bool HasKey(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void DeleteKey(std::string_view key);
void DeleteAll();
void Save();

} // namespace Platform::Preferences
