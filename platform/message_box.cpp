/*
 * Passes both texts to SDL's simple message box, with no parent window.
 */
#include "platform/message_box.h"

#include <SDL.h>

namespace Platform {

void ShowError(const std::string& title, const std::string& message) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace Platform
