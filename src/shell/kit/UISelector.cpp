/*
 * Fills a card picker's candidate list from the player's collection and routes the confirmed card
 * to an owner component on the picker's object or above it. Fill replaces the list when the
 * component is enabled. It filters by brand and, for titles, by a row of limits that LimitsOf
 * picks and TitleRule applies. After a pick, SelectCard branches first on the card type and then
 * on the selector type. Owners are looked up again at each call, so nothing here keeps a pointer
 * to them.
 */
#include "shell/kit/UISelector.h"

#include <algorithm>

#include "data/cards/AchievementType.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/seams/UICardsSeam.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"
#include "shell/kit/PickerOwners.h"

namespace tuvex {

namespace {

using Title = Segment::TitleMatchType;

enum class Gender { MEN, WOMEN, ANY };

// What a title asks of its holder: the gender, the brand check, and the holders of which belt
// (and how many of them) may not take it again.
struct TitleLimits {
  Gender gender = Gender::MEN;
  bool brandCheck = true;
  Title holdersOf = Title::NONE;
  int32_t holderCount = 0;
  // First place, counted from 1, of the range TitleRule compares with the wrestler. The range ends
  // at firstHolder + holderCount - 1, so a holderCount of 0 compares nobody.
  int32_t firstHolder = 1;
};

// Holder k (from 1) of a belt in the player's champion map; none for an empty or missing place.
std::shared_ptr<WrestlerBaseCard> Holder(const PlayerController& player, Title belt, int32_t k) {
  // The first entry of the belt's type decides, and a later entry of the same type is not looked
  // at. Place 1 reads index 0; a place past the end gives null, which callers treat as vacant.
  for (const auto& slots : player.Champions()) {
    if (slots.type != belt) continue;
    if (k < 1 || k > static_cast<int32_t>(slots.holders.size())) return nullptr;
    return slots.holders[static_cast<std::size_t>(k - 1)];
  }
  return nullptr;
}

// The other gender than the holder's; any gender while the place is empty.
Gender OtherThan(const std::shared_ptr<WrestlerBaseCard>& holder) {
  if (!holder) return Gender::ANY;
  // A true gender means a man, as TitleRule reads it, so a male holder leaves the place to women.
  return holder->gender ? Gender::WOMEN : Gender::MEN;
}

// Places of one team belt share a row, and holdersOf names the type under which the champion map
// is searched: TAG2 compares places 1 and 2 of TAG. The values are matched to the fields of
// TitleLimits by position, so a field inserted in the middle would shift them.
TitleLimits LimitsOf(const PlayerController& player, Title title) {
  switch (title) {
    case Title::TAG:
    case Title::TAG2: return {Gender::MEN, true, Title::TAG, 2};
    case Title::CONTINENTAL: return {Gender::MEN, true, Title::CONTINENTAL, 1};
    case Title::WORLD: return {Gender::MEN, true, Title::WORLD, 1};
    case Title::CRUISERWEIGHT: return {Gender::MEN, true, Title::CRUISERWEIGHT, 1};
    case Title::LADIES: return {Gender::WOMEN, true, Title::LADIES, 1};
    case Title::TAGLADIES:
    case Title::TAGLADIES2: return {Gender::WOMEN, true, Title::TAGLADIES, 2};
    case Title::HARDCORE: return {Gender::MEN, true, Title::HARDCORE, 1};
    case Title::TECHNICAL: return {Gender::MEN, true, Title::TECHNICAL, 1};
    // POWER and POWER2 form a mixed pair: each takes its gender from the holder of the other
    // place. With a woman in place 2, POWER asks for a man; with place 2 empty it takes either.
    // Each bars the holder of its own place, which is why POWER2 starts its range at 2.
    case Title::POWER: return {OtherThan(Holder(player, Title::POWER, 2)), true, Title::POWER, 1};
    case Title::POWER2: return {OtherThan(Holder(player, Title::POWER, 1)), true, Title::POWER, 1, 2};
    case Title::TAGTV:
    case Title::TAGTV2: return {Gender::MEN, true, Title::TAGTV, 2};
    case Title::TAGTVLADIES:
    case Title::TAGTVLADIES2: return {Gender::WOMEN, true, Title::TAGTVLADIES, 2};
    case Title::TAGTRIOS:
    case Title::TAGTRIOS2:
    case Title::TAGTRIOS3: return {Gender::MEN, true, Title::TAGTRIOS, 3};
    case Title::TAGLADIESTRIOS:
    case Title::TAGLADIESTRIOS2:
    case Title::TAGLADIESTRIOS3: return {Gender::WOMEN, true, Title::TAGLADIESTRIOS, 3};
    case Title::UNISEX:
    case Title::NONE: break;
  }
  // UNISEX, NONE and values without a case end here: either gender, no brand check and no barred
  // holder.
  return {Gender::ANY, false, Title::NONE, 0};
}

}  // namespace

PlayerController* UISelector::Player() { return UIController::Player(); }

template <class Owner>
Owner* UISelector::FindOwner() const {
  // Gives null both when the picker has no object and when no such owner is found, so each caller
  // has to test the result.
  const platform::GameObject* object = GetGameObject();
  return object ? object->GetComponentInParent<Owner>() : nullptr;
}

PickerPlace UISelector::Place() const {
  PickerPlace place;
  place.type = type;
  place.optionIndex = optionIndex;
  place.hideTypes = hideTypes;
  if (const platform::GameObject* object = GetGameObject()) place.name = object->Name();
  return place;
}

bool UISelector::SecondFedCheck(const WrestlerBaseCard& wrestler) {
  // Local wrestlers pass for either brand, and so does everyone while there is no player or no
  // active second brand. Otherwise membership is looked up by character number, not by card id.
  if (wrestler.IsLocal()) return true;
  const PlayerController* player = Player();
  if (!player || !player->IsSecondActive()) return true;
  const auto& fed = player->SFed();
  const bool onSecond = fed && fed->wrestlers.count(wrestler.characterNumber) != 0;
  if (player->IsSecondFed() || !fed || !fed->init) return onSecond;
  return !onSecond;
}

bool UISelector::SecondFedFlavorCheck(const FlavorBaseCard& card) {
  const PlayerController* player = Player();
  if (!player || !player->IsSecondActive()) return true;
  // The test is a negative one: a card is refused when the check for the other brand answers true,
  // so a card for which that check is false passes.
  return player->IsSecondFed() ? !card.IsWrestlerInFirstFed() : !card.IsWrestlerInSecondFed();
}

bool UISelector::TitleRule(Title title, const WrestlerBaseCard& wrestler) {
  const PlayerController* player = Player();
  // Without a player the champion map can't be read, so the answer is no, whereas the brand checks
  // answer yes in that case.
  if (!player) return false;
  const TitleLimits limits = LimitsOf(*player, title);
  if (limits.gender == Gender::MEN && !wrestler.gender) return false;
  if (limits.gender == Gender::WOMEN && wrestler.gender) return false;
  // A wrestler exactly at the weight limit still qualifies.
  if (title == Title::CRUISERWEIGHT && wrestler.characterWeight > WrestlerBaseCard::CRUISERWEIGHT_LIMIT) return false;
  if (title == Title::HARDCORE && !wrestler.Hardcore()) return false;
  if (title == Title::TECHNICAL && wrestler.Hardcore()) return false;
  // Holders are compared by character number, so a second card of the same character is barred as
  // well. TAG compares places 1 and 2, while POWER2 starts at 2 with a count of 1 and compares
  // place 2 alone. Empty places are skipped.
  for (int32_t k = limits.firstHolder; k < limits.firstHolder + limits.holderCount; ++k) {
    const auto holder = Holder(*player, limits.holdersOf, k);
    if (holder && holder->characterNumber == wrestler.characterNumber) return false;
  }
  return !limits.brandCheck || SecondFedCheck(wrestler);
}

void UISelector::Fill() {
  if (selectorType == SelectorType::None) return;
  PlayerController* player = Player();
  if (!player) {
    platform::Log("UISelector: no player state to fill the picker from; its list stays as it is");
    return;
  }
  const auto owned = [player](CardType kind) { return player->GetCardType(kind); };
  const auto wrestlers = [&](auto&& keep) {
    CardList out;
    // The cast also yields null for an empty pointer, so null entries and cards of another class
    // drop out before keep sees them.
    for (const auto& card : owned(CardType::WRESTLER))
      if (const auto* w = dynamic_cast<const WrestlerBaseCard*>(card.get()); w && keep(*w)) out.push_back(card);
    return out;
  };
  switch (selectorType) {
    case SelectorType::Award:
      cards = wrestlers([this](const WrestlerBaseCard& w) {
        if (!SecondFedCheck(w)) return false;
        // Award 0 takes men and award 5 takes women; the other awards take both.
        if (optionIndex == 0) return w.gender;
        if (optionIndex == 5) return !w.gender;
        return true;
      });
      break;
    case SelectorType::Champ:
      cards = wrestlers([this](const WrestlerBaseCard& w) { return TitleRule(champType, w); });
      break;
    case SelectorType::Faction: cards = owned(CardType::WRESTLER); break;
    case SelectorType::Match: cards = owned(CardType::MATCH); break;
    // An angle's candidates depend on the card type as well. Feuds need icon 0 but tag teams
    // don't, and for a type outside these three the list is left as it was.
    case SelectorType::Angle: {
      if (type == CardType::WRESTLER) {
        cards = wrestlers([](const WrestlerBaseCard& w) { return w.icon == 0 && SecondFedCheck(w); });
      } else if (type == CardType::TAG_TEAM || type == CardType::BLOOD_FEUD) {
        CardList out;
        for (const auto& card : owned(type)) {
          const auto* flavor = dynamic_cast<const FlavorBaseCard*>(card.get());
          if (!flavor || (type == CardType::BLOOD_FEUD && flavor->icon != 0)) continue;
          if (SecondFedFlavorCheck(*flavor)) out.push_back(card);
        }
        cards = std::move(out);
      }
      break;
    }
    case SelectorType::None: break;
  }
}

// The call goes through a seam, so the picker doesn't depend on the screen that shows it;
// UISelectorList::Register installs a handler there.
void UISelector::Open() { UICardsSeam::openPickerSelect.Call(*this); }

void UISelector::SelectCard(std::shared_ptr<BaseCard> card) {
  // Merch and venue are settled by card type before selectorType is read. That field defaults to
  // Award, so a merch picker left at the default would otherwise end up in SelectAward.
  if (type == CardType::MERCH) {
    if (auto* table = FindOwner<MerchTableOwner>())
      table->UpdateMerch(optionIndex, std::move(card));
    else
      platform::Log("UISelector: no merch table above the picker; the pick is dropped");
    return;
  }
  if (type == CardType::VENUE) {
    PlayerController* player = Player();
    const auto show = player ? player->CurrentShow() : nullptr;
    // The id is stored before the board is told to update. The board is told even when there was
    // no show or card to store.
    if (show && card) show->venueCard = card->id;
    if (auto* board = FindOwner<ShowBoardOwner>()) board->UpdateVenue();
    return;
  }
  switch (selectorType) {
    case SelectorType::Award: SelectAward(card); return;
    case SelectorType::Champ:
      // The title itself is handed over by the collection screen's champion confirmation.
      if (PlayerController* player = Player()) {
        player->CheckBasedAchievement(AchievementType::DualChampion);
        player->CheckBasedAchievement(AchievementType::TripleCrown);
        player->CheckBasedAchievement(AchievementType::Quintuple);
      }
      return;
    case SelectorType::Faction:
      if (auto* stables = FindOwner<StablesOwner>())
        stables->AddMember(*this, std::move(card));
      else
        platform::Log("UISelector: no stables screen above the picker; the pick is dropped");
      return;
    case SelectorType::Match: {
      auto* tile = FindOwner<SegmentTileOwner>();
      Segment* segment = tile ? tile->PickedSegment() : nullptr;
      // The slot must already exist, because the pick replaces an entry and never grows the list:
      // optionIndex 2 needs at least three slots.
      if (!segment || optionIndex < 0 || optionIndex >= static_cast<int32_t>(segment->cards.size())) {
        platform::Log("UISelector: no segment tile with slot {} above the picker; the pick is dropped", optionIndex);
        return;
      }
      segment->cards[static_cast<std::size_t>(optionIndex)] = std::move(card);
      return;
    }
    case SelectorType::Angle:
      if (auto* angle = FindOwner<AngleOwner>()) {
        if (type == CardType::BLOOD_FEUD)
          angle->SetFeud(std::move(card));
        else if (type == CardType::TAG_TEAM)
          angle->SetTag(std::move(card));
        else
          angle->SetWrestler(std::move(card));
      } else {
        platform::Log("UISelector: no angle above the picker; the pick is dropped");
      }
      return;
    case SelectorType::None: SelectDefault(card); return;
  }
}

void UISelector::SelectAward(const std::shared_ptr<BaseCard>& card) {
  auto* awards = FindOwner<AwardsOwner>();
  if (!awards || !card) {
    platform::Log("UISelector: {}; the award pick is dropped", card ? "no awards screen above the picker" : "no card");
    return;
  }
  // Gives a pointer to element i, or null when i is outside the list. This lets the code below try
  // an index such as optionIndex - 6 without checking first that it isn't negative.
  const auto at = [](auto& list, int32_t i) -> decltype(&list[0]) {
    return i >= 0 && i < static_cast<int32_t>(list.size()) ? &list[static_cast<std::size_t>(i)] : nullptr;
  };
  if (auto* text = at(awards->texts, optionIndex)) *text = card->Name();
  // The award places are tried first, and the stat places only when optionIndex lies beyond them.
  // Stat places are numbered from 6, so with six award places optionIndex 7 writes statHolders[1].
  if (auto* holder = at(awards->awardHolders, optionIndex))
    *holder = card->id;
  else if (auto* stat = at(awards->statHolders, optionIndex - 6))
    *stat = card->id;
  selectedCard = card;
  // Awards 1 and 2 never go to the same wrestler: the other one is emptied.
  const auto reset = [&](int32_t other) {
    // Text, stored id and the other picker's selection are cleared together so that they keep
    // agreeing. An id of 0 means an empty place.
    if (auto* text = at(awards->texts, other)) *text = "Select";
    if (auto* holder = at(awards->awardHolders, other)) *holder = 0;
    if (auto* picker = at(awards->selectors, other); picker && *picker) (*picker)->selectedCard = nullptr;
  };
  const auto holderOf = [&](int32_t i) {
    const int32_t* holder = at(awards->awardHolders, i);
    return holder ? *holder : 0;
  };
  // This runs before readiness is worked out. If award 2 holds id 57 and 57 is now picked for
  // award 1, award 2 goes back to 0 and the awards can't be given yet.
  if (optionIndex == 1 && holderOf(2) == card->id) reset(2);
  if (optionIndex == 2 && holderOf(1) == card->id) reset(1);

  bool ready = std::all_of(awards->awardHolders.begin(), awards->awardHolders.end(), [](int32_t h) { return h != 0; });
  for (std::size_t i = 0; ready && i < awards->statHolders.size(); ++i) {
    UISelector* const* picker = at(awards->selectors, static_cast<int32_t>(i) + 6);
    // A stat place counts only while its picker exists and is active in the hierarchy; a hidden
    // one must not block the awards. The + 6 above mirrors the numbering used when the pick is
    // stored.
    const bool hidden =
        !picker || !*picker || !(*picker)->GetGameObject() || !(*picker)->GetGameObject()->ActiveInHierarchy();
    ready = hidden || awards->statHolders[i] != 0;
  }
  // The flag is set before AwardsChanged, so whatever reacts to that call finds the new value.
  awards->giveAwardsInteractable = ready;
  awards->AwardsChanged();
}

void UISelector::SelectDefault(const std::shared_ptr<BaseCard>& card) {
  const UIController* screens = UIController::Instance();
  // This branch returns even when no roster is found, so a wrestler picked on this route never
  // falls through to the segment setup.
  if (type == CardType::WRESTLER && screens && screens->IsPreviousNews()) {
    if (auto* roster = FindOwner<RosterOwner>())
      roster->TryToAddRoster(optionIndex, card);
    else
      platform::Log("UISelector: no roster screen above the picker; the pick is dropped");
    return;
  }
  if (auto* setup = FindOwner<SegmentSetupOwner>()) {
    setup->UpdateOption(optionIndex, card);
    return;
  }
  platform::Log("UISelector: nothing above the picker takes the pick; it is dropped");
}

void UISelector::CheckUnlocks() {
  const UIController* screens = UIController::Instance();
  // Nothing is re-checked while the shop is the current screen.
  if (screens && screens->Current() && screens->Current()->screenType == ScreenType::Shop) return;
  if (auto* setup = FindOwner<SegmentSetupOwner>()) setup->CheckUnlocks();
}

}  // namespace tuvex
