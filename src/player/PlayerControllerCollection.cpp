// The player's card collection: the rebuild against the catalogue at load time, cards joining
// and leaving, the lookups, the favourites, the load-time grants, stable lock counters and
// injuries. Nothing here saves the collection; callers do once after their changes.
#include <algorithm>
#include <array>
#include <unordered_map>

#include "data/cards/AngleText.h"
#include "data/cards/MatchBaseCard.h"
#include "data/cards/MicSpotBaseCard.h"
#include "data/cards/SkitBaseCard.h"
#include "data/cards/XFactorBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/session/RivalWorld.h"
#include "data/session/GameEvents.h"
#include "data/session/TutorialState.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/format/NumberParser.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "player/SavedCardList.h"

namespace tuvex {

namespace {

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

// The starter cards every collection outside the tutorial holds.
constexpr int32_t LOCAL_WRESTLER = 9995;
constexpr int32_t SHOP_WRESTLER = 571;
constexpr int32_t STANDARD_VENUE = 288;

// A random injury kind, 1 to 16, which picks the name the player sees.
int32_t RandomInjureType() { return platform::RandomInt(1, 17); }

// The catalogue card of that id in the map, or nullptr.
template <class Card>
const Card* Printed(const CardMap<Card>& map, int32_t id) {
  // Find gives a pointer to the map's entry, which may itself be empty, so both levels are tested.
  const auto* entry = map.Find(id);
  return entry && *entry ? entry->get() : nullptr;
}

// Copies the printed fields of the catalogue's card back into an owned card of the same kind and
// gives the owned card; nullptr when the kinds differ or the catalogue no longer has the id.
template <class Card>
Card* RestorePrinted(BaseCard& card, const CardMap<Card>& map) {
  auto* owned = dynamic_cast<Card*>(&card);
  const auto* printed = Printed(map, card.id);
  // Both checks come before the copy, so a card that fails either one is left untouched.
  if (!owned || !printed) return nullptr;
  owned->CopyPrintedFrom(*printed);
  return owned;
}

// The stand-in catalogue card of a player-made angle, from its saved text; none when the text is
// missing or not of that form.
std::optional<FlavorBaseCard> AngleCard(int32_t id) {
  // The key is the word and the id run together: id 7 is looked up as "Angle7".
  const std::string text = Store().GetString("Angle" + std::to_string(id));
  if (text.empty()) return std::nullopt;
  return AngleText::Card(id, text);
}

}  // namespace

// ---- rebuild ----

void PlayerController::DropStaleAngleCards() {
  // A flag that was never stored reads as false, so the angle cards of that slot are dropped. Null
  // entries are left for UpdateMyCards to discard.
  const bool first = Store().GetBool("IsAngle", false);
  const bool second = Store().GetBool("SECONDIsAngle", false);
  if (first && second) return;
  std::erase_if(myCards, [first, second](const std::shared_ptr<BaseCard>& card) {
    if (!card) return false;
    if (!first && card->IsAngleFirst()) return true;
    if (!second && card->IsAngleSecond()) return true;
    return false;
  });
}

// Brings one owned card up to date in place, so shared pointers to it stay valid. False means that
// the catalogue has no such card of this kind, and in that case the card has not been changed.
bool PlayerController::RefreshFromCatalogue(BaseCard& card) {
  const DataLoader& catalogue = DataLoader::Instance();
  switch (SavedCardList::GroupOf(card.cardType)) {
    case SavedCardList::Group::WRESTLER: {
      auto* owned = RestorePrinted(card, catalogue.wrestlers);
      if (!owned) return false;
      // An injury type of 0 stands for none drawn yet. It can occur because AddOwnedCard passes on
      // a character's injury and its duration but not the type.
      if (owned->injured && owned->injureType == 0) owned->injureType = RandomInjureType();
      if (owned->IsLocal())
        owned->currentStats.SkillBase = owned->currentStats.MicBase = owned->currentStats.PopBase = 1;
      return true;
    }
    case SavedCardList::Group::VENUE: {
      auto* owned = RestorePrinted(card, catalogue.venues);
      if (!owned) return false;
      // The flag is only ever raised here: once one owned venue fails CheckVenue, later venues are
      // not tested.
      if (!isVenueHeat && !DataLoader::CheckVenue(owned->id)) isVenueHeat = true;
      // A venue never stays below its printed size, so a larger printed size lifts it while a size
      // the player has already grown past is kept.
      if (owned->currentSize < owned->size) owned->currentSize = owned->size;
      const int32_t size = static_cast<int32_t>(owned->currentSize);
      // The stored size may be outside the enum, and CapacityOf is asked only for a valid one.
      // Otherwise the capacity stays as it stands.
      if (size >= 0 && size <= static_cast<int32_t>(VenueBaseCard::VenueSize::Max))
        owned->currentCapacity = owned->CapacityOf(owned->currentSize);
      // Must follow the capacity update. The division drops the remainder: a capacity of 5010
      // costs 250, and one below 20 costs nothing.
      owned->costToPlay = owned->currentCapacity / 20;
      return true;
    }
    case SavedCardList::Group::MATCH: return RestorePrinted(card, catalogue.matches) != nullptr;
    case SavedCardList::Group::MIC_SPOT: return RestorePrinted(card, catalogue.micSpots) != nullptr;
    case SavedCardList::Group::SKIT: return RestorePrinted(card, catalogue.skits) != nullptr;
    case SavedCardList::Group::XFACTOR: return RestorePrinted(card, catalogue.xfactors) != nullptr;
    case SavedCardList::Group::FLAVOR: {
      auto* owned = dynamic_cast<FlavorBaseCard*>(&card);
      if (!owned) return false;
      // The catalogue wins over the saved angle text, which is consulted only for ids the
      // catalogue does not have.
      if (const auto* printed = Printed(catalogue.flavors, card.id)) {
        owned->CopyPrintedFrom(*printed);
        return true;
      }
      const auto angle = AngleCard(card.id);
      if (!angle) return false;
      owned->CopyPrintedFrom(*angle);
      return true;
    }
    case SavedCardList::Group::PLAIN: return true;
  }
  return true;
}

void PlayerController::UpdateMyCards() {
  // The set is rebuilt from the list and doubles as the duplicate check below. Without this clear,
  // cards already in it would be taken for duplicates and dropped.
  myOwnedCards.clear();
  DropStaleAngleCards();
  std::vector<std::shared_ptr<BaseCard>> kept;
  kept.reserve(myCards.size());
  for (auto& card : myCards) {
    // The first card of an id wins; null entries and later copies disappear from the collection.
    if (!card || myOwnedCards.count(card->id) != 0) continue;
    // A card the catalogue no longer prints keeps its stored state, so nothing is lost if the
    // catalogue comes back with it.
    if (!RefreshFromCatalogue(*card))
      platform::Log("owned card {} is not in the catalogue as its kind: kept as stored", card->id);
    // The id has to be read before the next line moves the pointer out of card.
    myOwnedCards.insert(card->id);
    kept.push_back(std::move(card));
  }
  myCards = std::move(kept);
}

// ---- joining and leaving ----

void PlayerController::ApplyCommissionerBonuses(WrestlerBaseCard& card) const {
  const auto& list = DataLoader::Instance().commisioners;
  // The commissioner is an index into the catalogue's list. An index out of range only costs the
  // wrestler the bonuses; the card still joins.
  if (commissioner < 0 || commissioner >= static_cast<int32_t>(list.size())) {
    platform::Log("AddCard: no commissioner {} to give bonuses", commissioner);
    return;
  }
  for (const BonusValue& bonus : list[static_cast<std::size_t>(commissioner)].bonuses) {
    switch (bonus.bonusType) {
      case BonusType::POP: card.currentStats.PopBase += bonus.value; break;
      case BonusType::MIC: card.currentStats.MicBase += bonus.value; break;
      case BonusType::SKILL: card.currentStats.SkillBase += bonus.value; break;
      // Cash is no wrestler stat, so it changes nothing on the card.
      case BonusType::CASH: break;
    }
  }
}

// Saves the debut set at once. For many cards, call AddOwnedCard and save a single time
// afterwards, as SetCardsString does.
void PlayerController::AddCard(std::shared_ptr<BaseCard> card, bool skip) {
  if (AddOwnedCard(std::move(card), skip)) SaveDebutBonus();
}

// Puts a card into the collection with its live state reset, and returns true when the debut set
// has been touched and needs saving. A null or already owned card is refused before the reset, so
// an owned card keeps its progress. The object passed in is itself changed and stored, not a copy.
bool PlayerController::AddOwnedCard(std::shared_ptr<BaseCard> card, bool skip) {
  bool debut = false;
  if (!card || IsOwned(card->id)) return false;
  const bool tutorial = TutorialState::IsRunning();
  if (auto* venue = dynamic_cast<VenueBaseCard*>(card.get())) venue->currentSize = venue->size;
  if (auto* wrestler = dynamic_cast<WrestlerBaseCard*>(card.get())) {
    wrestler->injured = false;
    wrestler->injureDuration = 0;
    wrestler->currentCharacterStatus = wrestler->characterStatus;
    wrestler->maxCharacterStatus = wrestler->characterStatus;
    wrestler->currentCharacterAllignment = wrestler->characterAllignment;
    // The reset comes before the bonuses, so they are added to the printed stats and do not pile
    // up: a printed pop of 60 with a bonus of 5 gives 65.
    wrestler->currentStats = wrestler->stats;
    if (!tutorial && !wrestler->IsLocal()) ApplyCommissionerBonuses(*wrestler);
    // Read in place: a restore adds a thousand cards, and a copied list of the wrestlers for
    // each would cost more than the rest of the restore.
    for (const auto& owned : myCards) {
      if (!owned || owned->cardType != CardType::WRESTLER) continue;
      const auto* other = dynamic_cast<const WrestlerBaseCard*>(owned.get());
      // An injury belongs to the character, so a new card of an injured character joins with the
      // same remaining duration. The first injured match decides, and the new card cannot match
      // itself because it is not in the list yet.
      if (!other || other->characterNumber != wrestler->characterNumber || !other->injured) continue;
      wrestler->injured = true;
      wrestler->injureDuration = other->injureDuration;
      break;
    }
    // Any wrestler joining clears this flag, even in the tutorial or with skip set.
    RivalWorld::Instance().isFedGenerated = false;
    if (!tutorial && !skip) {
      debutBonus.insert(wrestler->id);
      debut = true;
    }
  }
  // The set and the list must change together, since IsOwned reads only the set and GetCard only
  // the list. The id goes in before the move empties card, and the event fires last so that
  // listeners see the new card.
  myOwnedCards.insert(card->id);
  myCards.push_back(std::move(card));
  GameEvents::Instance().collectionChanged.Invoke();
  return debut;
}

void PlayerController::RemoveCard(int32_t id) {
  const auto it =
      std::find_if(myCards.begin(), myCards.end(), [id](const auto& card) { return card && card->id == id; });
  // Erasing one match is enough, because AddOwnedCard refuses an owned id and UpdateMyCards drops
  // duplicates.
  if (it != myCards.end()) myCards.erase(it);
  myOwnedCards.erase(id);
}

// ---- lookups ----

bool PlayerController::IsOwned(int32_t cardId) const { return myOwnedCards.count(cardId) != 0; }

std::shared_ptr<BaseCard> PlayerController::GetCard(int32_t cardId) const {
  for (const auto& card : myCards)
    if (card && card->id == cardId) return card;
  return nullptr;
}

std::shared_ptr<WrestlerBaseCard> PlayerController::GetWrestlerCard(int32_t cardId) const {
  return std::dynamic_pointer_cast<WrestlerBaseCard>(GetCard(cardId));
}

std::shared_ptr<VenueBaseCard> PlayerController::GetVenueCard(int32_t cardId) const {
  return std::dynamic_pointer_cast<VenueBaseCard>(GetCard(cardId));
}

std::vector<std::shared_ptr<BaseCard>> PlayerController::GetCardType(CardType type) const {
  std::vector<std::shared_ptr<BaseCard>> out;
  for (const auto& card : myCards)
    if (card && card->cardType == type) out.push_back(card);
  return out;
}

// Both the type tag and the class must match, so a card whose tag disagrees with its class is left
// out. The vector is new but shares the owned cards: changes made through it reach the collection,
// and cards may be added while a caller loops over it.
template <class Card>
std::vector<std::shared_ptr<Card>> PlayerController::CardsOfType(CardType type) const {
  std::vector<std::shared_ptr<Card>> out;
  for (const auto& card : myCards) {
    if (!card || card->cardType != type) continue;
    if (auto typed = std::dynamic_pointer_cast<Card>(card)) out.push_back(std::move(typed));
  }
  return out;
}

std::vector<std::shared_ptr<WrestlerBaseCard>> PlayerController::GetWrestlers() const {
  return CardsOfType<WrestlerBaseCard>(CardType::WRESTLER);
}

std::vector<std::shared_ptr<VenueBaseCard>> PlayerController::GetVenues() const {
  return CardsOfType<VenueBaseCard>(CardType::VENUE);
}

std::vector<std::shared_ptr<FlavorBaseCard>> PlayerController::GetManagers() const {
  // The cards returned as managers are those tagged EVENT.
  return CardsOfType<FlavorBaseCard>(CardType::EVENT);
}

std::vector<std::shared_ptr<FlavorBaseCard>> PlayerController::GetTagTeams() const {
  return CardsOfType<FlavorBaseCard>(CardType::TAG_TEAM);
}

std::vector<std::shared_ptr<FlavorBaseCard>> PlayerController::GetFeuds() const {
  return CardsOfType<FlavorBaseCard>(CardType::FACTION_FEUD);
}

int32_t PlayerController::GetAutofillYear() const {
  // Widened before the multiplication, so a large year cannot overflow. Year 0 begins at index 0
  // and year 2 at twice SHOWS_PER_YEAR; a negative year leaves the loop empty and counts 0.
  const int64_t first = int64_t{year} * Calendar::SHOWS_PER_YEAR;
  int32_t count = 0;
  for (int64_t i = std::max<int64_t>(first, 0); i < first + Calendar::SHOWS_PER_YEAR; ++i) {
    // The list may end within the year, and shows past its end count as not autofilled.
    if (i >= static_cast<int64_t>(myAutofill.size())) break;
    if (myAutofill[static_cast<std::size_t>(i)] == 1) ++count;
  }
  return count;
}

std::optional<int32_t> PlayerController::FinisherLevel(std::string_view key) const {
  const auto it = myFinishers.find(std::string(key));
  // No entry gives nullopt, which callers can tell apart from a stored level of 0.
  if (it == myFinishers.end()) return std::nullopt;
  return it->second.level;
}

// ---- load-time grants ----

void PlayerController::CheckShopCards() {
  if (TutorialState::IsRunning()) return;
  const DataLoader& catalogue = DataLoader::Instance();
  // The entry parameter is auto because the wrestler and venue maps hold different pointer types.
  const auto grant = [this](const auto* entry, int32_t id) {
    if (IsOwned(id)) return;
    if (!entry || !*entry) {
      platform::Log("starter card {} is not in the catalogue", id);
      return;
    }
    // With skip false, a granted wrestler also enters the debut set, unlike the cards of
    // AddFirstCards.
    AddCard(*entry, false);
  };
  grant(catalogue.wrestlers.Find(LOCAL_WRESTLER), LOCAL_WRESTLER);
  grant(catalogue.wrestlers.Find(SHOP_WRESTLER), SHOP_WRESTLER);
  grant(catalogue.venues.Find(STANDARD_VENUE), STANDARD_VENUE);
}

int32_t PlayerController::AddFirstCards() {
  const DataLoader& catalogue = DataLoader::Instance();
  int32_t added = 0;
  for (const int32_t id : FIRST_CARDS) {
    // AddCard would ignore an owned card anyway; the test here keeps it out of the returned count.
    if (IsOwned(id)) continue;
    std::shared_ptr<BaseCard> card = catalogue.GetCard(id);
    if (!card) {
      platform::Log("starter card {} is not in the catalogue; skipped", id);
      continue;
    }
    // Starters make no debut: the tutorial, which hands them over, never enters them in the set.
    AddCard(std::move(card), true);
    ++added;
  }
  SaveMyCards();
  return added;
}

void PlayerController::CheckMerchUnlocks() {
  // The first flavour card, in catalogue order, unlocked by maxing out each wrestler card.
  std::unordered_map<int32_t, std::shared_ptr<FlavorBaseCard>> unlockedBy;
  for (const auto& [id, flavor] : DataLoader::Instance().flavors)
    if (flavor) unlockedBy.try_emplace(flavor->unlockRequirements.MaxOut, flavor);
  for (const auto& wrestler : GetWrestlers()) {
    const auto& now = wrestler->currentStats;
    const auto& max = wrestler->stats;
    // All three stats must have reached their maximum: one point short in any of them unlocks
    // nothing. Push plays no part.
    if (now.MicBase < max.MicMax || now.PopBase < max.PopMax || now.SkillBase < max.SkillMax) continue;
    // Running this again is harmless, since AddCard ignores a flavour card that is already owned.
    if (const auto it = unlockedBy.find(wrestler->id); it != unlockedBy.end()) AddCard(it->second, false);
  }
}

// ---- favourites ----

void PlayerController::AddFavorite(int32_t id) {
  // The insert reports whether the id was new, so adding a favourite twice saves only once. The
  // removals save either way.
  if (favoriteCards.insert(id).second) SaveMyFavoriteCards();
}

void PlayerController::AddFavorite2(int32_t id) {
  if (favorite2Cards.insert(id).second) SaveMyFavoriteCards();
}

void PlayerController::RemoveFavorite(int32_t id) {
  favoriteCards.erase(id);
  SaveMyFavoriteCards();
}

void PlayerController::RemoveFavorite2(int32_t id) {
  favorite2Cards.erase(id);
  SaveMyFavoriteCards();
}

// ---- stables ----

void PlayerController::UpdateMyStables() {
  for (Stable& stable : stables)
    for (int32_t& shows : stable.msShows) shows = std::max(shows - 1, 0);
  SaveMyStables();
}

// ---- injuries ----

void PlayerController::UpdateInjured() {
  for (const auto& card : GetWrestlers()) {
    if (!card->injured) continue;
    // A duration of 2 becomes 1 and the wrestler stays injured; on the next call it becomes 0 and
    // the flag clears.
    card->injureDuration -= 1;
    card->injured = card->injureDuration > 0;
  }
}

void PlayerController::InjureCharacter(int32_t characterNumber, std::optional<int32_t> fixedDuration) {
  // One duration for the whole character; the kind of injury is drawn per card.
  const int32_t duration = fixedDuration ? *fixedDuration + 1 : platform::RandomInt(2, 9);
  for (const auto& card : GetWrestlers()) {
    // Icon cards of the character are passed over. On the others, a running injury has its
    // duration replaced, not extended.
    if (card->characterNumber != characterNumber || card->isIcon) continue;
    card->injured = true;
    card->injureDuration = duration;
    card->injureCount += 1;
    card->injureType = RandomInjureType();
  }
}

void PlayerController::SetInjured(int32_t characterNumber) { InjureCharacter(characterNumber, std::nullopt); }

void PlayerController::SetSkitInjured(int32_t characterNumber, int32_t duration) {
  InjureCharacter(characterNumber, duration);
}

// Heals every card of the character, icons included. The injury count and type stay as they were,
// so the count remains a running total.
void PlayerController::HealInjured(int32_t characterNumber) {
  for (const auto& card : GetWrestlers()) {
    if (card->characterNumber != characterNumber) continue;
    card->injureDuration = 0;
    card->injured = false;
  }
}

}  // namespace tuvex
