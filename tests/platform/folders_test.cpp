#include "platform/folders.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "platform/process.h"

namespace Platform {
namespace {

/// A process that claims the data folder, says whether it holds it, and then whether it was asked to show itself.
class Claimant {
 public:
  Claimant() {
    if (pipe(_ends) != 0 || (_process = fork()) < 0) throw std::runtime_error("Cannot start a claimant");
    if (_process == 0) {
      Tell(Folders::ClaimData() ? 'n' : 'y');
      while (!Process::TakeShowRequest()) usleep(1000);
      Tell('s');
      pause();
      _exit(EXIT_SUCCESS);
    }
    close(_ends[1]);
  }
  ~Claimant() {
    End();
    close(_ends[0]);
  }
  Claimant(const Claimant&) = delete;
  Claimant& operator=(const Claimant&) = delete;

  pid_t Id() const { return _process; }
  /// Its next word: 'y' or 'n' for the claim, 's' once asked to show; 0 once it has ended.
  char Hear() const {
    char word = 0;
    return read(_ends[0], &word, 1) == 1 ? word : 0;
  }
  /// As a crash would.
  void End() {
    if (_process <= 0) return;
    kill(_process, SIGKILL);
    waitpid(_process, nullptr, 0);
    _process = 0;
  }

 private:
  void Tell(char word) const {
    if (write(_ends[1], &word, 1) != 1) _exit(EXIT_FAILURE);
  }

  int _ends[2] = {-1, -1};
  pid_t _process = 0;
};

TEST(Folders, TheDataFolderIsHeldByOneProcessUntilItEndsHoweverItEnds) {
  {
    Claimant first;
    ASSERT_EQ(first.Hear(), 'y');
    EXPECT_EQ(Folders::ClaimData(), first.Id());
    // Nor does it let go when the folder is deleted under the game, which plays on and makes it again when it saves.
    std::filesystem::create_directories(Folders::Data());
    std::filesystem::remove_all(Folders::Data());
    EXPECT_EQ(Folders::ClaimData(), first.Id());
    // The holder takes the request to show itself, and lives on.
    Process::AskToShow(first.Id());
    EXPECT_EQ(first.Hear(), 's');
    first.End();
  }
  EXPECT_EQ(Folders::ClaimData(), std::nullopt);
  EXPECT_EQ(Folders::ClaimData(), std::nullopt) << "a second claim of the process's own folder";

  // A child has none of its parent's claims, though it has a copy of its memory.
  Claimant child;
  EXPECT_EQ(child.Hear(), 'n');
  EXPECT_EQ(Folders::ClaimData(), std::nullopt);

  const std::string home = Folders::Cache() + "/other";
  Folders::SetHome(home);
  Claimant onAnotherHome;
  EXPECT_EQ(onAnotherHome.Hear(), 'y');
  EXPECT_EQ(Folders::ClaimData(), onAnotherHome.Id());
}

}  // namespace
}  // namespace Platform
