#pragma once
// Tells the player, once, that this session cannot be saved: the store file would not open (it
// is left as it was, for recovery) and everything lives in memory until the game ends. The
// message waits for the main menu, where the pop-up is seen and not covered by start-up.
#include <string_view>

namespace platform {
class Engine;
}

namespace tuvex {

class UnsavedSessionNotice {
 public:
  static constexpr std::string_view MESSAGE =
      "Your progress can't be saved on this device right now: the save file could not be opened. Restart the game; "
      "if this message comes back, see the support page.";

  // Logs the cause and shows MESSAGE with the message pop-up once start-up has finished.
  static void Watch(platform::Engine& engine, std::string_view storeFile);
};

}  // namespace tuvex
