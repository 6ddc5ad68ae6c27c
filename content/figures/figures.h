#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton_animation.h"

/// The town's animals and the tutorial's finger.
///
/// Animations of `Animal()`; those marked * are made to play once, the others loop.
///  - standing: Idle, talk, standIdle, standIdleNeutral, reads_standing_newspaper
///  - sitting, with the origin on the seat: sitIdle2
///  - walking, at about half its height a second: walk_1_main, walk_2_main, walkWithBag, walkWithSuitCase
///  - dispatchers: idle, talk1, talk2
///  - over any other, on track 1: talk_only_mouth, talk_3*
///  - taxi passengers: every name of `TaxiCharacter::Anim`
///  - at the fire: AskForHelpIdle_0 to 2, Ladder, dirty_walk, HappyFire, Happy (all sooty), Happy2 (washed)
///  - guards: guard, salute*, lookAround*, stretch*
///  - acting: run, sneak, carry (a money box), runWithSack, sneakWithSack, aim and squirt (the water pistol), handsUp,
///    surprised*, sad, dizzy, point, wave, cheer, clap, dance, float and Disapearing* (lifted by the saucer)
namespace Content::Figures {

namespace Skins {
// With a headset.
inline constexpr const char* kTaxiDispatcher = "taxioperator";
inline constexpr const char* kPoliceDispatcher = "policeman";
inline constexpr const char* kFireDispatcher = "fireman";
// The same three without it.
inline constexpr const char* kTaxiDriver = "TaxiDriver";
inline constexpr const char* kOfficer = "Officer";
inline constexpr const char* kFirefighter = "Firefighter";

inline constexpr const char* kPandaGuard = "PandaGuard";
inline constexpr const char* kCatGuard = "CatGuard";
inline constexpr const char* kRaccoonRobber = "RaccoonRobber";
inline constexpr const char* kWolfRobber = "WolfRobber";
inline constexpr const char* kBankClerk = "BankClerk";
inline constexpr const char* kMascot = "Mascot";
}  // namespace Skins

/// Cat, Dog, Bunny, Bear, Fox, Pig, Panda or Mouse, followed by Papa, Mama, Son or Daughter: "FoxMama".
std::vector<std::string> TownSkins();
/// All of `Skins`: what a randomiser of townsfolk must ignore.
std::vector<std::string> CostumeSkins();

const SkeletonData& Animal();
/// A gloved hand with its finger tip at the origin. Animations: Tap_Down (taps), Tap_Down_Idle (stays pressed), and
/// plainer ones for the rest of `Tutorial::FingerAnimations`.
const SkeletonData& Finger();

/// A grown-up's height in world units, to the top of the head.
inline constexpr float kTownHeight = 2.f;

struct Look {
  std::string skin = "CatPapa";
  std::string animation = "Idle";
  /// Of a grown-up, without ears or hat: in world units, or in the canvas's for a figure of the interface.
  float height = kTownHeight;
  bool hasShadow = true;      ///< In the world only.
  bool unscaledTime = false;  ///< Whether it moves on while the game stands still.
};

/// Makes `object` an animal that stands on its origin in its own x-y plane, and is seen from both sides. With
/// `skeleton.scaleX` at 1 it looks along the object's x axis. The object gets the visibility notices.
SkeletonAnimation& MakeFigure(GameObject& object, const Look& look = {});
/// The same on a new child.
SkeletonAnimation& AddFigure(GameObject& parent, const Look& look = {});

/// A new child of an interface object, with the animal's feet at `position` from the parent's centre. It looks to the
/// right and catches no touches.
SkeletonAnimation& AddInterfaceFigure(GameObject& parent, const Look& look, Vec2 position = {});

/// The tapping finger, with its tip at the new child's origin. It goes on while the game stands still, and in the world
/// it is drawn over whatever stands in front.
SkeletonAnimation& AddFinger(GameObject& parent, float height = 1.5f);
SkeletonAnimation& AddInterfaceFinger(GameObject& parent, float height = 220.f);

}  // namespace Content::Figures
