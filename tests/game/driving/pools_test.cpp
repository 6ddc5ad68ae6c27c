#include <gmock/gmock.h>

#include "game/driving/pools/pool_manager.h"
#include "game/driving/pools/random_pools.h"
#include "platform/files.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"

namespace {

const Template kBall{"Ball", [](GameObject&) {}};

void AddManager(std::vector<Pool::Setup> pools) {
  GameObject::Create("Pools").Add<PoolManager>(PoolManager::Setup{std::move(pools)});
}

/// A level's manager that learns the sizes of a pool that may grow and of one that may not.
struct LearningLevel {
  LearningLevel()
      : manager(GameObject::Create("Pools").Add<PoolManager>(PoolManager::Setup{
            .pools = {{"Balls", kBall, 2}, {"Fixed", kBall, 1, false}}, .useCache = true, .currentCacheId = "Level"})) {
  }

  static std::size_t SizeOf(std::string_view pool) { return PoolManager::GetPoolByName(pool)->pooledObjects.size(); }

  /// Uses so many balls at once, and the fixed pool's one.
  void Play(int balls) const {
    for (int ball = 0; ball < balls; ++ball) PoolManager::GetPoolByName("Balls")->GetPooledObject(true);
    PoolManager::GetPoolByName("Fixed")->GetPooledObject(true);
  }

  /// As at the level's end.
  void Leave() const {
    Destroy(manager->gameObject);
    RunFrames(1);
  }

  Ref<PoolManager> manager;
};

TEST(Pool, HandsOutTheFirstFreeCloneAndGrowsOnlyIfItMay) {
  AddManager({{"Growing", kBall, 2}, {"Fixed", kBall, 1, false}});
  Pool& growing = *PoolManager::GetPoolByName("Growing");
  const Ref<GameObject> first = growing.GetPooledObject(kUp, true);
  EXPECT_EQ(first->transform.Position(), kUp);
  EXPECT_NE(growing.GetPooledObject(true), first);
  EXPECT_TRUE(growing.GetPooledObject(true)->ActiveSelf());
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
  EXPECT_EQ(PoolManager::ObjectsContainerTransform().ChildCount(), 3);
}

TEST(Pool, MistakesInTheSetUpAreReported) {
  LogCapture log;
  AddManager({{"Empty", {}}, {"Empty", kBall}});
  EXPECT_TRUE(log.TakeError("already a pool named \"Empty\""));
  EXPECT_TRUE(log.TakeError("no template attached to the pool \"Empty\""));
  EXPECT_FALSE(PoolManager::GetPoolByName("Empty")->GetPooledObject());
}

TEST(PoolCache, PoolsThatMayGrowStartAtTheAverageSizeThatTheLevelNeededBefore) {
  LogCapture log;
  for (const auto& [balls, expectedStart] : {std::pair{5, 2u}, {8, 5u}, {0, 6u}, {0, 6u}}) {
    const LearningLevel level;
    EXPECT_EQ(LearningLevel::SizeOf("Balls"), expectedStart) << balls;
    EXPECT_EQ(LearningLevel::SizeOf("Fixed"), 1u);
    level.Play(balls);
    level.Leave();
  }
  EXPECT_THAT(log.errors, testing::IsEmpty());
  ASSERT_TRUE(Platform::Files::Exists(PoolManager::CachePath()));
}

TEST(PoolCache, ADamagedFileIsSetAsideAndTheSetSizesAreUsed) {
  const auto file = [](std::string_view record) {
    return fmt::format(R"({{"poolsCache": {{"Level": [{}]}}}})", record);
  };
  const std::string path = PoolManager::CachePath();
  for (const std::string& damaged :
       {std::string("{\"poolsCache\": "), std::string("[]"), std::string(R"({"poolsCache": {"Level": 20}})"),
        file(R"({"poolName": "Balls", "poolSize": -3, "updatesCount": 1})"),
        file(R"({"poolName": "Balls", "poolSize": 100000000, "updatesCount": 1})"),
        file(R"({"poolName": "Balls", "poolSize": 20, "updatesCount": 0})"),
        file(R"({"poolName": "Balls", "poolSize": 2.5, "updatesCount": 1})"), file(R"({"poolSize": 20})"),
        file(R"({"poolName": "Balls", "poolSize": 20, "updatesCount": 1}, 7)")}) {
    Platform::Files::Write(path, damaged);
    LogCapture log;
    const LearningLevel level;
    EXPECT_TRUE(log.TakeError("has been set aside")) << damaged;
    EXPECT_EQ(LearningLevel::SizeOf("Balls"), 2u) << damaged;
    EXPECT_EQ(Platform::Files::Read(path + ".damaged"), damaged);
    level.Play(4);
    level.Leave();
    EXPECT_THAT(log.errors, testing::IsEmpty());
  }

  // What took the damaged file's place is sound.
  const LearningLevel level;
  EXPECT_EQ(LearningLevel::SizeOf("Balls"), 4u);
}

TEST(PoolCache, WithoutAFileOrARecordOfTheLevelThePoolsHaveTheirSetSizes) {
  LogCapture log;
  const LearningLevel fresh;
  EXPECT_EQ(LearningLevel::SizeOf("Balls"), 2u);
  fresh.Play(3);
  fresh.Leave();

  GameObject::Create("Pools").Add<PoolManager>(
      PoolManager::Setup{.pools = {{"Balls", kBall, 2}}, .useCache = true, .currentCacheId = "Other level"});
  EXPECT_EQ(LearningLevel::SizeOf("Balls"), 2u);
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST(RandomPools, ChoosesByWeight) {
  AddManager({{"Rare", kBall}, {"Common", kBall}});
  RandomPools choice;
  choice.AddPools(std::array<RandomPoolSettings, 2>{{{"Rare", 1}, {"Common", 3}}});
  int rare = 0;
  for (int draw = 0; draw < 2000; ++draw) rare += choice.GetRandomPool()->name == "Rare";
  EXPECT_NEAR(rare, 500, 80);
}

}  // namespace
