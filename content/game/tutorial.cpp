/*
 * Puts the tutorial controller on its own object, under the cast's reference.
 */
#include "content/game/builders.h"
#include "game/shell/tutorial/tutorial_controller.h"

namespace Content {

void BuildTutorial(GameCast& cast) { GameObject::Create("TutorialController").AddAs(cast.tutorial); }

}  // namespace Content
