/*
 * Fills one inbox row from a message and answers its tap. Init keeps the message in the row, and
 * Open later works from that kept message. Whether a message was read is a flag in the key-value
 * store under DataLoader::InboxKey of its id, which Init and Open both look up. A tap reaches Open
 * only after Wire has added the handler.
 */
#include "shell/screens/UIMail.h"

#include <vector>

#include "data/catalogue/DataLoader.h"
#include "online/GameController.h"
#include "online/StartupSteps.h"
#include "platform/core/AsciiText.h"
#include "platform/core/Log.h"
#include "platform/core/StrictNumber.h"
#include "platform/engine/GameObject.h"
#include "platform/system/KeyValueStore.h"
#include "platform/widgets/UIButton.h"
#include "shell/screens/UIPopUp.h"

namespace tuvex {
namespace {

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

}  // namespace

void UIMail::Wire() {
  auto* tap = GetGameObject()->GetComponent<platform::UIButton>();
  if (!tap) return;
  // The handler holds a Ref and asks it again at the tap, so a row that is gone by then is simply
  // skipped.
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
  // A message without a stored flag counts as unread and keeps the picture the row came with.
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
  // The search runs over message, not out, so a support key that contains the mark is not replaced
  // again. With the key A1, "ID: supportID!" matches at 4, from becomes 13, and the result is "ID:
  // ", the coloured A1 and "!".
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
  // Taken before the flag is set below, so the last step can still tell a first opening from a
  // repeat.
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
  // The save comes after SetBool, so the store already holds the read flag when it starts.
  if (!read && GameController::Controller) GameController::Controller->SaveShop();
}

}  // namespace tuvex
