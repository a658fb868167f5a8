/*
 * Takes a finished show into the player's saved state and draws the results screen. SetResultsData
 * decides whether the show may be committed; if not, it just redraws. A commit runs numbered steps
 * inside one staged store, in an order where later steps read what earlier ones wrote, such as the
 * card ids that SetUpSegmentID fills in and CheckMerchUnlocks reads. Uploads are collected during
 * the steps and sent after the store has been kept. If the commit fails, the session values are
 * put back and RollBack reloads the player from the store.
 */
#include "results/UIResult.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "data/cards/AchievementType.h"
#include "data/cards/CardType.h"
#include "data/catalogue/DataLoader.h"
#include "data/seams/UIResultSeam.h"
#include "data/seams/UISegmentRerollSeam.h"
#include "data/session/BookingSession.h"
#include "data/session/CalendarSession.h"
#include "data/session/TutorialState.h"
#include "online/GameController.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/StagedStore.h"
#include "player/PlayerController.h"
#include "results/UISegmentReroll.h"
#include "shell/SoundController.h"
#include "shell/UIController.h"
#include "shell/screens/UIPopUp.h"

namespace tuvex {
namespace {

// The screen that woke last; Awake sets it and OnDestroy clears it.
UIResult* instance = nullptr;

using AT = AchievementType;

// These and the heat checks go through CheckPlayerAchievement, while the holder checks below go
// through CheckBasedAchievement, so an entry must stand in the list that matches its check.
constexpr AT PLAYER_CHECKS[] = {AT::TutorialXFactor,   AT::TutorialStatus, AT::TutorialBelt,   AT::TutorialPlay1,
                                AT::TutorialPlay2,     AT::BodyCount,      AT::MasterOnTheMic, AT::UnforgetableSkit,
                                AT::MatchOfTheCentury, AT::Booking101,     AT::Starcade,       AT::Medic,
                                AT::InjuryProne};
constexpr AT HOLDER_CHECKS[] = {
    AT::DualChampion,       AT::TripleCrown,          AT::Quintuple,         AT::WorldChampion,
    AT::TVChampion,         AT::TagTeamChampions,     AT::LadiesChampion,    AT::CruiserweightChampion,
    AT::HardcoreChampion,   AT::UnisexChampion,       AT::TechnicalChampion, AT::TVTagChampions,
    AT::LadiesTagChampions, AT::TVLadiesTagChampions, AT::TriosChampions,    AT::LadiesTriosChampions};
constexpr AT HEAT_CHECKS[] = {AT::Heat1, AT::Heat2, AT::Heat3, AT::Heat4, AT::Heat5, AT::Heat6};

// The star rating a venue of each size must reach for a show to grow it.
float VenueTarget(VenueBaseCard::VenueSize size) {
  switch (size) {
    case VenueBaseCard::VenueSize::Small: return 0.6f;
    case VenueBaseCard::VenueSize::Medium: return 0.8f;
    case VenueBaseCard::VenueSize::Large: return 1.0f;
    // A negative target marks a size that has nothing to grow into; CheckVenues stops on it.
    default: return -1;
  }
}

// An empty place becomes 0 instead of being dropped, so an id keeps the position its wrestler had
// in the team.
std::vector<int32_t> IdsOf(const std::vector<std::shared_ptr<WrestlerBaseCard>>& team) {
  std::vector<int32_t> ids;
  ids.reserve(team.size());
  for (const auto& wrestler : team) ids.push_back(wrestler ? wrestler->id : 0);
  return ids;
}

}  // namespace

// References to the session's own flags, so a write through either name is seen by the match
// panel, which reads them from ResultsSession.
bool& UIResult::isFromBattle = ResultsSession::Instance().isFromBattle;
bool& UIResult::isFinisherBlock = ResultsSession::Instance().isFinisherBlock;
std::function<void(int)> UIResult::stepHook;

UIResult* UIResult::Instance() { return instance; }

void UIResult::Awake() {
  instance = this;
  // The callback holds a reference that is looked up on each call, so a call after the screen is
  // gone does nothing.
  platform::Ref<UIResult> self(this);
  UIResultSeam::setResultsData.Register([self](bool fromBattle) {
    if (UIResult* screen = self.Get()) screen->SetResultsData(fromBattle);
  });
  UISegmentRerollSeam::isSelectPending.Register(
      [](platform::GameObject* root) { return UISegmentReroll::IsSelectPending(root); });
}

void UIResult::OnDestroy() {
  // A screen that has been replaced must not clear the pointer or unregister the callbacks, since
  // they now belong to the newer screen.
  if (instance != this) return;
  instance = nullptr;
  UIResultSeam::setResultsData.Unregister();
  UISegmentRerollSeam::isSelectPending.Unregister();
}

// Two brands are in step when both have the same show count: 12 and 12 pass, 13 and 12 do not. A
// player with a single brand is in step by definition.
bool UIResult::BrandsInStep(const PlayerController& player) {
  if (!player.IsSecondActive()) return true;
  const auto& fed = player.SFed();
  // A second brand switched on without its record counts as none.
  if (!fed) {
    platform::Log("UIResult: a second brand is active without its record; counted as in step");
    return true;
  }
  return fed->synced1 == fed->synced2;
}

// The week's number takes precedence; without a week the show's own week is used, and 0 when there
// is neither.
int32_t UIResult::Slot() const {
  if (weekData) return weekData->number;
  return showData ? showData->currentWeek : 0;
}

// Returns the reason as text, and an empty string means the commit may go ahead. The tests run
// from the week to the show so that each can rely on the one before.
std::string UIResult::RefusalToCommit() const {
  if (!weekData) return "no week is being played";
  if (!showData) return "the week has no show";
  if (!showData->showFinished) return "the show has not been played";
  // Compares the show object itself. showData is known to be set by now, so a committed show that
  // no longer exists, which locks to null, cannot match.
  if (committed_.lock() == showData) return "this show has been committed already";
  return {};
}

void UIResult::SetResultsData(bool fromBattle) {
  PlayerController* player = UIController::Player();
  weekData = BookingSession::Instance().week;
  showData = player ? player->CurrentShow() : nullptr;
  isFinisherBlock = false;
  isFromBattle = fromBattle;
  for (const auto* title : {&showTitleA, &showTitleB, &showTitleC})
    if (platform::UIImage* image = title->Get()) image->SetAlpha(0.2f);
  const bool heat = fromBattle && player && player->IsVenueHeat() && showData && Slot() != Week::HOUSE_SHOW;
  if (platform::GameObject* panel = heatPanel.Get()) panel->SetActive(heat);

  bool commit = fromBattle;
  if (commit && !player) {
    platform::LogWarning("UIResult.SetResultsData: no player state; nothing committed");
    commit = false;
  }
  if (commit) {
    if (const std::string refusal = RefusalToCommit(); !refusal.empty()) {
      platform::LogWarning("UIResult.SetResultsData: {}; nothing committed, the show is only shown", refusal);
      commit = false;
    }
  }
  // Covers an old show that is merely viewed as well as a refused commit: the screen is redrawn at
  // the smaller panel height and nothing is stored.
  if (!commit) {
    infoPanelHeight = 520;
    WipeResultsOutput();
    UpdateResultsOutput();
    return;
  }

  // Everything the commit changes outside the store is put back if it fails.
  const CalendarSession calendarBefore = CalendarSession::Instance();
  const bool yearUnlockBefore = isYearUnlock, yearCardsBefore = isYearCards;
  const int32_t unlockYearBefore = unlockYear;
  // Remembered because the merch step may open the pop-up, and RollBack should close it only if
  // the commit was what opened it.
  UIPopUp* popUp = UIPopUp::Current();
  const bool popUpBefore = popUp && popUp->GetGameObject()->ActiveSelf();

  // Each step adds its uploads here instead of sending them, so a commit that is rolled back sends
  // nothing.
  std::vector<std::function<void()>> uploads;
  const bool kept = platform::StagedStore::Run([&] { return RunCommitSteps(*player, uploads); });
  if (!kept) {
    platform::LogError("UIResult.SetResultsData: the commit failed; the week stays unplayed");
    CalendarSession::Instance() = calendarBefore;
    isYearUnlock = yearUnlockBefore;
    isYearCards = yearCardsBefore;
    unlockYear = unlockYearBefore;
    RollBack(*player, popUpBefore);
    return;
  }
  // Recorded once the store has been kept, so a failed show can be committed again while a kept
  // one is refused the next time.
  committed_ = showData;
  for (const auto& upload : uploads) upload();
}

// The hook runs before the step, so it sees the state the preceding steps have left.
void UIResult::Step(int number, const std::function<void()>& step) {
  if (stepHook) stepHook(number);
  step();
}

bool UIResult::RunCommitSteps(PlayerController& player, std::vector<std::function<void()>>& uploads) {
  const bool house = Slot() == Week::HOUSE_SHOW;
  // Read before step 7, which changes one of the two counts; taken later, the answer would
  // describe the brands after this show instead of before it.
  const bool inStep = BrandsInStep(player);
  promoCounted_ = false;
  Step(4, [&] { SetUpSegmentID(player, uploads); });
  // Comes before the achievement step so that the title holder checks see the new champions.
  Step(5, [&] { SetupChampions(player); });
  // Needs the card ids from step 4.
  Step(6, [&] { CheckMerchUnlocks(player); });
  Step(7, [&] {
    if (!player.IsSecondActive()) return;
    auto& fed = player.SFed();
    if (!fed) {
      platform::Log("UIResult: a second brand is active without its record; no show count kept");
      return;
    }
    // Stored under the active brand's own count, so the other brand's value stays as it was.
    const auto played = static_cast<int32_t>(player.MyShows().size());
    (player.IsSecondFed() ? fed->synced2 : fed->synced1) = played;
    player.SaveFed();
  });
  Step(8, [&] {
    if (house) return;
    CheckAchievements(player);
    CheckVenues(player);
  });
  Step(9, [&] {
    // When the brands are out of step, injuries, rival federations and stables are left alone, so
    // the two brands' shows do not both move them on.
    if (house || !inStep) return;
    player.UpdateInjured();
    player.UpdateOtherFeds();
    player.UpdateMyStables();
  });
  Step(10, [&] {
    CalendarSession::Instance().isTVReward = true;
    player.SetIsWaitOne(false);
    platform::KeyValueStore& store = platform::KeyValueStore::Instance();
    store.SetInt("RateUs", store.GetInt("RateUs", 0) + 1);
    player.SaveDebutBonus();
  });
  Step(11, [&] {
    // The month turns in slot 3 only, and RollMonth is told whether the brands were in step.
    if (Slot() == 3) RollMonth(player, inStep, uploads);
  });
  Step(12, [&] {
    // A house show uses up its purchase and is saved in its own list; it returns before the
    // autofill record, the regular show list and the show counter.
    if (house) {
      platform::KeyValueStore::Instance().SetBool("HousePurchased", false);
      player.CheckProgressAchievement(AT::TutorialHouse);
      player.SaveHouseShows();
      return;
    }
    // This changes the list in memory only; step 15 stores it.
    RecordAutofill(player);
    player.SaveMyShows();
    CountPromo("PromoShow", uploads);
  });
  Step(13, [&] { AddRoster(player); });
  Step(14, [&] { SetUpHeatBar(player); });
  Step(15, [&] {
    player.SaveMyCards();
    player.SaveMyAutofill();
    player.SaveMyAchievements();
  });
  Step(16, [&] {
    // Widening the first operand makes the addition run in 64 bits, so two large earnings cannot
    // overflow.
    player.AddCash(int64_t{showData->showEarnings} + showData->xfactorEarnings);
    // Copied into the upload, which runs after the commit and should use the brand state of this
    // moment.
    const bool both = player.IsSecondActive();
    uploads.push_back([both] {
      GameController* root = GameController::Controller;
      if (!root) return platform::Log("UIResult: no game root; the save is not uploaded");
      if (both)
        root->SaveBothFeds();
      else
        root->Save();
    });
  });
  Step(17, [&] {
    WipeResultsOutput();
    UpdateResultsOutput();
  });
  Step(18, [&] {
    // Saved after the output is drawn because a match panel's FinisherBonus can raise a finisher
    // record while it is being filled.
    player.SaveMyFinishers();
    uploads.push_back([] {
      if (GameController* root = GameController::Controller) root->SaveFinishers();
    });
  });
  return true;
}

void UIResult::RollBack(PlayerController& player, bool popUpWasShown) {
  // The player state is read back from the store as it was kept; what the reload itself would
  // store (defaults of values never saved) is left out, so the store stays exactly as it was.
  platform::StagedStore::Run([&player] {
    // Runs inside a store stage that returns false, so these calls refill the memory while their
    // own writes are dropped.
    player.ReadSavedValues();
    player.Init();
    player.LoadChampions();
    return false;
  });
  if (UIPopUp* popUp = UIPopUp::Current(); popUp && !popUpWasShown) popUp->GetGameObject()->SetActive(false);
  // Fetched again because the reload can replace the show object that the screen was holding.
  showData = player.CurrentShow();
  // Must be cleared before the redraw, or a match panel would treat the show as just played and
  // could grant a finisher bonus.
  isFromBattle = false;
  WipeResultsOutput();
  UpdateResultsOutput();
}

// ---- the steps ----

void UIResult::CountPromo(std::string_view counter, std::vector<std::function<void()>>& uploads) {
  // The counter rises on each call, but the upload is queued once per commit, as promoCounted_ is
  // reset when the steps begin.
  GameController::CountPromo(counter);
  if (promoCounted_) return;
  promoCounted_ = true;
  uploads.push_back([] {
    if (GameController* root = GameController::Controller) root->SavePromo();
  });
}

// Turns the played show's live objects into plain ids, which the result panels and later steps
// read.
void UIResult::SetUpSegmentID(PlayerController& player, std::vector<std::function<void()>>& uploads) {
  using Type = Segment::SegmentType;
  for (Segment& segment : showData->segments) {
    // The survivors must be drawn before the switch, because the winner ids are copied from the
    // reduced list.
    if (segment.isEliminationMatch && !segment.isEliminated) DrawSurvivors(segment);
    switch (segment.segmentType) {
      case Type::MATCH:
      case Type::TAG_MATCH:
      case Type::MATCH3:
      case Type::TAG3_MATCH:
      case Type::TAG2_MATCH:
      case Type::MATCH4:
        segment.winnerIDs = IdsOf(segment.winners);
        segment.team2IDs = IdsOf(segment.team2);
        if (segment.segmentType == Type::MATCH3 || segment.segmentType == Type::MATCH4)
          segment.team3IDs = IdsOf(segment.team3);
        if (segment.segmentType == Type::MATCH4) segment.team4IDs = IdsOf(segment.team4);
        break;
      case Type::BATTLE_ROYAL_10:
      case Type::BATTLE_ROYAL_20: segment.winnerIDs = IdsOf(segment.winners); break;
      default: break;
    }
    // Emptied first so that the ids are rebuilt and not added to a list already there.
    segment.cardIDs.clear();
    segment.cardIDs.reserve(segment.cards.size());
    for (const auto& card : segment.cards) {
      // An empty card is written as 0 to hold its slot, since XFactorLine finds the X-factors by
      // position.
      segment.cardIDs.push_back(card ? card->id : 0);
      if (!card) continue;
      player.DebutBonus().erase(card->id);
      // An X-factor is used up by being played: it is counted and leaves the collection.
      if (card->cardType == CardType::XFACTOR) {
        CountPromo("PromoXUse", uploads);
        player.RemoveCard(card->id);
      }
    }
    // Stands outside the switch because the first team is recorded for every kind of segment, mic
    // spots included.
    segment.team1IDs = IdsOf(segment.team1);
  }
}

void UIResult::DrawSurvivors(Segment& segment) {
  const float r = platform::RandomFraction();
  // One survivor has a chance of about 48 percent, two 40 and three 12. A draw of 0.6, for
  // example, lies above 0.48 and below 0.88 and gives two.
  const std::size_t survivors = r <= 0.48f ? 1 : (r <= 0.88f ? 2 : 3);
  auto& winners = segment.winners;
  std::erase_if(winners, [](const auto& wrestler) { return !wrestler || wrestler->IsLocal(); });
  // Winners are removed at random until the number fits; a list that is already shorter is left as
  // it is.
  while (winners.size() > survivors) {
    const int32_t at = platform::RandomInt(0, static_cast<int32_t>(winners.size()));
    winners.erase(winners.begin() + at);
  }
  // With nobody left and no other outcome set, the match becomes a draw, which the match panel
  // shows as code 1.
  if (winners.empty() && segment.DisQualify == 0) segment.DisQualify = 1;
}

void UIResult::SetupChampions(PlayerController& player) {
  platform::KeyValueStore& store = platform::KeyValueStore::Instance();
  for (auto& [type, holders] : player.champions) {
    for (std::size_t slot = 0; slot < holders.size(); ++slot) {
      const std::string pending = PlayerController::NewChampionKey(type, static_cast<int32_t>(slot));
      const int32_t id = store.GetInt(pending, 0);
      // A 0 means no title change is waiting for this place, so the current holder stays.
      if (id == 0) continue;
      holders[slot] = player.GetWrestlerCard(id);
      if (!holders[slot])
        platform::Log("UIResult: the new holder {} of {} is not owned; the title stays empty", id,
                      Segment::TitleName(type));
      // Removing the pending entry keeps the change from being applied again after the next show.
      // A failed commit drops the deletion together with the other staged writes.
      store.DeleteKey(pending);
      store.SetInt(PlayerController::ChampionKey(player.SecondFedKey(), type, static_cast<int32_t>(slot)), id);
    }
  }
}

void UIResult::CheckMerchUnlocks(PlayerController& player) {
  std::vector<int32_t> unlocked;
  const DataLoader& catalogue = DataLoader::Instance();
  for (const Segment& segment : showData->segments) {
    for (const int32_t id : segment.cardIDs) {
      if (id == 0) continue;
      // Looks up the player's own card, whose stats show the training; ids that belong to other
      // kinds of card fall out at the cast.
      const auto wrestler = std::dynamic_pointer_cast<WrestlerBaseCard>(player.GetCard(id));
      if (!wrestler) continue;
      const auto& stats = wrestler->currentStats;
      // Mic, popularity and skill must all have reached their maximum; one value a single point
      // short is enough to skip the wrestler.
      if (stats.MicBase < stats.MicMax || stats.PopBase < stats.PopMax || stats.SkillBase < stats.SkillMax) continue;
      for (const auto& [flavorId, flavor] : catalogue.flavors) {
        if (!flavor || flavor->unlockRequirements.MaxOut != wrestler->id) continue;
        if (!player.IsOwned(flavor->id)) unlocked.push_back(flavor->id);
        // The search ends at the first merch card tied to this wrestler, whether it was new or
        // already owned.
        break;
      }
    }
  }
  if (unlocked.empty()) return;
  UIPopUp* popUp = UIPopUp::Current();
  if (!popUp) return platform::LogWarning("UIResult: no pop-up to give {} merch cards in", unlocked.size());
  // The cards are handed over before Show so that they are in place when the pop-up opens.
  popUp->giftCards = unlocked;
  popUp->Show(MERCH_UNLOCKED);
  if (SoundController* sound = SoundController::Instance()) sound->PlayUpgrade();
}

void UIResult::CheckAchievements(PlayerController& player) {
  if (TutorialState::IsRunning()) return;
  for (const AT type : PLAYER_CHECKS) player.CheckPlayerAchievement(type);
  for (const AT type : HOLDER_CHECKS) player.CheckBasedAchievement(type);
  for (const AT type : HEAT_CHECKS) player.CheckPlayerAchievement(type);
}

void UIResult::CheckVenues(PlayerController& player) {
  const std::shared_ptr<VenueBaseCard> venue = player.GetVenueCard(showData->venueCard);
  if (!venue) return platform::Log("UIResult: venue {} is not in the collection; no progress", showData->venueCard);
  if (venue->cashMultiplier == 0) return;
  // A medium venue, for instance, needs a show rating of 0.8 for one step of progress.
  const float target = VenueTarget(venue->currentSize);
  if (target < 0) return;
  // The star rating comes in tenths; a hair below the step still counts as reaching it.
  if (showData->GetStarRating() + 1e-4f >= target) ++venue->currentProgress;
}

void UIResult::AddRoster(PlayerController& player) {
  for (const Segment& segment : showData->segments) {
    // Only a segment whose first card is a losing stipulation can cost a wrestler his place.
    if (segment.cards.empty() || !segment.cards[0] || !segment.cards[0]->IsLoser()) continue;
    if (segment.winners.empty() || !segment.winners[0] || segment.team1.empty() || segment.team2.empty()) {
      platform::Log("UIResult: losing-stipulation segment {} has no winner; no one leaves", segment.id);
      continue;
    }
    // The loser is the first wrestler of the other side. If the first winner is not the leader of
    // team 1, that leader is the one who goes.
    const bool firstWon = segment.team1[0] && segment.winners[0]->id == segment.team1[0]->id;
    const std::shared_ptr<WrestlerBaseCard> loser = firstWon ? segment.team2[0] : segment.team1[0];
    if (!loser) continue;
    if (player.IsInOtherDraft(loser->characterNumber)) break;
    // The draft sets hold card ids in the new draft and character numbers otherwise, so the key
    // has to follow the mode.
    const int32_t key = player.IsNewDraft() ? loser->id : loser->characterNumber;
    std::vector<int32_t> rivals{1, 2, 3};
    // The federation used by the second brand cannot draft: with activity 2, the choice is between
    // 1 and 3.
    if (player.IsSecondActive()) {
      if (const auto& fed = player.SFed())
        std::erase(rivals, fed->activity);
      else
        platform::Log("UIResult: a second brand is active without its record; every rival may draft");
    }
    const int32_t pick = rivals[static_cast<std::size_t>(platform::RandomInt(0, static_cast<int32_t>(rivals.size())))];
    (pick == 1 ? player.Fed1DraftCards() : pick == 2 ? player.Fed2DraftCards() : player.Fed3DraftCards()).insert(key);
    player.SaveFedsCards();
  }
}

void UIResult::RecordAutofill(PlayerController& player) {
  std::vector<int32_t>& list = player.MyAutofill();
  const int32_t at = weekData->showID;
  // A negative place has no entry in the list, and the test also keeps the conversions to an
  // unsigned index below valid.
  if (at < 0) return platform::Log("UIResult: week's show {} has no autofill place", at);
  // A list shorter than the week's place is padded, so that every entry keeps its show.
  if (static_cast<int32_t>(list.size()) < at) {
    platform::Log("UIResult: the autofill list has {} entries below show {}; padded", list.size(), at);
    // With three entries and place 5, the list grows to five and the new value is then appended at
    // index 5.
    list.resize(static_cast<std::size_t>(at), 0);
  }
  const int32_t value = showData->autofill ? 1 : 0;
  // A place that already exists is overwritten, so committing for it does not shift the later
  // entries.
  if (static_cast<int32_t>(list.size()) > at)
    list[static_cast<std::size_t>(at)] = value;
  else
    list.push_back(value);
}

void UIResult::SetUpHeatBar(PlayerController& player) {
  if (!player.IsVenueHeat() || Slot() == Week::HOUSE_SHOW) {
    infoPanelHeight = 520;
    return;
  }
  // The taller panel leaves room for the heat bar; house shows and players without venue heat keep
  // the lower one.
  infoPanelHeight = 670;
  // The bar animates from the heat before this show to the heat after it.
  previousHeat_ = player.VenueHeat();
  // Has to come after the old heat was noted and before the new heat is read, because the bar runs
  // between those two values.
  player.ShuffleVenues();
  ShowHeatBar(player.VenueHeat());
}

}  // namespace tuvex
