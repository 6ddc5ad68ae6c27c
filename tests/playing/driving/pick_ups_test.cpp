/*
 * Drives the real city scene to check how coins, chests and obstacles are laid out, picked up,
 * replaced and paid for, and how the coin panel counts. The layout tests call the spawn controller
 * and read the pools to see what is in use. Tests that cut a pool down do so before laying out the
 * city, because the limit must hold while items are placed. The counter tests compare two values
 * that may differ for a while: the stored amount, which changes inside the call, and the number on
 * the panel, which can take up to a second to reach it.
 */
#include "engine/ui/text.h"
#include "game/driving/sound/audio_controller.h"
#include "game/shell/coins/chest.h"
#include "game/shell/coins/coin.h"
#include "game/shell/progress/game_settings.h"
#include "game/world/pick_ups/spawn_controller.h"
#include "tests/playing/city_fixture.h"
#include "tests/playing/city_tiles.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

class PickUps : public CityTest {
 protected:
  static SpawnController& Spawner() { return *SpawnController::instance; }
  /// Where the car comes first as it drives on from the start.
  static Road& Ahead() {
    return RoadAt(CityTiles::StraightAhead(Content::CityMap::kStartTile, Content::CityMap::kStartHeading));
  }
  // Reads the number the player sees, not the stored amount. The text must begin with a number,
  // since std::stoi throws otherwise.
  static int Shown() { return std::stoi(Player::Find("CoinsPanel")->GetInChildren<Text>()->GetText()); }
};

TEST_F(PickUps, EachItemHasATileOfItsOwnAndNoneIsUnderTheCar) {
  for (int layout = 0; layout < 20; ++layout) {
    // Laying out again must first take back the previous layout, or the exact counts below would
    // grow from pass to pass.
    Spawner().InitializeCityCoinsAndChests();
    std::vector<Ref<Road>> free = Navigation().GetRoadsForCoins();
    const auto chests = InUse(PoolNames::kChests);
    ASSERT_THAT(chests, SizeIs(4));
    // The four chests take their tiles first, then coins fill three tenths of the rest, rounded
    // down: 57 free roads leave 53, and 53 * 0.3 = 15.9 gives 15 coins.
    ASSERT_THAT(InUse(PoolNames::kCoins), SizeIs(static_cast<int>(static_cast<float>(free.size() - 4) * 0.3f)));

    // Every tile used is struck off the list. An item under the car finds its tile already gone,
    // and so does a second item on a shared tile; erase then answers 0 instead of 1.
    std::erase(free, Car().currentRoad);
    for (const Ref<GameObject> chest : chests) ASSERT_EQ(std::erase(free, chest->Get<Chest>()->roadReference), 1u);
    for (const Ref<GameObject> coin : InUse(PoolNames::kCoins))
      ASSERT_EQ(std::erase(free, coin->Get<Coin>()->Road), 1u);
  }
}

