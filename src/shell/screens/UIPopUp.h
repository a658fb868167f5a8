#pragma once
// The message pop-up that every screen shows its messages in. A screen writes the text, may add
// currency gifts and gift cards, and switches the pop-up on over the current screen: on
// appearance it lays itself out to the text, credits the gifts and adds the cards to the
// collection; its OK button then shows the gifted cards, or at a year's end leads on to the
// championship setup.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/cards/BaseCard.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"

namespace tuvex {

class UIPopUp : public platform::Component {
 public:
  // The fixed parts of the box (padding and the OK row) and the band the gift rows, an exchange
  // panel or the tutorial strip take; the picture shown for an empty message.
  static constexpr float FURNITURE = 350;
  static constexpr float TUTORIAL_EXTRA = 170;
  static constexpr float PANEL_EXTRA = 248;
  static constexpr float IMAGE_HEIGHT = 615;
  static constexpr float MIN_MARGIN = 20;
  static constexpr float SIDE_INSET = 20;
  // The padding above the message, and the heights inside the extra band: a gift row and an
  // exchange panel.
  static constexpr float TOP_PAD = 60;
  static constexpr float GIFT_ROW = 120;
  static constexpr float TRADE_ROW = 150;
  // The venue that completes the six awarded venues.
  static constexpr int32_t LAST_AWARDED_VENUE = 711;

  UIPopUp() = default;
  UIPopUp(const UIPopUp&) = default;

  // Builds the pop-up screen (hidden) under the safe area and returns its component.
  static UIPopUp* Build(platform::GameObject* safeArea);
  // The screen manager's message pop-up; nullptr (logged) while there is none.
  static UIPopUp* Current();

  // The margin above and below the box for a safe area H high, a message P high and the extra
  // band E; and for the picture shown instead of an empty message.
  static float MessageMargin(float safeHeight, float messageHeight, float extra);
  static float ImageMargin(float safeHeight);
  // The gift row's cash caption: always in thousands ("$ 0.5k" for 500), unlike the price
  // captions, which write amounts under a thousand whole.
  static std::string GiftCashCaption(int32_t amount);

  platform::Ref<platform::GameObject> gift;
  platform::Ref<platform::GameObject> giftCashObject;
  platform::Ref<platform::GameObject> giftTokenObject;
  platform::Ref<platform::GameObject> giftGimmickObject;
  platform::Ref<platform::UILabel> giftCashLabel;
  platform::Ref<platform::UILabel> giftTokenLabel;
  platform::Ref<platform::UILabel> giftGimmickLabel;
  platform::Ref<platform::GameObject> cashTrade;
  platform::Ref<platform::GameObject> tokenTrade;
  platform::Ref<platform::GameObject> gimmickTrade;
  platform::Ref<platform::UIImage> tutorialBar;
  platform::Ref<platform::UILabel> message;
  platform::Ref<platform::GameObject> tutorial;
  platform::Ref<platform::GameObject> image;
  // The box: the pop-up's second child, inset by the margins.
  platform::Ref<platform::RectTransform> box;
  platform::Ref<platform::UIButton> okButton;
  bool isYear = false;
  int32_t giftCash = 0;
  int32_t giftToken = 0;
  int32_t giftGimmick = 0;
  std::optional<std::vector<int32_t>> giftCards;
  // The cards given on the last appearance, for the card selection that shows them.
  std::vector<std::shared_ptr<BaseCard>> selector;

  // Writes the message and shows the pop-up over the current screen.
  void Show(const std::string& text);
  void Okay();
  // Closes a picture-only pop-up; a pop-up with a message waits for OK.
  void CloseAll();

  std::string TypeName() const override { return "UIPopUp"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowGifts();
  void Layout();
  void CreditGifts();
  void GiveCards();
  void PlaceBand(float extra);
  void Deactivate();
};

}  // namespace tuvex
