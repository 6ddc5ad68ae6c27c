/*
 * Writes small SVG drawings into a temporary source tree, bakes them and reads back the sheet and
 * its JSON description. A folder of drawings becomes one PNG, and the description says where in it
 * each sprite lies, which `PixelOf` uses to look up colours.
 */
#include "tools/bake/pictures/pictures.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <stb_image.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

namespace Bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Pictures : public testing::Test {
 protected:
  ~Pictures() override { remove_all(_root); }

  // The attributes go in unescaped, so a test can also break the markup with them.
  void Draw(const Path& file, std::string_view attributes, std::string_view shapes = "") const {
    WriteFile(folders.source / file,
              fmt::format("<svg xmlns='http://www.w3.org/2000/svg' {}>{}</svg>", attributes, shapes));
  }
  Path Baked(const Path& file) const { return folders.assets / "Pictures" / file; }
  nlohmann::json Sprites() const { return nlohmann::json::parse(ReadFile(Baked("kit.json")))["sprites"]; }

  std::vector<int> PixelOf(const nlohmann::json& sprite, int x, int y) const {
    int width = 0, height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load(Baked("kit.png").c_str(), &width, &height, nullptr, 4), stbi_image_free);
    // Counted from the sprite's top left, and may reach into the margin around it. In a sheet 64
    // wide, pixel (1, 0) of a sprite at (10, 2) starts at byte 4 * (2 * 64 + 11) = 556.
    const stbi_uc* pixel = pixels.get() + 4 * ((sprite["y"].get<int>() + y) * width + sprite["x"].get<int>() + x);
    return {pixel, pixel + 4};
  }

  // Declared before `folders`, which is built from it; the process id keeps parallel runs apart.
  const Path _root = Path(testing::TempDir()) / fmt::format("pictures-{}", getpid());
  const Folders folders{_root / "source", _root / "assets"};
};

TEST_F(Pictures, SpritesKeepTheirPixelsAndSettings) {
  Draw("kit/icons/glass.svg", "width='20' height='10' data-pivot='0.25 1' data-border='1 2 3 4'",
       "<rect width='5' height='5' fill='#f00' opacity='0.2'/>");
  Draw("kit/solid.svg", "width='8' height='8'", "<rect width='8' height='8' fill='#00f'/>");
  BakePictures(folders);

  const auto glass = Sprites()["icons/glass"], solid = Sprites()["solid"];
  EXPECT_EQ(glass["width"], 20);
  EXPECT_EQ(glass["height"], 10);
  EXPECT_THAT(glass["pivot"], ElementsAre(0.25, 1));
  EXPECT_THAT(glass["border"], ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(solid["pivot"], ElementsAre(0.5, 0.5));
  // An opacity of 0.2 gives 0.2 * 255 = 51, and red stays 255 instead of being scaled by it.
  EXPECT_THAT(PixelOf(glass, 0, 0), ElementsAre(255, 0, 0, 51)) << "alpha is straight";
  // The sprite ends at (19, 9), so this is the fourth pixel beyond it both ways.
  EXPECT_THAT(PixelOf(glass, 23, 13), ElementsAre(255, 0, 0, 0)) << "colour bleeds to the end of the margin";
  EXPECT_THAT(PixelOf(solid, -4, 11), ElementsAre(0, 0, 255, 255)) << "a solid edge stays solid";
}

TEST_F(Pictures, OnlyWhatChangedIsBakedAgain) {
  for (const char* file : {"kit/a.svg", "kept/a.svg", "gone/a.svg"}) Draw(file, "width='4' height='4'");
  BakePictures(folders);
  // A marker that a second baking of this folder would overwrite.
  WriteFile(Baked("kept.png"), "untouched");
  rename(folders.source / "kit/a.svg", folders.source / "kit/b.svg");
  remove_all(folders.source / "gone");
  BakePictures(folders);

  EXPECT_TRUE(Sprites().contains("b"));
  EXPECT_EQ(ReadFile(Baked("kept.png")), "untouched");
  EXPECT_FALSE(exists(Baked("gone.png")));
}

TEST_F(Pictures, ABrokenDrawingIsAnErrorThatNamesIt) {
  // In turn: malformed markup, no size, and a border of two numbers instead of four.
  for (const char* attributes : {"width='4' height='4' <", "", "width='4' height='4' data-border='1 2'"}) {
    Draw("kit/broken.svg", attributes);
    EXPECT_THAT([&] { BakePictures(folders); }, ThrowsMessage<std::runtime_error>(HasSubstr("kit/broken.svg")))
        << attributes;
  }
}

}  // namespace
}  // namespace Bake
