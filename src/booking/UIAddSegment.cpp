/*
 * Fills in the bonus-segment screen and passes the chosen kind on to the show board. Each time the
 * panel is enabled, Opened reads the current week and the player's two own titles, stores the
 * texts in the screen's fields and copies them to the labels. The same values decide which title
 * rows are visible. Choose adds nothing itself: it finds the board through the UIController and
 * lets it add the segment, by a separate call for priced kinds.
 */
#include "booking/UIAddSegment.h"

#include "booking/UIShowSetup.h"
#include "data/session/BookingSession.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"

namespace tuvex {

namespace {

using Title = Segment::TitleMatchType;

constexpr int32_t HOUSE_SHOW = 4;

// Null when there is no UIController or no show setup screen, so the caller has to check.
UIShowSetup* Board() {
  UIController* screens = UIController::Instance();
  return screens ? dynamic_cast<UIShowSetup*>(screens->GetScreen(ScreenType::ShowSetup)) : nullptr;
}

// A label that is not set is skipped, so the fields can be filled without any widgets.
void SetText(platform::Ref<platform::UILabel>& ref, const std::string& text) {
  if (platform::UILabel* label = ref.Get()) label->SetText(text);
}

// "$3k" for a trios title: a thousand per holder. Empty while the player holds no such title.
std::string HoldersPrice(Title title) {
  PlayerController* player = UIController::Player();
  const auto* holders = player && title != Title::NONE ? player->champions.Find(title) : nullptr;
  if (!holders || holders->empty()) return "";
  return "$" + std::to_string(holders->size()) + "k";
}

}  // namespace

std::string UIAddSegment::GetChampText(Title title) {
  switch (title) {
    case Title::CRUISERWEIGHT: return "Cruiserweight Title Match";
    case Title::TAGLADIES: return "Ladies Tag Title Match";
    case Title::HARDCORE: return "Hardcore Title Match";
    case Title::UNISEX: return "Unisex Title Match";
    case Title::TECHNICAL: return "Technical Title Match";
    case Title::POWER: return "Power Couple Title Match";
    case Title::TAGTV: return "TV Tag Title Match";
    case Title::TAGTVLADIES: return "TV Ladies Tag Title Match";
    case Title::TAGTRIOS: return "Trios Title Match";
    case Title::TAGLADIESTRIOS: return "Ladies Trios Title Match";
    default: return "";
  }
}

void UIAddSegment::Opened() {
  const auto& week = BookingSession::Instance().week;
  header = "Bonus Segment";
  // Title matches are shown when no week is loaded; only a week with the number HOUSE_SHOW hides
  // them.
  titleShown = !week || week->number != HOUSE_SHOW;
  const IPlayerController& player = IPlayerController::Instance();
  champOneTitle = GetChampText(player.ChampOneType());
  champTwoTitle = GetChampText(player.ChampTwoType());
  // An empty price has a second use below: it marks a title without holders and hides its row.
  champOnePrice = HoldersPrice(player.ChampOneType());
  champTwoPrice = HoldersPrice(player.ChampTwoType());
  SetText(headerLabel, header);
  SetText(champOneTitleLabel, champOneTitle);
  SetText(champTwoTitleLabel, champTwoTitle);
  SetText(champOnePriceLabel, champOnePrice);
  SetText(champTwoPriceLabel, champTwoPrice);
  for (auto& ref : title)
    if (platform::GameObject* row = ref.Get()) row->SetActive(titleShown);
  // A title the player holds no belt of has no match to sell.
  if (platform::GameObject* row = champOneRow.Get()) row->SetActive(titleShown && !champOnePrice.empty());
  if (platform::GameObject* row = champTwoRow.Get()) row->SetActive(titleShown && !champTwoPrice.empty());
}

void UIAddSegment::Choose(const std::string& type) {
  UIShowSetup* board = Board();
  if (!board) {
    platform::LogWarning("UIAddSegment.Choose: no show board; '{}' not added", type);
    return;
  }
  // Which kinds cost money is the board's knowledge, not this screen's, so the type string must be
  // one the board recognises.
  if (UIShowSetup::IsPricedKind(type))
    board->TryToAddSegment(type);
  else
    board->AddSegment(type);
}

}  // namespace tuvex
