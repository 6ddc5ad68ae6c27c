#pragma once

#include <string>
#include <string_view>

/// Small values that outlast the run, read from the data folder on first use. A key holds one value; asking for it as
/// another type gives the fallback. A damaged file is set aside and the store starts empty. Main thread only.
namespace Platform::Preferences {

int GetInt(std::string_view key, int fallback = 0);
/// A count or a balance, which other writers may have stored as a real or beyond the range: `GetInt`, but a whole
/// number stored as a real reads as that number, and a whole number beyond the range as the nearest one that fits.
int GetCount(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.f);
std::string GetString(std::string_view key, std::string_view fallback = {});
bool HasKey(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteAll();

/// Stores the changes in the background. Cheap enough for every coin.
void Save();
/// Forgets what was not saved and reads the file again, as a new run would.
void Reload();

}  // namespace Platform::Preferences
