/*
 * Searches the saved weekly and house shows for a wrestler's latest segments and lists each one as
 * a dated header with a result panel under it. Enabling the screen wipes the old rows, runs
 * FindSegments with the shared id and builds new rows; disabling it wipes them again. The id must
 * therefore be set before the screen is enabled. Found entries point into the saved shows, so they
 * are used at once and not kept.
 */
#include "results/UIResultSingle.h"

#include <algorithm>

#include "data/seams/UICardsSeam.h"
#include "data/session/CardHandOver.h"
#include "data/show/Show.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "player/PlayerController.h"
#include "shell/SoundController.h"
#include "shell/UIController.h"

namespace tuvex {
namespace {

constexpr int32_t SHOWS_A_YEAR = 48;
constexpr int32_t WEEKS_A_MONTH = 4;
// The house show of a month is looked at from the month's second weekly show.
constexpr int32_t HOUSE_SHOW_WEEK = 1;

bool HasIn(const std::vector<int32_t>& ids, int32_t wrestler) {
  return std::find(ids.begin(), ids.end(), wrestler) != ids.end();
}

bool TookPart(const Segment& segment, int32_t wrestler) {
  return HasIn(segment.team1IDs, wrestler) || HasIn(segment.team2IDs, wrestler) || HasIn(segment.team3IDs, wrestler) ||
         HasIn(segment.team4IDs, wrestler);
}

// Adds the show's segments the wrestler was in, last first, until the list is full.
void Collect(const Show& show, int32_t position, bool houseShow, int32_t wrestler,
             std::vector<UIResultSingle::Found>& found) {
  for (auto it = show.segments.rbegin(); it != show.segments.rend(); ++it) {
    // The list is shared by the calls for successive shows, so the limit counts segments over all
    // of them, not per show.
    if (static_cast<int>(found.size()) >= UIResultSingle::MOST) return;
    if (TookPart(*it, wrestler)) found.push_back({position, houseShow, &*it});
  }
}

}  // namespace

int32_t& UIResultSingle::id = CardHandOver::Instance().resultSingle;

std::vector<UIResultSingle::Found> UIResultSingle::FindSegments(const ShowList& myShows, const ShowList& houseShows,
                                                                int32_t wrestler) {
  std::vector<Found> found;
  for (int32_t k = static_cast<int32_t>(myShows.size()) - 1; k >= 0 && static_cast<int>(found.size()) < MOST; --k) {
    const auto& show = myShows[static_cast<std::size_t>(k)];
    if (!show || !show->showFinished) continue;
    if (k % WEEKS_A_MONTH == HOUSE_SHOW_WEEK) {
      // Turns the weekly position into a month number counted from 0 across the years: position 53
      // gives 1 * 12 + 5 / 4 = 13. The house show is collected before the weekly show at k because
      // the list runs newest first.
      const int32_t houseId = (k / SHOWS_A_YEAR) * 12 + (k % SHOWS_A_YEAR) / WEEKS_A_MONTH;
      const auto house = std::find_if(houseShows.begin(), houseShows.end(),
                                      [houseId](const auto& h) { return h && h->id == houseId; });
      if (house != houseShows.end() && (*house)->showFinished) Collect(**house, k, true, wrestler, found);
    }
    Collect(*show, k, false, wrestler, found);
  }
  return found;
}

std::array<int32_t, 3> UIResultSingle::WeekToDate(int32_t weekNum) {
  // Position 53 gives year 2, month index 1 and week 2, which HeaderOf writes as "Week 2, Feb,
  // Year 2".
  return {weekNum / SHOWS_A_YEAR + 1, (weekNum % SHOWS_A_YEAR) / WEEKS_A_MONTH, weekNum % WEEKS_A_MONTH + 1};
}

std::string UIResultSingle::HeaderOf(const Found& found) const {
  if (found.houseShow) return "House Show";
  const auto [year, month, week] = WeekToDate(found.position);
  // Positions from 0 up already give 0 to 11; the clamp keeps a negative one from indexing outside
  // the names.
  const std::string& name = months[static_cast<std::size_t>(std::clamp(month, 0, 11))];
  return "Week " + std::to_string(week) + ", " + name + ", Year " + std::to_string(year);
}

void UIResultSingle::OnEnable() {
  WipeResultsOutput();
  UpdateResultsOutput();
  if (platform::UIScrollView* scroll = resultScroll.Get()) scroll->SetVerticalNormalizedPosition(1);
}

void UIResultSingle::OnDisable() { WipeResultsOutput(); }

void UIResultSingle::WipeResultsOutput() {
  for (auto& object : results)
    if (platform::GameObject* o = object.Get()) platform::Destroy(o);
  results.clear();
}

void UIResultSingle::UpdateResultsOutput() {
  PlayerController* player = UIController::Player();
  platform::GameObject* anchor = resultAnchor.Get();
  // AddHeader uses the anchor without a check of its own, so this return has to come first.
  if (!player || !anchor) return;
  for (const Found& found : FindSegments(player->MyShows(), player->HouseShows(), id)) {
    results.emplace_back(AddHeader(HeaderOf(found)));
    // The view changes nothing: its panels show copies of the saved segments.
    if (UIResultDisplay* panel = ResultsTypeDisplay::PlaceCopy(resultsTypeDisplays, *found.segment, anchor))
      results.emplace_back(panel->GetGameObject());
  }
}

void UIResultSingle::OpenCards() {
  // Asked before the card view opens, so nothing the opening does can alter the answer acted on
  // below.
  const bool fromFactions = UICardsSeam::isFactionButtonShown.Ask();
  if (SoundController* sound = SoundController::Instance()) sound->PlaySound();
  if (UIController* screens = UIController::Instance()) screens->Open(ScreenType::CardView);
  if (fromFactions) UICardsSeam::showFactionButton.Call();
}

}  // namespace tuvex
