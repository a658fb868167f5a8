/*
 * Creates a screen's root and fade group in the constructor, then places ShellWidgets controls on
 * it; the template method Screen later wires the same root and group to the component.
 */
#include "shell/kit/ScreenBuilder.h"

#include "platform/ui/RectTransform.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {

ScreenBuilder::ScreenBuilder(platform::GameObject* parent, const std::string& name) {
  platform::RectTransform* rect = platform::RectTransform::Create(name, parent);
  rect->Stretch();
  root_ = rect->GetGameObject();
  root_->SetActive(false);
  group_ = root_->AddComponent<platform::CanvasGroup>();
}

platform::UILabel* ScreenBuilder::Title(const std::string& text, float fromTop, float height, float side) {
  platform::UILabel* title = ShellWidgets::Title(root_, "Title", text);
  ShellWidgets::TopBand(platform::RectTransform::Of(title->GetGameObject()), fromTop, height, side);
  return title;
}

platform::UIButton* ScreenBuilder::BottomButton(platform::GameObject* parent, const std::string& name,
                                                const std::string& text, platform::Vector2 size, platform::Color color,
                                                float fromBottom, float across) {
  platform::UIButton* button = ShellWidgets::Button(parent, name, text, size, color);
  // The anchor is the middle of the parent's bottom edge, so a row of two takes opposite `across`
  // values, such as -200 and 200, and stays centred at any width.
  platform::RectTransform::Of(button->GetGameObject())->Place({0.5f, 0}, {across, fromBottom}, size);
  return button;
}

}  // namespace tuvex
