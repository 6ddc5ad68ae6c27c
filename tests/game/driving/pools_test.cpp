/*
 * Builds object pools through a manager component, finds them again by name with the static
 * lookup, and checks what they hand out. Each manager takes its whole list of pools at once, and
 * the tests then work on the pool objects themselves. The running average behind a pool's
 * remembered size and the weighted choice between pools are checked on their own objects.
 */
#include <gmock/gmock.h>

#include "game/driving/pools/pool_manager.h"
#include "game/driving/pools/random_pools.h"
#include "tests/support/log_capture.h"

namespace {

const Template kBall{"Ball", [](GameObject&) {}};

void AddManager(std::vector<Pool::Setup> pools) {
  GameObject::Create("Pools").Add<PoolManager>(PoolManager::Setup{std::move(pools)});
}

TEST(Pool, HandsOutTheFirstFreeCloneAndGrowsOnlyIfItMay) {
  // The number is how many clones are made up front; the `false` after it forbids the pool to
  // grow.
  AddManager({{"Growing", kBall, 2}, {"Fixed", kBall, 1, false}});
  Pool& growing = *PoolManager::GetPoolByName("Growing");
  const Ref<GameObject> first = growing.GetPooledObject(kUp, true);
  EXPECT_EQ(first->transform.Position(), kUp);
  EXPECT_NE(growing.GetPooledObject(true), first);
  EXPECT_TRUE(growing.GetPooledObject(true)->ActiveSelf());
  // Two clones existed and three draws have activated one each, so the third draw had to add a
  // clone.
  EXPECT_EQ(growing.pooledObjects.size(), 3u);
  growing.ReturnToPoolEverything();
  EXPECT_EQ(growing.GetPooledObject(), first);

  Pool& fixed = *PoolManager::GetPoolByName("Fixed");
  EXPECT_TRUE(fixed.GetPooledObject(true));
  EXPECT_FALSE(fixed.GetPooledObject(true));
  EXPECT_FALSE(PoolManager::GetPoolByName("Unknown"));
}

TEST(Pool, IsFilledOnceWhenAskedForBeforeItsManagerWakes) {
  BuildAsleep([] {
    AddManager({{"Balls", kBall, 3}});
    EXPECT_EQ(PoolManager::GetPoolByName("Balls")->pooledObjects.size(), 3u);
  });
  // Still 3 and not 6: the early lookup filled the pool, and the manager's waking did not fill it
  // again.
  EXPECT_EQ(PoolManager::ObjectsContainerTransform().ChildCount(), 3);
}

TEST(Pool, MistakesInTheSetUpAreReported) {
  LogCapture log;
  AddManager({{"Empty", {}}, {"Empty", kBall}});
  EXPECT_TRUE(log.TakeError("already a pool named \"Empty\""));
  EXPECT_TRUE(log.TakeError("no template attached to the pool \"Empty\""));
  EXPECT_FALSE(PoolManager::GetPoolByName("Empty")->GetPooledObject());
}

TEST(PoolCache, KeepsARunningAverageRoundedTowardZeroThatALongHistoryCannotOverflow) {
  PoolCache balls("Balls", 2);
  // The starting size counts as the first sample: (2 + 5) / 2 gives 3, (3 * 2 + 8) / 3 gives 4, (4
  // * 3 + 0) / 4 gives 3.
  for (const auto& [seen, average] : {std::pair{5, 3}, {8, 4}, {0, 3}}) {
    balls.UpdateSize(seen);
    EXPECT_EQ(balls.poolSize, average) << seen;
  }
  EXPECT_EQ(balls.updatesCount, 4);

  PoolCache old("Old", 500);
  // Average times count is 50,000,000,000 here, more than 32 bits can hold.
  old.updatesCount = 100'000'000;
  old.UpdateSize(500);
  EXPECT_EQ(old.poolSize, 500);
}

TEST(RandomPools, ChoosesByWeight) {
  AddManager({{"Rare", kBall}, {"Common", kBall}});
  RandomPools choice;
  choice.AddPools(std::array<RandomPoolSettings, 2>{{{"Rare", 1}, {"Common", 3}}});
  int rare = 0;
  for (int draw = 0; draw < 2000; ++draw) rare += choice.GetRandomPool()->name == "Rare";
  // One weight in four gives 500 of 2000 draws; 80 is about four standard deviations, so chance
  // rarely fails this.
  EXPECT_NEAR(rare, 500, 80);
}

}  // namespace
