#pragma once

#include "framework/core/interface/dialogues/canvas_blocker.h"
#include "framework/core/interface/dialogues/pause_panel.h"
#include "framework/core/interface/dialogues/quit_menu.h"
#include "framework/core/interface/views/service_message.h"
#include "framework/core/interface/views/warning_panel.h"
#include "framework/core/interface/widgets/click_handlers.h"
#include "framework/core/layout/alignment.h"
#include "framework/core/layout/smart_aspect_ratio.h"
#include "framework/core/scenes/fade/service_fade.h"
#include "framework/core/settings/lumo_settings.h"

/// Second names under which scenes may ask for the core's components. Each names the component itself: an empty class
/// of its own would behave the same, and our scenes, built in code, never need to tell the two names apart.
namespace Lumo::Linker {

using Lumo::Alignment;
using Lumo::CanvasBlocker;
using Lumo::DialoguePanel;
using Lumo::PausePanel;
using Lumo::PointerClickHandler;
using Lumo::QuitMenu;
using Lumo::ServiceFade;
using Lumo::ServiceMessage;
using Lumo::SmartAspectRatio;
using Lumo::WarningPanel;
using ProjectSettingsContainer = LumoSettingsData;
using SettingsPanel = DialoguePanel;

}  // namespace Lumo::Linker
