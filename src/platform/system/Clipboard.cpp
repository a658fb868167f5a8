/*
 * Stores text in the game's own memory on each SetText and also hands it to SDL when the system
 * clipboard is usable. GetText asks SDL under the same condition and otherwise returns the memory
 * copy.
 */
#include "platform/system/Clipboard.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/system/Services.h"

namespace platform {
namespace {

std::string& MemoryClipboard() {
  static std::string text;
  return text;
}

bool SystemClipboardUsable() { return !Services::IsHeadless() && SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

void Clipboard::SetText(std::string_view text) {
  // Also gives SDL the null-terminated string it needs, which a string_view does not promise.
  MemoryClipboard() = std::string(text);
  if (!SystemClipboardUsable()) return;
  // The text is never logged: it can be the player's support key.
  if (SDL_SetClipboardText(MemoryClipboard().c_str()) != 0) {
    LogWarning("clipboard: the system clipboard refused the text ({}); keeping it in the game", SDL_GetError());
  }
}

std::string Clipboard::GetText() {
  if (!SystemClipboardUsable()) return MemoryClipboard();
  char* text = SDL_GetClipboardText();
  if (!text) return MemoryClipboard();
  std::string out(text);
  // SDL allocated this text, so SDL must free it, once it is copied.
  SDL_free(text);
  return out;
}

}  // namespace platform
