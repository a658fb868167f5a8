/*
 * Runs the board on which one week's show is booked: it makes or replaces the show, keeps tiles
 * for its segments, offers venues and hands the running order on to be played. Opened compares the
 * week with the show last on the board and either redraws the tiles or goes through Clear, which
 * rebuilds them with UpdateShow and then UpdateVenue. The week, the show index and the booking
 * modes live in BookingSession, not in the board. Drag order is kept apart in tileOrder_, as
 * indexes into the show's segments, and reaches the segments themselves only in StartShow.
 */
#include "booking/UIShowSetup.h"

#include <algorithm>
#include <array>
#include <utility>

#include "booking/UISegment.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/seams/UIMerchTableSeam.h"
#include "data/seams/UIPopUpSeam.h"
#include "data/seams/UIResultSeam.h"
#include "data/seams/UIShowSetupSeam.h"
#include "data/session/BookingSession.h"
#include "data/session/MerchSession.h"
#include "data/session/ShowHandOver.h"
#include "data/session/TutorialState.h"
#include "data/show/BoughtExtraKeys.h"
#include "platform/anim/Tweens.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/OperationTable.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "shell/ListRows.h"
#include "shell/ShowHandOverScene.h"
#include "shell/TextSizeScaler.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/kit/PriceCaption.h"

