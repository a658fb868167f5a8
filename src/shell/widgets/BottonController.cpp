/*
 * Switches between the category pages. Awake finds the tabs and pages by path and opens the first
 * one; after that Run turns a tab's name into its number, and Select does the switching.
 */
#include "shell/widgets/BottonController.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/ui/Graphic.h"

namespace tuvex {

namespace {

// A tab that wasn't found or has no graphic is passed over.
void Paint(platform::GameObject* tab, platform::Color color) {
  if (!tab) return;
  if (auto* picture = tab->GetComponent<platform::Graphic>()) picture->SetColor(color);
}

}  // namespace

void BottonController::Awake() {
  platform::GameObject* object = GetGameObject();
  for (int k = 1; k <= TABS; ++k) {
    CategoryButton[k - 1] = object->FindChild("CategoryButton_Set/Category_Button" + std::to_string(k));
    Anim_ButtonSet_Category[k - 1] = object->FindChild("Anim_ButtonSet_Category" + std::to_string(k));
  }
  Category_Button1();
  Paint(CategoryButton[0].Get(), platform::Color::Green());
}

// The chosen tab's own colour isn't touched here; only the others are painted.
void BottonController::Select(int k) {
  for (int i = 1; i <= TABS; ++i) {
    if (i != k) Paint(CategoryButton[i - 1].Get(), platform::Color::White());
    if (platform::GameObject* page = Anim_ButtonSet_Category[i - 1].Get()) page->SetActive(i == k);
  }
}

bool BottonController::Run(std::string_view operation) {
  constexpr std::string_view PREFIX = "Category_Button";
  // Exactly one character may follow the prefix, so "Category_Button12" fails on length and
  // "Category_Button8" on range.
  if (operation.size() == PREFIX.size() + 1 && operation.substr(0, PREFIX.size()) == PREFIX) {
    const int k = operation.back() - '0';
    if (k >= 1 && k <= TABS) {
      Select(k);
      return true;
    }
  }
  platform::LogWarning("BottonController: no tab handler named \"{}\"", operation);
  return false;
}

}  // namespace tuvex
