#include <filesystem>

#include "content/city/city_map.h"
#include "engine/scene/resources.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "tests/support/ogg_pages.h"
#include "tools/playtest/scenario.h"
#include "tools/playtest/skills/driving.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kVoices = "Sounds/MultiLanguage/English";

/// The game's assets with every English voice replaced by a recording whose pages are intact and whose comment
/// header is hostile. The sounds are copied, and all else is linked.
void ShipCraftedVoices(Player::Setup& setup) {
  const fs::path shipped = Resources::Folder();
  const fs::path assets = Platform::Folders::Cache() + "/crafted-assets";
  if (!fs::exists(assets)) {
    fs::create_directories(assets);
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
      if (entry.path().filename() != "Sounds")
        fs::create_directory_symlink(entry.path(), assets / entry.path().filename());
    }
    fs::copy(shipped / "Sounds", assets / "Sounds", fs::copy_options::recursive);
    for (const fs::directory_entry& entry : fs::directory_iterator(assets / kVoices)) {
      const std::string file = entry.path();
      Platform::Files::Write(file, OggPages::WithWrappingComment(Platform::Files::Read(file).value()));
    }
  }
  Resources::SetFolder(assets);
  // The voices are decoded only while there is a sound output to play them.
  if (setup.mixFile.empty()) setup.mixFile = Platform::Folders::Cache() + "/mix.wav";
}

void DrivesWithoutTheVoices(Player& child) {
  child.ExpectError(fmt::format("The sound {}/", kVoices));
  // Each voice that the game asks for is missing, and says so.
  child.ExpectError("Localization ► Sound [");
  child.ExpectError("Missing clip \"");
  EnterGame(child);
  DriveTo(child, Content::CityMap::Get().StopIn(CityDistricts::Port));
  child.Shot("port");
}

const Scenario craftedVoices("crafted-voices", {{.prepare = ShipCraftedVoices, .play = DrivesWithoutTheVoices},
                                                {.prepare = ShipCraftedVoices, .play = DrivesWithoutTheVoices}});

}  // namespace
