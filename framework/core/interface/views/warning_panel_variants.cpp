#include "engine/scene/resources.h"
#include "framework/core/interface/views/warning_panel.h"
#include "framework/core/settings/const_settings.h"
#include "framework/services/localization/languages.h"

namespace Lumo {
namespace {

using Languages::Language;

bool IsRussian() { return Languages::GetLanguage() == Language::Russian; }

std::string PleaseWaitText() {
  switch (Languages::GetLanguage()) {
    case Language::Arabic: return "ارجوك انتظر";
    case Language::Chinese: return "请耐心等待";
    case Language::French: return "S'il vous plaît, attendez";
    case Language::German: return "Warten Sie mal";
    case Language::Italian: return "Attendere prego";
    case Language::Polish: return "Proszę czekać";
    case Language::Portuguese: return "Por favor aguarde";
    case Language::Russian: return "Пожалуйста, подождите";
    case Language::Spanish: return "Por favor espera";
    default: return "Please wait";
  }
}

}  // namespace

WarningPanel& WarningPanel::ShowUpdateApplication() {
  WarningPanel& panel = Show(IsRussian() ? "Пожалуйста, обновите игру!" : "Please update!", true, false);
  panel.SetTitle(IsRussian() ? "Вышло важное обновление!" : "Update is available!");
  if (Platform::Device().platform != Platform::RuntimePlatform::Android) return panel.OnAccept(nullptr, true);
  return panel.OnAccept([] { Platform::OpenLink(ConstSettings::GetApplicationMarketURL()); }, false);
}

WarningPanel& WarningPanel::ShowWarningTryLater(bool layer_above_fade, bool isOrderedView) {
  if (agent) return *agent;
  return Show(IsRussian() ? "Ой, что-то сломалось. Пожалуйста, повторите попытку позже."
                          : "Oh, something broken. Please try again later.",
              layer_above_fade, isOrderedView);
}

WarningPanel& WarningPanel::ShowPleaseWait(bool layer_above_fade, bool externalLink) {
  return Show(PleaseWaitText(), layer_above_fade, externalLink).SetEndlessProgress(true).OnFadeClick(nullptr, true);
}

WarningPanel& WarningPanel::ShowNoConnection(bool layer_above_fade, bool isOrderedView) {
  const Sprite* picture = Resources::Find<Sprite>("Nointernet");
  return Show(layer_above_fade, isOrderedView).SetImage(picture ? *picture : Sprite{}, true);
}

}  // namespace Lumo
