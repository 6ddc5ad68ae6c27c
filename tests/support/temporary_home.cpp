/*
 * Makes a uniquely named folder and sets it as home before the preferences are reloaded, so that
 * the reload happens with the new home in place.
 */
#include "tests/support/temporary_home.h"

#include <filesystem>

#include "platform/digest.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/preferences.h"

TemporaryHome::TemporaryHome() : _path(std::filesystem::temp_directory_path() / ("drivo-" + Platform::NewUuid())) {
  Platform::Files::MakeFolder(_path);
  Platform::Folders::SetHome(_path);
  Platform::Preferences::Reload();
}

TemporaryHome::~TemporaryHome() { Platform::Files::Remove(_path); }
