/*
 * Builds widgets and lays out rects for screens made in code, with no state kept between calls.
 * The widget builders create a child under the parent they are given, style it and return the
 * component a caller goes on to fill or place; for the currency pill that is the amount label, not
 * the pill. The layout helpers instead change a rect that already exists, through its anchors,
 * pivot and offsets. Labels here give up being tap targets, so a tap on the text reaches what lies
 * behind it.
 */
#include "shell/kit/ShellWidgets.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"

namespace tuvex {

// Also the fill of CurrencyPill, so a change here recolours the pills too.
platform::Color ShellWidgets::Night() { return platform::Color::FromHex(0x0D1020); }

platform::Color ShellWidgets::PanelColor() { return platform::Color::FromHex(0x1C2346); }

platform::Color ShellWidgets::DimText() { return platform::Color::FromHex(0x9AA4C8); }

// With the anchors on the parent's opposite corners, the offsets are distances from those corners
// and the rect follows the parent's size. Right and top are negated because the upper offset
// counts from the top right corner, where inwards is negative.
void ShellWidgets::Inset(platform::RectTransform* rt, float left, float bottom, float right, float top) {
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetOffsetMin({left, bottom});
  rt->SetOffsetMax({-right, -top});
}

// Call it once per content, as each call adds another layout group and fitter.
platform::GameObject* ShellWidgets::Column(platform::RectTransform* content, float padding, float spacing) {
  platform::GameObject* object = content->GetGameObject();
  auto* column = object->AddComponent<platform::VerticalLayoutGroup>();
  column->SetPadding({padding, padding, padding, padding});
  column->SetSpacing(spacing);
  column->SetChildControlWidth(true);
  column->SetChildControlHeight(true);
  column->SetChildForceExpandWidth(true);
  // Without this, spare height would be shared out among the rows instead of leaving each at its
  // own height.
  column->SetChildForceExpandHeight(false);
  object->AddComponent<platform::ContentSizeFitter>()->SetVerticalFit(platform::ContentSizeFitter::FitMode::PREFERRED_SIZE);
  return object;
}

// Both anchors sit on the parent's top edge, so y offsets run downwards as negatives: fromTop 100
// and height 50 give a band from -150 to -100.
void ShellWidgets::TopBand(platform::RectTransform* rt, float fromTop, float height, float side) {
  rt->SetAnchors({0, 1}, {1, 1});
  rt->SetPivot({0.5f, 1});
  rt->SetOffsetMin({side, -fromTop - height});
  rt->SetOffsetMax({-side, -fromTop});
}

// Here the anchors sit on the bottom edge and offsets count upwards: fromBottom 20 and height 120
// span 20 to 140.
void ShellWidgets::BottomBand(platform::RectTransform* rt, float fromBottom, float height, float side) {
  rt->SetAnchors({0, 0}, {1, 0});
  rt->SetPivot({0.5f, 0});
  rt->SetOffsetMin({side, fromBottom});
  rt->SetOffsetMax({-side, fromBottom + height});
}

platform::UIImage* ShellWidgets::Dimmer(platform::GameObject* parent, const std::string& name) {
  // The modal draws and takes taps above every layer of the screens (the currency bar, the
  // menu's settings button and song caption, the sound manager's boxes), so nothing under the
  // dim shows through it or answers a tap; among modals, the one shown later lies on top.
  if (!parent->GetComponent<platform::Canvas>()) {
    auto* layer = parent->AddComponent<platform::Canvas>();
    layer->SetOverrideSorting(true);
    // Set only on a canvas added here; a parent that already has one keeps its own sorting.
    layer->SetSortingOrder(MODAL_ORDER);
  }
  platform::RectTransform* rt = platform::RectTransform::Create(name, parent);
  rt->Stretch();
  auto* image = rt->GetGameObject()->AddComponent<platform::UIImage>();
  image->SetColor(platform::Color(0, 0, 0, 0.6f));
  return image;
}

platform::UIImage* ShellWidgets::Box(platform::GameObject* parent, const std::string& name, platform::Color color) {
  platform::RectTransform* rt = platform::RectTransform::Create(name, parent);
  auto* image = rt->GetGameObject()->AddComponent<platform::UIImage>();
  image->SetSprite("ui/panel/28/3/12");
  // Sliced, so the rounded corners keep their shape at whatever size the caller gives the box.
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
  // Long titles shrink from size towards 48 to fit their box, so size is expected to be 48 or
  // more.
  label->SetAutoSize(true, 48, size);
  label->SetRaycastTarget(false);
  return label;
}

platform::UILabel* ShellWidgets::Body(platform::GameObject* parent, const std::string& name, const std::string& text,
                                      float size) {
  platform::UILabel* label = platform::UIFactory::Label(parent, name, text, size, "body", platform::Color::White());
  label->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  // Body text wraps at its given size, where Title shrinks instead.
  label->SetWrap(true);
  label->SetRaycastTarget(false);
  return label;
}

// All measures but the gap of 8 and the font follow the pill's height. At height 100 the corner
// radius is 50, the icon box 80 wide and starting 15 in, and the amount is inset 15 + 80 + 8 = 103
// on the left and 30 on the right.
platform::UILabel* ShellWidgets::CurrencyPill(platform::GameObject* parent, const std::string& name,
                                              const std::string& icon, platform::Vector2 size, float fontSize) {
  platform::UIImage* pill = platform::UIFactory::Panel(parent, name, Night(), size, static_cast<int>(size.y / 2));
  pill->SetRaycastTarget(false);
  const float iconSide = size.y * 0.8f;
  // The icon is text: its name goes into a sprite tag, so it must be one the label's inline
  // sprites know.
  platform::UILabel* iconLabel =
      platform::UIFactory::Label(pill->GetGameObject(), "Icon", "<sprite name=" + icon + ">", iconSide * 0.75f);
  platform::RectTransform* iconRect = platform::RectTransform::Of(iconLabel->GetGameObject());
  iconRect->Place({0, 0.5f}, {size.y * 0.15f, 0}, {iconSide, size.y});
  iconRect->SetPivot({0, 0.5f});
  iconLabel->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  iconLabel->SetRaycastTarget(false);
  platform::UILabel* amount =
      platform::UIFactory::Label(pill->GetGameObject(), "Amount", "0", fontSize, "display", platform::Color::White());
  Inset(platform::RectTransform::Of(amount->GetGameObject()), size.y * 0.15f + iconSide + 8, 0, size.y * 0.3f, 0);
  amount->SetAlignment(platform::TextAlignH::RIGHT, platform::TextAlignV::MIDDLE);
  amount->SetAutoSize(true, fontSize / 2, fontSize);
  amount->SetRaycastTarget(false);
  return amount;
}

platform::UIButton* ShellWidgets::Button(platform::GameObject* parent, const std::string& name, const std::string& text,
                                         platform::Vector2 size, platform::Color color) {
  platform::UIButton* button = platform::UIFactory::Button(parent, name, text, size);
  // The colour goes to the image on the button's own object; a button without one there keeps the
  // look the factory gave it.
  if (auto* image = button->GetGameObject()->GetComponent<platform::UIImage>()) image->SetColor(color);
  return button;
}

}  // namespace tuvex
