#include "booking/UIShowSetup.h"

#include <algorithm>
#include <utility>

#include "data/catalogue/DataLoader.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/seams/UIPopUpSeam.h"
#include "data/seams/UIResultSeam.h"
#include "data/seams/ShowPlayerSeam.h"
#include "data/seams/UIShowSetupSeam.h"
#include "data/seams/UITutorialSeam.h"
#include "platform/core/Log.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"

namespace tuvex {

std::optional<Week> UIShowSetup::week;
int32_t UIShowSetup::showID = -1;
bool UIShowSetup::isAutofill = false;
bool UIShowSetup::isRearrange = false;
int32_t UIShowSetup::currentMatchId = STANDARD_MATCH;
int32_t UIShowSetup::currentSkitId = 0;
Segment::SegmentType UIShowSetup::currentType = Segment::SegmentType::SKIT;

namespace {

bool IsLaterRound(const Segment& seg) {
  using T = Segment::Tournament;
  return seg.segmentTournament == T::AB || seg.segmentTournament == T::CD || seg.segmentTournament == T::FINAL ||
         seg.segmentTournament == T::ABFINAL;
}

bool IsHouseShow() { return UIShowSetup::week && UIShowSetup::week->number == Week::HOUSE_SHOW; }

// The week's show is not in the show list yet (the board creates it when it is built).
bool WeekShowMissing(const PlayerController& player) {
  return !IsHouseShow() && UIShowSetup::week->showID >= static_cast<int32_t>(player.MyShows().size());
}

}  // namespace

void UIShowSetup::RegisterSeams() {
  UIShowSetupSeam::bookedWeek.Register([] { return week; });
  UIShowSetupSeam::isCrossover.Register([] { return IsCrossover(); });
  UIShowSetupSeam::setShowID.Register([](int32_t id) { showID = id; });
}

PlayerController* UIShowSetup::Player() { return UIController::Player(); }

void UIShowSetup::Opened() {
  currentType = Segment::SegmentType::SKIT;
  PlayerController* player = Player();
  if (!player || !week) {
    platform::Log("UIShowSetup: opened without {}; nothing to book", player ? "a week" : "a player state");
    return;
  }
  for (const auto& card : player->MyCards())
    if (auto* wrestler = dynamic_cast<WrestlerBaseCard*>(card.get())) wrestler->cachedIsABCDOwned = wrestler->IsABCDOwned();

  if (showID != week->showID) {
    Clear();
    showID = week->showID;
    player->ShuffleSponsors();
    return;
  }
  RefreshShowButton();
}

bool UIShowSetup::CheckShowReady() const {
  PlayerController* player = Player();
  if (!week || !player) return false;
  // A week whose show is not in the list yet has nothing to start.
  if (WeekShowMissing(*player)) return false;
  const std::shared_ptr<Show> show = player->CurrentShow();
  if (!show) return false;
  if (show->venueCard == 0) return false;
  for (const Segment& seg : show->segments)
    if (seg.isPendingSetup && !IsLaterRound(seg) && !DataLoader::Instance().IsProgramOccupied(seg.id)) return false;
  return true;
}

void UIShowSetup::Clear() {
  PlayerController* player = Player();
  if (!player || !week) return;
  if (IsHouseShow()) {
    if (const std::shared_ptr<Show> house = player->CurrentHouseShow()) {
      // The entry found for this month is the one reset, wherever it stands in the list.
      for (auto& entry : player->HouseShows())
        if (entry == house) entry = std::make_shared<Show>(house->Clone(Week::HOUSE_SHOW));
    } else {
      player->HouseShows().push_back(std::make_shared<Show>(week->GenerateHouseShow()));
      player->SaveHouseShows();
    }
  } else {
    ShowList& shows = player->MyShows();
    const int32_t i = week->showID;
    const auto count = static_cast<int32_t>(shows.size());
    if (i < 0 || i > count) {
      platform::LogWarning("UIShowSetup.Clear: week's show {} is beyond the {} shows; nothing cleared", i, count);
    } else if (i < count && shows[static_cast<std::size_t>(i)]) {
      auto& entry = shows[static_cast<std::size_t>(i)];
      entry = std::make_shared<Show>(entry->Clone(week->number));
    } else if (std::optional<Show> generated = week->GenerateShow()) {
      auto fresh = std::make_shared<Show>(std::move(*generated));
      if (i < count)
        shows[static_cast<std::size_t>(i)] = std::move(fresh);
      else
        shows.insert(shows.begin() + i, std::move(fresh));
      player->SaveMyShows();
    }
  }
  tileOrder_.clear();
  UpdateShow(false);
  UpdateVenue();
  if (const std::shared_ptr<Show> show = player->CurrentShow()) show->SetProgramSegments();
  RefreshShowButton();
}

void UIShowSetup::UpdateShow(bool duplicateSegment) {
  PlayerController* player = Player();
  const std::shared_ptr<Show> show = player ? player->CurrentShow() : nullptr;
  if (!show) return;
  autofillName = show->autofill ? "Shuffle" : "Autofill";
  isAutofill = false;
  // Tiles already on the board keep their place; segments without one join at the end.
  const auto count = static_cast<int32_t>(show->segments.size());
  std::erase_if(tileOrder_, [count](int32_t i) { return i >= count; });
  for (int32_t i = 0; i < count; ++i)
    if (std::find(tileOrder_.begin(), tileOrder_.end(), i) == tileOrder_.end()) tileOrder_.push_back(i);
  for (const int32_t i : tileOrder_) {
    Segment& seg = show->segments[static_cast<std::size_t>(i)];
    if (seg.isPendingSetup) seg.ProcessCardIDs();
  }
  rearrangeInteractable =
      std::none_of(show->segments.begin(), show->segments.end(), [](const Segment& s) { return s.isTournamentMatch; });
  if (duplicateSegment) UIPopUpSeam::ShowMessage(REPEATED_SEGMENT);
}

bool UIShowSetup::CheckCardPlayable(const VenueBaseCard& venue) {
  PlayerController* player = Player();
  const std::shared_ptr<Show> show = player ? player->CurrentShow() : nullptr;
  const bool p4v = show && show->isP4V;
  return venue.venueLimit != (p4v ? "REG" : "P4V");
}

bool UIShowSetup::DuplicateVenue() {
  if (UITutorialSeam::IsTutorial() || !week || IsHouseShow()) return false;
  PlayerController* player = Player();
  const std::shared_ptr<Show> show = player ? player->CurrentShow() : nullptr;
  if (!show) return false;
  const int32_t previous = week->showID - (show->isP4V ? 4 : 1);
  const ShowList& shows = player->MyShows();
  if (previous < 0 || previous >= static_cast<int32_t>(shows.size()) || !shows[static_cast<std::size_t>(previous)])
    return false;
  const int32_t venue = show->venueCard;
  if (venue == 0 || std::find(std::begin(FREE_VENUES), std::end(FREE_VENUES), venue) != std::end(FREE_VENUES))
    return false;
  return shows[static_cast<std::size_t>(previous)]->venueCard == venue;
}

void UIShowSetup::UpdateVenue() {
  PlayerController* player = Player();
  const std::shared_ptr<Show> show = player ? player->CurrentShow() : nullptr;
  if (!show) return;
  show->Duplicate = DuplicateVenue();
  venueChoices.clear();
  selectedVenue = nullptr;
  for (const auto& card : player->GetCardType(CardType::VENUE))
    if (auto venue = std::dynamic_pointer_cast<VenueBaseCard>(card); venue && CheckCardPlayable(*venue))
      venueChoices.push_back(std::move(venue));
  if (show->venueCard != 0) selectedVenue = std::dynamic_pointer_cast<VenueBaseCard>(player->GetCard(show->venueCard));
  if (show->Duplicate) UIPopUpSeam::ShowMessage(show->isP4V ? REPEATED_P4V_VENUE : REPEATED_VENUE);
  RefreshShowButton();
}

bool UIShowSetup::CheckMerchShowReady() {
  PlayerController* player = Player();
  if (!week || !player) return false;
  if (WeekShowMissing(*player)) return false;
  const std::shared_ptr<Show> show = player->CurrentShow();
  if (!show) return false;
  return std::none_of(show->segments.begin(), show->segments.end(), [](const Segment& s) { return s.isPendingSetup; });
}

int32_t UIShowSetup::MerchSpots() {
  PlayerController* player = Player();
  const std::string prefix = player ? player->SecondFedKey() : std::string();
  int32_t spots = MERCH_SPOTS;
  for (int32_t i = 0; i < MERCH_EXTENSIONS; ++i)
    if (platform::KeyValueStore::Instance().GetInt(prefix + "AddMerchTable" + std::to_string(i), 0) == 1)
      spots += MERCH_SPOTS;
  return spots;
}

void UIShowSetup::CheckMerchSpot(int32_t merchCount, int32_t offered) {
  const int32_t spots = MerchSpots();
  merchSpotsText = std::to_string(merchCount) + " of " + std::to_string(spots);
  merchComplete = merchCount == spots || (merchCount > 0 && CheckMerchShowReady() && offered == 0);
  merchTableButtonShown = merchCount > 0 || offered > 0;
}

void UIShowSetup::MoveTile(std::size_t from, std::size_t to) {
  if (from >= tileOrder_.size() || to >= tileOrder_.size()) return;
  const int32_t moved = tileOrder_[from];
  tileOrder_.erase(tileOrder_.begin() + static_cast<std::ptrdiff_t>(from));
  tileOrder_.insert(tileOrder_.begin() + static_cast<std::ptrdiff_t>(to), moved);
}

void UIShowSetup::StartShow() {
  isRearrange = false;
  PlayerController* player = Player();
  const std::shared_ptr<Show> show = player ? player->CurrentShow() : nullptr;
  if (!show || !CheckShowReady()) {
    platform::LogWarning("UIShowSetup.StartShow: the show is not ready; not started");
    return;
  }
  // The running order is the tiles' order; a segment without a tile keeps its place at the end.
  std::vector<std::pair<std::size_t, Segment>> keyed;
  keyed.reserve(show->segments.size());
  for (std::size_t i = 0; i < show->segments.size(); ++i) {
    const auto at = std::find(tileOrder_.begin(), tileOrder_.end(), static_cast<int32_t>(i));
    keyed.emplace_back(static_cast<std::size_t>(at - tileOrder_.begin()), std::move(show->segments[i]));
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < keyed.size(); ++i) show->segments[i] = std::move(keyed[i].second);
  tileOrder_.clear();
  for (int32_t i = 0; i < static_cast<int32_t>(show->segments.size()); ++i) tileOrder_.push_back(i);

  show->CleanChampions();
  if (!show->showFinished) show->GenerateShowResults();
  ShowPlayerSeam::HandOver(show, week->ShowTypeID());

  UIController* screens = UIController::Instance();
  if (platform::KeyValueStore::Instance().GetBool("SkipShow", false)) {
    if (screens) screens->Open(ScreenType::ShowResults);
    UIResultSeam::SetResultsData(true);
  } else if (screens) {
    screens->OpenAnimationDemo();
  } else {
    platform::LogWarning("UIShowSetup.StartShow: no screen manager; the show is not played");
  }
}

void UIShowSetup::RefreshShowButton() { showButtonInteractable = CheckShowReady(); }

}  // namespace tuvex
