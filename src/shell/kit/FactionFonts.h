#pragma once
// One way of dressing a wrestler's name: the face, its style and its letter spacing. The screen
// manager keeps one per faction and one per wrestler type.
#include <string>

namespace tuvex {

struct FactionFonts {
  // A face of the font library ("display", "heading", "body").
  std::string font = "display";
  bool bold = false;
  bool italic = false;
  bool upperCase = false;
  float spacing = 0;
};

}  // namespace tuvex
