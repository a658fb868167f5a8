/*
 * Works out what a wrestler card shows and how it rates by combining its printed values with the
 * player's choices and progress. Skin, name, style and finisher choices are indexes in the
 * key-value store, and the DataLoader's lists turn them into other cards of the same character.
 * Ownership, upgrade levels and availability come from the player controller, and ScreenState
 * alters a few answers by screen. When a choice is absent or leads to no card, the look-ups fall
 * back to the card's own value. Growth writes only to currentStats, so the printed stats remain as
 * a reference.
 */
#include "data/cards/WrestlerBaseCard.h"

#include <algorithm>

#include "data/catalogue/DataLoader.h"
#include "data/seams/IPlayerController.h"
#include "data/session/ScreenState.h"
#include "platform/core/Random.h"
#include "platform/system/KeyValueStore.h"

namespace tuvex {
namespace {

// Cards numbered from here on take their pictures from the silhouettes, by name instead of by
// character number.
constexpr int32_t RIVAL_IDS_FROM = 1000000;

// The list holds the card ids of one character in version order, A first; a position in it is the
// version index used throughout. The result is null for a character without a list, so callers
// must check it.
const std::vector<int32_t>* VersionList(int32_t characterNumber) {
  return DataLoader::Instance().gimmicks.Find(characterNumber);
}

// Guards the look-ups in letters, including against the -1 that stands for no choice or no
// version.
bool IsVersionIndex(int32_t index) { return index >= 0 && index < 4; }

}  // namespace

// The keys are built per card, so versions of one character keep separate choices; card 42 stores
// its skin under "Skin42Id". Changing the format would orphan choices already saved.
std::string WrestlerBaseCard::SkinKey(int32_t cardId) { return "Skin" + std::to_string(cardId) + "Id"; }
std::string WrestlerBaseCard::NameKey(int32_t cardId) { return "Name" + std::to_string(cardId) + "Id"; }
std::string WrestlerBaseCard::TypeKey(int32_t cardId) { return "Type" + std::to_string(cardId) + "Id"; }
std::string WrestlerBaseCard::FinisherKey(int32_t cardId) { return "Finisher" + std::to_string(cardId) + "Id"; }

// The default of -1 cannot clash with a real choice, because indexes start at 0.
int32_t WrestlerBaseCard::Choice(const std::string& key) const {
  return platform::KeyValueStore::Instance().GetInt(key, -1);
}

// With the list 10, 11, 12, card 11 has index 1. A card missing from its character's list gets -1.
int32_t WrestlerBaseCard::VersionIndex() const {
  const auto* list = VersionList(characterNumber);
  if (list == nullptr) return -1;
  const auto it = std::find(list->begin(), list->end(), id);
  return it == list->end() ? -1 : static_cast<int32_t>(it - list->begin());
}

// The range check lets callers pass a stored choice, even -1 or an outdated index, without testing
// it first. They still have to handle null.
const WrestlerBaseCard* WrestlerBaseCard::VersionCard(int32_t index) const {
  const auto* list = VersionList(characterNumber);
  if (list == nullptr || index < 0 || index >= static_cast<int32_t>(list->size())) return nullptr;
  return DataLoader::Instance().FindWrestler((*list)[static_cast<std::size_t>(index)]);
}

bool WrestlerBaseCard::IsAOwned() const {
  const auto* list = VersionList(characterNumber);
  return list != nullptr && !list->empty() && IPlayerController::Instance().IsOwned(list->front());
}

bool WrestlerBaseCard::IsABCDOwned() const {
  const auto* list = VersionList(characterNumber);
  // A character with fewer than four versions can never count as a full set.
  if (list == nullptr || list->size() != 4) return false;
  return std::all_of(list->begin(), list->end(),
                     [](int32_t cardId) { return IPlayerController::Instance().IsOwned(cardId); });
}

int32_t WrestlerBaseCard::Push() const {
  // Each status step above the printed one is worth 5, and a step below costs 5. A card two steps
  // up with a printed push of 3 has 13.
  const int32_t steps = static_cast<int32_t>(currentCharacterStatus) - static_cast<int32_t>(characterStatus);
  return steps * 5 + stats.Push;
}

// Upgrades are stored under the finisher's text followed by the character number, so choosing
// another finisher also switches to that finisher's level. While another federation is shown, the
// player's upgrades do not count.
int32_t WrestlerBaseCard::BonusSkill() const {
  if (ScreenState::Instance().isCurrentOtherFed) return 0;
  // A wrestler without an upgrade record has no upgrade: level 0.
  return IPlayerController::Instance().FinisherLevel(WrestlerFinisher() + std::to_string(characterNumber)).value_or(0);
}

// Uses the same level as BonusSkill but doubles it, so level 3 adds 6.
int32_t WrestlerBaseCard::BonusPush() const {
  if (ScreenState::Instance().isCurrentOtherFed) return 0;
  return IPlayerController::Instance().FinisherLevel(WrestlerFinisher() + std::to_string(characterNumber)).value_or(0) *
         2;
}

// Growth is one point at most, and a failed free chance still goes on to the draw. A high current
// value makes the draw harder to win.
int32_t WrestlerBaseCard::GrowByChance(bool isA, bool neverPromoted, float threshold, int32_t current, int32_t cap,
                                       int32_t segmentRating) {
  // An unpromoted version A gets a free extra chance before the rating-weighted draw.
  if (isA && neverPromoted && platform::RandomFraction() > threshold) return std::min(current + 1, cap);
  // The wide intermediate keeps outlandish ratings from overflowing; the rule itself is small numbers.
  int64_t r = platform::RandomInt(1, cap + 1);
  // A segment rated below the wrestler lowers the draw by the difference. At current 6 and segment
  // rating 4, a draw of 8 becomes 6 and fails, while a draw of 9 becomes 7 and lifts the wrestler
  // to 7.
  if (current > segmentRating) r -= static_cast<int64_t>(current) - segmentRating;
  if (r <= current) return current;
  return std::min(current + 1, cap);
}

// Never promoted is judged by the printed status still being equal to maxCharacterStatus. The
// threshold of 0.75 makes the free chance rarer for skill than the 0.5 used for mic and pop.
void WrestlerBaseCard::IncreaseSkillRating(int32_t segmentRating) {
  currentStats.SkillBase =
      GrowByChance(IsA(), characterStatus == maxCharacterStatus, 0.75f, CurrentSkill(), MaxSkill(), segmentRating);
}

void WrestlerBaseCard::IncreaseMicRating(int32_t segmentRating) {
  currentStats.MicBase =
      GrowByChance(IsA(), characterStatus == maxCharacterStatus, 0.5f, CurrentMic(), MaxMic(), segmentRating);
}

void WrestlerBaseCard::IncreasePopRating(int32_t segmentRating) {
  currentStats.PopBase =
      GrowByChance(IsA(), characterStatus == maxCharacterStatus, 0.5f, CurrentPop(), MaxPop(), segmentRating);
}

// These overloads without a segment rating leave nothing to chance: they add one point, up to the
// maximum.
void WrestlerBaseCard::IncreaseSkillRating() { currentStats.SkillBase = std::min(CurrentSkill() + 1, MaxSkill()); }
void WrestlerBaseCard::IncreaseMicRating() { currentStats.MicBase = std::min(CurrentMic() + 1, MaxMic()); }
void WrestlerBaseCard::IncreasePopRating() { currentStats.PopBase = std::min(CurrentPop() + 1, MaxPop()); }

// The printed base is the floor, so a loss can undo growth but cannot take a card below what it
// started with.
void WrestlerBaseCard::DecreaseSkillRating() { currentStats.SkillBase = std::max(CurrentSkill() - 1, stats.SkillBase); }

// Locals and cards whose top status is Legendary are never reported as maxed, however high their
// stats.
bool WrestlerBaseCard::IsMaxed() const {
  // At or past the caps: the commissioner's bonuses can lift a new card beyond them.
  return CurrentSkill() >= MaxSkill() && CurrentMic() >= MaxMic() && CurrentPop() >= MaxPop() && !IsLocal() &&
         maxCharacterStatus != Status::Legendary && currentCharacterStatus == maxCharacterStatus;
}

// The printed trait holds only while the player controller does not list this card as switched.
bool WrestlerBaseCard::Hardcore() const { return hardcore && !IPlayerController::Instance().IsHardcoreSwitched(id); }

bool WrestlerBaseCard::IsHaveMerch() const {
  const auto* list = VersionList(characterNumber);
  if (list == nullptr || list->empty()) return false;
  const int32_t versionA = list->front();
  for (const auto& [cardId, flavor] : DataLoader::Instance().flavors) {
    // For these flavour cards MaxOut is compared as a card id, that of version A. The first match
    // decides, so an unowned match returns false without looking further.
    if (flavor->unlockRequirements.MaxOut == versionA) return IPlayerController::Instance().IsOwned(cardId);
  }
  return false;
}

// Compares sides, not exact alignments. The middle value 3 belongs to both: a wrestler at 3 fits a
// wanted 1 as well as a wanted 5, and a wanted 3 accepts everyone.
bool WrestlerBaseCard::IsEqualAligment(Align align) const {
  const auto wanted = static_cast<int32_t>(align);
  const auto current = static_cast<int32_t>(currentCharacterAllignment);
  if (wanted >= 0 && wanted <= 2) return current >= 0 && current <= 3;
  if (wanted >= 4 && wanted <= 6) return current >= 3;
  return true;
}

// The tags are rich-text markup, running from blue for good to red for evil; other alignments get
// their plain name without a colour.
std::string WrestlerBaseCard::ColorAlign() const {
  switch (currentCharacterAllignment) {
    case Align::Pure_Good: return "<color=#0000FF>Pure Good</color>";
    case Align::Heroic: return "<color=#5555FF>Heroic</color>";
    case Align::Honorable: return "<color=#9B9BFF>Honorable</color>";
    case Align::Dirty: return "<color=#FF9B9B>Dirty</color>";
    case Align::Despicable: return "<color=#FF5555>Despicable</color>";
    case Align::Pure_Evil: return "<color=#FF0000>Pure Evil</color>";
    default: return std::string(AlignName(currentCharacterAllignment));
  }
}

std::string WrestlerBaseCard::Name() const {
  const int32_t choice = Choice(NameKey(id));
  if (choice == -1) return name;
  const auto* names = DataLoader::Instance().uniqueNames.Find(characterNumber);
  // The stored index may no longer fit the character's list, in which case the card keeps its own
  // name.
  if (names == nullptr || choice < 0 || choice >= static_cast<int32_t>(names->size())) return name;
  const WrestlerBaseCard* named = DataLoader::Instance().FindWrestler((*names)[static_cast<std::size_t>(choice)]);
  // Takes the printed name and not Name(), so a choice saved for the other card is not followed in
  // turn.
  return named ? named->name : name;
}

// Unlike the choices above, the stored value here is a card id and not an index. It counts only if
// it is in the given set; otherwise this card's own name is used.
std::string WrestlerBaseCard::IndexName(const std::set<int32_t>& cards) const {
  const auto* list = VersionList(characterNumber);
  const int32_t versionA = (list != nullptr && !list->empty()) ? list->front() : id;
  const int32_t current =
      platform::KeyValueStore::Instance().GetInt("CurrentVersion" + std::to_string(characterNumber), versionA);
  if (cards.count(current) == 0) return Name();
  const WrestlerBaseCard* shown = DataLoader::Instance().FindWrestler(current);
  // A stored id that belongs to another character is ignored, so a wrestler cannot appear under
  // someone else's name.
  if (shown == nullptr || shown->characterNumber != characterNumber) return Name();
  return shown->Name();
}

std::string WrestlerBaseCard::WrestlerType() const {
  const int32_t choice = Choice(TypeKey(id));
  // The style chooser offers the character's distinct styles in version order: A, B, then the
  // first of C and D that differs from both.
  const WrestlerBaseCard* chosen = nullptr;
  if (choice == 0 || choice == 1) {
    chosen = VersionCard(choice);
  } else if (choice == 2 || choice == 3) {
    const WrestlerBaseCard* a = VersionCard(0);
    const WrestlerBaseCard* b = VersionCard(1);
    const WrestlerBaseCard* c = VersionCard(2);
    // If A and B have styles X and Y, C repeats X and D has Z, the third style on offer is D's.
    // Without this test the choice would give X again.
    const bool cDistinct = c && a && b && c->wrestlerType != a->wrestlerType && c->wrestlerType != b->wrestlerType;
    chosen = cDistinct ? c : VersionCard(3);
  }
  return chosen ? chosen->wrestlerType : wrestlerType;
}

std::string WrestlerBaseCard::WrestlerFinisher() const {
  const int32_t choice = Choice(FinisherKey(id));
  if (choice == -1) return characterFinisher;
  // Reads the version's printed finisher directly, so that card's own saved choice plays no part.
  const WrestlerBaseCard* version = VersionCard(choice);
  return version ? version->characterFinisher : characterFinisher;
}

// Gives the id of the card whose skin is worn, while this card's id stays the key for its choices.
int32_t WrestlerBaseCard::WrestlerID() const {
  const int32_t choice = Choice(SkinKey(id));
  if (choice == -1) return id;
  const WrestlerBaseCard* version = VersionCard(choice);
  return version ? version->id : id;
}

std::string WrestlerBaseCard::FrontImage() const {
  const int32_t own = VersionIndex();
  // A card outside its character's list borrows the first letter, so the path is still complete.
  const std::string_view letter = IsVersionIndex(own) ? letters[static_cast<std::size_t>(own)] : letters[0];
  return "Dravik2_0/" + std::to_string(characterNumber) + std::string(letter);
}

// FrontImage goes by the card's own version; this one puts the chosen skin first and uses
// FrontImage only when there is none.
std::string WrestlerBaseCard::SelectedImage() const {
  const int32_t skin = Choice(SkinKey(id));
  if (!IsVersionIndex(skin)) return FrontImage();
  return "Dravik2_0/" + std::to_string(characterNumber) + std::string(letters[static_cast<std::size_t>(skin)]);
}

std::string WrestlerBaseCard::HeadshotImage() const {
  if (id >= RIVAL_IDS_FROM) return "NPC Silhouettes/" + name;
  int32_t index = Choice(SkinKey(id));
  // The order is chosen skin, then own version, then the first letter. Character 12 with no skin
  // choice and version index 1 gets "Dravik2_0/12", the second letter and "_head".
  if (!IsVersionIndex(index)) index = VersionIndex();
  const std::string_view letter = IsVersionIndex(index) ? letters[static_cast<std::size_t>(index)] : letters[0];
  return "Dravik2_0/" + std::to_string(characterNumber) + std::string(letter) + "_head";
}

std::string WrestlerBaseCard::BlackshotImage() const {
  if (id < RIVAL_IDS_FROM) return HeadshotImage();
  return "NPC Silhouettes/" + name;
}

bool WrestlerBaseCard::IsActiveNow() const {
  // Injured wrestlers may still talk: the mic-spot setup lets them be picked.
  if (injured && !ScreenState::Instance().isPreviousMic) return false;
  // Injury is only an extra condition; being with another federation or in another draft rules a
  // wrestler out on the mic as well.
  return IsActive();
}

// The test goes by character number, so the versions of a character become unavailable together.
bool WrestlerBaseCard::IsActive() const {
  return !IPlayerController::Instance().IsInOtherFed(characterNumber) &&
         !IPlayerController::Instance().IsInOtherDraft(characterNumber);
}

void WrestlerBaseCard::ReadStats(platform::XmlRecord& record, Stats& out) {
  record.Read("SkillBase", out.SkillBase);
  record.Read("MicBase", out.MicBase);
  record.Read("PopBase", out.PopBase);
  record.Read("Push", out.Push);
  record.Read("SkillMax", out.SkillMax);
  record.Read("MicMax", out.MicMax);
  record.Read("PopMax", out.PopMax);
}

// A value missing from the table gives an empty view and not an error, and ColorAlign then returns
// an empty string.
std::string_view WrestlerBaseCard::AlignName(Align align) {
  for (const auto& member : ALIGN_NAMES) {
    if (member.value == align) return member.name;
  }
  return {};
}

std::string_view WrestlerBaseCard::StatusName(Status status) {
  for (const auto& member : STATUS_NAMES) {
    if (member.value == status) return member.name;
  }
  return {};
}

// Current stats, current status, current alignment and injury are left as they are, so a catalogue
// refresh does not undo a wrestler's progress. Push can still change, because it is measured from
// the printed status and push.
void WrestlerBaseCard::CopyPrintedFrom(const WrestlerBaseCard& printed) {
  BaseCard::CopyPrintedFrom(printed);
  rarity = printed.rarity;
  gender = printed.gender;
  characterStatus = printed.characterStatus;
  characterAllignment = printed.characterAllignment;
  characterNumber = printed.characterNumber;
  wrestlerType = printed.wrestlerType;
  stats = printed.stats;
  characterHeight = printed.characterHeight;
  characterWeight = printed.characterWeight;
  characterHome = printed.characterHome;
  characterFinisher = printed.characterFinisher;
  victoryLine = printed.victoryLine;
  faction = printed.faction;
  bio = printed.bio;
  isIcon = printed.isIcon;
}

}  // namespace tuvex
