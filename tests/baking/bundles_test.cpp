/*
 * Bakes a few sound files into archives and checks their contents and the manifest, whose hash for
 * each must be the MD5 of the archive's bytes.
 */
#include "tools/bake/bundles/bundles.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/digest.h"
#include "platform/folders.h"

namespace Bake {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Bundles, EachFolderOfSoundsBecomesAnArchiveWhoseDigestIsItsVersion) {
  const Folders folders{Path(Platform::Folders::Cache()) / "assets", Path(Platform::Folders::Cache()) / "server"};
  const auto served = [&](const std::string& name) { return ReadFile(folders.assets / "AndroidBundles" / name); };
  // Has to come before the files below are written, since it expects a source without sounds.
  EXPECT_THAT([&] { BakeBundles(folders); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("holds no baked sounds")));

  WriteFile(folders.source / "Sounds/NonLanguage/Horn.ogg", "toot");
  WriteFile(folders.source / "Sounds/MultiLanguage/English/taxi/Hello.ogg", "hello");
  WriteFile(folders.source / "Sounds/MultiLanguage/English/notes.txt", "no sound");
  BakeBundles(folders);
  // Names are relative to the language's folder, and notes.txt is left out.
  EXPECT_THAT(Platform::Zip::Unpack(served("english.locale")).value(), ElementsAre(Pair("taxi/Hello.ogg", "hello")));

  const auto manifest = Platform::Zip::Unpack(served("AndroidBundles")).value().at("AssetBundleManifest.json");
  const auto entry = [&](const std::string& name) {
    return nlohmann::json{{"name", name}, {"hash", Platform::Md5(served(name))}};
  };
  // JSON arrays compare in order, so the manifest must list the English archive first.
  EXPECT_EQ(nlohmann::json::parse(manifest).at("bundles"),
            nlohmann::json::array({entry("english.locale"), entry("nonlanguage.locale")}));
}

}  // namespace
}  // namespace Bake
