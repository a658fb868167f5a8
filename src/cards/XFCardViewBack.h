#pragma once
// The back of an X-factor card: whether it is played on a match or a wrestler, its chances to
// pass, fail and backfire, what a pass brings and a fail costs, the fans it appeals to, whether
// it is hardcore, and the heads of the wrestlers it is tied to in the versions last chosen.
#include <memory>
#include <string>
#include <vector>

#include "cards/CardViewBack.h"
#include "data/cards/XFactorBaseCard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"

namespace tuvex {

class XFCardViewBack : public CardViewBack {
 public:
  static constexpr int HEAD_SLOTS = 4;

  XFCardViewBack() = default;
  XFCardViewBack(const XFCardViewBack&) = default;

  platform::Ref<platform::UIImage> headshotSprite;
  platform::Ref<platform::UILabel> type;
  platform::Ref<platform::UILabel> pass;
  platform::Ref<platform::UILabel> fail;
  platform::Ref<platform::UILabel> passDetails;
  platform::Ref<platform::UILabel> failDetails;
  platform::Ref<platform::UILabel> backfire;
  platform::Ref<platform::UILabel> fan;
  platform::Ref<platform::GameObject> hardcore;
  std::vector<platform::Ref<platform::UIImage>> wrestlers;

  static platform::GameObject* Template(platform::GameObject* parent);

  void UpdateBackInfo(std::shared_ptr<BaseCard> card) override;

  // A fraction of 1 as the back prints a chance: times 100, shortest form ("12.5").
  static std::string Percent(float fraction);
  // The items of a roll after its heading, each followed by separator; a fail's push has no plus.
  static std::string Items(const XFactorBaseCard::Roll& roll, const std::string& separator, bool isPass);

  std::string TypeName() const override { return "XFCardViewBack"; }

 private:
  // The lists' width and the top of the first, under the backfire line; the heads' side.
  static constexpr float DETAILS_WIDTH = 404;
  static constexpr float DETAILS_TOP = 124;
  static constexpr float DETAILS_LINE_SPACING = -9;
  static constexpr float HEAD = 64;

  void ShowHeads(const XFactorBaseCard& card);
  // The penalties placed under the bonuses, each as tall as its text.
  void StackDetails();
};

}  // namespace tuvex