namespace tuvex {

// These are references into the BookingSession singleton, not copies: writing showID or
// isRearrange here changes the session for whoever else reads it, and the values outlive the
// board.
std::optional<Week>& UIShowSetup::week = BookingSession::Instance().week;
int32_t& UIShowSetup::showID = BookingSession::Instance().showID;
bool& UIShowSetup::isAutofill = BookingSession::Instance().isAutofill;
bool& UIShowSetup::isRearrange = BookingSession::Instance().isRearrange;
int32_t& UIShowSetup::currentMatchId = BookingSession::Instance().currentMatchId;
int32_t& UIShowSetup::currentSkitId = BookingSession::Instance().currentSkitId;
Segment::SegmentType& UIShowSetup::currentType = BookingSession::Instance().currentType;

namespace {

// The week number of the month's pay-per-view.
constexpr int32_t P4V_WEEK = 3;

// The rounds matched here are treated apart in two places: CheckShowReady lets them stay pending
// without holding up the show, and UpdateShow draws them from the matchType template whatever
// their segmentType is.
bool IsLaterRound(const Segment& seg) {
  using T = Segment::Tournament;
  return seg.segmentTournament == T::AB || seg.segmentTournament == T::CD || seg.segmentTournament == T::FINAL ||
         seg.segmentTournament == T::ABFINAL;
}

bool IsHouseShow() { return UIShowSetup::week && UIShowSetup::week->number == Week::HOUSE_SHOW; }

// The week's show is not in the show list yet (the board creates it when it is built).
bool WeekShowMissing(const PlayerController& player) {
  // Needs a week: without one IsHouseShow is false and week is read all the same, so callers test
  // week first. An index equal to the size already counts as missing; with 5 shows, 0 to 4 are
  // present and 5 is not.
  return !IsHouseShow() && UIShowSetup::week->showID >= static_cast<int32_t>(player.MyShows().size());
}

}  // namespace

void UIShowSetup::RegisterSeams() {
  // PlayShow and Opened schedule and cancel the call by this same string, so a new name has to be
  // changed there too.
  platform::OperationTable::Register<UIShowSetup>("PlayName", &UIShowSetup::PlayName);
}

// Puts the board's handlers on the seams. Each captures the raw this pointer, so a handler
// registered here needs its Unregister in OnDestroy; one left behind would call into a destroyed
// board.
void UIShowSetup::AnswerTutorial() {
  UIShowSetupSeam::tileButton.Register([this](int32_t key) -> platform::UIButton* {
    const auto found = segments.find(key);
    // An unknown key and a tile that is already gone both end in null, which the caller has to
    // expect.
    UISegment* tile = found == segments.end() ? nullptr : found->second.Get();
    return tile ? tile->setupButton.Get() : nullptr;
  });
  UIShowSetupSeam::scrollTo.Register([this](float position, float seconds) {
    if (platform::UIScrollView* area = segmentArea.Get())
      platform::Tweens::ScrollVertical(area, position, seconds).SetDelay(TUTORIAL_SCROLL_DELAY);
  });
  UIShowSetupSeam::playShow.Register([this] { PlayShow(); });
}

void UIShowSetup::OnDestroy() {
  UIShowSetupSeam::tileButton.Unregister();
  UIShowSetupSeam::scrollTo.Unregister();
  UIShowSetupSeam::playShow.Unregister();
}

PlayerController* UIShowSetup::Player() { return UIController::Player(); }

// Card flags, logo and intro are handled first in either case. After that a change of show leads
// to a full Clear, while the same show only has its tiles redrawn and is not replaced.
void UIShowSetup::Opened() {
  currentType = Segment::SegmentType::SKIT;
  if (UIController* screens = UIController::Instance())
    if (platform::UILabel* label = screens->matchName.Get()) label->GetGameObject()->SetActive(false);
  // A name still waiting from an earlier intro would otherwise be spoken during this opening.
  CancelCall("PlayName");
  PlayerController* player = Player();
  if (!player || !week) {
    platform::Log("UIShowSetup: opened without {}; nothing to book", player ? "a week" : "a player state");
    return;
  }
  // Ownership is worked out once per opening and kept on the card; cards that are not wrestlers
  // fail the cast and are passed over.
  for (const auto& card : player->MyCards())
    if (auto* wrestler = dynamic_cast<WrestlerBaseCard*>(card.get()))
      wrestler->cachedIsABCDOwned = wrestler->IsABCDOwned();
  // Opened from a week cell: the cell's logo, and the week's intro.
  BookingSession& session = BookingSession::Instance();
  const std::array<platform::UIImage*, 3> logo{showTypeImage.Get(), showTypeImageB.Get(), showTypeImageC.Get()};
  for (std::size_t i = 0; i < logo.size(); ++i)
    if (logo[i] && session.logo[i].sprite) {
      logo[i]->SetSprite(session.logo[i].sprite);
      logo[i]->SetColor(session.logo[i].color);
      logo[i]->GetGameObject()->SetActive(session.logo[i].on);
    }
  if (session.playIntro) {
    // Taken down before playing, so one request plays the intro once and coming back to the board
    // does not repeat it.
    session.playIntro = false;
    PlayShow();
  }

  // showID still names the show last put on the board. It is set only after Clear, which itself
  // works from week->showID.
  if (showID != week->showID) {
    if (platform::UIScrollView* area = segmentArea.Get()) area->SetVerticalNormalizedPosition(0);
    Clear();
    showID = week->showID;
    player->ShuffleSponsors();
    return;
  }
  for (auto& [key, ref] : segments)
    if (UISegment* tile = ref.Get(); tile && tile->currentSegment) {
      tile->UpdateSegmentData();
      tile->Draw();
    }
  RefreshShowButton();
}

// Tests in an order where each step relies on the one before: week and player, the show's place in
// the list, the show, then its venue and segments. StartShow counts on a true answer to mean that
// week is set.
bool UIShowSetup::CheckShowReady() const {
  PlayerController* player = Player();
  if (!week || !player) return false;
  // A week whose show is not in the list yet has nothing to start.
  if (WeekShowMissing(*player)) return false;
  const std::shared_ptr<Show> show = player->CurrentShow();
  if (!show) return false;
  if (show->venueCard == 0) return false;
  // A pending segment blocks the start unless it is a later round or the loader reports its
  // program as occupied. One ordinary pending match is enough for false; a pending FINAL is not.
  for (const Segment& seg : show->segments)
    if (seg.isPendingSetup && !IsLaterRound(seg) && !DataLoader::Instance().IsProgramOccupied(seg.id)) return false;
  return true;
}

// Replaces the week's show with a clone made for that week, or generates and saves one where none
// exists, then rebuilds the board from it. Without a player or a week nothing is touched.
void UIShowSetup::Clear() {
  PlayerController* player = Player();
  if (!player || !week) return;
  if (IsHouseShow()) {
    // This shared_ptr keeps the old show alive while the list entry that held it is overwritten
    // with the clone.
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
    // An index equal to count is allowed, as the place of the next show. With 5 shows, 2 is
    // replaced where it stands, 5 is added at the end, and 6 or -1 is only logged.
    if (i < 0 || i > count) {
      platform::LogWarning("UIShowSetup.Clear: week's show {} is beyond the {} shows; nothing cleared", i, count);
    } else if (i < count && shows[static_cast<std::size_t>(i)]) {
      auto& entry = shows[static_cast<std::size_t>(i)];
      entry = std::make_shared<Show>(entry->Clone(week->number));
    } else if (std::optional<Show> generated = week->GenerateShow()) {
      // Reached when the entry is empty or still to be added. An empty entry is filled where it
      // stands, since inserting there would shift the later shows away from the showID their weeks
      // hold.
      auto fresh = std::make_shared<Show>(std::move(*generated));
      if (i < count)
        shows[static_cast<std::size_t>(i)] = std::move(fresh);
      else
        shows.insert(shows.begin() + i, std::move(fresh));
      player->SaveMyShows();
    }
  }
  // Order and tiles must go before UpdateShow, which keeps both where it finds them. With them
  // gone the list starts again as 0, 1, 2 with new tiles.
  tileOrder_.clear();
  DestroyTiles();
  UIMerchTableSeam::clear.Call();
  UpdateShow(false);
  // Comes after UpdateShow because it carries the venue to the tiles that UpdateShow has just
  // made.
  UpdateVenue();
  if (const std::shared_ptr<Show> show = player->CurrentShow()) show->SetProgramSegments();
  RefreshShowButton();
}

// Brings tiles, order and captions in line with the current show, and can run on a board that
// already has tiles: extra tiles are torn down and remade, segment tiles are reused. The flag only
// decides whether the repeat message appears.
void UIShowSetup::UpdateShow(bool duplicateSegment) {
  PlayerController* player = Player();
  const std::shared_ptr<Show> show = player ? player->CurrentShow() : nullptr;
  if (!show) return;
  autofillName = show->autofill ? "Shuffle" : "Autofill";
  RefreshCaptions();
  DrawBonusButtons();
  isAutofill = false;
  const auto count = static_cast<int32_t>(show->segments.size());
  // The empty tiles of bought extra segments not used on this show yet open the list.
  const std::string prefix = player->SecondFedKey();
  // An extra tile's key starts at the segment count: with 6 segments, slot 0 has key 6 and slot 1
  // key 7. ArrangeList depends on this to tell extra tiles from segment tiles.
  for (int32_t j = 0; j < Show::BONUS_SLOTS && week; ++j) {
    // Removes the tile already on this key, or a slot still unused would get a second one and a
    // slot used since would keep its empty one.
    if (auto it = segments.find(count + j); it != segments.end()) {
      if (UISegment* tile = it->second.Get()) platform::Destroy(tile->GetGameObject());
      segments.erase(it);
    }
    // A bonusesAdded list too short to reach this slot counts as not used.
    const bool used =
        static_cast<std::size_t>(j) < show->bonusesAdded.size() && show->bonusesAdded[static_cast<std::size_t>(j)];
    // The stored key counts weeks from 1, so week number 0 asks for 1.
    const std::string bought = BoughtExtraKeys::Segment(prefix, j, week->number + 1);
    // MakeTile writes the key into segmentID, so it is set to -1 afterwards; TilesMoved reads a
    // negative value as a tile without a place in the running order.
    if (!used && platform::KeyValueStore::Instance().GetBool(bought, false))
      if (UISegment* tile = MakeTile(segment.Get(), count + j, "Extra" + std::to_string(j))) tile->segmentID = -1;
  }
  // Tiles already on the board keep their place; segments without one join at the end.
  std::erase_if(tileOrder_, [count](int32_t i) { return i >= count; });
  // Afterwards tileOrder_ holds each index below count once. From 2, 0, 1, 3 a count of 3 leaves
  // 2, 0, 1 and a count of 5 gives 2, 0, 1, 3, 4. The next loop indexes the segments with these
  // values unchecked.
  for (int32_t i = 0; i < count; ++i)
    if (std::find(tileOrder_.begin(), tileOrder_.end(), i) == tileOrder_.end()) tileOrder_.push_back(i);
  for (const int32_t i : tileOrder_) {
    Segment& seg = show->segments[static_cast<std::size_t>(i)];
    if (seg.isPendingSetup) seg.ProcessCardIDs();
    if (!segmentContainer.Get()) continue;
    // The key is looked for first because operator[] would add an empty entry to the map.
    UISegment* tile = segments.count(i) ? segments[i].Get() : nullptr;
    if (!tile) {
      // A later round takes matchType; otherwise the first template of the segment's type wins. If
      // none is found no tile is made, yet the index stays in tileOrder_ and the segment stays in
      // the show.
      const UISegment* from = IsLaterRound(seg) ? matchType.Get() : nullptr;
      for (const auto& [type, ref] : segmentTypes)
        if (!from && type == seg.segmentType) from = ref.Get();
      tile = MakeTile(from, i, "Tile" + std::to_string(i));
    }
    if (!tile) continue;
    tile->segmentID = i;
    tile->ShowSegment(nullptr);
  }
  // One tournament match anywhere in the show switches rearranging off for the whole list.
  rearrangeInteractable =
      std::none_of(show->segments.begin(), show->segments.end(), [](const Segment& s) { return s.isTournamentMatch; });
  if (platform::UIButton* button = rearrangeButton.Get()) button->SetInteractable(rearrangeInteractable);
  if (duplicateSegment) UIPopUpSeam::ShowMessage(REPEATED_SEGMENT);
  UIMerchTableSeam::setData.Call();
  CheckMerchSpot(MerchSession::Instance().merchCount, MerchSession::Instance().offered);
  ArrangeList();
}

// Only the opposite limit rules a venue out: REG is refused for a pay-per-view, P4V for other
// shows, and any other limit fits both. With no show the regular rule applies.
bool UIShowSetup::CheckCardPlayable(const VenueBaseCard& venue) {
  PlayerController* player = Player();
  const std::shared_ptr<Show> show = player ? player->CurrentShow() : nullptr;
  const bool p4v = show && show->isP4V;
  return venue.venueLimit != (p4v ? "REG" : "P4V");
}

// Looks at one earlier show: four places back for a pay-per-view, otherwise the one just before. A
// pay-per-view at index 7 is compared with 3, a weekly show at 5 with 4. No earlier show, no
// venue, or one of FREE_VENUES counts as no repeat.
bool UIShowSetup::DuplicateVenue() {
  if (TutorialState::IsRunning() || !week || IsHouseShow()) return false;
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

// The order matters: FillVenueChoices looks up selectedVenue, which DrawVenue then reads, and
// Duplicate is settled before the message and the tiles.
void UIShowSetup::UpdateVenue() {
  PlayerController* player = Player();
  const std::shared_ptr<Show> show = player ? player->CurrentShow() : nullptr;
  if (!show) return;
  show->Duplicate = DuplicateVenue();
  FillVenueChoices(*show);
  DrawVenue();
  if (show->venueCard == 0 && GetGameObject() && GetGameObject()->ActiveInHierarchy())
    StartRoutine("AdjustVenueSpark", AdjustVenueSpark(this));
  if (show->Duplicate) UIPopUpSeam::ShowMessage(show->isP4V ? REPEATED_P4V_VENUE : REPEATED_VENUE);
  for (auto& [key, ref] : segments)
    if (UISegment* tile = ref.Get(); tile && tile->currentSegment) {
      tile->UpdateSegmentVenue();
      tile->Draw();
    }
  RefreshShowButton();
}

// The booked venue is looked up by its id and not in the filtered list, so it is still found when
// its limit does not fit the show.
void UIShowSetup::FillVenueChoices(const Show& show) {
  PlayerController* player = Player();
  venueChoices.clear();
  selectedVenue = nullptr;
  if (!player) return;
  for (const auto& card : player->GetCardType(CardType::VENUE))
    if (auto venue = std::dynamic_pointer_cast<VenueBaseCard>(card); venue && CheckCardPlayable(*venue))
      venueChoices.push_back(std::move(venue));
  if (show.venueCard != 0) selectedVenue = std::dynamic_pointer_cast<VenueBaseCard>(player->GetCard(show.venueCard));
  UISelector* picker = showVenueSelector.Get();
  if (!picker) return;
  picker->cards.clear();
  picker->cards.insert(picker->cards.end(), venueChoices.begin(), venueChoices.end());
  picker->selectedCard = selectedVenue;
}

void UIShowSetup::PickVenue() {
  PlayerController* player = Player();
  const std::shared_ptr<Show> show = player ? player->CurrentShow() : nullptr;
  UISelector* picker = showVenueSelector.Get();
  if (!show || !picker) {
    platform::Log("UIShowSetup.PickVenue: {}; no venue list opened",
                  show ? "the board has no venue picker" : "no show is booked");
    return;
  }
  // Venues bought since the board was built are offered too.
  FillVenueChoices(*show);
  picker->Open();
}

// Stricter on segments than CheckShowReady, as a pending later round counts here too, but it does
// not ask for a venue. A show with no segments passes.
bool UIShowSetup::CheckMerchShowReady() {
  PlayerController* player = Player();
  if (!week || !player) return false;
  if (WeekShowMissing(*player)) return false;
  const std::shared_ptr<Show> show = player->CurrentShow();
  if (!show) return false;
  return std::none_of(show->segments.begin(), show->segments.end(), [](const Segment& s) { return s.isPendingSetup; });
}

// Each bought extension adds another full MERCH_SPOTS, so two of them give three times the base.
int32_t UIShowSetup::MerchSpots() {
  PlayerController* player = Player();
  const std::string prefix = player ? player->SecondFedKey() : std::string();
  int32_t spots = MERCH_SPOTS;
  for (int32_t i = 0; i < MERCH_EXTENSIONS; ++i)
    if (platform::KeyValueStore::Instance().GetBool(BoughtExtraKeys::MerchTable(prefix, i), false))
      spots += MERCH_SPOTS;
  return spots;
}

void UIShowSetup::CheckMerchSpot(int32_t merchCount, int32_t offered) {
  const int32_t spots = MerchSpots();
  merchSpotsText = std::to_string(merchCount) + " of " + std::to_string(spots);
  // Complete means a full table, or some merch placed with all segments set up and nothing more on
  // offer. On a table with free spots, 3 placed and 0 offered can be complete; 3 placed and 1
  // offered is not.
  merchComplete = merchCount == spots || (merchCount > 0 && CheckMerchShowReady() && offered == 0);
  merchTableButtonShown = merchCount > 0 || offered > 0;
  DrawMerch();
}

// The target is the place in the list after the tile has been taken out. From 0, 1, 2, 3, moving
// place 0 to 2 gives 1, 2, 0, 3, and moving place 3 to 1 gives 0, 3, 1, 2. A place outside the
// list changes nothing.
void UIShowSetup::MoveTile(std::size_t from, std::size_t to) {
  if (from >= tileOrder_.size() || to >= tileOrder_.size()) return;
  const int32_t moved = tileOrder_[from];
  tileOrder_.erase(tileOrder_.begin() + static_cast<std::ptrdiff_t>(from));
  tileOrder_.insert(tileOrder_.begin() + static_cast<std::ptrdiff_t>(to), moved);
}

// Fixes the running order in the show itself, makes the results and passes the show on. Rearrange
// mode is ended first, even when the show then turns out not to be ready.
void UIShowSetup::StartShow() {
  isRearrange = false;
  if (platform::UIButton* button = rearrangeButton.Get())
    if (platform::Graphic* image = button->TargetGraphic()) image->SetColor(platform::Color::White());
  if (platform::GameObject* container = segmentContainer.Get())
    platform::Tweens::Scale(platform::Transform::Of(container), 1, 0.1).SetEase(platform::Ease::LINEAR);
  PlayerController* player = Player();
  const std::shared_ptr<Show> show = player ? player->CurrentShow() : nullptr;
  if (!show || !CheckShowReady()) {
    platform::LogWarning("UIShowSetup.StartShow: the show is not ready; not started");
    return;
  }
  // The running order is the tiles' order; a segment without a tile keeps its place at the end.
  std::vector<std::pair<std::size_t, Segment>> keyed;
  keyed.reserve(show->segments.size());
  // Each segment is keyed by its place in tileOrder_. For segments A, B, C and the order 2, 0, 1
  // the keys are 1, 2, 0, and sorting gives C, A, B. An index not in the list gets the list's size
  // as its key.
  for (std::size_t i = 0; i < show->segments.size(); ++i) {
    const auto at = std::find(tileOrder_.begin(), tileOrder_.end(), static_cast<int32_t>(i));
    keyed.emplace_back(static_cast<std::size_t>(at - tileOrder_.begin()), std::move(show->segments[i]));
  }
  // Stable, because segments missing from the list share one key and must keep their order among
  // themselves.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // The segments were moved out above, so the show holds moved-from ones until this loop has run;
  // nothing may leave the method in between.
  for (std::size_t i = 0; i < keyed.size(); ++i) show->segments[i] = std::move(keyed[i].second);
  // The segments now stand in running order, so the list goes back to 0, 1, 2. Kept as it was, it
  // would reorder them again on the next start.
  tileOrder_.clear();
  for (int32_t i = 0; i < static_cast<int32_t>(show->segments.size()); ++i) tileOrder_.push_back(i);

  show->CleanChampions();
  // Merch earns only what is on the table now: a spot emptied after booking earns nothing.
  if (!show->showFinished) {
    // A finished show skips both calls, so starting it again neither counts its merch nor
    // generates its results a second time.
    UIMerchTableSeam::merchEarnings.Call();
    show->GenerateShowResults();
  }
  const auto picture = [](const platform::Ref<platform::UIImage>& image) {
    return image.Get() ? image.Get()->GetSprite() : nullptr;
  };
  ShowHandOver& handOver = ShowHandOver::Instance();
  handOver.show = show;
  // week can be read without a test because CheckShowReady has already refused a missing one.
  handOver.p4v = week->ShowTypeID();
  handOver.showImageA = picture(showTypeImage);
  handOver.showImageB = picture(showTypeImageB);
  handOver.showImageC = picture(showTypeImageC);

  UIController* screens = UIController::Instance();
  if (platform::KeyValueStore::Instance().GetBool("SkipShow", false)) {
    if (screens) screens->Open(ScreenType::ShowResults);
    UIResultSeam::setResultsData.Call(true);
  } else if (ShowHandOverScene* handOver = screens ? ShowHandOverScene::Instance() : nullptr) {
    handOver->OpenAnimationDemo();
  } else {
    platform::LogWarning("UIShowSetup.StartShow: no screen manager; the show is not played");
  }
}

// A pay-per-view and a house show have fixed prices, tested in that order; other shows climb with
// GetAutofillYear.
int32_t UIShowSetup::GetAutofillCost() {
  PlayerController* player = Player();
  const std::shared_ptr<Show> show = player ? player->CurrentShow() : nullptr;
  if (show && show->isP4V) return 10000;
  if (IsHouseShow()) return 1000;
  const int32_t n = player ? player->GetAutofillYear() : 0;
  // Integer halving makes steps of two: 0 and 1 give 500, 2 and 3 give 1000, 4 and 5 give 2000, 21
  // gives 6000. From 22 to 27 the price rests at 6500, then 28 gives 7000 and 39 gives 9500,
  // before the flat 10000 from 40 on.
  if (n < 4) return 500 * (n / 2 + 1);
  if (n < 22) return 2000 + 500 * ((n - 4) / 2);
  if (n < 28) return 6500;
  if (n < 40) return 7000 + 500 * ((n - 28) / 2);
  return 10000;
}

// The texts are worked out into fields first and then written to the labels that exist. player
// needs no test of its own further down, since a show can only have come from one.
void UIShowSetup::RefreshCaptions() {
  PlayerController* player = Player();
  const std::shared_ptr<Show> show = player ? player->CurrentShow() : nullptr;
  if (!show) return;
  const Look* screens = Look::Instance();
  const platform::Color cash = screens ? screens->cashColor : Look::GAIN_GREEN;
  const platform::Color decash = screens ? screens->decashColor : Look::SPEND_RED;
  if (show->autofill) {
    autofillName = "Shuffle";
    autofillPrice = "Free!";
    autofillPriceColor = cash;
  } else {
    autofillName = "Autofill";
    // Only the caption differs in year 0, month 0; GetAutofillCost makes no such exception.
    autofillPrice =
        player->Year() == 0 && player->Month() == 0 ? "Click for Info" : PriceCaption::Of(GetAutofillCost());
    autofillPriceColor = decash;
  }
  rerrangePrice = "Free";
  rerrangePriceColor = cash;
  if (platform::UILabel* label = autofillNameLabel.Get()) label->SetText(autofillName);
  if (platform::UILabel* label = autofillPriceLabel.Get()) {
    label->SetText(autofillPrice);
    label->SetColor(autofillPriceColor);
  }
  if (platform::UILabel* label = rerrangePriceLabel.Get()) {
    label->SetText(rerrangePrice);
    label->SetColor(rerrangePriceColor);
  }
}

// Clear runs only from the yes button of a copied dialog. If no dialog can be made the show stays
// as it is, so nothing is lost without a question.
void UIShowSetup::TryToClear() {
  UIController* screens = UIController::Instance();
  TextSizeScaler* dialog =
      screens ? TextSizeScaler::Copy(screens->verifyTextFast, GetGameObject(), std::string(CLEAR_QUESTION)) : nullptr;
  platform::UIButton* yes = dialog ? dialog->yes.Get() : nullptr;
  if (!yes) {
    platform::LogWarning("UIShowSetup.TryToClear: no confirmation dialog; the show is not cleared");
    return;
  }
  // The handler belongs to the dialog, so it holds a Ref and asks for the board only when pressed.
  platform::Ref<UIShowSetup> self(this);
  yes->onClick.Add([self] {
    if (UIShowSetup* board = self.Get()) board->Clear();
  });
}

// Clips are picked by week number first and federation second. A pay-per-view, a negative number
// or an index beyond either list gives null, which PlayName takes as silence.
std::shared_ptr<const platform::AudioClip> UIShowSetup::NameClipFor(int32_t weekNumber) const {
  PlayerController* player = Player();
  if (!player || weekNumber < 0) return nullptr;
  if (weekNumber == P4V_WEEK) {
    // The pay-per-view names come with the content loader's show sounds, which it does not load.
    platform::Log("UIShowSetup: no pay-per-view name clip for show type {}", Week().ShowTypeID());
    return nullptr;
  }
  const auto n = static_cast<std::size_t>(weekNumber);
  const int32_t federation = player->IsSecondFed() ? player->SecondFederation() : player->Federation();
  if (n >= audioClips.size() || federation < 0 || static_cast<std::size_t>(federation) >= audioClips[n].size())
    return nullptr;
  return audioClips[n][static_cast<std::size_t>(federation)];
}

// Plays the week's intro and queues the show's name to follow it. With sound off or no intro clip
// it leaves early, so no name is queued either.
void UIShowSetup::PlayShow() {
  if (!week || week->number < 0 || static_cast<std::size_t>(week->number) >= intro.size()) return;
  if (!audioSource.Get() && GetGameObject()) {
    auto* source = GetGameObject()->GetComponent<platform::AudioSource>();
    if (!source) source = GetGameObject()->AddComponent<platform::AudioSource>();
    audioSource = platform::Ref<platform::AudioSource>(source);
  }
  if (!platform::KeyValueStore::Instance().GetBool("Audio", true)) return;
  platform::AudioSource* source = audioSource.Get();
  const auto& clip = intro[static_cast<std::size_t>(week->number)];
  if (!source || !clip) return;
  // Drops a name still waiting before the next is queued, so two calls close together do not speak
  // it twice.
  CancelCall("PlayName");
  source->PlayOneShot(clip);
  // The clip's own length is the delay, which puts the name right after the intro.
  CallLater("PlayName", clip->Length());
}

void UIShowSetup::PlayName() {
  if (platform::AudioSource* source = audioSource.Get())
    if (const auto clip = NameClip()) source->PlayOneShot(clip);
}

platform::Routine UIShowSetup::AdjustVenueSpark(UIShowSetup* self) {
  // The frame is measured only once the current frame has ended, so layout changes made during it
  // are included.
  co_await platform::EndOfFrame();
  platform::RectTransform* frame = self->particleContainer.Get();
  if (!frame) co_return;
  const platform::Vector2 size = frame->Size();
  if (platform::ParticleSystem* outline = self->particleOutline.Get()) {
    // Each side is picked at random between 1.03 and 1.045 of the frame, so a width of 200 gives
    // 206 to 209 and the outline lies just outside.
    const platform::Vector2 start{platform::RandomRange(1.045f * size.x, 1.03f * size.x),
                                  platform::RandomRange(1.045f * size.y, 1.03f * size.y)};
    outline->SetStartSize(start, start);
  }
  for (const auto& edge : self->particleEdge)
    if (platform::ParticleSystem* effect = edge.Get()) effect->SetShapeScale({size.x, size.y, 1});
}

// Turns a drop in the list into a change of tileOrder_. If tile 2 is dragged up so the rows read
// extra, 2, 0, 1, no segment tile stands above it, and the order 0, 1, 2 becomes 2, 0, 1.
void UIShowSetup::TilesMoved(int32_t segmentID, platform::GameObject* container) {
  const auto from = std::find(tileOrder_.begin(), tileOrder_.end(), segmentID);
  if (from == tileOrder_.end() || !container) return;
  // The dropped tile's place: the number of segment tiles above it in the list.
  std::size_t to = 0;
  for (int i = 0; i < container->ChildCount(); ++i) {
    const UISegment* tile = container->GetChild(i)->GetComponent<UISegment>();
    // Rows that are not tiles, and extra tiles with -1, have no place in the running order and are
    // not counted.
    if (!tile || tile->segmentID < 0) continue;
    if (tile->segmentID == segmentID) break;
    ++to;
  }
  // The cap matters when the tile is not found in the container, as the count then runs past the
  // last place. The list cannot be empty here, so size - 1 does not wrap.
  MoveTile(static_cast<std::size_t>(from - tileOrder_.begin()), std::min(to, tileOrder_.size() - 1));
  ArrangeList();
}

void UIShowSetup::RefreshShowButton() {
  RefreshCaptions();
  // The answer is kept in the field even when the board has no button to show it.
  showButtonInteractable = CheckShowReady();
  platform::UIButton* button = showButton.Get();
  if (!button) return;
  button->SetInteractable(showButtonInteractable);
  if (platform::UILabel* label = showButtonLabel.Get())
    label->SetColor(showButtonInteractable ? platform::Color::White() : button->Colors().disabled);
}

// ---- what the board draws as the show changes ----

UISegment* UIShowSetup::MakeTile(const UISegment* from, int32_t key, const std::string& name) {
  platform::GameObject* container = segmentContainer.Get();
  // A missing template is logged, a missing container is not; both give null, which callers have
  // to check.
  if (!from || !container) {
    if (container) platform::Log("UIShowSetup: no tile template for segment {}; it has no tile", key);
    return nullptr;
  }
  UISegment* tile = ListRows::Copy(*from, container, name);
  if (!tile) return nullptr;
  tile->segmentID = key;
  // Overwrites the key's Ref without destroying the tile it held, so callers clear or test the key
  // first.
  segments[key] = platform::Ref<UISegment>(tile);
  return tile;
}

void UIShowSetup::DestroyTiles() {
  for (auto& [key, ref] : segments)
    if (UISegment* tile = ref.Get()) platform::Destroy(tile->GetGameObject());
  // The entries go with the tiles, so that UpdateShow finds the keys free and makes new ones.
  segments.clear();
}

// Places extra tiles first, then the segments in tileOrder_, then the fixed rows. tileOrder_ must
// already match the segment count, as keys from its size upward are taken for extra tiles.
void UIShowSetup::ArrangeList() {
  platform::GameObject* container = segmentContainer.Get();
  if (!container) return;
  const auto count = static_cast<int32_t>(tileOrder_.size());
  int next = 0;
  for (auto& [key, ref] : segments)
    if (UISegment* tile = ref.Get(); tile && key >= count) tile->GetGameObject()->SetSiblingIndex(next++);
  for (const int32_t i : tileOrder_) {
    UISegment* tile = segments.count(i) ? segments[i].Get() : nullptr;
    if (!tile) continue;
    tile->GetGameObject()->SetSiblingIndex(next++);
    // next has already moved on, so the row at place 0 is labelled 1.
    if (platform::UILabel* order = tile->orderLabel.Get()) order->SetText(std::to_string(next));
  }
  // Each call puts its row at the very end, so this sequence leaves table, bonus row and spacer in
  // that order.
  if (platform::GameObject* table = merchTableButton.Get()) table->SetAsLastSibling();
  if (platform::GameObject* row = bonusRow.Get()) row->SetAsLastSibling();
  if (platform::GameObject* spacer = container->FindChild(UISegment::SPACER)) spacer->SetAsLastSibling();
}

void UIShowSetup::DrawVenue() {
  platform::GameObject* panel = showVenuePanel.Get();
  platform::GameObject* button = showVenueButton.Get();
  PlayerController* player = UIController::Player();
  const std::shared_ptr<Show> show = player ? player->CurrentShow() : nullptr;
  if (!show) return;
  if (show->venueCard != 0) {
    if (!selectedVenue) return;
    // A venue without a picture shows its initials on the arena's field.
    const auto picture = platform::Sprite::Load(selectedVenue->HeadshotImage());
    if (platform::UIImage* image = showVenueImage.Get()) {
      image->SetSprite(picture);
      image->SetEnabled(picture != nullptr);
    }
    if (platform::UILabel* mark = showVenueMark.Get())
      mark->SetText(picture ? std::string() : UISegment::Initials(selectedVenue->Name()));
    if (platform::UILabel* name = showVenueName.Get()) name->SetText(selectedVenue->Name());
    if (panel) panel->SetActive(true);
    if (button) button->SetActive(false);
  } else {
    if (panel) panel->SetActive(false);
    if (button) button->SetActive(true);
  }
  if (!week || week->number < 0 || week->number > Week::HOUSE_SHOW) return;
  // Both lists are indexed by week number, so a new kind of week needs an entry in each as well as
  // a wider test above.
  static const char* const NAMES[] = {"Week 1", "Week 2", "Week 3", "Pay-Per-View", "House Show"};
  static const char* const MARKS[] = {"W1", "W2", "W3", "P4V", "HS"};
  if (platform::UILabel* title = titleLabel.Get()) title->SetText(NAMES[week->number]);
  // Until the calendar hands the board the show's logo, the logo's plate names the week.
  bool logo = false;
  // A layer counts only when it is switched on and has a sprite; one such layer is enough to blank
  // the mark.
  for (const auto* layer : {&showTypeImage, &showTypeImageB, &showTypeImageC})
    if (platform::UIImage* image = layer->Get(); image && image->GetGameObject()->ActiveSelf() && image->GetSprite())
      logo = true;
  if (platform::UILabel* mark = logoMark.Get()) mark->SetText(logo ? "" : MARKS[week->number]);
}

// Works from the fields CheckMerchSpot stores, so it has to run after them.
void UIShowSetup::DrawMerch() {
  const platform::Color color = merchComplete ? brown : platform::Color::White();
  if (platform::UILabel* label = merchSpots.Get()) {
    label->SetText(merchSpotsText);
    label->SetColor(color);
  }
  if (platform::UILabel* label = merchLabel.Get()) label->SetColor(color);
  if (platform::GameObject* table = merchTableButton.Get()) table->SetActive(merchTableButtonShown);
}

// Without a Look, or without an image on the back button itself, the button keeps its present
// colour.
void UIShowSetup::TintToScheme() {
  const Look* screens = Look::Instance();
  if (!screens) return;
  if (platform::UIButton* back = backButton.Get())
    if (auto* image = back->GetGameObject()->GetComponent<platform::UIImage>())
      image->SetColor(screens->CurrentScheme(0));
}

}  // namespace tuvex
