/*
 * Starts the game in English and then, with cleared preferences, on a Russian device. Both runs
 * follow the start from the first scene through the fade to the main menu, go back and read the
 * question about quitting. The first declines and must get its menu back; the second accepts and
 * must see the game quit.
 */
#include "engine/ui/text.h"
#include "framework/core/interface/views/warning_panel.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "tools/playtest/scenario.h"
#include "tools/playtest/skills/screens.h"

namespace {

using Lumo::SceneLoaderBase;

// The language serves only to name the shots; it is the device that chooses what the game speaks.
void ReachMainMenu(Player& child, const std::string& language) {
  child.Expect(SceneLoaderBase::IsSceneActive("InitScene"), "the game opens on the start-up scene");
  child.WaitUntil("the fade shows its progress", [] { return bool(Player::Find("Progress/Track")); });
  child.Expect(SceneLoaderBase::IsSceneActive("InitScene"), "the screen is covered before the scene changes");
  child.Shot("fade-" + language);
  child.WaitForScene("MainMenu");
  child.WaitUntil("the fade is gone", [] { return !Player::Find("FadeScreen(Clone)"); });
  child.ExpectCanTap("Play");
  LookInEveryShape(child, "menu-" + language, {.main = {"Play"}});
}

void AskToQuit(Player& child, const std::string& language, std::string_view question) {
  child.Back();
  child.WaitUntil("the game asks before it quits", Lumo::WarningPanel::IsShown);
  child.Wait(0.5f);
  child.Expect(Player::Find("Board/Message")->Get<Text>()->GetText() == question, "it asks in " + language);
  LookInEveryShape(child, "quit-" + language, {.main = {"Answers/Accept", "Answers/Cancel"}, .whole = {"Board"}});
}

void BootsInEnglish(Player& child) {
  ReachMainMenu(child, "english");
  AskToQuit(child, "english", "Leave the game?");
  child.Tap("Answers/Cancel");
  // Finding the button would prove little, as it may exist beneath the question. Being tappable
  // means that nothing covers it any more.
  child.WaitUntil("the menu is back", [] { return Player::CanTap("Play"); });
}

// The home is shared with the English run, so whatever that run stored has to go before this one
// can count as new.
void NewRussianDevice(Player::Setup&) {
  Platform::Preferences::DeleteAll();
  Platform::Device().language = Platform::SystemLanguage::Russian;
}

void BootsInRussian(Player& child) {
  ReachMainMenu(child, "russian");
  AskToQuit(child, "russian", "Выйти из игры?");
  child.Tap("Answers/Accept");
  child.WaitForQuit();
}

const Scenario boot("boot", {{.play = BootsInEnglish}, {.prepare = NewRussianDevice, .play = BootsInRussian}});

}  // namespace
