#include <cstdlib>
#include <exception>
#include <random>

#include "content/content.h"
#include "content/tuning.h"
#include "engine/application.h"
#include "engine/render/sprite.h"
#include "platform/device.h"
#include "platform/log.h"

int main() try {
  Platform::Device() = Platform::DeviceProfile::OfThisMachine();
  Application application({.seed = std::random_device()()});
  application.SetIcon(Sprite::Load("icon/drivo"));
  Content::Install({});
  application.Run();
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  Log::Error("{}", error.what());
  return EXIT_FAILURE;
}
