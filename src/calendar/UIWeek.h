#pragma once
// One box of the calendar: a week of the month shown (three weekly shows and the pay-per-view) or
// the month's optional house show. It draws the week's show (the logo in three tinted layers, a
// state label, the champions a playable show features or the winners of a finished one, its
// earnings and rating, the house show's price) and opens what the week's state calls for. The
// calendar decides whether its button can be pressed and whether the call-to-action covers it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/show/Show.h"
#include "data/show/Week.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"

namespace tuvex {

class UIWeek : public platform::Component {
 public:
  static constexpr std::string_view LOCKED = "\nLOCKED!";
  static constexpr std::string_view UP_NEXT = "UP NEXT!";
  static constexpr std::string_view OPTIONAL = "OPTIONAL!";
  static constexpr std::string_view FEATURING = "FEATURING!";
  static constexpr std::string_view PREVIEW = "PREVIEW!";
  static constexpr std::string_view WAIT_FOR_OTHER = "PREVIEW!\n\nFINISH {}\nWEEK {} SHOW\nTO PROCEED!";
  static constexpr std::string_view BIG_WINNER = "BIG WINNER!";
  static constexpr std::string_view BIG_WINNERS = "BIG WINNERS!";
  static constexpr std::string_view DECEMBER_AWARDS =
      "It's the final week of December. What a year it's been!\n\nThe CPU will suggest Year End Award Winners on "
      "the next screen, but feel free to select different winners if you'd like!\n\nYou also have a chance to "
      "upgrade some Wrestler stats!";
  // Headshot and belt slots: enough for a trios title.
  static constexpr int SLOTS = 3;
  // The highest title type whose holders a cell can feature.
  static constexpr int32_t LAST_FEATURED_TITLE = 13;

  UIWeek() = default;
  UIWeek(const UIWeek&) = default;

  // Builds the cell of week number weekNumber (4: the house show) named name under parent.
  static UIWeek* Build(platform::GameObject* parent, const std::string& name, int32_t weekNumber);

  Week week;
  bool isHouse = false;
  platform::Ref<platform::UIImage> logoA, logoB, logoC;
  // Per federation 0 to 3, the picture keys of this cell's logo layers.
  std::vector<std::string> logosA, logosB, logosC;
  platform::Ref<platform::GameObject> locked;
  std::string regularOutline, completedOutline;
  platform::Ref<platform::GameObject> head;
  std::array<platform::Ref<platform::UIImage>, SLOTS> heads;
  std::array<platform::Ref<platform::UIImage>, SLOTS> belts;
  platform::Ref<platform::GameObject> particle;
  platform::Ref<platform::GameObject> message;
  platform::Ref<platform::UIImage> outline;
  platform::Ref<platform::UILabel> showName;
  platform::Ref<platform::UILabel> selectType;
  platform::Ref<platform::UILabel> showEarnings;
  platform::Ref<platform::UIImage> showRating;
  platform::Ref<platform::GameObject> ratingHolder;
  platform::Ref<platform::UIButton> weekButton;

  // Draws the cell from its week, after the calendar has set its button and message.
  void SetupShow();
  // The cell's tap: the screen the week's state calls for.
  void OpenShow();

  bool ButtonOn() const;
  void SetButton(bool on);

  // "EARNED: " and the amount, green from 0 up, red with the minus sign below.
  static std::string EarningsText(int32_t earnings);
  // The winners of a finished show's main event: the last segment that is a match and was not
  // disqualified; none when there is no such segment.
  static std::vector<int32_t> MainEventWinners(const Show& show);
  // The holder count of a title a cell can feature (1 to 3); 0 outside the featured titles.
  static int HolderCount(int32_t titleType);
  // The colour roles (0 to 2, or -1 to leave the layer) of the three logo layers of a weekly
  // show (week 0 to 2) of federation f.
  static std::array<int, 3> LogoTints(int32_t federation, int32_t weekNumber);

  std::string TypeName() const override { return "UIWeek"; }

 private:
  enum class Face { LOCKED, FINISHED, OPEN, PREVIEW };

  void DrawLogo(int32_t federation);
  void DrawFinished(const Show& show);
  void DrawOpen(const Show& show);
  void ShowHeadshot(int slot, int32_t cardId);
  void ApplyFace(Face face);
  void HandLogoOver() const;
};

}  // namespace tuvex
