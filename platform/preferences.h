#pragma once

#include <string>
#include <string_view>

/// Small values that outlast the run, read from the data folder on first use. A key holds one value: a number, a text
/// or true or false. A number of the other kind reads as that number where it fits, a whole real as an integer and an
/// integer as a real; any other value that is not what is asked for gives the fallback, with an error line that names
/// the key, once for the run. A list or a record, which the store never holds, is dropped when the file is read, with
/// an error line that names its key and the file, and the rest is kept. A file that is not a record of values at all is
/// damaged: it is set aside and the store starts empty. Main thread only.
namespace Platform::Preferences {

/// A whole number of 32 bits; one beyond them is not what is asked for.
int GetInt(std::string_view key, int fallback = 0);
/// A count or a balance, which other writers may have stored beyond the range: `GetInt`, but a whole number beyond the
/// range reads as the nearest one that fits.
int GetCount(std::string_view key, int fallback = 0);
/// A real beyond the range of a float reads as the nearest one that fits.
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
