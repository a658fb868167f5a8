/*
 * Supplies a card's base answers, its asset paths, its count of recent shows and the readers for
 * the fields that cards share. The defaults describe a free card that is always active. Image
 * paths are built from stringID while the sound path uses the name, so both must be set before the
 * paths are asked for.
 */
#include "data/cards/BaseCard.h"

#include <algorithm>

#include "data/seams/IPlayerController.h"
#include "data/show/Show.h"
#include "platform/codecs/XmlObjectReader.h"

namespace tuvex {

int32_t BaseCard::CostToPlay() const { return 0; }
bool BaseCard::IsActiveNow() const { return true; }
bool BaseCard::IsActive() const { return true; }
bool BaseCard::IsShopActive() const { return true; }
std::string BaseCard::Name() const { return name; }
// The set of ids is ignored here; the index shows the plain name.
std::string BaseCard::IndexName(const std::set<int32_t>&) const { return Name(); }
std::string BaseCard::FrontImage() const { return "Cards/" + stringID; }
std::string BaseCard::SelectedImage() const { return FrontImage(); }
std::string BaseCard::FrontAnimation() const { return {}; }
std::string BaseCard::HeadshotImage() const { return "Heads/" + stringID + "_head"; }
std::string BaseCard::BlackshotImage() const { return {}; }

std::string BaseCard::Sound() const {
  std::string clip = Name();
  // The product-placement cards carry quoted brand names that the sound files do not.
  if (id >= 1382 && id <= 1385) clip.erase(std::remove(clip.begin(), clip.end(), '"'), clip.end());
  return "sound2.0/" + clip;
}

std::string BaseCard::BattleAnimation() const { return "Battle/" + stringID; }

int32_t BaseCard::GetShowsPlayed(int32_t count) const {
  return GetShowsPlayed(count, IPlayerController::Instance().MyShows());
}

// Counts the finished shows that played this card among the last count entries. Unfinished and
// null entries add nothing but still take a place in that window. Cards with a positive icon value
// get 0.
int32_t BaseCard::GetShowsPlayed(int32_t count, const std::vector<std::shared_ptr<Show>>& shows) const {
  if (icon > 0) return 0;
  const int64_t size = static_cast<int64_t>(shows.size());
  // With 10 shows and a count of 3, first is 7 and the loop visits 9, 8 and 7. A count above the
  // size is clamped to the start, and zero or less visits nothing. The signed 64-bit type keeps
  // the subtraction from wrapping.
  const int64_t first = std::max<int64_t>(0, size - count);
  int32_t played = 0;
  for (int64_t i = size - 1; i >= first; --i) {
    const auto& show = shows[static_cast<std::size_t>(i)];
    if (show && show->showFinished && show->IsPlayed(*this)) ++played;
  }
  return played;
}

// Leaves id, icon and rarity as they were.
void BaseCard::CopyPrintedFrom(const BaseCard& printed) {
  stringID = printed.stringID;
  name = printed.name;
  cashCost = printed.cashCost;
  flavorText = printed.flavorText;
}

// Sets the id but not stringID, which the caller has to fill for the image paths.
void BaseCard::ReadCommonFields(platform::XmlRecord& record, BaseCard& card) {
  record.Read("Card", card.id);
  record.Read("Icon", card.icon);
  record.Read("Name", card.name);
  record.Read("CashCost", card.cashCost);
  record.Read("Rarity", card.rarity);
  record.Read("FlavorText", card.flavorText);
}

void BaseCard::ReadBonuses(platform::XmlRecord& record, Bonuses& bonuses) {
  record.Read("Skill", bonuses.Skill);
  record.Read("Mic", bonuses.Mic);
  record.Read("Pop", bonuses.Pop);
  record.Read("Push", bonuses.Push);
  record.Read("Match", bonuses.Match);
  record.Read("Cash", bonuses.Cash);
}

void BaseCard::ReadResults(platform::XmlRecord& record, Results& results) {
  record.Read("Pass", results.Pass);
  record.Read("Fail", results.Fail);
}

}  // namespace tuvex
