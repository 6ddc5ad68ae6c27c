/*
 * Stands the three highway monsters side by side in one subject, 8 units apart, with the lizard in
 * the middle.
 */
#include "content/highway/monsters/monsters.h"

#include "engine/scene/game_object.h"
#include "tools/preview/subject.h"

namespace {

const Subject kMonsters("monsters", [](GameObject& root) {
  Content::Monsters::MakeCookie(root.CreateChild("Cookie", kRight * 8.f));
  Content::Monsters::MakeLizard(root.CreateChild("Lizard"));
  Content::Monsters::MakeRobot(root.CreateChild("Robot", kRight * -8.f));
});

}  // namespace
