/*
 * Builds one row of the championship setup and ties it to the card picker on the same object.
 * Build leaves the row hidden and blank; UIChampSelect::FillChamp later shows it and writes the
 * belt, head, name and price. A press on the row's button travels up to the enclosing
 * UIChampSelect, which decides whether the picker may open.
 */
#include "calendar/UIChamp.h"

#include "calendar/UIChampSelect.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIFactory.h"
#include "shell/kit/ShellWidgets.h"
#include "shell/kit/UISelector.h"

namespace tuvex {
namespace {

using platform::RectTransform;

constexpr float ROW_HEIGHT = 180;
constexpr platform::Vector2 HEAD{160, 160};
constexpr platform::Vector2 BELT{140, 70};
constexpr platform::Vector2 REASSIGN{250, 150};

}  // namespace

UISelector* UIChamp::Selector() const {
  const platform::GameObject* object = GetGameObject();
  return object ? object->GetComponent<UISelector>() : nullptr;
}

// The picker is the source of the slot, so its champType has to be set before this widget wakes.
// Without a picker the widget keeps the type it has.
void UIChamp::Awake() {
  if (const UISelector* picker = Selector()) champType = picker->champType;
}

UIChamp* UIChamp::Build(platform::GameObject* parent, Segment::TitleMatchType slot) {
  platform::UIImage* row = ShellWidgets::Box(parent, std::string(Segment::TitleName(slot)), ShellWidgets::PanelColor());
  platform::GameObject* object = row->GetGameObject();
  auto* layout = object->AddComponent<platform::LayoutElement>();
  layout->SetPreferredHeight(ROW_HEIGHT);
  auto* picker = object->AddComponent<UISelector>();
  picker->selectorType = SelectorType::Champ;
  picker->champType = slot;
  // The picker fills its candidates when the slot's Reassign opens it, not each time the setup
  // shows the slot: a late collection makes every fill a walk over a thousand cards.
  picker->SetEnabled(false);
  auto* champ = object->AddComponent<UIChamp>();
  // Set directly as well, so the slot is right even if Awake has not run yet.
  champ->champType = slot;

  platform::UIImage* belt = platform::UIFactory::Panel(object, "Belt", platform::Color::White(), BELT, 0);
  RectTransform::Of(belt->GetGameObject())->Place({0, 0}, {200, 14}, BELT);
  belt->SetPreserveAspect(true);
  belt->SetRaycastTarget(false);
  platform::UIImage* head = platform::UIFactory::Panel(object, "Headshot", platform::Color::White(), HEAD, 20);
  RectTransform::Of(head->GetGameObject())->Place({0, 0.5f}, {14, 0}, HEAD);
  head->SetPreserveAspect(true);
  head->SetRaycastTarget(false);
  platform::UILabel* name = platform::UIFactory::Label(object, "Banner", "", 52, "display", platform::Color::White());
  // The name starts at 200, clear of the head that ends at 14 + 160 = 174. It stops 280 short of
  // the right edge, where the button takes 18 + 250 = 268, and stays above the belt.
  ShellWidgets::Inset(RectTransform::Of(name->GetGameObject()), 200, 88, 280, 10);
  name->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::MIDDLE);
  name->SetWrap(false);
  name->SetAutoSize(true, 32, 52);
  name->SetRaycastTarget(false);

  // A dark control, so that the price's green or red reads on it.
  platform::UIButton* button = ShellWidgets::Button(object, "Reassign", "", REASSIGN, ShellWidgets::Night());
  RectTransform::Of(button->GetGameObject())->Place({1, 0.5f}, {-18, 0}, REASSIGN);
  platform::UILabel* price = button->GetGameObject()->FindChild("Label")->GetComponent<platform::UILabel>();
  price->SetAutoSize(true, 32, 40);
  // The handler holds a reference that can turn up empty, and finds the setup at the press by
  // walking up the parents. A row outside a UIChampSelect therefore does nothing.
  platform::Ref<UISelector> pickerRef(picker);
  button->onClick.Add([pickerRef] {
    UISelector* p = pickerRef.Get();
    auto* setup = p ? p->GetGameObject()->GetComponentInParent<UIChampSelect>() : nullptr;
    if (setup) setup->Reassign(*p);
  });
  champ->headshot = head;
  champ->belt = belt;
  champ->banner = name;
  champ->price = price;
  champ->reassign = button;
  // A title the player does not have keeps its row hidden; only FillChamp switches a row on.
  object->SetActive(false);
  return champ;
}

}  // namespace tuvex
