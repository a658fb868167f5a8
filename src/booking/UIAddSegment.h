#pragma once
// The bonus-segment screen: opened from an empty extra tile on the board, it lists the kinds of
// segment that may fill the bought slot (title matches and battle royals at a one-time price)
// and hands the choice to the board, which adds the segment and comes back.
#include <string>
#include <string_view>
#include <vector>

#include "data/show/Segment.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UILabel.h"
#include "shell/Panel.h"

namespace tuvex {

class UIAddSegment : public Panel {
 public:
  UIAddSegment() = default;
  UIAddSegment(const UIAddSegment&) = default;

  static UIAddSegment* Build(platform::GameObject* parent);

  // The name of the match for one of the player's own titles; empty for the titles every
  // promotion has (and for none).
  static std::string GetChampText(Segment::TitleMatchType title);

  // Redraws the headings, the player's own titles and their prices for the week on the board.
  void Opened();
  // A kind's button: priced kinds are asked for, the others added at once.
  void Choose(const std::string& type);

  // What the screen shows, for the widgets and the tests.
  std::string header = "Bonus Segment";
  bool titleShown = true;
  std::string champOneTitle, champTwoTitle;
  std::string champOnePrice, champTwoPrice;

  platform::Ref<platform::UILabel> headerLabel;
  platform::Ref<platform::UILabel> champOneTitleLabel, champTwoTitleLabel;
  platform::Ref<platform::UILabel> champOnePriceLabel, champTwoPriceLabel;
  // The title-match rows (hidden on the house show) and the player's two own titles' rows.
  std::vector<platform::Ref<platform::GameObject>> title;
  platform::Ref<platform::GameObject> champOneRow, champTwoRow;

  std::string TypeName() const override { return "UIAddSegment"; }

 protected:
  void OnEnable() override { Opened(); }
};

}  // namespace tuvex
