#pragma once
// The support panel, which the main menu copies over itself as it does the credits: the player's
// support key, which support asks for to find the player's records, and the game's version; the
// key can be copied, and the support page opened in the browser. A copy may be made before the
// player has signed in, so it reads the key each time it shows.
#include <string>
#include <string_view>

#include "platform/engine/Ref.h"
#include "platform/widgets/UILabel.h"
#include "shell/Panel.h"

namespace tuvex {

class UINews : public Panel {
 public:
  // The setting holding the support page's address.
  static constexpr const char* SUPPORT_URL_SETTING = "links.support_url";

  UINews() = default;
  UINews(const UINews&) = default;

  // Builds the panel under parent (hidden).
  static UINews* Build(platform::GameObject* parent);

  platform::Ref<platform::UILabel> supportKey;
  platform::Ref<platform::UILabel> numberKey;

  // Copies the support key as shown to the system clipboard.
  void CopyToClipboard();
  // Makes this screen's label the one the account check writes the support key to.
  void AnswerSupportKey();
  // Opens an http or https address in the browser; false (logged) when it was refused.
  bool OpenURL(std::string_view url);

  std::string TypeName() const override { return "UINews"; }

 protected:
  void OnEnable() override;
};

}  // namespace tuvex