TEST_F(PickUps, PlacementEndsWhenTilesRefuseOrThePoolRunsDry) {
  // Far more than the city is expected to hold, so the call has to give up by itself once no more
  // can be placed.
  Spawner().GenerateCityObstacles(10'000);
  EXPECT_THAT(InUse(PoolNames::kObstacle), SizeIs(testing::Gt(50)));

  Pool& coins = PoolNamed(PoolNames::kCoins);
  // Five coins and no growth: placement has to stop at the fifth, although the city has room for
  // more.
  coins.willGrow = false;
  coins.pooledObjects.resize(5);
  Spawner().InitializeCityCoinsAndChests();
  EXPECT_THAT(InUse(PoolNames::kCoins), SizeIs(5));
  // The obstacles of the earlier call are gone too, so a new layout clears more than coins and
  // chests.
  EXPECT_THAT(InUse(PoolNames::kObstacle), IsEmpty());
}

TEST_F(PickUps, ACoinCountsWhenItLandsAndAnotherTakesItsPlace) {
  ASSERT_TRUE(Ahead().GenerateCoin());
  const Ref<GameObject> coin = InUse(PoolNames::kCoins).at(0);
  DriveOnUntil(child, "the coin is taken", [coin] { return !coin->ActiveSelf(); }, {.speed = -1.f});
  // The coin that was taken is inactive by now, so the one counted here is its replacement.
  EXPECT_THAT(InUse(PoolNames::kCoins), SizeIs(1));
  // Together the two waits place the payment between 0.9 and 1.1 s after the pick-up.
  child.Wait(0.9f);
  EXPECT_EQ(Coins().Coins(), 0);
  child.Wait(0.2f);
  EXPECT_EQ(Shown(), 1);
  EXPECT_EQ(GameSettings::GetCoinsAmount(), 1);
}

TEST_F(PickUps, ACoinClearedAwayPaysNothing) {
  ASSERT_TRUE(Ahead().GenerateCoin());
  const Ref<GameObject> coin = InUse(PoolNames::kCoins).at(0);
  coin->Get<Coin>()->PickUp(false);
  // Well past the 1.1 s within which a collected coin pays, so a late payment would show.
  child.Wait(2.f);
  EXPECT_FALSE(coin->ActiveSelf());
  EXPECT_THAT(InUse(PoolNames::kCoins), SizeIs(1));
  EXPECT_EQ(Coins().Coins(), 0);
}

TEST_F(PickUps, AChestPaysAtOnceAndNeverStaysOnTheCar) {
  // The second pass switches the chest off while it rides on the car, which must not leave it
  // attached there.
  for (const bool isHiddenMeanwhile : {false, true}) {
    Coins().ResetCoinsAmount();
    ASSERT_TRUE(Ahead().GenerateChest());
    const Ref<GameObject> chest = InUse(PoolNames::kChests).at(0);
    chest->Get<Chest>()->PickUp(true);
    EXPECT_EQ(Coins().Coins(), 20);
    EXPECT_TRUE(chest->transform.IsChildOf(Car().transform));

    child.Wait(1.6f);
    EXPECT_THAT(InUse(PoolNames::kCoinsUI), SizeIs(testing::Ge(15)));
    if (isHiddenMeanwhile) chest->SetActive(false);
    child.Wait(2.f);
    EXPECT_FALSE(chest->ActiveSelf());
    EXPECT_FALSE(chest->transform.IsChildOf(Car().transform));
    EXPECT_EQ(Coins().Coins(), 20);
    // Takes back the replacement chest as well, so that the first chest in use in the next pass is
    // the one generated there.
    PoolNamed(PoolNames::kChests).ReturnToPoolEverything();
  }
}

TEST_F(PickUps, ChestsThatFoundNoRoomStayOwedWhileOthersArePickedUp) {
  Pool& chests = PoolNamed(PoolNames::kChests);
  chests.willGrow = false;
  // One chest fewer than the four a layout wants, so one stays owed from the start.
  chests.pooledObjects.resize(3);
  Spawner().InitializeCityCoinsAndChests();
  ASSERT_THAT(InUse(PoolNames::kChests), SizeIs(3));

  // Its replacement finds no room either while it still rides on the car.
  InUse(PoolNames::kChests).at(0)->Get<Chest>()->PickUp(true);
  child.Wait(4.f);
  ASSERT_THAT(InUse(PoolNames::kChests), SizeIs(2));

  chests.willGrow = true;
  // Asks for no obstacles at all, yet the call also settles the chests owed: two in use plus two
  // owed make four.
  Spawner().GenerateCityObstacles(0);
  EXPECT_THAT(InUse(PoolNames::kChests), SizeIs(4)) << "the chest owed from the start, and the replacement";
}

TEST_F(PickUps, TheCounterRunsUpToAGainAndJumpsToALoss) {
  Coins().SetCoins(40);
  Coins().AddCoinsWithAnimation(100, 1.f);
  EXPECT_EQ(GameSettings::GetCoinsAmount(), 140);
  child.Wait(0.5f);
  // Halfway through the second the panel stands near 40 + 100 * 0.5 = 90; the margin of 5 allows
  // for a few steps more or less.
  EXPECT_NEAR(Shown(), 90, 5);
  child.Wait(0.6f);
  EXPECT_EQ(Shown(), 140);

  // Losing 500 out of 140 stops at zero and does not go negative, and the panel shows it before
  // any time passes.
  Coins().LoseSomeCoins(500, true, false);
  EXPECT_EQ(Shown(), 0);
  child.Wait(0.3f);
  EXPECT_THAT(InUse(PoolNames::kCoinsUI), SizeIs(1));
}

TEST_F(PickUps, ACountOfNothingEndsInsideTheCallAndALossAtTheNextPhysicsStep) {
  const auto isCounting = [] { return Lumo::AudioController::IsSoundPlaying("coin_counter", Lumo::StreamGroup::FX); };
  Coins().SetCoins(40);
  // What the panel of the lesson pays when it closes.
  Coins().AddCoinsWithAnimation(0, 1.f);
  EXPECT_FALSE(isCounting());
  for (const int change : {0, -5}) {
    const auto isDone = std::make_shared<bool>(false);
    // A change of 0 reports back before the call returns. A change of -5 is still counting then,
    // but is over within 0.05 s despite the duration of one second.
    Coins().ChangeValueGradualy(change, 1.f, false, [isDone] { *isDone = true; });
    EXPECT_EQ(*isDone, change == 0) << change;
    EXPECT_EQ(isCounting(), change != 0) << change;
    child.Wait(0.05f);
    EXPECT_TRUE(*isDone) << change;
    EXPECT_FALSE(isCounting()) << change;
  }
  EXPECT_EQ(Shown(), 35);
  EXPECT_EQ(GameSettings::GetCoinsAmount(), 35);
}

TEST_F(PickUps, AGainOverASecondShowsAnEvenShareAtEveryPhysicsStep) {
  Coins().SetCoins(40);
  Coins().AddCoinsWithAnimation(100, 1.f);
  EXPECT_TRUE(Lumo::AudioController::IsSoundPlaying("coin_counter", Lumo::StreamGroup::FX));
  std::vector<int> shown{Shown()};
  // The predicate never answers true, so the wait runs its full 1.2 s and serves to sample the
  // panel; a number is noted just when it differs from the last.
  child.WaitAtMost(1.2f, [&] {
    if (Shown() != shown.back()) shown.push_back(Shown());
    return false;
  });
  std::vector<int> expected;
  // 100 coins in shares of 2 make 50 values, 42 to 140. The list starts at 42 and not 40 because
  // the first share is already shown when the call returns.
  for (int value = 42; value <= 140; value += 2) expected.push_back(value);
  EXPECT_EQ(shown, expected);
  EXPECT_FALSE(Lumo::AudioController::IsSoundPlaying("coin_counter", Lumo::StreamGroup::FX));
}

TEST_F(PickUps, GainsThatOverlapAndCoinsPickedUpMeanwhileAreShownByTheTimeTheLastCountIsUp) {
  Coins().SetCoins(100);
  std::vector<int> shown{Shown()};
  const auto watch = [&] {
    if (Shown() != shown.back()) shown.push_back(Shown());
    return false;
  };
  // A run of near misses, each a coin over a second, with coins picked up from the road between them.
  for (int gain = 0; gain < 20; ++gain) {
    // Gains of one second start every quarter second, so about four run at once. Twenty rounds of
    // two coins bring 100 to 140.
    Coins().AddCoinsWithAnimation(1, 1.f);
    Coins().SetCoins(Coins().Coins() + 1);
    child.WaitAtMost(0.25f, watch);
  }
  child.WaitAtMost(1.1f, watch);
  EXPECT_EQ(Shown(), 140);
  // A count that wrote its own older target over a newer amount would make the number drop for a
  // moment.
  EXPECT_TRUE(std::ranges::is_sorted(shown)) << "the counter fell back";
}

TEST_F(PickUps, AGainRightAfterALossIsCountedToo) {
  Coins().SetCoins(10);
  Coins().LoseSomeCoins(1, false, true);
  Coins().AddSomeCoins(200);
  child.Wait(1.1f);
  EXPECT_EQ(Shown(), 209);

  // 209 plus the largest int would overflow; the amount stays at the maximum and the panel shows
  // it at once.
  Coins().AddSomeCoins(std::numeric_limits<int>::max());
  EXPECT_EQ(Shown(), std::numeric_limits<int>::max());
}

}  // namespace
