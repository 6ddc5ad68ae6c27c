#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/scene/action.h"
#include "engine/time/routine.h"
#include "framework/core/diagnostics/catched_exception.h"
#include "framework/core/settings/editor_bridge.h"
#include "framework/core/utility/collections.h"

class Animator;
class CanvasGroup;

namespace Lumo::Utils {

using EditorBridge::GetApplicationBundle;
using EditorBridge::GetTargetPlatform;
using EditorBridge::isEditor;
using EditorBridge::TryReplaceScriptLinkInAsset;

/// This installation's identifier, made on first use.
std::string GetUID();

void SetCurrentTimeToPref(std::string_view prefKey);
/// Whether it is later than the stored time plus the delay; `defVal` when no time is stored there.
bool HasTimePassed(std::string_view prefKey, std::chrono::milliseconds delay, bool defVal);
bool HasTimePassed(std::string_view prefKey, int days, bool defVal);

std::string Md5Sum(std::string_view text);
/// Removes the numeric character references. One that is never closed stays.
std::string UnencodeHtml(std::string text);

/// 0, with an error line, when the animator has no such clip.
float GetClipLength(const Animator& animator, std::string_view clipName);
/// Where the main camera's aspect lies between the two, from 0 at the narrower to 1 at the wider.
float GetAspectDelta(float min_aspect, float max_aspect);

/// The speed that covers the distance in `duration`; 0 for a duration of 0.
float CalcMultiplier(float current, float target, float duration);
float CalcMultiplier(Vec3 current, Vec3 target, float duration);

/// Fades in real time. With `toggle_object` the group's object is activated to fade in and deactivated once faded out.
Routine FadeAction(Ref<CanvasGroup> group, float target, float duration, Action<> callback, bool toggle_object);

}  // namespace Lumo::Utils
