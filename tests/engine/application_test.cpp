/*
 * Runs an application without display or sound through its whole life and compares the log with
 * the expected order of calls. Witness writes a line for each call it gets and the hooks write
 * theirs between them, so a single list shows the order across both. The scene and hooks are
 * registered before the application starts.
 */
#include "engine/application.h"

#include <gmock/gmock.h>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "tests/support/log_capture.h"

namespace {

using testing::ElementsAre;

class Witness final : public Component {
  void Awake() override { Log::Info("awake"); }
  void Start() override { Log::Info("start"); }
  void OnApplicationFocus(bool focused) override { Log::Info("focus {}", focused); }
  void OnApplicationPause(bool paused) override { Log::Info("pause {}", paused); }
  void OnApplicationQuit() override { Log::Info("quit"); }
  void OnDestroy() override { Log::Info("destroy"); }
};

TEST(Application, TellsOfEachTurnOfItsLifeOnceAndInOrder) {
  // Lives outside the block below, because the last two lines are logged when the application is
  // destroyed at its end.
  LogCapture log;
  SceneManager::Register("First", [] { GameObject::Create("Witness").Add<Witness>(); });
  Application::AddHook(Application::HookPhase::AfterFirstScene, [] { Log::Info("after"); });
  // Registered ahead of the working hook, to show that an exception is logged and does not keep
  // the next one from running.
  Application::AddHook(Application::HookPhase::BeforeFirstScene, [] { throw std::runtime_error("a broken hook"); });
  Application::AddHook(Application::HookPhase::BeforeFirstScene, [] { Log::Info("before"); });
  {
    Application application({.display = Application::Display::None, .sound = false});
    Application::Start();
    application.Step(true);
    using namespace Platform;
    for (const Platform::Event& event : std::initializer_list<Platform::Event>{
             FocusEvent{true}, FocusEvent{false}, MinimiseEvent{true}, MinimiseEvent{true}, MinimiseEvent{false}}) {
      application.Handle(event);
    }
  }
  EXPECT_THAT(log.infos, ElementsAre("before", "awake", "after", "start", "focus false", "pause true", "pause false",
                                     "quit", "destroy"));
  EXPECT_TRUE(log.TakeError("a broken hook"));
}

}  // namespace
