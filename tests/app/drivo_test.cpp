/*
 * Starts the built game as a separate process, mostly on a virtual display, and judges it by its
 * exit status, its output, its windows and the files it leaves. The fixture prepares the
 * environment that started programs inherit, so a test that wants other values must set them
 * before it starts a program. Where a test makes a `Desktop`, it does so before the programs, so
 * that they are destroyed before their display. The last test instead runs the engine inside this
 * process.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "platform/folders.h"
#include "tests/app/desktop.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// Far longer than the game takes to do what it should, so that only a hang runs out of it.
constexpr auto kLongEnough = 30s;

/// Until `condition` holds, for up to `kLongEnough`; whether it did.
bool Eventually(const std::function<bool()>& condition) {
  const auto end = std::chrono::steady_clock::now() + kLongEnough;
  while (!condition() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(50ms);
  // Asked once more, so that a condition that came to hold during the last sleep still counts.
  return condition();
}

class Drivo : public testing::Test {
 protected:
  Drivo() {
    // Without these a started program finds no display, unless the test makes a `Desktop` after
    // this constructor has run.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    setenv("XDG_DATA_HOME", Platform::Folders::Data().c_str(), 1);
    setenv("XDG_CACHE_HOME", Platform::Folders::Cache().c_str(), 1);
    // Nobody wants to hear the tests.
    setenv("ALSOFT_DRIVERS", "null", 1);
  }

  static std::vector<std::string> Command() {
    // Taken from the running test's own path, so the working directory does not matter.
    return {std::filesystem::read_symlink("/proc/self/exe").replace_filename("drivo")};
  }

  /// The program alone in `folder`, as it is once copied out of its build.
  static std::string CopyTo(const std::filesystem::path& folder) {
    create_directories(folder);
    // Throws when the copy is already there, so each call needs a folder without one.
    copy_file(Command()[0], folder / "drivo");
    return folder / "drivo";
  }

  static testing::Matcher<std::string> NamesWhereItLooked(const std::filesystem::path& root) {
    return testing::AllOf(testing::HasSubstr((root / "bin/assets").string()),
                          testing::HasSubstr((root / "share/drivo").string()));
  }
};

TEST_F(Drivo, OpensAWindowButNoInternetSocketAndEndsWellWhenItIsClosed) {
  const Desktop desktop;
  // An internet socket would end the game by SIGSYS, and `Wait` would then give a negative number
  // instead of 0.
  Program game(Command(), Program::Internet::Forbidden);
  const Desktop::WindowId window = desktop.WaitForWindow("Drivo");
  desktop.Click(window, 640, 360);
  desktop.Close(window);
  EXPECT_EQ(game.Wait(), 0);
}

TEST_F(Drivo, EndsWellOnSigtermAndNeedsNoSoundDevice) {
  // Replaces the "null" that the fixture has just set; the fixture sets it again for the next
  // test.
  setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
  const Desktop desktop;
  Program game(Command());
  desktop.WaitForWindow("Drivo");
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 0);
}

TEST_F(Drivo, EndsOnSigtermEvenWhenItsQuitCannotFinish) {
  const Desktop desktop;
  Program game(Command());
  ASSERT_TRUE(desktop.WaitForWindowOf(game));
  // Everything that the game asks of the display from now on waits for ever.
  desktop.Freeze();
  game.Signal(SIGTERM);
  // The negative number means that the signal itself ended the game, whereas a finished quit would
  // give 0 as in the test above.
  EXPECT_EQ(game.WaitFor(kLongEnough), -SIGTERM);
}

TEST_F(Drivo, PlaysAndEndsWellWithClosedStandardDescriptors) {
  const Desktop desktop;
  const std::string saved = Platform::Folders::Data() + "/drivo/preferences.json";
  const struct {
    std::vector<int> closed;
    int signal;
  } cases[] = {{{2}, SIGTERM}, {{1, 2}, SIGINT}, {{1, 2}, SIGTERM}, {{0, 1, 2}, SIGTERM}};
  for (const auto& [closed, signal] : cases) {
    // The first case reads "{ 2 } closed, TERM" in a failure.
    SCOPED_TRACE(fmt::format("{} closed, {}", testing::PrintToString(closed), sigabbrev_np(signal)));
    // Removed before each start, so that finding it afterwards proves that this very run saved it.
    std::filesystem::remove(saved);
    Program game(Command(), Program::Internet::Allowed, closed);
    EXPECT_TRUE(desktop.WaitForWindowOf(game));
    game.Signal(signal);
    EXPECT_EQ(game.WaitFor(kLongEnough), 0);
    EXPECT_TRUE(std::filesystem::exists(saved)) << "what the quit saves";
  }
}

TEST_F(Drivo, ASecondCopyOnTheSameHomeBringsTheFirstToTheFrontAndEnds) {
  const Desktop desktop;
  Program first(Command());
  const std::optional<Desktop::WindowId> firstWindow = desktop.WaitForWindowOf(first);
  ASSERT_TRUE(firstWindow);
  // One on a home of its own plays beside it, and covers it.
  setenv("XDG_DATA_HOME", (Platform::Folders::Cache() + "/other").c_str(), 1);
  Program other(Command());
  const std::optional<Desktop::WindowId> otherWindow = desktop.WaitForWindowOf(other);
  ASSERT_TRUE(otherWindow);
  // Without this the last check could pass though nothing had raised the first window.
  ASSERT_TRUE(desktop.IsAbove(*otherWindow, *firstWindow));

  // The running games keep the environment they started with; only the next one gets the first
  // one's home again.
  setenv("XDG_DATA_HOME", Platform::Folders::Data().c_str(), 1);
  Program second(Command());
  ASSERT_EQ(second.WaitFor(kLongEnough), 0);
  std::vector<std::string> said;
  while (!second.IsAtEnd()) said.push_back(second.ReadLine());
  EXPECT_THAT(said, testing::Contains(HasSubstr(fmt::format("Another copy of the game plays on {}/drivo (process {})",
                                                            Platform::Folders::Data(), first.Id()))));
  // Polled, because the window may come to the front only after the second copy has ended.
  EXPECT_TRUE(Eventually([&] { return desktop.IsAbove(*firstWindow, *otherWindow); }));

  for (Program* game : {&first, &other}) {
    // Neither game may have ended on account of the second copy.
    EXPECT_FALSE(game->HasEnded());
    game->Signal(SIGTERM);
    EXPECT_EQ(game->Wait(), 0);
  }
}

TEST_F(Drivo, WithNoDisplayItSaysSoInOneLine) {
  Program game(Command());
  EXPECT_EQ(game.Wait(), 1);
  EXPECT_THAT(game.ReadLine(), testing::HasSubstr("no display"));
  // The end of the output, so the message was the only line.
  EXPECT_EQ(game.ReadLine(), "");
}

TEST_F(Drivo, WithoutItsAssetsItSaysWhereItLookedAndEndsWithAnError) {
  // Files that every build copies, without what it bakes, are no assets either.
  const std::vector<std::vector<std::string>> layouts = {
      {},
      {"bin/assets/ProjectSettings.json", "bin/assets/Pictures/"},
      {"share/drivo/ProjectSettings.json", "share/drivo/LanguageText/Textenglish.json"},
  };
  for (std::size_t i = 0; i < layouts.size(); ++i) {
    SCOPED_TRACE(i);
    const std::filesystem::path root = Platform::Folders::Cache() + "/" + std::to_string(i);
    for (const std::filesystem::path file : layouts[i]) {
      create_directories((root / file).parent_path());
      // A path that ends in a slash has no file name: for "bin/assets/Pictures/" the parent is
      // "bin/assets/Pictures", so only the folder is made.
      if (file.has_filename()) std::ofstream(root / file) << "{}";
    }
    Program game({CopyTo(root / "bin")});
    EXPECT_EQ(game.Wait(), 1);
    // There is no display here either, yet the line is about the assets, so they are looked for
    // first.
    EXPECT_THAT(game.ReadLine(), NamesWhereItLooked(root));
    EXPECT_EQ(game.ReadLine(), "");
  }
}

TEST_F(Drivo, WithoutItsAssetsOnADesktopItShowsWhereItLookedUntilTheBoxIsClosed) {
  const std::filesystem::path root = Platform::Folders::Cache();
  const Desktop desktop;
  Program game({CopyTo(root / "bin")});
  // The box has to be closed before the wait, as the game ends only after that.
  desktop.Close(desktop.WaitForBox("Drivo"));
  EXPECT_EQ(game.Wait(), 1);
  EXPECT_THAT(game.ReadLine(), NamesWhereItLooked(root));
}

TEST_F(Drivo, InstalledItTakesItsOwnCopyOfTheAssetsOverAnEmptyFolderBesideIt) {
  // The test runs from the top of the build tree, which `cmake --install` takes as its argument.
  const std::filesystem::path build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const std::filesystem::path prefix = Platform::Folders::Cache() + "/installed";
  Program install({"cmake", "--install", build, "--prefix", prefix});
  while (!install.IsAtEnd()) install.ReadLine();
  ASSERT_EQ(install.Wait(), 0);
  // A link could lead back into the build, and the installed game would then not have assets of
  // its own.
  EXPECT_FALSE(is_symlink(prefix / "share/drivo"));
  create_directories(prefix / "bin/assets");

  // It gets past its assets to the window.
  Program game({prefix / "bin/drivo"});
  // The missing display is the failure wanted here: a game without assets would have named the
  // folders it searched.
  EXPECT_EQ(game.Wait(), 1);
  EXPECT_THAT(game.ReadLine(), testing::HasSubstr("no display"));
}

TEST_F(Drivo, AClickOnTheWindowReachesTheSceneAsATouch) {
  // Static because a local class cannot use the automatic variables of the function around it.
  static Vec2 touched;
  class QuitOnTouch final : public Component {
    void Update() override {
      if (!Input::PointerReleased()) return;
      touched = Input::PointerPosition();
      Application::Quit();
    }
  };
  SceneManager::Register("First", [] { GameObject::Create("Listener").Add<QuitOnTouch>(); });

  const Desktop desktop;
  Application application({.size = {800, 400}});
  // The click is sent before `Run`, so it has to wait in the window's event queue until the loop
  // takes it.
  desktop.Click(desktop.WaitForWindow("Drivo"), 200, 100);
  application.Run();
  // Clicks count from the top and touches from the bottom: in a window 400 high, y = 100 becomes
  // 400 - 100 = 300, while x stays 200.
  EXPECT_EQ(touched, Vec2(200.f, 300.f));
}

}  // namespace
