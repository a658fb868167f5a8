// The bonus-segment screen's build: one list of kinds, the plain ones first, then the battle
// royals and the title matches with their one-time prices.
#include "booking/UIAddSegment.h"

#include "booking/UISegment.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIScrollView.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;

// Used as the height of each list row and also of the back button.
constexpr float ROW = 130;
constexpr float LIST_TOP = 360;
constexpr float LIST_BOTTOM = 230;

// The type string is what a tap sends to Choose, so it must match what the board expects. The
// caption and price are display text only; changing a price here does not change what is charged.
struct Kind {
  const char* type;
  const char* caption;
  const char* price;
};

// These rows are built in array order and not kept by the screen, so they stay visible in every
// week. A kind that must disappear with the title matches belongs in TITLES instead.
constexpr Kind PLAIN[] = {
    {"MATCH_MIXED", "SINGLES MATCH", ""},       {"LADIES", "LADIES MATCH", ""},
    {"MATCH3_MIXED", "TRIPLE THREAT", ""},      {"MATCH4_MIXED", "FATAL FOUR-WAY", ""},
    {"TAG_MATCH_MIXED", "TAG MATCH", ""},       {"TAG_MATCH_LADIES", "LADIES TAG MATCH", ""},
    {"TAG3_MATCH_MIXED", "TRIOS MATCH", ""},    {"MIC_SPOT", "MIC SPOT", ""},
    {"SKIT", "SKIT", ""},                       {"BATTLE_ROYAL_10", "BATTLE ROYAL", "$ 2000"},
    {"BATTLE_ROYAL_20", "20-MAN BATTLE ROYAL", "$ 3000"}, {"BATTLE_ROYAL_LADIES", "LADIES BATTLE ROYAL", "$ 1000"},
    {"BATTLE_ROYAL_LADIES_20", "20-WOMAN BATTLE ROYAL", "$ 3000"},
};
// Rows made from this table are stored in the screen's title list, through which Opened shows or
// hides them together.
constexpr Kind TITLES[] = {
    {"MATCH_TV_TITLE", "TV TITLE MATCH", "$ 2000"},
    {"MATCH_TV_TITLE_3", "TV TITLE TRIPLE THREAT", "$ 2500"},
    {"MATCH_WORLD_TITLE", "WORLD TITLE MATCH", "$ 5000"},
    {"MATCH_WORLD_TITLE_3", "WORLD TITLE TRIPLE THREAT", "$ 5500"},
    {"MATCH_LADIES_TITLE", "LADIES TITLE MATCH", "$ 3000"},
    {"MATCH_LADIES_TITLE_3", "LADIES TITLE TRIPLE THREAT", "$ 3500"},
    {"TAG_MATCH_TITLE", "TAG TITLE MATCH", "$ 4000"},
};

// One kind's row: its name on the left, its price (if any) on the right; a tap chooses it.
GameObject* KindRow(GameObject* content, UIAddSegment* screen, const std::string& type, const std::string& caption,
                    const std::string& price, platform::UILabel** nameOut = nullptr,
                    platform::UILabel** priceOut = nullptr) {
  // The colour follows from the type string: "MATCH_TV_TITLE_3" contains TITLE and gets the match
  // colour, while "TAG_MATCH_MIXED" gets the plain one. A new title kind needs that word in its
  // type to look like the others.
  const bool titled = type.find("TITLE") != std::string::npos;
  platform::UIButton* button =
      ShellWidgets::Button(content, type, "", {0, ROW}, titled ? Look::KIND_MATCH : Look::STEEL_BLUE);
  auto* layout = button->GetGameObject()->AddComponent<platform::LayoutElement>();
  layout->SetPreferredHeight(ROW);
  // The minimum equals the preferred height, so a long list scrolls instead of squeezing its rows.
  layout->SetMinHeight(ROW);
  platform::UILabel* name = ShellWidgets::Body(button->GetGameObject(), "Name", caption, 44);
  ShellWidgets::Inset(RectTransform::Of(name->GetGameObject()), 40, 10, 300, 10);
  name->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::MIDDLE);
  // A long caption may shrink from 44 down to 32 to stay within its area.
  name->SetAutoSize(true, 32, 44);
  // The labels lie on top of the button and must not catch the tap meant for it.
  name->SetRaycastTarget(false);
  platform::UILabel* cost = ShellWidgets::Body(button->GetGameObject(), "Price", price, 44);
  ShellWidgets::Inset(RectTransform::Of(cost->GetGameObject()), 700, 10, 40, 10);
  cost->SetAlignment(platform::TextAlignH::RIGHT, platform::TextAlignV::MIDDLE);
  cost->SetColor(Look::SPEND_RED);
  cost->SetRaycastTarget(false);
  // The handler may outlive the screen, so it holds a Ref and checks it on each tap. The type is
  // captured by copy, because the parameter can refer to a temporary string that is gone once the
  // row is built.
  platform::Ref<UIAddSegment> self(screen);
  button->onClick.Add([self, type] {
    if (UIAddSegment* s = self.Get()) s->Choose(type);
  });
  // Only callers that change the texts later ask for the labels; the fixed rows leave both
  // pointers null.
  if (nameOut) *nameOut = name;
  if (priceOut) *priceOut = cost;
  return button->GetGameObject();
}

}  // namespace

UIAddSegment* UIAddSegment::Build(GameObject* parent) {
  ScreenBuilder builder(parent, "AddSegment");
  GameObject* root = builder.Root();
  platform::UILabel* heading = builder.Title("Bonus Segment");
  auto* screen = builder.Screen<UIAddSegment>(ScreenType::AddSegment);
  // Kept so that Opened can rewrite the heading.
  screen->headerLabel = heading;

  platform::UIScrollView* area = UISegment::BuildTileList(root, 40, LIST_BOTTOM, 40, LIST_TOP);
  GameObject* content = area->Content()->GetGameObject();
  for (const Kind& kind : PLAIN) KindRow(content, screen, kind.type, kind.caption, kind.price);
  for (const Kind& kind : TITLES) screen->title.emplace_back(KindRow(content, screen, kind.type, kind.caption, kind.price));
  platform::UILabel *oneName = nullptr, *onePrice = nullptr, *twoName = nullptr, *twoPrice = nullptr;
  // The player's own titles are not known at build time, so both rows start without text. Opened
  // writes their names and prices, and hides a row whose title has no holders. The types sent to
  // Choose stay the same whichever titles these are.
  screen->champOneRow = KindRow(content, screen, "MATCH_ONE_TITLE", "", "", &oneName, &onePrice);
  screen->champTwoRow = KindRow(content, screen, "MATCH_TWO_TITLE", "", "", &twoName, &twoPrice);
  screen->champOneTitleLabel = oneName;
  screen->champOnePriceLabel = onePrice;
  screen->champTwoTitleLabel = twoName;
  screen->champTwoPriceLabel = twoPrice;

  platform::UIButton* back = builder.BottomButton(root, "Back", "BACK", {300, ROW}, Look::STEEL_BLUE, 50, -350);
  // The controller is looked up at the tap, so the handler captures nothing that could go stale.
  back->onClick.Add([] {
    if (UIController* screens = UIController::Instance()) screens->OpenBack(ScreenType::ShowSetup);
  });
  screen->backButton = back;
  return screen;
}

}  // namespace tuvex
