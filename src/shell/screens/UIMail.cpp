#include "shell/screens/UIMail.h"

#include <vector>

#include "data/catalogue/DataLoader.h"
#include "online/GameController.h"
#include "online/StartupSteps.h"
#include "platform/assets/Sprite.h"
#include "platform/core/AsciiText.h"
#include "platform/core/Log.h"
#include "platform/core/StrictNumber.h"
#include "platform/engine/GameObject.h"
#include "platform/system/KeyValueStore.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIFactory.h"
#include "shell/kit/ShellWidgets.h"
#include "shell/screens/UIPopUp.h"

namespace tuvex {
namespace {

constexpr float ROW_HEIGHT = 170;

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

}  // namespace

UIMail* UIMail::Build(platform::GameObject* parent) {
  using platform::RectTransform;
  RectTransform* rect = RectTransform::Create("Mail", parent);
  rect->SetSizeDelta({960, ROW_HEIGHT});
  auto* element = rect->GetGameObject()->AddComponent<platform::LayoutElement>();
  element->SetPreferredHeight(ROW_HEIGHT);
  element->SetMinHeight(ROW_HEIGHT);
  platform::GameObject* row = rect->GetGameObject();
  auto* image = row->AddComponent<platform::UIImage>();
  image->SetSprite("Mail/unread");
  image->SetType(platform::UIImage::Type::SLICED);
  auto* tap = row->AddComponent<platform::UIButton>();
  tap->SetTargetGraphic(image);
  platform::UILabel* title = platform::UIFactory::Label(row, "Header", "", 46, "heading", platform::Color::White());
  RectTransform::Of(title->GetGameObject())->Place({0, 1}, {50, -28}, {860, 60});
  title->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::MIDDLE);
  platform::UILabel* when = platform::UIFactory::Label(row, "Date", "", 36, "body", ShellWidgets::DimText());
  RectTransform::Of(when->GetGameObject())->Place({0, 0}, {50, 28}, {860, 50});
  when->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::MIDDLE);

  auto* mail = row->AddComponent<UIMail>();
  mail->header = title;
  mail->date = when;
  mail->button = image;
  mail->teal = platform::Sprite::Load("Mail/teal");
  row->SetActive(false);
  return mail;
}

void UIMail::Wire() {
  auto* tap = GetGameObject()->GetComponent<platform::UIButton>();
  if (!tap) return;
  platform::Ref<UIMail> self(this);
  tap->onClick.Add([self] {
    if (UIMail* m = self.Get()) m->Open();
  });
}

void UIMail::Init(int32_t id, std::string headerText, std::string dateText, std::string message, int32_t cash,
                  int32_t token, int32_t gimmick, std::string cards) {
  inbox_ =
      Inbox{id, std::move(headerText), std::move(dateText), std::move(message), cash, token, gimmick, std::move(cards)};
  if (platform::UILabel* label = header.Get()) label->SetText(inbox_.header);
  if (platform::UILabel* label = date.Get()) label->SetText(inbox_.date);
  if (Store().GetBool(DataLoader::InboxKey(inbox_.id), false)) {
    if (platform::UIImage* image = button.Get()) image->SetSprite(teal);
  }
}

void UIMail::Init(const Inbox& m) { Init(m.id, m.header, m.date, m.message, m.cash, m.token, m.gimmick, m.cards); }

std::string UIMail::PopUpText(const std::string& message, const std::string& supportKey) {
  static constexpr std::string_view MARK = "supportID";
  const std::string replacement = "<color=#B6FFFF>" + supportKey + "</color>";
  std::string out;
  std::size_t from = 0;
  for (std::size_t at = message.find(MARK); at != std::string::npos; at = message.find(MARK, from)) {
    out.append(message, from, at - from);
    out += replacement;
    from = at + MARK.size();
  }
  out.append(message, from);
  return out;
}

void UIMail::Open() {
  UIPopUp* popUp = UIPopUp::Current();
  if (!popUp) return;
  const std::string key = DataLoader::InboxKey(inbox_.id);
  const bool read = Store().GetBool(key, false);
  if (!read) {
    if (platform::UIImage* image = button.Get()) image->SetSprite(teal);
    popUp->giftCash = inbox_.cash;
    popUp->giftToken = inbox_.token;
    popUp->giftGimmick = inbox_.gimmick;
    StartupSteps::Instance().SetUnreadCount(DataLoader::Instance().unreadCount - 1);
    if (!inbox_.cards.empty()) {
      std::vector<int32_t> ids;
      // The inbox read only messages whose card list is all ids.
      for (std::string_view part : platform::AsciiText::Split(inbox_.cards, ','))
        if (const auto id = platform::StrictNumber::Parse<int32_t>(part)) ids.push_back(*id);
      popUp->giftCards = std::move(ids);
    }
  }
  popUp->Show(PopUpText(inbox_.message, GameController::SupportKey()));
  Store().SetBool(key, true);
  if (!read && GameController::Controller) GameController::Controller->SaveShop();
}

}  // namespace tuvex
