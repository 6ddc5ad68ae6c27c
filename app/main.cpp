#include <fmt/format.h>

#include <cstdlib>
#include <exception>
#include <random>
#include <string>

#include "content/content.h"
#include "content/tuning.h"
#include "engine/application.h"
#include "engine/render/sprite.h"
#include "platform/device.h"
#include "platform/folders.h"
#include "platform/log.h"
#include "platform/message_box.h"
#include "platform/process.h"

namespace {

/// Says where the pictures and sounds were looked for, so that whoever moved the program can put them back.
int EndWithoutAssets() {
  const std::string message = fmt::format("Drivo cannot start: its pictures and sounds are neither in {}.",
                                          fmt::join(Platform::Folders::AssetPlaces(), " nor in "));
  Log::Error("{}", message);
  Platform::ShowError("Drivo", message);
  return EXIT_FAILURE;
}

}  // namespace

int main() try {
  // Else the first file or connection opened would take a closed one's number, and what is written to standard
  // output or error would go into it.
  Platform::Process::OpenClosedStandardStreams();
  if (!Platform::Folders::HasAssets()) return EndWithoutAssets();
  Platform::Device() = Platform::DeviceProfile::OfThisMachine();
  Application application({.seed = std::random_device()()});
  application.SetIcon(Sprite::Load("icon/drivo"));
  Content::Install({});
  application.Run();
  return EXIT_SUCCESS;
} catch (const Application::HomeInUse& inUse) {
  // A child who starts the game again wants the game that is already there, which is no failure.
  Log::Info("{}", inUse.what());
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  Log::Error("{}", error.what());
  return EXIT_FAILURE;
}
