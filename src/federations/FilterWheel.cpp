#include "federations/FilterWheel.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIOutline.h"
#include "shell/kit/Look.h"
#include "shell/kit/ShellWidgets.h"
#include "shell/widgets/ListBox.h"
#include "shell/widgets/ListPositionCtrl.h"

namespace tuvex {
namespace {

constexpr float RIM = 8;

}  // namespace

ListPositionCtrl* FilterWheel::Create(platform::GameObject* parent, const std::string& name,
                                      const std::vector<std::string>& labels, platform::Vector2 at,
                                      platform::Vector2 size) {
  platform::UIImage* panel = ShellWidgets::Box(parent, name, Look::BACK_STEEL);
  // The boxes move about the wheel's pivot, which must be its centre for the middle box to sit
  // in the middle of the panel.
  platform::RectTransform* rect = platform::RectTransform::Of(panel->GetGameObject());
  rect->Place({0.5f, 1}, {at.x, at.y - size.y / 2}, size);
  rect->SetPivot({0.5f, 0.5f});
  platform::GameObject* object = panel->GetGameObject();
  // Clipped to the panel's drawn body, inside the rim its sprite leaves clear.
  object->AddComponent<platform::RectMask2D>()->SetPadding(0, RIM, 0, RIM);
  auto* wheel = object->AddComponent<ListPositionCtrl>();
  wheel->direction = ListPositionCtrl::Direction::VERTICAL;
  wheel->alignToCenter = true;
  // One label a whole panel apart: the middle name fills the panel alone, and a drag slides the
  // next one in from the rim.
  wheel->divideFactor = 0.5f;
  // The arc would push the middle name off centre by most of its width in a panel this low.
  wheel->angularity = 0;
  const platform::Vector2 boxSize{size.x - 24, size.y - 2 * RIM};
  for (std::size_t i = 0; i < labels.size(); ++i) {
    platform::RectTransform* boxRect = platform::RectTransform::Create("Box" + std::to_string(i), object);
    boxRect->Place({0.5f, 0.5f}, {0, 0}, boxSize);
    platform::UILabel* label = platform::UIFactory::Label(boxRect->GetGameObject(), "Label", labels[i], LABEL_SIZE,
                                                          "heading", platform::Color::White());
    platform::RectTransform::Of(label->GetGameObject())->Stretch();
    label->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
    label->SetAutoSize(true, LABEL_MIN_SIZE, LABEL_SIZE);
    label->SetRaycastTarget(false);
    auto* outline = label->GetGameObject()->AddComponent<platform::UIOutline>();
    outline->SetEffectDistance({2, -2});
    outline->SetEffectColor(platform::Color{0, 0, 0, 0.5f});
    auto* box = boxRect->GetGameObject()->AddComponent<ListBox>();
    box->label = label;
    wheel->listBoxes.push_back(box);
  }
  platform::Ref<ListPositionCtrl> self(wheel);
  wheel->OnSelected.Add([self](const std::string&) {
    if (ListPositionCtrl* w = self.Get()) w->ColorClosest(Look::NOTICE_GOLD);
  });
  Reset(wheel);
  return wheel;
}

void FilterWheel::Reset(ListPositionCtrl* wheel) {
  if (!wheel) return;
  for (const auto& ref : wheel->listBoxes) {
    if (ListBox* box = ref.Get()) {
      box->keepSliding(false);
      box->needToAlignToCenter(false);
    }
  }
  wheel->MeasureLayout();
  wheel->InitBoxes();
  wheel->ColorClosest(Look::NOTICE_GOLD);
}

void FilterWheel::Step(ListPositionCtrl* wheel) {
  if (!wheel) return;
  wheel->nextContent();
  wheel->InvokeSelection();
}

}  // namespace tuvex
