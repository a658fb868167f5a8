#pragma once
// The inbox screen: one row per message of the content loader's inbox, the server's last
// message at the top, built whenever the screen is shown and destroyed when it is hidden; above
// the list the three rewards of the daily streak.
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"
#include "shell/Panel.h"
#include "shell/screens/UIMail.h"

namespace tuvex {

class UIMails : public Panel {
 public:
  UIMails() = default;
  UIMails(const UIMails&) = default;

  // The container of the rows, and the row copied for each message.
  platform::Ref<platform::RectTransform> content;
  platform::Ref<UIMail> mail;

  // Builds the screen (hidden) under parent; it also gives the currency bar its unread count.
  static UIMails* Build(platform::GameObject* parent);

  std::string TypeName() const override { return "UIMails"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  platform::EventToken inboxChanged_ = 0;
};

}  // namespace tuvex
