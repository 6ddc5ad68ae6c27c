/*
 * Shows the framework's overlays, each as a subject whose name starts with `overlay-`. Overlay
 * wraps a function that puts one up in a builder that adds a camera and installs the framework,
 * then leaves the call to a coroutine handler. The function therefore runs after the build, when
 * the framework is in place.
 */
#include "content/framework/dialogue.h"
#include "content/framework/framework_content.h"
#include "content/interface/kit.h"
#include "engine/render/camera.h"
#include "framework/core/deferred/coroutine_handler.h"
#include "framework/core/interface/views/service_message.h"
#include "framework/core/interface/views/warning_panel.h"
#include "framework/core/scenes/fade/service_fade.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "tools/preview/subject.h"

namespace {

using namespace Content::Ui;
using Lumo::WarningPanel;

// A plain function pointer is taken, so only lambdas without captures fit.
Subject Overlay(std::string name, void (*show)()) {
  return {"overlay-" + name, [show](GameObject& root) {
            // Having its own camera, the subject is not given one aimed at its contents, of which
            // there are none yet.
            root.Add<Camera>();
            Content::InstallFramework();
            // Overlays are set up as they wake, and nothing wakes while a subject is being built.
            root.Add<Lumo::CoroutineHandler::ForThisScene>().Invoke(show, 0.f);
          }};
}

const Subject kLoading = Overlay("loading", [] {
  Lumo::ServiceFade::FadeScreen(1.f, 0.f);
  Lumo::ServiceFade::ShowLoadingUI();
  // No scene is being loaded here, so the progress is set by hand.
  Lumo::SceneLoaderBase::ChangeLoadProgress(0.4f);
  Lumo::ServiceMessage::Show("1.5/3.25 Mb Пожалуйста, подождите, скачивается обновление.", 0.f);
});
const Subject kUpdate = Overlay("update", [] { WarningPanel::ShowUpdateApplication(); });
const Subject kWait = Overlay("wait", [] { WarningPanel::ShowPleaseWait(true, false); });
const Subject kOffline = Overlay("offline", [] { WarningPanel::ShowNoConnection(true, false); });
// The toggle and both answers get null handlers, as this dialogue is there to be looked at.
const Subject kChoice = Overlay("choice", [] {
  WarningPanel::Show("Рекомендуется использовать только сеть WiFi", true, false)
      .SetToggle("Использовать WiFi сеть", nullptr, true)
      .OnAccept(nullptr, true)
      .OnCancel(nullptr, true);
});
const Subject kDialogue = Overlay("dialogue", [] {
  const Dialogue dialogue = AddDialogue(ScreenCanvas("Screen"), "Dialogue", "Settings", {720.f, 380.f});
  const Widget row = Row(dialogue.board, "Switches", 48.f);
  IconToggle(row, "Sound", Icon::kSound, Icon::kSoundOff).Get<Toggle>().SetIsOn(true);
  IconToggle(row, "Music", Icon::kMusic, Icon::kMusicOff);
  // Called with a delay of 0.1, after the switches have been put on the board.
  dialogue.panel->Invoke({dialogue.panel, &Lumo::DialoguePanel::TogglePannel}, 0.1f);
});

}  // namespace
