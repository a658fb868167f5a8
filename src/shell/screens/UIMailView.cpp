// The inbox row's build: the template the inbox copies for each message.
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIFactory.h"
#include "shell/kit/ShellWidgets.h"
#include "shell/screens/UIMail.h"

namespace tuvex {
namespace {

constexpr float ROW_HEIGHT = 170;

}  // namespace

// Puts the picture, the tap target and the UIMail component on one object, so Wire can find the
// button with GetComponent. No tap handler is added here; that is left to Wire on the row in use.
UIMail* UIMail::Build(platform::GameObject* parent) {
  using platform::RectTransform;
  RectTransform* rect = RectTransform::Create("Mail", parent);
  rect->SetSizeDelta({960, ROW_HEIGHT});
  auto* element = rect->GetGameObject()->AddComponent<platform::LayoutElement>();
  // Preferred and minimum height are the same, so a layout group short of room does not squeeze
  // the row below 170.
  element->SetPreferredHeight(ROW_HEIGHT);
  element->SetMinHeight(ROW_HEIGHT);
  platform::GameObject* row = rect->GetGameObject();
  auto* image = row->AddComponent<platform::UIImage>();
  image->SetSprite("Mail/unread");
  image->SetType(platform::UIImage::Type::SLICED);
  auto* tap = row->AddComponent<platform::UIButton>();
  tap->SetTargetGraphic(image);
  platform::UILabel* title = platform::UIFactory::Label(row, "Header", "", 46, "heading", platform::Color::White());
  // Both labels are 860 wide and start 50 in, which leaves 50 on the right of the 960 row.
  RectTransform::Of(title->GetGameObject())->Place({0, 1}, {50, -28}, {860, 60});
  title->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::MIDDLE);
  platform::UILabel* when = platform::UIFactory::Label(row, "Date", "", 36, "body", ShellWidgets::DimText());
  RectTransform::Of(when->GetGameObject())->Place({0, 0}, {50, 28}, {860, 50});
  when->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::MIDDLE);

  auto* mail = row->AddComponent<UIMail>();
  mail->header = title;
  mail->date = when;
  // This is the row's background image, not its UIButton: Init and Open change its sprite to teal.
  mail->button = image;
  mail->teal = platform::Sprite::Load("Mail/teal");
  row->SetActive(false);
  return mail;
}

}  // namespace tuvex
