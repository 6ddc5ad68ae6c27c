/*
 * Signs in on request, or from `Activate` when the flag in memory is set, and tells listeners the
 * outcome. A success sets that flag and its stored copy together.
 */
#include "game/shell/services/auth_manager.h"

#include "framework/core/deferred/next_frame_call.h"
#include "platform/preferences.h"
#include "platform/services/game_services.h"

namespace Lumo::GameServices::AuthManager {
namespace {

constexpr std::string_view kAutomaticKey = "AUTHENTICATE_GPGS_AUTOMATICALLY";

Platform::GameServices& Service() { return Platform::GameServices::Get(); }

void Note(std::string_view message) {
  if (debug_mode) Log::Info("GameServices.AuthManager :: {}", message);
}

void OnSignInAnswered(bool success) {
  Note(fmt::format("Authentication result = {}", success ? "True" : "False"));
  // A failure leaves the earlier choice as it was.
  if (success) SetAuthenticateOnStart(true);
  // Listeners get the state asked of the service now, not `success` itself.
  OnAuthenticated(IsAuthenticated());
}

}  // namespace

void Activate() {
  if (authenticate_on_start) Authenticate();
}

void Authenticate() {
  Note("Authenticate");
  // Without a local user nothing is asked, and `OnAuthenticated` is not raised.
  if (Service().HasLocalUser()) Service().SignIn(&OnSignInAnswered);
}

bool IsAuthenticated() { return Service().HasLocalUser() && Service().IsSignedIn(); }

void SetAuthenticateOnStart(bool authenticate) {
  authenticate_on_start = authenticate;
  Platform::Preferences::SetInt(kAutomaticKey, authenticate ? 1 : 0);
  NextFrameCall::SavePrefs();
}

bool GetAuthenticateOnStart() { return Platform::Preferences::GetInt(kAutomaticKey) == 1; }

}  // namespace Lumo::GameServices::AuthManager
