#pragma once

class GameObject;
class SkeletonAnimation;

/// The highway's three monsters: solid toys about 6 high and wide, which a skeleton moves. They look along +z.
/// Each has "Idle1", "Idle2" and "Jump", with the events "StartJump" and "EndJump".
namespace Content::Monsters {

/// Also "Idle3", "Idle4", and "Collision" and "Death" followed by "Left" or "Right". It raises "IdleStomp".
SkeletonAnimation& MakeCookie(GameObject& object);
// These two also have "Death".
SkeletonAnimation& MakeLizard(GameObject& object);
SkeletonAnimation& MakeRobot(GameObject& object);

}  // namespace Content::Monsters
