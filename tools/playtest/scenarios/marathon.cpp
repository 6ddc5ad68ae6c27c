/*
 * Plays fifty missions in a row in one process, without internet sockets, and then checks that
 * memory has not kept growing. Prepare sets up the run and Marathon plays it, taking a memory
 * reading early on as the baseline for the last one. The police missions along the way also have
 * to cover three kinds of crime.
 */
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include "framework/engagement/ads/ads_manager.h"
#include "game/missions/flow/missions_controller.h"
#include "tools/playtest/scenario.h"
#include "tools/playtest/skills/driving.h"
#include "tools/playtest/skills/playing_on.h"

namespace {

constexpr int kMissions = 50;
constexpr int kWarmUpMissions = 5;
constexpr double kAllowedGrowth = 1.05;

/// From now on, asking for an internet socket ends the process with "Bad system call".
void ForbidNetwork() {
  // Jump offsets count the instructions to skip: a call other than socket skips four and lands on
  // ALLOW, while AF_INET skips one and lands on KILL, as AF_INET6 does by falling through.
  sock_filter rules[] = {BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
                         BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_socket, 0, 4),
                         BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args)),
                         BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AF_INET, 1, 0),
                         BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AF_INET6, 0, 1),
                         BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
                         BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW)};
  const sock_fprog filter{std::size(rules), rules};
  // Without no_new_privs the kernel refuses a filter from an unprivileged process. On failure the
  // run goes on unwatched.
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0) {
    fmt::print("This system cannot filter system calls, so the network is not watched\n");
  }
}

double ResidentMegabytes() {
  long reservedPages = 0;
  long residentPages = 0;
  // Both counts are in pages: 25600 resident pages of 4096 bytes give 100 MB.
  std::ifstream("/proc/self/statm") >> reservedPages >> residentPages;
  return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1024. * 1024.);
}

void Prepare(Player::Setup& setup) {
  ForbidNetwork();
  SkipTutorial(setup);
}

void Marathon(Player& child) {
  constexpr std::array kRound{MissionType::Police, MissionType::Taxi, MissionType::FireFight};
  std::set<MissionsController::PoliceMissionType> crimes;
  double warm = 0.;
  // Leaving the game before the adverts' layer has started is an error.
  child.WaitUntil("the application has settled", Lumo::AdsManager::Current);
  for (int won = 1; won <= kMissions; ++won) {
    // The first win is at index 1, so the order is Taxi, FireFight, Police, and every third
    // mission is a police one.
    const MissionType type = kRound[won % kRound.size()];
    WinMission(child, type);
    if (type == MissionType::Police) crimes.insert(MissionsController::CurrentPoliceMissionType());
    // By the fifth win each of the three types has been played at least once, so what they load
    // first is in the baseline.
    if (won == kWarmUpMissions) warm = ResidentMegabytes();
    fmt::print("Mission {} won at {:.0f} s, with {:.1f} MB\n", won, Time::RealNow(), ResidentMegabytes());
  }
  child.Expect(crimes.size() == 3, "every kind of crime was solved");
  child.Expect(ResidentMegabytes() < warm * kAllowedGrowth,
               fmt::format("memory stays within 5 % of {:.1f} MB, but it is {:.1f} MB", warm, ResidentMegabytes()));
}

const Scenario marathon("marathon", {{Prepare, Marathon}});

}  // namespace
