#include "platform/services/game_services.h"
#include "game/shell/services/achievements_manager.h"
#include "game/shell/services/auth_manager.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "tests/framework/framework_fixture.h"

namespace {

using namespace Lumo::GameServices;
using namespace Lumo::GameServices::AchievementsManager;
using Platform::Preferences::GetString;
using testing::ElementsAre;
using testing::Pair;

class GameServicesTest : public FrameworkTest {
 protected:
  GameServicesTest() {
    const auto hear = [this](bool success, const std::string& id) { answers.emplace_back(id, success); };
    OnScoreReported.Add(hear);
    OnProgressReported.Add(hear);
  }

  // The flag of a leaderboard tells whether the greater score is the better one: "coins" keeps its
  // highest, "time" its lowest.
  static void SwitchOn() { Init({{"rides", false}, {"steps", true}}, {{"coins", true}, {"time", false}}); }
  static void SignIn() {
    AuthManager::Authenticate();
    RunFrames(3);
  }

  // As a member with an initialiser it is put in place before the constructor's body and the tests
  // run.
  Platform::LocalGameServices& service = Platform::GameServices::Replace<Platform::LocalGameServices>();
  std::vector<std::pair<std::string, bool>> answers;
};

TEST_F(GameServicesTest, OnlyASuccessfulSignInIsRemembered) {
  std::vector<bool> signIns;
  AuthManager::OnAuthenticated.Add([&signIns](bool signedIn) { signIns.push_back(signedIn); });
  SwitchOn();
  // The exchange cuts the connection and keeps the old check, which is put back before the second
  // attempt.
  const auto online =
      std::exchange(Platform::Device().reachability, [] { return Platform::Reachability::NotReachable; });
  SignIn();
  EXPECT_FALSE(AuthManager::GetAuthenticateOnStart());
  Platform::Device().reachability = online;
  SignIn();
  // Reloaded so that the answer comes from what was stored.
  Platform::Preferences::Reload();
  EXPECT_TRUE(AuthManager::GetAuthenticateOnStart());
  EXPECT_THAT(signIns, ElementsAre(false, true));
}

TEST_F(GameServicesTest, TheBestScoreIsKeptAndReportedOnceSignedIn) {
  // Nine billion does not fit in 32 bits. "1 minute" must not be read as 1, which would beat every
  // time reported below.
  Platform::Preferences::SetString("Lumo_Leaderboards_coins", "9000000000");
  Platform::Preferences::SetString("Lumo_Leaderboards_time", "1 minute");
  SwitchOn();
  for (const int seconds : {50, 40, 45}) ReportScore(seconds, "time");
  EXPECT_EQ(GetString("Lumo_Leaderboards_time"), "40");
  EXPECT_TRUE(service.scores.empty());

  SignIn();
  ReportScore(7, "coins");
  ReportScore(7, "jumps");
  RunFrames(2);
  // The stored best is sent, not the 7 just reported. Signing in alone did not send the time kept
  // earlier.
  EXPECT_THAT(service.scores, ElementsAre(Pair("coins", 9'000'000'000)));
  EXPECT_THAT(answers, ElementsAre(Pair("coins", true)));
  EXPECT_TRUE(log.TakeError("AchievementsManager :: ReportScore failed, leader board was not initialized [jumps]"));
}

TEST_F(GameServicesTest, ProgressThatCouldNotBeDeliveredComesBack) {
  SwitchOn();
  const Common::Achievement& rides = *GetSavedProgress("rides");
  // The first number is progress still to be delivered, the second what has been sent and awaits
  // its answer. The reference makes each call read the current values.
  const auto state = [&rides] { return std::pair(rides.progress, rides.cached_progress); };
  ReportProgress("rides", 3);
  ReportProgress("steps", 3);
  EXPECT_THAT(state(), Pair(3, 0));
  EXPECT_EQ(GetString("Lumo_Achievements_rides"), "3");
  EXPECT_EQ(GetString("Lumo_Achievements_steps"), "0");

  SignIn();
  ReportProgress("rides", 5);
  // The 5 replaces the waiting 3 instead of being added to it.
  EXPECT_THAT(state(), Pair(0, 5));
  // The test gives the answer itself, and no frame runs after signing in, so the recorded answers
  // are exactly the three made here. A failure moves the 5 back to the waiting side.
  ProgressReported(false, "rides", 5);
  EXPECT_THAT(state(), Pair(5, 0));
  ReportProgress("rides", 6);
  ProgressReported(true, "rides", 6);
  EXPECT_THAT(state(), Pair(0, 0));

  ProgressReported(true, "jumps", 1);
  EXPECT_TRUE(log.TakeError("no achievement found [jumps]"));
  // Listeners hear of "jumps" too, although it is unknown and logged as an error.
  EXPECT_THAT(answers, ElementsAre(Pair("rides", false), Pair("rides", true), Pair("jumps", true)));
}

}  // namespace
