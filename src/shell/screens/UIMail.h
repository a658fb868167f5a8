#pragma once
// One row of the inbox screen: a message's header and date on a button that opens it. A read
// message's row shows the teal picture. Opening a message shows its text in the message pop-up
// and, the first time only, hands out its gifts and uploads the read flag with the shop state.
#include <cstdint>
#include <memory>
#include <string>

#include "data/catalogue/Inbox.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"

namespace tuvex {

class UIMail : public platform::Component {
 public:
  UIMail() = default;
  UIMail(const UIMail&) = default;

  platform::Ref<platform::UILabel> header;
  platform::Ref<platform::UILabel> date;
  platform::Ref<platform::UIImage> button;
  // The picture of a read row.
  std::shared_ptr<const platform::Sprite> teal;

  // Builds the row template (hidden) under parent; the inbox copies it through ListRows.
  static UIMail* Build(platform::GameObject* parent);
  // Connects the row's button to this copy.
  void Wire();

  void Init(int32_t id, std::string header, std::string date, std::string message, int32_t cash, int32_t token,
            int32_t gimmick, std::string cards);
  void Init(const Inbox& message);
  // The row's tap handler.
  void Open();
  const Inbox& Message() const { return inbox_; }
  // The message text as the pop-up shows it: every "supportID" becomes the player's support key
  // in light cyan.
  static std::string PopUpText(const std::string& message, const std::string& supportKey);

  std::string TypeName() const override { return "UIMail"; }

 private:
  Inbox inbox_;
};

}  // namespace tuvex
