/*
 * Forks processes that load and save the game's progress, cuts them off by a kill or by a limit on
 * file size, and lets the next one tell what was left. The test's own process starts, kills and
 * reaps them, and reads their findings from one shared Witness. Each run has to be finished before
 * the next starts, because all of them write to that same Witness.
 */
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "game/shell/progress/game_settings.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "tests/playing/robustness/saved_cars.h"
#include "tests/support/log_capture.h"

namespace {

using namespace std::chrono_literals;

/// What a run found at its start and how far it came, in memory that outlives its process.
struct Witness {
  std::atomic<bool> hasLoaded;
  std::atomic<bool> isIntact;
  std::atomic<int> coinsFound;
  std::atomic<int> coinsReached;
};

class Interruptions : public testing::Test {
 protected:
  Interruptions() {
    Finish(StartRun([](ShopGarage::CarSaveController& cars) {
      GameSettings::SetCoinsAmount(100);
      GameSettings::SetMissionCompleted(MissionType::Police);
      cars.Use(*cars.CarModels[1]);
    }));
  }
  ~Interruptions() override { munmap(&witness, sizeof witness); }

  /// Answers once the new process has loaded the progress and is about to `play`.
  pid_t StartRun(const std::function<void(ShopGarage::CarSaveController&)>& play) {
    witness.hasLoaded = false;
    const pid_t process = fork();
    if (process == 0) {
      const LogCapture log;
      // The fork inherits whatever preferences the parent holds in memory, so they are read again
      // before anything is judged.
      Platform::Preferences::Reload();
      ShopGarage::CarSaveController& cars = LoadSavedCars();
      witness.coinsFound = GameSettings::GetCoinsAmount();
      witness.isIntact = GameSettings::IsMissionOfTypeCompleted(MissionType::Police) &&
                         cars.GetOfType(CarController::CarType::Taxi) != cars.CarModels[0] && log.errors.empty();
      // Set after the findings, so a parent that sees it true can read them as complete.
      witness.hasLoaded = true;
      play(cars);
      Platform::Files::Flush();
      _exit(0);
    }
    while (!witness.hasLoaded && waitpid(process, nullptr, WNOHANG) == 0) std::this_thread::sleep_for(200us);
    EXPECT_TRUE(witness.hasLoaded);
    return process;
  }

  static void Finish(pid_t process) { waitpid(process, nullptr, 0); }

  // A shared mapping stays common to both sides of a fork, where an ordinary member would be
  // copied. It is ready before the constructor's body, which already starts a run.
  Witness& witness =
      *new (mmap(nullptr, sizeof(Witness), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Witness{};
};

TEST_F(Interruptions, AKillInTheMiddleOfSavingLeavesTheProgressIntact) {
  RandomStream chance(1);
  int coins = 100;
  int mostLost = 0;
  for (int kills = 0; kills <= 200; ++kills) {
    // Read before the new run overwrites it: if the killed run reached 130 and this one finds 128,
    // two coins were lost.
    const int reached = witness.coinsReached;
    const pid_t process = StartRun([this](ShopGarage::CarSaveController& cars) {
      // A coin and another car every millisecond, so that a save is nearly always under way.
      for (int balance = witness.coinsFound + 1;; ++balance) {
        GameSettings::SetCoinsAmount(balance);
        // Picks model 1 or 2, both taxis, and never model 0, which isIntact rules out.
        cars.Use(*cars.CarModels[1 + balance % 2]);
        witness.coinsReached = balance;
        std::this_thread::sleep_for(1ms);
      }
    });
    std::this_thread::sleep_for(chance.Range(0, 30'000) * 1us);
    kill(process, SIGKILL);
    Finish(process);

    ASSERT_TRUE(witness.isIntact) << "after " << kills << " kills";
    ASSERT_GE(witness.coinsFound, coins);
    coins = witness.coinsFound;
    mostLost = std::max(mostLost, reached - coins);
  }
  EXPECT_GT(coins, 100) << "nothing was ever saved";
  RecordProperty("most_coins_lost", mostLost);
}

TEST_F(Interruptions, AFullDiskLosesNothingThatWasSaved) {
  Finish(StartRun([](ShopGarage::CarSaveController& cars) {
    // From here on every write breaks off after a few bytes.
    Platform::Files::Flush();
    // By default the signal for an oversized file ends the process; ignored, it lets the write
    // fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit room{.rlim_cur = 10, .rlim_max = 10};
    setrlimit(RLIMIT_FSIZE, &room);
    GameSettings::SetCoinsAmount(500);
    // If this choice reached the disk, the next run would tell, as model 0 makes isIntact false.
    cars.Use(*cars.CarModels[0]);
  }));
  Finish(StartRun([](ShopGarage::CarSaveController&) {}));
  EXPECT_TRUE(witness.isIntact);
  EXPECT_EQ(witness.coinsFound, 100);
}

}  // namespace
