// The trading lists' line template: number, headshot, name, the offer button with its price bar
// and, on the ship-out list, the gimmick switch.
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "roster/UIRLine.h"
#include "shell/kit/Look.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {

namespace {

using platform::GameObject;
using platform::RectTransform;

// The row's parts are laid out across this width: number from 16, headshot from 150, name from
// 265, and the offer button from 740 to 990.
constexpr float WIDTH = 1000;
constexpr platform::Vector2 ACTION{250, 120};

// Makes a left-aligned text at x from the row's left edge. The size shrinks from 40 to 32 at the
// least for long names, and the text takes no taps.
platform::UILabel* LineText(GameObject* parent, const std::string& name, float x, float width) {
  platform::UILabel* label = ShellWidgets::Body(parent, name, "", 40);
  RectTransform::Of(label->GetGameObject())->Place({0, 0.5f}, {x, 0}, {width, UIRLine::HEIGHT});
  label->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::MIDDLE);
  label->SetAutoSize(true, 32, 40);
  label->SetRaycastTarget(false);
  return label;
}

}  // namespace

// Builds the template for both lists; withSkin makes the ship-out version.
UIRLine* UIRLine::Build(GameObject* parent, bool withSkin) {
  RectTransform* rect = platform::UIFactory::Rect("Line", parent, {WIDTH, HEIGHT});
  GameObject* root = rect->GetGameObject();
  auto* line = root->AddComponent<UIRLine>();
  // The two templates carry different identifiers, so their rows can be told apart.
  line->identifier = withSkin ? "sell" : "hire";
  // The field is 8 lower than the row, which leaves a gap between neighbouring rows.
  platform::UIImage* field = platform::UIFactory::Panel(root, "Field", ShellWidgets::PanelColor(), {WIDTH, HEIGHT - 8}, 20);
  RectTransform::Of(field->GetGameObject())->Place({0.5f, 0.5f}, {0, 0}, {WIDTH, HEIGHT - 8});
  field->SetRaycastTarget(false);
  line->number = LineText(root, "Number", 16, 110);
  platform::UIImage* head = platform::UIFactory::Panel(root, "Headshot", platform::Color::White(), {100, 100}, 12);
  RectTransform::Of(head->GetGameObject())->Place({0, 0.5f}, {150, 0}, {100, 100});
  head->SetRaycastTarget(false);
  line->headshot = head;
  // With the switch the name ends at 265 + 330 = 595, before the switch at 610. Without it the
  // name may run to 725, before the offer button at 740.
  line->cardname = LineText(root, "Name", 265, withSkin ? 330 : 460);
  platform::UIButton* action = ShellWidgets::Button(root, "Action", "Make Offer", ACTION, Look::STEEL_BLUE);
  RectTransform::Of(action->GetGameObject())->Place({1, 0.5f}, {-10, 0}, ACTION);
  line->action = action;
  // The button's own image, which Fill swaps for a champion's belt.
  line->button = action->GetGameObject()->GetComponent<platform::UIImage>();
  line->offer = action->GetGameObject()->GetComponentInChildren<platform::UILabel>(true);
  // The price in Power, out of six, under the button's caption.
  platform::UIImage* bar = platform::UIFactory::Panel(root, "Price", Look::NOTICE_GOLD, {ACTION.x, 12}, 6);
  // The bar sits 50 below the row's middle, inside the lower edge of the button, whose half height
  // is 60.
  RectTransform::Of(bar->GetGameObject())->Place({1, 0.5f}, {-10, -ACTION.y / 2 + 10}, {ACTION.x, 12});
  // The filled type is what lets Fill show the price through SetFillAmount.
  bar->SetType(platform::UIImage::Type::FILLED);
  bar->SetFillMethod(platform::UIImage::FillMethod::HORIZONTAL);
  bar->SetRaycastTarget(false);
  line->interest = bar;
  if (withSkin) {
    platform::UIButton* swap = ShellWidgets::Button(root, "Skin", "SWAP", {120, 120}, Look::REARRANGE_PURPLE);
    RectTransform::Of(swap->GetGameObject())->Place({1, 0.5f}, {-ACTION.x - 20, 0}, {120, 120});
    // Set only on the ship-out template. Fill takes an empty reference to mean the hiring list and
    // picks the caption by it.
    line->skin = swap->GetGameObject();
  }
  root->SetActive(false);
  return line;
}

}  // namespace tuvex
