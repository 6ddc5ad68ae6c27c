#include "engine/render/quad_list.h"

#include <gmock/gmock.h>

#include "engine/render/texture.h"

namespace {

struct Piece {
  char texture;
  float left;
  float width = 10.f;
  std::optional<Rect> clip;
};

/// Each run as its texture's letter followed by the left edges of its quads.
std::vector<std::string> RunsOf(const std::vector<Piece>& pieces) {
  const std::shared_ptr<Texture> textures[] = {Texture::Create(Pixmap::Filled(1, 1, Colors::kWhite)),
                                               Texture::Create(Pixmap::Filled(1, 1, Colors::kWhite))};
  QuadList quads;
  for (const Piece& piece : pieces) {
    quads.SetClip(piece.clip);
    quads.Add(Sprite::Of(textures[piece.texture - 'A']), {{piece.left, 0.f}, {piece.width, 10.f}});
  }
  const QuadList gathered = quads.Gathered();
  std::vector<std::string> runs;
  auto quad = gathered.Quads().begin();
  for (const QuadList::Run& run : gathered.Runs()) {
    std::string text(1, run.texture == textures[0].get() ? 'A' : 'B');
    for (int index = 0; index < run.quadCount; ++index, ++quad) text += fmt::format(" {}", (*quad)[0].position.x);
    runs.push_back(text);
  }
  return runs;
}

TEST(QuadList, GatheringJoinsAQuadToAnEarlierRunOnlyPastWhatItDoesNotOverlap) {
  using testing::ElementsAre;
  // Apart, so that order does not matter.
  EXPECT_THAT(RunsOf({{'A', 0}, {'B', 20}, {'A', 40}, {'B', 60}}), ElementsAre("A 0 40", "B 20 60"));
  // The second A lies on the B, which must stay below it.
  EXPECT_THAT(RunsOf({{'A', 0}, {'B', 20}, {'A', 25}}), ElementsAre("A 0", "B 20", "A 25"));
  // Only what is painted after the run that it joins matters.
  EXPECT_THAT(RunsOf({{'A', 0}, {'B', 5}, {'A', 40}}), ElementsAre("A 0 40", "B 5"));
  // Edges that touch share no pixel.
  EXPECT_THAT(RunsOf({{'A', 0}, {'B', 10}, {'A', 20}}), ElementsAre("A 0 20", "B 10"));
  // A clip is part of how a run is painted, and what it cuts away overlaps nothing.
  const Rect left{{0.f, 0.f}, {30.f, 10.f}};
  EXPECT_THAT(RunsOf({{'A', 0, 10, left}, {'A', 40}}), ElementsAre("A 0", "A 40"));
  EXPECT_THAT(RunsOf({{'A', 0}, {'B', 20, 100, left}, {'A', 40}}), ElementsAre("A 0 40", "B 20"));
}

}  // namespace
