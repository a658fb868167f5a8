// The second brand's life (take-over, switch, release and its saved record) and the rival
// federations' rosters and drafts as the player state keeps them, with the membership questions
// the card rules ask of them.
#include <algorithm>
#include <array>
#include <string>

#include "data/catalogue/DataLoader.h"
#include "data/seams/GameControllerSeam.h"
#include "data/seams/HUDControllerSeam.h"
#include "data/seams/UIActivitySeam.h"
#include "data/session/RivalWorld.h"
#include "data/seams/UIAnglesSeam.h"
#include "data/seams/UICalendarSeam.h"
#include "data/seams/UIControllerSeam.h"
#include "data/seams/UIPopUpSeam.h"
#include "data/session/BookingSession.h"
#include "data/session/GameEvents.h"
#include "data/util/Helper.h"
#include "platform/core/Log.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "player/ShowListText.h"
#include "player/StoredRecord.h"

namespace tuvex {

using TitleMatchType = Segment::TitleMatchType;

namespace {

// Keeps a second brand beside the main one, and the rosters and drafts of three rival federations.
// TakeControl creates the sFed record and wipes the brand's stored keys; SwitchFed notes the
// played-show count of the brand being left, changes secondFedKey and reloads the per-brand
// collections; ExitControl goes back through SwitchFed before it drops the record. A rival's draft
// joins the second brand through CleanFed and SendFed. The membership questions read the drafts
// directly, but the rosters through fedHashRosterCards, which HashRosterCards must rebuild after a
// roster changes.
platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

constexpr std::string_view WAIT_ONE_MESSAGE = "You must complete at least one show to be able to take over again.";
constexpr std::string_view YEAR_END_MESSAGE =
    "You must complete the year end P4V show for both feds before you can assign control to CPU.";

// Index i of these two key lists pairs with index i of the roster and draft arrays in
// SaveFedsCards and LoadFedsCards. Reordering one side alone would hand one rival's saved cards to
// another.
constexpr std::array<std::string_view, 3> ROSTER_KEYS{"Fed1RosterCards", "Fed2RosterCards", "Fed3RosterCards"};
constexpr std::array<std::string_view, 3> DRAFT_KEYS{"Fed1DraftCards", "Fed2DraftCards", "Fed3DraftCards"};

// The second brand's own saved collections, wiped on a take-over.
constexpr std::array<std::string_view, 6> SECOND_BRAND_KEYS{"SECONDMyVantorShows", "SECONDHouseShows",
                                                            "SECONDMyAwards",      "SECONDMyVantorCalendar",
                                                            "SECONDIsAngle",       "SECONDMyRerollSegment"};

// What a release drops besides the record and the brand's show data; the reroll state stays.
constexpr std::array<std::string_view, 11> RELEASE_KEYS{
    "SFed",          "SECONDMyVantorShows", "SECONDHouseShows", "SECONDMyAwards", "SECONDMyVantorCalendar",
    "SECONDIsAngle", "CanRedeemTVRating",   "FloatFed1",        "FloatFed2",      "FloatFed3",
    "FloatFed4"};

// Every belt a brand can hold, in key-name order; 23 keys between them.
constexpr std::array<TitleMatchType, 14> ALL_BELTS{
    TitleMatchType::CONTINENTAL,    TitleMatchType::CRUISERWEIGHT, TitleMatchType::HARDCORE,
    TitleMatchType::LADIES,         TitleMatchType::TECHNICAL,     TitleMatchType::UNISEX,
    TitleMatchType::WORLD,          TitleMatchType::POWER,         TitleMatchType::TAG,
    TitleMatchType::TAGLADIES,      TitleMatchType::TAGTV,         TitleMatchType::TAGTVLADIES,
    TitleMatchType::TAGLADIESTRIOS, TitleMatchType::TAGTRIOS};

constexpr int32_t FEDERATIONS = 4;
// Twelve months of four weekly shows. ExitControl takes the played-show counts modulo this to find
// each brand's place in its year.
constexpr int32_t YEAR_SHOWS = 48;

// A stored roster of another length keeps its first ten slots, or is padded with empty ones.
PlayerController::RosterList LoadRoster(std::string_view key) {
  auto stored = StoredRecord::Load<PlayerController::RosterListRecord>(key);
  // Without a loaded record the roster still gets its full number of empty slots, so callers see
  // the same length either way.
  if (!stored) return PlayerController::RosterList(PlayerController::ROSTER_SLOTS);
  auto list = std::move(stored->value);
  if (list.size() != static_cast<std::size_t>(PlayerController::ROSTER_SLOTS)) {
    platform::Log("the saved roster {} has {} slots: kept at {}", key, list.size(), PlayerController::ROSTER_SLOTS);
    list.resize(PlayerController::ROSTER_SLOTS);
  }
  return list;
}

}  // namespace

// ---- rivals ----

std::optional<int32_t> PlayerController::RivalFederation(int32_t playerFederation, int32_t position) {
  // Positions run from 1 to 3, federations from 0 to 3. For player federation 2, positions 1, 2
  // and 3 give federations 0, 1 and 3: from the player's own number on, the position already
  // equals the federation because the player's is skipped.
  if (playerFederation < 0 || playerFederation >= FEDERATIONS || position < 1 || position > 3) return std::nullopt;
  // The rivals are the other federations in increasing order.
  return position <= playerFederation ? position - 1 : position;
}

// The inverse of RivalFederation. For player federation 2, rivals 0, 1 and 3 give positions 1, 2
// and 3. The player's own federation has no position and yields nullopt, as does a number outside
// 0 to 3.
std::optional<int32_t> PlayerController::RivalPosition(int32_t playerFederation, int32_t rivalFederation) {
  if (playerFederation < 0 || playerFederation >= FEDERATIONS || rivalFederation < 0 ||
      rivalFederation >= FEDERATIONS || rivalFederation == playerFederation)
    return std::nullopt;
  return rivalFederation < playerFederation ? rivalFederation + 1 : rivalFederation;
}

// Lists the colour schemes in rival order, with the second brand's scheme moved to the slot its
// activity names. With main scheme 1, second colour 3 and activity 1, {0, 2, 3} loses the 3 and
// gets it back at the front: {3, 0, 2}. An activity outside 1 to 3 means no second brand, and the
// increasing order stays.
std::vector<int32_t> PlayerController::RivalSchemes(int32_t mainScheme, int32_t secondColor, int32_t activity) {
  std::vector<int32_t> schemes{0, 1, 2, 3};
  std::erase(schemes, mainScheme);
  const bool second = activity >= 1 && activity <= 3;
  if (!second) return schemes;
  if (secondColor < 0 || secondColor >= FEDERATIONS) {
    platform::Log("RivalSchemes: the second brand's scheme {} is none of the four: its slot keeps the next one",
                  secondColor);
    return schemes;
  }
  std::erase(schemes, secondColor);
  const auto at = std::min<std::size_t>(static_cast<std::size_t>(activity - 1), schemes.size());
  schemes.insert(schemes.begin() + static_cast<std::ptrdiff_t>(at), secondColor);
  return schemes;
}

// Only the last show is tested, because the earlier ones are taken as played. Five shows with an
// unfinished last one count as 4; an empty list would give -1 and is raised to 0.
int32_t PlayerController::PlayedShowCount(const ShowList& shows) {
  const int32_t n = static_cast<int32_t>(shows.size());
  const bool lastFinished = !shows.empty() && shows.back() && shows.back()->showFinished;
  return std::max(lastFinished ? n : n - 1, 0);
}

// ---- take-over, switch, release ----

void PlayerController::TakeControl() {
  // ExitControl sets this flag on release. The test comes before any change, so a refused
  // take-over leaves the state and the stored keys untouched.
  if (isWaitOne) {
    UIPopUpSeam::ShowMessage(WAIT_ONE_MESSAGE);
    return;
  }
  isSecondActive = true;
  HUDControllerSeam::disable.Call();
  sFed = SecondFed{};
  secondFedKey = std::string(SECOND);

  // The wipe has to come before the placeholder shows are written, since SECONDMyVantorShows is
  // among the deleted keys.
  for (std::string_view key : SECOND_BRAND_KEYS) Store().DeleteKey(key);
  for (TitleMatchType belt : ALL_BELTS)
    for (int32_t slot = 0; slot < ChampSlots(belt); ++slot) Store().DeleteKey(ChampionKey(SECOND, belt, slot));

  // The new brand starts with as many finished (empty) shows as the main brand has played.
  ShowList placeholders;
  // Counting works on the list loaded now: ten shows with the last one unfinished give nine
  // placeholders. They keep the original ids but carry no segments from the main brand.
  for (const auto& show : myShows) {
    if (!show || !show->showFinished) continue;
    auto placeholder = std::make_shared<Show>();
    placeholder->showFinished = true;
    placeholder->id = show->id;
    placeholders.push_back(std::move(placeholder));
  }
  Store().SetString("SECONDMyVantorShows", ShowListText::Encode(placeholders));

  // A negative number means no federation is known yet, so the player picks one first. Otherwise
  // the rival is already settled and its draft can be moved at once.
  if (secondfederation < 0) {
    UIControllerSeam::Open("FedSelect");
  } else {
    if (const auto position = RivalPosition(federation, secondfederation)) {
      // The position must be in the record before CleanFed runs, because CleanFed picks the draft
      // to move by activity.
      sFed->activity = *position;
    } else {
      platform::Log("TakeControl: federation {} is no rival of federation {}: no rival's draft is taken over",
                    secondfederation, federation);
    }
    UIControllerSeam::Open("SchemeSelect");
    CleanFed();
  }

  UIActivitySeam::start.Call();
  RivalWorld::Instance().isFedGenerated = false;
}

// Moves the draft of the rival that activity names into the second brand, then saves the rosters
// and drafts in every case, even when nothing moved. It doesn't save the SFed record; a caller
// that needs the moved wrestlers stored must call SaveFed itself.
void PlayerController::CleanFed() {
  if (sFed) {
    switch (sFed->activity) {
      case 1: SendFed(fed1DraftCards); break;
      case 2: SendFed(fed2DraftCards); break;
      case 3: SendFed(fed3DraftCards); break;
      default: break;
    }
  }
  SaveFedsCards();
}

// The brand's set holds character numbers. An old-style draft holds them too and is copied as it
// is; with isNewDraft the draft holds card ids, which are looked up in the catalogue first. Ids
// without a wrestler are skipped, and two cards of one character become one entry.
void PlayerController::SendFed(std::set<int32_t>& draft) {
  if (!sFed) {
    platform::Log("SendFed without a second brand: the draft is kept");
    return;
  }
  const auto& catalogue = DataLoader::Instance().wrestlers;
  for (int32_t value : draft) {
    if (!isNewDraft) {
      sFed->wrestlers.insert(value);
      continue;
    }
    const auto* wrestler = catalogue.Find(value);
    if (wrestler && *wrestler) sFed->wrestlers.insert((*wrestler)->characterNumber);
  }
  // Emptying the draft completes the move: a wrestler left here would count as drafted by the
  // rival and as the second brand's at once. It also makes a repeated call harmless.
  draft.clear();
}

// The order matters: the flag flips, the count of the brand being left is taken from the loaded
// list, and only then do the loaders replace that list. After the flip, isSecondFed true means the
// main brand is being left, so its count goes to synced1.
void PlayerController::SwitchFed() {
  isSecondFed = !isSecondFed;
  if (!sFed) platform::Log("SwitchFed without a second brand record: the played-show counts are not kept");
  secondFedKey = isSecondFed ? std::string(SECOND) : std::string();
  // The list still loaded belongs to the brand being left.
  if (sFed) (isSecondFed ? sFed->synced1 : sFed->synced2) = PlayedShowCount(myShows);

  LoadBrandCollections();
  LoadChampions();
  CheckSwitchAchievements();
  GameEvents::Instance().schemeChanged.Invoke();
  // By now myShows is the list of the brand being entered, so its count goes to the other field:
  // synced2 when entering the second brand, synced1 when entering the main one.
  if (sFed) (isSecondFed ? sFed->synced2 : sFed->synced1) = PlayedShowCount(myShows);

  UIAnglesSeam::clean.Call();
  UICalendarSeam::switchFed.Call();
  BookingSession::Instance().showID = -1;
  // Saved last, so that the stored record holds both fresh counts.
  SaveFed();
}

void PlayerController::ExitControl() {
  if (!sFed) {
    platform::Log("ExitControl without a second brand: nothing to hand back");
    return;
  }
  // The counts come from the record, not from the loaded shows, and are reduced to a place within
  // the year: 95 played shows give 47, and 96 give 0.
  const int32_t a = sFed->synced1 % YEAR_SHOWS;
  const int32_t b = sFed->synced2 % YEAR_SHOWS;
  // Refuses while one brand stands at 47 and the other at 0 or 1, that is, on different sides of a
  // year's end. Counts of 47 and 48 are refused; 47 and 47 pass, as do 48 and 49.
  if ((a > 46 && b < 2) || (b > 46 && a < 2)) {
    UIPopUpSeam::ShowMessage(YEAR_END_MESSAGE);
    return;
  }
  SetIsWaitOne(true);
  // Marked as playing the second brand so that the switch always lands on the main one.
  isSecondFed = true;
  isSecondActive = false;
  SwitchFed();

  // The record may go only after SwitchFed, which writes its counts into it and saves it. The loop
  // below then deletes the SFed key that this save has just written.
  sFed.reset();
  for (std::string_view key : RELEASE_KEYS) Store().DeleteKey(key);
  for (int32_t angle = 100003; angle <= 100005; ++angle) RemoveCard(angle);

  RivalWorld::Instance().isFedGenerated = false;
  GameControllerSeam::saveSecond.Call();
  UIActivitySeam::start.Call();
}

// ---- saving and loading ----

void PlayerController::SaveFed() {
  if (!sFed) {
    platform::Log("SaveFed without a second brand: nothing written");
    return;
  }
  StoredRecord::Save("SFed", *sFed);
}

// Needs the federation number and the rivals' drafts loaded first, because it derives the rival
// from one and empties one of the others. Init therefore calls it after LoadFedsCards.
void PlayerController::LoadSecondFed() {
  sFed = StoredRecord::Load<SecondFed>("SFed");
  isWaitOne = Store().GetBool("IsWaitOne", false);
  isSecondActive = sFed.has_value();
  if (sFed) {
    // A setup broken off before its end counts as complete.
    sFed->init = true;
    // A stored 0 becomes 1 and a 7 becomes 3, so the position always names one of the three drafts
    // in CleanFed.
    sFed->activity = std::clamp(sFed->activity, 1, 3);
    if (const auto rival = RivalFederation(federation, sFed->activity)) {
      Store().SetInt("SecondFederation", *rival);
    } else {
      platform::Log("LoadSecondFed: the player's federation {} has no rivals: SecondFederation is left as stored",
                    federation);
    }
    ApplySecondFedDefaultBelts();
    // CleanFed saves the emptied draft; the wrestlers it moved must be saved on the brand's side
    // too, or a run ending before the next SaveFed loses them from both.
    const std::set<int32_t> before = sFed->wrestlers;
    CleanFed();
    if (sFed && sFed->wrestlers != before) SaveFed();
  }
  // Read after the block above, which may have rewritten the key from the record's activity, so
  // the two agree. With nothing stored it is -1, which TakeControl takes as no federation chosen.
  secondfederation = Store().GetInt("SecondFederation", -1);
}

void PlayerController::SaveFedsCards() {
  const std::array<const RosterList*, 3> rosters{&fed1RosterCards, &fed2RosterCards, &fed3RosterCards};
  const std::array<const std::set<int32_t>*, 3> drafts{&fed1DraftCards, &fed2DraftCards, &fed3DraftCards};
  for (std::size_t i = 0; i < 3; ++i) {
    StoredRecord::Save(ROSTER_KEYS[i], RosterListRecord{*rosters[i]});
    StoredRecord::Save(DRAFT_KEYS[i], IntSetRecord{*drafts[i]});
  }
  HashRosterCards();
}

void PlayerController::LoadFedsCards() {
  const std::array<RosterList*, 3> rosters{&fed1RosterCards, &fed2RosterCards, &fed3RosterCards};
  const std::array<std::set<int32_t>*, 3> drafts{&fed1DraftCards, &fed2DraftCards, &fed3DraftCards};
  for (std::size_t i = 0; i < 3; ++i) {
    *rosters[i] = LoadRoster(ROSTER_KEYS[i]);
    *drafts[i] = StoredRecord::Load<IntSetRecord>(DRAFT_KEYS[i]).value_or(IntSetRecord{}).value;
  }
  HashRosterCards();
}

// Collects the num of each filled slot of the three rosters into one set for quick lookups. It is
// a derived copy: after a roster edit it is out of date until this runs again, as SaveFedsCards
// and LoadFedsCards do.
void PlayerController::HashRosterCards() {
  fedHashRosterCards.clear();
  for (const RosterList* list : {&fed1RosterCards, &fed2RosterCards, &fed3RosterCards})
    for (const auto& slot : *list)
      if (slot) fedHashRosterCards.insert(slot->num);
}

// Counts each filled slot's shows down by one and stops at 0: 3 becomes 2, 0 stays 0. A slot that
// reaches 0 is not emptied here.
void PlayerController::UpdateOtherFeds() {
  for (RosterList* list : {&fed1RosterCards, &fed2RosterCards, &fed3RosterCards})
    for (auto& slot : *list)
      if (slot) slot->shows = std::max(slot->shows - 1, 0);
  SaveFedsCards();
}

// ---- membership ----

bool PlayerController::IsInOtherFed(int32_t characterNumber) const {
  return fedHashRosterCards.count(characterNumber) != 0;
}

// Follows the same two draft forms as SendFed. An old draft is searched for the character number;
// a new one holds card ids, so each card version of the wrestler is tried and one match is enough.
// A wrestler without listed versions counts as not drafted.
bool PlayerController::IsInCertainDraft(int32_t wrestler, const std::set<int32_t>& draft) const {
  if (!isNewDraft) return draft.count(wrestler) != 0;
  const auto* versions = DataLoader::Instance().gimmicks.Find(wrestler);
  if (!versions) return false;
  for (int32_t cardId : *versions)
    if (draft.count(cardId) != 0) return true;
  return false;
}

bool PlayerController::IsInOtherDraft(int32_t characterNumber) const {
  return IsInCertainDraft(characterNumber, fed1DraftCards) || IsInCertainDraft(characterNumber, fed2DraftCards) ||
         IsInCertainDraft(characterNumber, fed3DraftCards);
}

// Returns 0, 1 or 2 for the draft that holds the wrestler, 3 for a place on some rival roster, and
// -1 for none. Drafts are asked first and so win over a roster. The draft numbers start at 0,
// unlike sFed->activity, which starts at 1.
int32_t PlayerController::IsInCertainFed(int32_t wrestler) const {
  if (IsInCertainDraft(wrestler, fed1DraftCards)) return 0;
  if (IsInCertainDraft(wrestler, fed2DraftCards)) return 1;
  if (IsInCertainDraft(wrestler, fed3DraftCards)) return 2;
  if (IsInOtherFed(wrestler)) return 3;
  return -1;
}

bool PlayerController::IsAnyoneInFed() const {
  return !fed1DraftCards.empty() || !fed2DraftCards.empty() || !fed3DraftCards.empty() || !fedHashRosterCards.empty();
}

// Numbers the player's stables after the catalogue's factions, starting from 1. With 10 factions,
// the stable at index 0 is 11 and the one at index 2 is 13. A card in several stables returns
// several numbers, a card in none an empty list.
std::vector<int32_t> PlayerController::GetFactionID(int32_t cardId) const {
  const int32_t factions = static_cast<int32_t>(DataLoader::Instance().factions.size());
  std::vector<int32_t> out;
  for (std::size_t i = 0; i < stables.size(); ++i) {
    const auto& members = stables[i].members;
    if (std::find(members.begin(), members.end(), cardId) != members.end())
      out.push_back(static_cast<int32_t>(i) + factions + 1);
  }
  return out;
}

std::set<int32_t> PlayerController::SFedWrestlers() const { return sFed ? sFed->wrestlers : std::set<int32_t>{}; }

}  // namespace tuvex
