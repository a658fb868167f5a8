/*
 * Builds the plain pieces that screens are made of: a few palette colours, layouts for rectangles,
 * and images, labels and buttons with the common look. The layout helpers rewrite the anchors,
 * pivot and offsets of a rectangle the caller already has, while the widget makers create a new
 * object under the given parent and return its component for further changes. No state is kept
 * between calls.
 */
#include "shell/ShellWidgets.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"

namespace tuvex {

platform::Color ShellWidgets::Night() { return platform::Color::FromHex(0x0D1020); }

platform::Color ShellWidgets::PanelColor() { return platform::Color::FromHex(0x1C2346); }

platform::Color ShellWidgets::DimText() { return platform::Color::FromHex(0x9AA4C8); }

// Distances count inwards from the parent's edges. Offsets are relative to the anchors, so right
// and top change sign: a right of 20 becomes an x of -20, which is 20 units inside the right edge.
void ShellWidgets::Inset(platform::RectTransform* rt, float left, float bottom, float right, float top) {
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetOffsetMin({left, bottom});
  rt->SetOffsetMax({-right, -top});
}

// Both offsets are measured from the parent's top edge with y growing upwards, hence the minus
// signs: fromTop 100 and height 80 give a band from -180 to -100.
void ShellWidgets::TopBand(platform::RectTransform* rt, float fromTop, float height, float side) {
  rt->SetAnchors({0, 1}, {1, 1});
  rt->SetPivot({0.5f, 1});
  rt->SetOffsetMin({side, -fromTop - height});
  rt->SetOffsetMax({-side, -fromTop});
}

// The mirror of TopBand, measured up from the bottom edge: fromBottom 40 and height 120 cover 40
// to 160.
void ShellWidgets::BottomBand(platform::RectTransform* rt, float fromBottom, float height, float side) {
  rt->SetAnchors({0, 0}, {1, 0});
  rt->SetPivot({0.5f, 0});
  rt->SetOffsetMin({side, fromBottom});
  rt->SetOffsetMax({-side, fromBottom + height});
}

platform::UIImage* ShellWidgets::Dimmer(platform::GameObject* parent, const std::string& name) {
  platform::RectTransform* rt = platform::RectTransform::Create(name, parent);
  rt->Stretch();
  auto* image = rt->GetGameObject()->AddComponent<platform::UIImage>();
  image->SetColor(platform::Color(0, 0, 0, 0.6f));
  return image;
}

// The rectangle keeps the size and place it was created with, so the caller lays it out, for
// instance with Inset. Slicing keeps the sprite's corners unstretched at other sizes.
platform::UIImage* ShellWidgets::Box(platform::GameObject* parent, const std::string& name, platform::Color color) {
  platform::RectTransform* rt = platform::RectTransform::Create(name, parent);
  auto* image = rt->GetGameObject()->AddComponent<platform::UIImage>();
  image->SetSprite("ui/panel/28/3/12");
  image->SetType(platform::UIImage::Type::SLICED);
  image->SetColor(color);
  return image;
}

platform::UILabel* ShellWidgets::Title(platform::GameObject* parent, const std::string& name, const std::string& text,
                                       float size) {
  platform::UILabel* label = platform::UIFactory::Label(parent, name, text, size, "display", platform::Color::White());
  label->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  label->SetCharacterSpacing(3);
  label->SetUpperCase(true);
  label->SetOutline(3, {0x05, 0x06, 0x10, 0xFF});
  // The size asked for is the upper limit; a long title shrinks to fit, down to 48.
  label->SetAutoSize(true, 48, size);
  // Text takes no taps, so they reach whatever lies under it.
  label->SetRaycastTarget(false);
  return label;
}

platform::UILabel* ShellWidgets::Body(platform::GameObject* parent, const std::string& name, const std::string& text,
                                      float size) {
  platform::UILabel* label = platform::UIFactory::Label(parent, name, text, size, "body", platform::Color::White());
  label->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  label->SetWrap(true);
  label->SetRaycastTarget(false);
  return label;
}

platform::UIButton* ShellWidgets::Button(platform::GameObject* parent, const std::string& name, const std::string& text,
                                         platform::Vector2 size, platform::Color color) {
  platform::UIButton* button = platform::UIFactory::Button(parent, name, text, size);
  if (auto* image = button->GetGameObject()->GetComponent<platform::UIImage>()) image->SetColor(color);
  return button;
}

}  // namespace tuvex
