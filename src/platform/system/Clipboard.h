#pragma once
// The system clipboard through SDL; headless runs and runs without a video subsystem keep the
// text in memory instead, so copying works the same in scripts.
#include <string>
#include <string_view>

namespace platform {

class Clipboard {
 public:
  static void SetText(std::string_view text);
  static std::string GetText();
};

}  // namespace platform
