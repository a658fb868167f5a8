// The champion map of the brand being played: which belts it holds and in what order, where each
// holder is stored, how a holder never stored is found again in the finished shows, and the
// questions booking, card views, records and achievements ask of it.
#include <algorithm>
#include <map>

#include "data/catalogue/DataLoader.h"
#include "platform/core/Log.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"

namespace tuvex {

using TitleMatchType = Segment::TitleMatchType;

namespace {

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

// Every belt's first holder when no title match has been played for it.
constexpr int32_t FALLBACK_CHAMPION = 10000;

// The id at index of a committed id array; none (logged) when the array is too short, which a
// show written by this game never is.
std::optional<int32_t> IdAt(const std::vector<int32_t>& ids, std::size_t index, std::string_view what, int32_t showId) {
  // Two ids and index 2 give none and a log line; the caller then picks the holder itself.
  if (index < ids.size()) return ids[index];
  platform::Log("show {}: its title match's {} has no entry {}", showId, what, index);
  return std::nullopt;
}

// The first title match of the belt among the finished shows, walking them in the given order.
template <class It>
const Segment* FirstTitleMatch(It first, It last, TitleMatchType belt, const Show** inShow) {
  // The iterators set the direction, so a caller passes reverse ones to search from the last show
  // back. The result points into the show's own segment list and is valid only while that list is
  // unchanged.
  for (It it = first; it != last; ++it) {
    const auto& show = *it;
    // An unfinished show has no settled result yet, so its title matches must not decide a holder.
    if (!show || !show->showFinished) continue;
    for (const Segment& segment : show->segments) {
      if (!segment.isTitleMatch || segment.titleMatchType != belt) continue;
      // Set only on a hit; the caller's pointer stays as it was when no match is found.
      if (inShow) *inShow = show.get();
      return &segment;
    }
  }
  return nullptr;
}

}  // namespace

// ---- belts, slots and keys ----

bool PlayerController::IsOptionalBelt(int32_t value) {
  // Takes a raw number so that a value can be tested before it is trusted as an enum. The range,
  // both ends included, depends on the order in which TitleMatchType declares its values, so a
  // belt inserted between TAG and TAGLADIESTRIOS becomes optional too.
  return (value >= static_cast<int32_t>(TitleMatchType::TAG) &&
          value <= static_cast<int32_t>(TitleMatchType::TAGLADIESTRIOS)) ||
         value == static_cast<int32_t>(TitleMatchType::NONE);
}

// Expects the belt itself. The second and third member values are not listed and would give 1, as
// TAG2 does, so such a value has to go through ChampSlotOf first.
int32_t PlayerController::ChampSlots(TitleMatchType belt) {
  switch (belt) {
    case TitleMatchType::TAGTRIOS:
    case TitleMatchType::TAGLADIESTRIOS: return 3;
    case TitleMatchType::TAG:
    case TitleMatchType::TAGLADIES:
    case TitleMatchType::POWER:
    case TitleMatchType::TAGTV:
    case TitleMatchType::TAGTVLADIES: return 2;
    default: return 1;
  }
}

// Splits a member value into its belt and a slot counted from 0: TAGTRIOS3 becomes TAGTRIOS with
// slot 2. Any other value, NONE included, comes back unchanged with slot 0.
std::pair<TitleMatchType, int32_t> PlayerController::ChampSlotOf(TitleMatchType value) {
  switch (value) {
    case TitleMatchType::TAG2: return {TitleMatchType::TAG, 1};
    case TitleMatchType::TAGLADIES2: return {TitleMatchType::TAGLADIES, 1};
    case TitleMatchType::POWER2: return {TitleMatchType::POWER, 1};
    case TitleMatchType::TAGTV2: return {TitleMatchType::TAGTV, 1};
    case TitleMatchType::TAGTVLADIES2: return {TitleMatchType::TAGTVLADIES, 1};
    case TitleMatchType::TAGTRIOS2: return {TitleMatchType::TAGTRIOS, 1};
    case TitleMatchType::TAGLADIESTRIOS2: return {TitleMatchType::TAGLADIESTRIOS, 1};
    case TitleMatchType::TAGTRIOS3: return {TitleMatchType::TAGTRIOS, 2};
    case TitleMatchType::TAGLADIESTRIOS3: return {TitleMatchType::TAGLADIESTRIOS, 2};
    default: return {value, 0};
  }
}

// Holders are saved under these strings, so changing a part of the key, or a belt's slot count
// between one and several, would leave stored champions unread.
std::string PlayerController::ChampionKey(std::string_view prefix, TitleMatchType belt, int32_t slot) {
  std::string key = std::string(prefix) + std::string(CHAMPION) + std::string(Segment::TitleName(belt));
  // The slot number is added only for belts with several holders: a tag belt's keys end in 0 and
  // 1, while a single belt's key ends with its title name.
  if (ChampSlots(belt) > 1) key += std::to_string(slot);
  return key;
}

// Carries no brand prefix, unlike ChampionKey, so both brands share the key for a given belt and
// slot.
std::string PlayerController::NewChampionKey(TitleMatchType belt, int32_t slot) {
  std::string key = std::string(NEW) + std::string(Segment::TitleName(belt));
  if (ChampSlots(belt) > 1) key += std::to_string(slot);
  return key;
}

// One key for the whole belt, however many holders it has.
std::string PlayerController::ChangedChampionKey(TitleMatchType belt) {
  return std::string(CHANGEDCHAMPION) + std::string(Segment::TitleName(belt));
}

// ---- loading ----

void PlayerController::LoadChampions() {
  champions.clear();
  // Starts a belt with empty slots, to be filled below. The slot count given must agree with
  // ChampSlots, because ChampionKey uses that to decide whether the slots get separate keys.
  const auto addBelt = [this](TitleMatchType belt, int32_t slots) {
    champions.Add(belt, std::vector<std::shared_ptr<WrestlerBaseCard>>(static_cast<std::size_t>(slots)));
  };
  addBelt(TitleMatchType::WORLD, 1);
  addBelt(TitleMatchType::CONTINENTAL, 1);
  addBelt(TitleMatchType::LADIES, 1);
  addBelt(TitleMatchType::TAG, 2);
  // An optional belt equal to a fixed one (or to the other optional one) adds nothing: Add
  // refuses a belt already in the map.
  for (TitleMatchType optional : {ChampOneType(), ChampTwoType()})
    if (optional != TitleMatchType::NONE) addBelt(optional, ChampSlots(optional));

  for (auto& [belt, holders] : champions) {
    for (std::size_t slot = 0; slot < holders.size(); ++slot) {
      const int32_t s = static_cast<int32_t>(slot);
      // The prefix follows the brand being played, so each brand keeps its own holders.
      const std::string key = ChampionKey(secondFedKey, belt, s);
      // 0 means that no holder was ever stored, and only then is one looked up in the shows.
      const int32_t stored = Store().GetInt(key, 0);
      if (stored != 0) {
        holders[slot] = GetWrestlerCard(stored);
        if (!holders[slot])
          platform::Log("{} holds card {}, which is no wrestler card of the collection: the slot stays empty", key,
                        stored);
        // A stored id is final even if its card was not found: the slot stays empty and the stored
        // value is kept, rather than replaced by a guess from old shows.
        continue;
      }
      holders[slot] = RestoreChamp(belt, s);
      // Written back so that the next load reads it directly. An empty result is not stored, so
      // the lookup is repeated next time.
      if (holders[slot]) Store().SetInt(key, holders[slot]->id);
    }
  }
}

std::shared_ptr<WrestlerBaseCard> PlayerController::RestoreChamp(TitleMatchType type, int32_t slot) const {
  const Show* show = nullptr;
  // Searches from the end of myShows, so the last finished show with a match for this belt
  // decides.
  const Segment* match = FirstTitleMatch(myShows.rbegin(), myShows.rend(), type, &show);
  if (!match) return GetWrestlerCard(FALLBACK_CHAMPION);
  // A negative slot would turn into a huge index once cast, so it is raised to 0.
  const auto index = static_cast<std::size_t>(std::max(slot, 0));
  // A disqualification or count-out leaves the belt with the side that held it, always team 1.
  const bool heldByDefender = match->DisQualify != 0;
  // The slot is also the position within the team. After a normal finish, slot 1 of a tag belt
  // takes the second winner; after a disqualification it takes the second member of team 1.
  const auto id = heldByDefender ? IdAt(match->team1IDs, index, "team 1", show->id)
                                 : IdAt(match->winnerIDs, index, "winners", show->id);
  if (!id) return GetWrestlerCard(FALLBACK_CHAMPION);
  auto card = GetWrestlerCard(*id);
  if (!card)
    platform::Log("the restored holder {} of {} is no wrestler card of the collection", *id, Segment::TitleName(type));
  // May be null when the id has no card in the collection; unlike the cases above, this one does
  // not go to the fallback champion.
  return card;
}

// ---- queries ----

std::shared_ptr<WrestlerBaseCard> PlayerController::GetChamp(TitleMatchType value) const {
  // Member values are accepted: TAG2 reads slot 1 of TAG.
  const auto [belt, slot] = ChampSlotOf(value);
  const auto* holders = champions.Find(belt);
  // Null stands both for a belt this brand does not have and for a slot with no holder, so callers
  // cannot tell the two apart.
  if (!holders || static_cast<std::size_t>(slot) >= holders->size()) return nullptr;
  return (*holders)[static_cast<std::size_t>(slot)];
}

// The title lineage starts its replay from these, so they live there.
int32_t PlayerController::GetDefaultChamp(TitleMatchType value) const { return Lineage().GetDefaultChamp(value); }

bool PlayerController::IsDefaultChamp(TitleMatchType belt, int32_t cardId) const {
  return Lineage().IsDefaultChamp(belt, cardId);
}

// Returns the first match in the map's order, so a card with several belts reports just one of
// them; NONE means it holds nothing.
TitleMatchType PlayerController::ChampName(int32_t cardId) const {
  for (const auto& [belt, holders] : champions)
    for (const auto& holder : holders)
      if (holder && holder->id == cardId) return belt;
  return TitleMatchType::NONE;
}

namespace {

bool Holds(const std::vector<std::shared_ptr<WrestlerBaseCard>>& holders, int32_t cardId) {
  return std::any_of(holders.begin(), holders.end(), [cardId](const auto& h) { return h && h->id == cardId; });
}

// Matches by character rather than by card, so a different card of the same character counts as a
// holder too.
bool HeldByCharacter(const std::vector<std::shared_ptr<WrestlerBaseCard>>& holders, int32_t characterNumber) {
  return std::any_of(holders.begin(), holders.end(),
                     [characterNumber](const auto& h) { return h && h->characterNumber == characterNumber; });
}

// Reads the catalogue and not the player's collection, so it also works for a card the player does
// not own.
std::optional<int32_t> CatalogueCharacter(int32_t cardId) {
  const auto* wrestler = DataLoader::Instance().wrestlers.Find(cardId);
  if (!wrestler || !*wrestler) return std::nullopt;
  return (*wrestler)->characterNumber;
}

}  // namespace

// Single or tag is decided by the number of slots, filled or not, so a tag belt with one empty
// slot still counts as a tag belt.
bool PlayerController::IsSingleChamp(int32_t cardId) const {
  for (const auto& [belt, holders] : champions)
    if (holders.size() == 1 && Holds(holders, cardId)) return true;
  return false;
}

bool PlayerController::IsTagChamp(int32_t cardId) const {
  for (const auto& [belt, holders] : champions)
    if (holders.size() >= 2 && Holds(holders, cardId)) return true;
  return false;
}

bool PlayerController::IsChamp(int32_t cardId) const {
  for (const auto& [belt, holders] : champions)
    if (Holds(holders, cardId)) return true;
  return false;
}

// Can be true where IsChamp is false, namely when another card of the same character holds the
// belt.
bool PlayerController::IsChampChar(int32_t cardId) const { return AllChampChar(cardId) > 0; }

int32_t PlayerController::AllChampChar(int32_t cardId) const {
  const auto character = CatalogueCharacter(cardId);
  if (!character) return 0;
  int32_t belts = 0;
  // Counts belts and not slots: a character in both slots of a tag belt adds 1.
  for (const auto& [belt, holders] : champions)
    if (HeldByCharacter(holders, *character)) ++belts;
  return belts;
}

bool PlayerController::IsTitleChamp(int32_t cardId, TitleMatchType belt) const {
  // The value is looked up as it is, without ChampSlotOf, so pass the belt itself and not a member
  // value such as TAG2.
  const auto* holders = champions.Find(belt);
  return holders && Holds(*holders, cardId);
}

// Counts filled slots per card and keeps the highest count as it goes. A card with the world belt
// and one tag slot gives 2; with no holders at all the result is 0.
int32_t PlayerController::MaxChampTitles() const {
  std::map<int32_t, int32_t> slotsHeld;
  int32_t most = 0;
  for (const auto& [belt, holders] : champions)
    for (const auto& holder : holders)
      if (holder) most = std::max(most, ++slotsHeld[holder->id]);
  return most;
}

// Reads the store and not the champion map, so it can answer for the brand that is not being
// played. The result has one id per slot, with 0 where none is stored.
std::vector<int32_t> PlayerController::GetFedChampion(TitleMatchType belt, bool isFirst) const {
  const std::string_view prefix = isFirst ? std::string_view{} : SECOND;
  std::vector<int32_t> ids;
  for (int32_t slot = 0; slot < ChampSlots(belt); ++slot)
    ids.push_back(Store().GetInt(ChampionKey(prefix, belt, slot), 0));
  return ids;
}

std::vector<std::shared_ptr<WrestlerBaseCard>> PlayerController::GetFactionWrestlers(std::string_view factionId) const {
  std::vector<std::shared_ptr<WrestlerBaseCard>> out;
  for (const auto& [id, wrestler] : DataLoader::Instance().wrestlers) {
    if (!wrestler || wrestler->cardType != CardType::WRESTLER) continue;
    // A view into the card's own comma-separated text, so splitting it copies nothing.
    const std::string_view factions = wrestler->faction;
    std::size_t start = 0;
    while (true) {
      const std::size_t comma = factions.find(',', start);
      const std::size_t end = comma == std::string_view::npos ? factions.size() : comma;
      // Compares whole entries, so "12,3" matches 12 and 3 but not 1 or 2. Spaces are not trimmed.
      if (factions.substr(start, end - start) == factionId) {
        out.push_back(wrestler);
        // Stops at the first hit, so a card whose list repeats the faction is added only once.
        break;
      }
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
  }
  return out;
}

// ---- the second brand's starting belts ----

void PlayerController::ApplySecondFedDefaultBelts() {
  if (!sFed) return;
  const std::string cruiser = ChampionKey(SECOND, TitleMatchType::CRUISERWEIGHT, 0);
  const std::string ladies0 = ChampionKey(SECOND, TitleMatchType::TAGLADIES, 0);
  const std::string ladies1 = ChampionKey(SECOND, TitleMatchType::TAGLADIES, 1);
  constexpr int32_t LADIES_FALLBACK = 9995;
  // One missing belt is enough to replace both, along with their stored holders: a brand with only
  // its first belt set loses that choice too.
  if (sFed->champOne == TitleMatchType::NONE || sFed->champTwo == TitleMatchType::NONE) {
    sFed->champOne = TitleMatchType::CRUISERWEIGHT;
    sFed->champTwo = TitleMatchType::TAGLADIES;
    Store().SetInt(cruiser, FALLBACK_CHAMPION);
    Store().SetInt(ladies0, LADIES_FALLBACK);
    Store().SetInt(ladies1, LADIES_FALLBACK);
  }
  // Reads the belts after the step above may have set them, so it sees the final pair.
  const auto either = [this](TitleMatchType belt) { return sFed->champOne == belt || sFed->champTwo == belt; };
  // From here on only empty slots are filled, so a champion already stored is kept and repeated
  // calls change nothing further.
  if (either(TitleMatchType::CRUISERWEIGHT) && Store().GetInt(cruiser, 0) == 0)
    Store().SetInt(cruiser, FALLBACK_CHAMPION);
  // Each slot is checked by itself, so one missing partner is filled in without touching the
  // other.
  if (either(TitleMatchType::TAGLADIES)) {
    for (const std::string& key : {ladies0, ladies1})
      if (Store().GetInt(key, 0) == 0) Store().SetInt(key, LADIES_FALLBACK);
  }
}

}  // namespace tuvex
