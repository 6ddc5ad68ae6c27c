/*
 * Builds the instruments of the drive: speedometer, timer, water gauge and bag counter. Each
 * function creates its widgets under the screen's edges and writes references and sprites into the
 * shared Parts. The timer, the water gauge and the bag counter start hidden around one common
 * place, while the speedometer shows from the start with the face and needle of the buffered
 * mission's service.
 */
#include "content/game/hud/parts.h"
#include "content/palette.h"
#include "game/missions/flow/missions_controller.h"
#include "game/shell/garage/garage_controller.h"
#include "game/shell/scenes/mission_announcer.h"

namespace Content::Hud {
namespace {

using namespace Ui;

/// The middle of whichever gauge a mission shows, from the upper left corner. The board is away meanwhile.
constexpr Vec2 kGaugePlace{185.f, -78.f};

/// The dials are drawn 200 wide.
constexpr float kDialScale = 0.9f;

void AddNeedle(Widget dial, Color paint, Color capPaint, Ref<Image>& needle, Ref<Image>& cap) {
  constexpr float kHubHeight = 3.f * kDialScale;
  needle = Picture(dial, "Needle", "hud/dials/needle", Vec2(40.f, 140.f) * kDialScale)
               .At(0.f, kHubHeight)
               .Turned(UIManager::kArrowRestDegrees)
               .Tinted(paint)
               .Hidden();
  cap = Picture(dial, "Cap", "hud/dials/cap", 40.f * kDialScale).At(0.f, kHubHeight).Tinted(capPaint).Hidden();
}

}  // namespace

// The dial shows the car that the scene's mission drives from the start, as the car tells it its type only once it has
// taken its model: a police car takes it when the mission's start scene is over.
void AddSpeedometer(Widget edges, Parts& parts) {
  using enum CarController::CarType;
  // Whatever is neither Police nor FireFight counts as a taxi, both for the face here and for the
  // needle further down, so the two agree.
  const CarController::CarType service = ShopGarage::GarageController::CarTypeFor(BufferedMissionType());
  const std::string_view face = service == Police      ? "hud/dials/police"
                                : service == FireFight ? "hud/dials/fire"
                                                       : "hud/dials/taxi";
  const Widget dial = Picture(edges, "Speedometer", face, Vec2(200.f, 206.f) * kDialScale);
  parts.speedometerBackImage = dial.Pin(Anchor::LowerRight, {22.f, 16.f});
  parts.taxiSpeedometerBackSprite = Sprite::Load("hud/dials/taxi");
  parts.policeSpeedometerBackSprite = Sprite::Load("hud/dials/police");
  parts.firefightSpeedometerBackSprite = Sprite::Load("hud/dials/fire");
  AddNeedle(dial, Palette::kRed, Palette::kTaxi, parts.arrow1Object, parts.glass1Object);
  AddNeedle(dial, Palette::kBlue, Palette::kRed, parts.arrow2Object, parts.glass2Object);
  AddNeedle(dial, Palette::kRed, Palette::kBlue, parts.arrow3Object, parts.glass3Object);

  // This must come after the AddNeedle calls, since it copies the references that they fill. Pair
  // 1 belongs to the taxi, pair 2 to the fire engine and pair 3 to the police, so a police mission
  // shows the red needle with the blue cap.
  const auto [needle, glass] = service == Police      ? std::pair(parts.arrow3Object, parts.glass3Object)
                               : service == FireFight ? std::pair(parts.arrow2Object, parts.glass2Object)
                                                      : std::pair(parts.arrow1Object, parts.glass1Object);
  needle->gameObject.SetActive(true);
  glass->gameObject.SetActive(true);
  parts.speedometerArrow = needle->rectTransform;
}

void AddTimer(Widget edges, Parts& parts) {
  // The holder has no size and stands at the difference of the two places, so a timer put at
  // kTimerPlace inside it lands on kGaugePlace on the screen.
  const Vec2 origin = kGaugePlace - UIManager::kTimerPlace;
  const Widget holder = Group(edges, "TimerOrigin", {}).At(Anchor::UpperLeft, origin.x, origin.y);
  const Widget timer = Picture(holder, "Timer", "hud/timer/taxi", {240.f, 90.f}).Hidden();
  parts.timerPanel = timer;
  parts.timerPanelImage = timer;
  parts.timerText = Label(timer, "Time", "", 52.f, {150.f, 68.f}).At(28.f, 2.f);
  parts.taxiMissionTimerSprite = Sprite::Load("hud/timer/taxi");
  parts.criminalCarTimerSprite = Sprite::Load("hud/timer/police");

  // The badge is a picture of its own, so that it stays bright while the plate darkens.
  const Widget badge = Group(timer, "Badge", {}).At(Anchor::MiddleLeft, 16.f, 4.f);
  // Every mission but the taxi's gets the robber. The answers are matched against the children's
  // names, so they must stay equal to the names of the two pictures below.
  badge.Add<Alternatives>(
      [] { return MissionsController::CurrentMission() == MissionType::Taxi ? "Clock" : "Robber"; });
  Picture(badge, "Clock", "hud/timer/clock", 116.f);
  Picture(badge, "Robber", "hud/timer/robber", 120.f);
}

void AddWaterGauge(Widget edges, Parts& parts) {
  // A group without size, whose children are placed around its point at 185 + 30 = 215 from the
  // left. The drop's middle is thus at 215 - 140 = 75, left of the bar.
  const Widget gauge =
      Group(edges, "WaterGauge", {}).At(Anchor::UpperLeft, kGaugePlace.x + 30.f, kGaugePlace.y).Hidden();
  parts.waterGatheringPanel = gauge;
  parts.waterGatheringSlider = ProgressBar(gauge, "Level", {300.f, 62.f}, Hue::Blue).At(28.f, -6.f);
  parts.waterDropImage = Picture(gauge, "Drop", "hud/drop", 112.f).At(-140.f, 2.f);
  // Hidden in its own right, so showing the gauge doesn't bring it up.
  parts.outOfWaterObject = Picture(gauge, "OutOfWater", "hud/no_water", 104.f).At(250.f, -6.f).Hidden();
}

void AddBagCounter(Widget edges, Parts& parts) {
  const Widget counter =
      Pill(edges, "BagCounter", {260.f, 72.f}).At(Anchor::UpperLeft, kGaugePlace.x, kGaugePlace.y).Hidden();
  parts.moneyBagsGatheringPanel = counter;
  parts.moneyGatheringText = Label(counter, "Count", "", 42.f, {168.f, 60.f}).At(28.f, 0.f);
  parts.pickedBagsTarget = Picture(counter, "Bag", "hud/money_bag", 108.f).At(Anchor::MiddleLeft, 22.f, 6.f);
}

}  // namespace Content::Hud
