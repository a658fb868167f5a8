/*
 * Runs the setup screen shared by the tag, handicap and three against three matches. A placed or
 * changed card goes through CheckCardCompatibility, which applies the match card's rules, the
 * rules of the side concerned and then the tail rules, emptying or filling slots on the way.
 * CheckReady decides whether the match can be booked and, while bonuses are being collected, works
 * out what the two sides earn; the team caches keep a pairing from being paid twice. Wrestlers sit
 * in slots 2 to 4 and 6 to 8. Redraw shows the name and belt state that CheckReady and
 * SetTitleCards leave behind.
 */
#include "booking/UITagMatchSegmentSetup.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "booking/SegmentSlots.h"
#include "booking/UIShowSetup.h"
#include "data/cards/MatchBaseCard.h"
#include "data/cards/XFactorBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/session/TutorialState.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "player/PlayerController.h"
#include "shell/SoundController.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"

namespace tuvex {

namespace {

using SegmentType = Segment::SegmentType;
using TitleMatchType = Segment::TitleMatchType;
using Align = WrestlerBaseCard::Align;
using Status = WrestlerBaseCard::Status;

constexpr int32_t PLAIN_MATCH = 226;
constexpr std::array<int32_t, 2> CAGE_MATCHES{228, 238};
// MatchCardRules takes these out of the slots after the match's own x-factor whenever one of the
// cage matches is chosen.
constexpr std::array<int32_t, 3> CAGED_XFACTORS{808, 809, 810};
constexpr int32_t TWEENER_XFACTOR = 814;
constexpr int32_t SIDE1_CARD = SegmentSlots::TAG_SIDE1_CARD;
constexpr int32_t SIDE2_CARD = SegmentSlots::TAG_SIDE2_CARD;

// A faction text's parts ("0" for none).
std::vector<std::string> Parts(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) out.push_back(part);
  return out;
}

// "0" never counts as shared, so two wrestlers without a faction have nothing in common, while
// "3,7" and "7" share "7".
bool SharePart(const std::string& a, const std::string& b) {
  const auto pa = Parts(a);
  const auto pb = Parts(b);
  return std::any_of(pa.begin(), pa.end(),
                     [&](const std::string& p) { return p != "0" && std::count(pb.begin(), pb.end(), p) != 0; });
}

// A wrestler's faction text as the catalogue prints it (his own copy's when he is not in it).
std::string CatalogueFaction(const WrestlerBaseCard& w) {
  const auto* card = DataLoader::Instance().wrestlers.Find(w.id);
  return card ? (*card)->faction : w.faction;
}

using Groups = std::vector<std::pair<int32_t, int32_t>>;

// The side's factions grouped by id and counted, the most frequent first (equal counts in the
// order their ids first appear); a part that is no number is logged and skipped.
Groups FactionGroups(const std::vector<const WrestlerBaseCard*>& side) {
  // Wrestlers with "4,9" and "4" give 4 twice and 9 once, so 4 comes first. "0" is grouped like
  // any other number, which is why callers test the id against 0 before treating it as a faction.
  Groups groups;
  for (const WrestlerBaseCard* w : side) {
    for (const std::string& part : Parts(CatalogueFaction(*w))) {
      int32_t id = 0;
      try {
        id = std::stoi(part);
      } catch (const std::exception&) {
        platform::Log("UITagMatchSegmentSetup: faction '{}' of card {} is not a number; skipped", part, w->id);
        continue;
      }
      const auto it = std::find_if(groups.begin(), groups.end(), [id](const auto& g) { return g.first == id; });
      if (it == groups.end())
        groups.emplace_back(id, 1);
      else
        ++it->second;
    }
  }
  std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  return groups;
}

// The catalogue faction of an id, or none for 0 and ids outside the catalogue (logged).
const BaseFaction* Faction(int32_t id) {
  const auto& factions = DataLoader::Instance().factions;
  if (id < 1 || id > static_cast<int32_t>(factions.size())) {
    if (id != 0) platform::Log("UITagMatchSegmentSetup: faction {} is outside the catalogue's {}", id, factions.size());
    return nullptr;
  }
  // Faction ids start at 1 and the list at 0, so id 1 reads the first entry.
  return &factions[static_cast<std::size_t>(id - 1)];
}

// Looks in one direction only: the first faction's feud list has to name the second. Swapping the
// arguments can change the answer.
bool Feuds(int32_t faction, int32_t rival) {
  const BaseFaction* f = Faction(faction);
  return f && std::count(f->feud.begin(), f->feud.end(), rival) != 0;
}

// The count has to match exactly. Given a side's full size, this asks whether the whole side
// belongs to the faction.
bool HasGroup(const Groups& groups, int32_t id, std::size_t count) {
  return std::any_of(groups.begin(), groups.end(), [&](const auto& g) {
    return g.first == id && static_cast<std::size_t>(g.second) == count;
  });
}

// On the 0 to 6 scale, 0 to 2 are good, 4 to 6 are bad and 3 is neither, so one wrestler at 3
// keeps his side from counting as all good or all bad.
bool IsGood(Align a) { return static_cast<int32_t>(a) < 3; }
bool IsBad(Align a) { return static_cast<int32_t>(a) > 3 && static_cast<int32_t>(a) <= 6; }

// The result shares ownership, so a caller can go on reading the card after its slot has been
// emptied. FlavorFit depends on that.
std::shared_ptr<FlavorBaseCard> AsFlavor(const std::shared_ptr<BaseCard>& card) {
  return std::dynamic_pointer_cast<FlavorBaseCard>(card);
}

// The title a #1 contender stipulation names on a tag match: the tag title, or the brand's
// first or second chosen belt.
TitleMatchType StipulationBelt(int32_t cardId, const PlayerController& player) {
  switch (cardId) {
    case 621: return TitleMatchType::TAG;
    case 620: return player.ChampOneType();
    case 623: return player.ChampTwoType();
    default: return TitleMatchType::NONE;
  }
}

}  // namespace

// The same filters read "Mixed" on the board's tile. An empty caption makes CheckReady hide the
// name label.
std::string UITagMatchSegmentSetup::FilterCaption(CardFilter filter) {
  switch (filter) {
    case CardFilter::WRESTLERS_ALL:
    case CardFilter::WRESTLERS_MIXED: return "Men or Ladies";
    case CardFilter::WRESTLERS_LADIES: return "Ladies Only";
    default: return {};
  }
}

std::vector<int32_t> UITagMatchSegmentSetup::Side1Slots(SegmentType kind) {
  if (kind == SegmentType::TAG3_MATCH) return {2, 3, 4};
  return {2, 3};
}

// In the handicap match side 2 is the short one, with slot 6 alone; side 1 keeps its two places.
std::vector<int32_t> UITagMatchSegmentSetup::Side2Slots(SegmentType kind) {
  if (kind == SegmentType::TAG3_MATCH) return {6, 7, 8};
  if (kind == SegmentType::TAG2_MATCH) return {6};
  return {6, 7};
}

SegmentType UITagMatchSegmentSetup::Kind() const {
  const Segment* segment = Edited();
  return segment ? segment->segmentType : SegmentType::TAG_MATCH;
}

// Empty slots are left out, so the result can be shorter than the list and its positions need not
// match the slots. Callers compare the sizes to learn whether a side is full.
std::vector<int32_t> UITagMatchSegmentSetup::Ids(const std::vector<int32_t>& slots) const {
  std::vector<int32_t> ids;
  for (const int32_t s : slots)
    if (const auto card = CardAt(s)) ids.push_back(card->id);
  return ids;
}

// Skips empty slots like Ids, and also cards that are not wrestlers. The pointers do not own the
// cards, so they must not be used after a card is gone.
std::vector<const WrestlerBaseCard*> UITagMatchSegmentSetup::Wrestlers(const std::vector<int32_t>& slots) const {
  std::vector<const WrestlerBaseCard*> side;
  for (const int32_t s : slots)
    if (const WrestlerBaseCard* w = WrestlerAt(s)) side.push_back(w);
  return side;
}

// ---- the title holders ----

void UITagMatchSegmentSetup::SetTitleCards(Segment& segment) {
  beltShown = false;
  if (!segment.isTitleMatch) return;
  beltShown = true;
  beltType = segment.titleMatchType;
  const auto slots = static_cast<std::size_t>(Segment::SlotCount(segment.segmentType));
  // Growing the list first gives every side 1 place a valid index for the holders written below.
  if (segment.cards.size() < slots) segment.cards.resize(slots);
  const PlayerController* player = Player();
  if (!player) return;
  const auto* holders = player->champions.Find(segment.titleMatchType);
  if (!holders) {
    platform::Log("UITagMatchSegmentSetup.SetTitleCards: no belt of the {} title; side 1 stays as it is",
                  Segment::TitleName(segment.titleMatchType));
    return;
  }
  // An elimination defence can leave fewer holders than side 1 has places: read only those there.
  const std::size_t seats = Side1Slots(segment.segmentType).size();
  // Holder i goes to slot 2 + i. Stopping at the number of seats matters too: with two seats, a
  // third holder would land in slot 4, outside the side. A missing holder leaves his place as it
  // was.
  for (std::size_t i = 0; i < holders->size() && i < seats; ++i) {
    const auto& holder = (*holders)[i];
    if (!holder) continue;
    const std::size_t slot = 2 + i;
    // ClearSegments is called for the holder only when his place here is still empty; a filled
    // place is simply overwritten.
    if (!segment.cards[slot]) ClearSegments(holder->id);
    segment.cards[slot] = holder;
  }
}

// ---- readiness and bonuses ----

bool UITagMatchSegmentSetup::CheckReady() {
  Segment* segment = Edited();
  if (!segment) return false;
  const SegmentType kind = segment->segmentType;
  matchName = FilterCaption(segment->segmentFilter);
  matchNameShown = !matchName.empty();
  if (UIController* screens = UIController::Instance())
    if (platform::UILabel* shared = screens->matchName.Get()) {
      shared->SetText(matchName);
      shared->GetGameObject()->SetActive(matchNameShown);
    }
  slot4Shown = kind == SegmentType::TAG3_MATCH;
  slot7Shown = kind != SegmentType::TAG2_MATCH;
  slot8Shown = kind == SegmentType::TAG3_MATCH;
  if (segment->cards.empty()) return false;

  const bool collect = CollectsBonuses();
  const std::vector<int32_t> side1 = Side1Slots(kind);
  const std::vector<int32_t> side2 = Side2Slots(kind);
  if (collect) {
    // Each side's venue search ends at the first slot CheckVenue accepts, while the debut loop
    // goes through every slot.
    for (const auto& [slots, side] : {std::pair{side1, 1}, std::pair{side2, 2}})
      for (const int32_t s : slots)
        if (CheckVenue(s, side)) break;
    for (const auto& [slots, side] : {std::pair{side1, 1}, std::pair{side2, 2}})
      for (const int32_t s : slots) CheckDebut(s, side);
    SideBonuses(true, 1);
    SideBonuses(false, 2);
  }

  bool complete = CardAt(0) != nullptr;
  for (const int32_t s : side1) complete = complete && CardAt(s);
  for (const int32_t s : side2) complete = complete && CardAt(s);
  if (!complete) {
    // Clearing the first three entries forgets the pairing, so completing the match again has its
    // matchup worked out anew. Entry 3 is left alone because SideBonuses keeps the paid tag team
    // card there.
    for (BonusCache* cache : {&team1Bonus, &team2Bonus, &team3Bonus}) (*cache)[0] = (*cache)[1] = (*cache)[2] = 0;
    return false;
  }
  // Opened from the board or filled by the autofill: the booking stands as it was made.
  if (!collect) return true;
  if (!PairingCached()) {
    const auto one = Wrestlers(side1);
    const auto two = Wrestlers(side2);
    MatchupBonuses(one, two);
    FactionFeudCards(one, two);
  }
  return FinalRule();
}

void UITagMatchSegmentSetup::SideBonuses(bool side1, int32_t side) {
  const SegmentType kind = Kind();
  BonusCache& cache = side1 ? team1Bonus : team2Bonus;
  const auto flavor = AsFlavor(CardAt(side1 ? SIDE1_CARD : SIDE2_CARD));
  if (flavor && flavor->cardType == CardType::TAG_TEAM) {
    // Entry 3 remembers the card that already paid, so repeated readiness checks do not pay it
    // again. Ids are kept as floats, which hold whole numbers exactly up to 16,777,216.
    if (static_cast<float>(flavor->id) != cache[3]) {
      bonuses.insert(std::string(TAG_TEAM_BONUS));
      cache[3] = static_cast<float>(flavor->id);
    }
    return;
  }
  // Without a tag team card the memory is wiped, so placing the same card again later earns its
  // bonus again.
  cache[3] = 0;
  std::vector<int32_t> ids = Ids(side1 ? Side1Slots(kind) : Side2Slots(kind));
  // The handicap match's single wrestler makes a team with a companion made from a wrestler.
  if (!side1 && kind == SegmentType::TAG2_MATCH)
    if (const auto companion = CardAt(SIDE2_CARD); companion && DataLoader::Instance().wrestlers.Find(companion->id))
      ids.push_back(companion->id);
  // The full count is 2 for side 2 of a handicap match as well, made up of the wrestler in slot 6
  // and the companion added above. An incomplete side only has its ids stored.
  const std::size_t whole = kind == SegmentType::TAG3_MATCH ? 3 : 2;
  if (ids.size() == whole)
    CheckFaction(ids, side);
  else
    (side1 ? teamBonus1 : teamBonus2) = ids;
}

// Compares place by place: with 101 and 102 remembered, finding 102 in slot 2 and 101 in slot 3
// counts as a new pairing. An empty slot also means not cached.
bool UITagMatchSegmentSetup::PairingCached() const {
  const auto same = [this](const BonusCache& cache, const std::vector<int32_t>& slots) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
      const auto card = CardAt(slots[i]);
      if (!card || cache[i] != static_cast<float>(card->id)) return false;
    }
    return true;
  };
  const SegmentType kind = Kind();
  return same(team1Bonus, Side1Slots(kind)) && same(team2Bonus, Side2Slots(kind));
}

// Adds the bonuses that depend on both sides together: rivalry between known teams, alignment,
// factions and a blood feud card. CheckReady calls it with full sides, so side2 has one entry only
// in a handicap match. On success it writes the wrestlers' ids to the team caches, which
// PairingCached reads on the next check.
void UITagMatchSegmentSetup::MatchupBonuses(const std::vector<const WrestlerBaseCard*>& side1,
                                            const std::vector<const WrestlerBaseCard*>& side2) {
  const DataLoader& loader = DataLoader::Instance();
  // Rivalry: a catalogue tag team, or couple, on each side.
  if (side1.size() >= 2 && side2.size() >= 2) {
    // A card fits a side when both wrestlers it names by stringID are on it, in whichever places.
    // A card that names no CardA is passed over.
    const auto forms = [](const FlavorBaseCard& card, const std::vector<const WrestlerBaseCard*>& side) {
      const auto has = [&](const std::string& text) {
        return std::any_of(side.begin(), side.end(), [&](const WrestlerBaseCard* w) { return w->stringID == text; });
      };
      return !card.unlockRequirements.CardA.empty() && has(card.unlockRequirements.CardA) &&
             has(card.unlockRequirements.CardB);
    };
    std::array<bool, 2> team{};
    std::array<bool, 2> couple{};
    for (const auto& [id, card] : loader.flavors) {
      if (!card || card->cardType != CardType::TAG_TEAM) continue;
      // A card is credited to one side at most, side 1 first. The loop stops at the first rivalry
      // found, so a match earns the tag team or the couple bonus but not both.
      int32_t side = -1;
      if (forms(*card, side1))
        side = 0;
      else if (forms(*card, side2))
        side = 1;
      if (side >= 0 && card->cardClass == "TagTeam") team[static_cast<std::size_t>(side)] = true;
      if (side >= 0 && card->cardClass == "Couples") couple[static_cast<std::size_t>(side)] = true;
      if (team[0] && team[1]) {
        bonuses.insert("Tag Team Rivalry Bonus!");
        break;
      }
      if (couple[0] && couple[1]) {
        bonuses.insert("Power Couple Rivalry Bonus!");
        break;
      }
    }
  }
  // Alignment: mirrored single alignments, else all good against all bad.
  const auto single = [](const std::vector<const WrestlerBaseCard*>& side) -> int32_t {
    if (side.empty()) return -1;
    const Align first = side.front()->currentCharacterAllignment;
    for (const WrestlerBaseCard* w : side)
      if (w->currentCharacterAllignment != first) return -1;
    return static_cast<int32_t>(first);
  };
  const auto all = [](const std::vector<const WrestlerBaseCard*>& side, bool (*test)(Align)) {
    return !side.empty() &&
           std::all_of(side.begin(), side.end(), [&](const WrestlerBaseCard* w) { return test(w->currentCharacterAllignment); });
  };
  const int32_t a = single(side1);
  const int32_t b = single(side2);
  // Mirrored alignments add up to 6: 0 against 6, 1 against 5, 2 against 4, 3 against 3. A side of
  // two 1s against two 6s makes 7 and falls to the second test, where all good against all bad
  // earns the smaller-named "Fans Bonus!". So does 0 and 2 against 4 and 6, where neither side has
  // a single alignment.
  if (a >= 0 && b >= 0 && a <= 6 && b <= 6 && a + b == 6)
    bonuses.insert("Chanting Fans Bonus!");
  else if ((all(side1, IsGood) && all(side2, IsBad)) || (all(side1, IsBad) && all(side2, IsGood)))
    bonuses.insert("Fans Bonus!");

  // Factions, from the catalogue's faction texts alone.
  const Groups f = FactionGroups(side1);
  const Groups d = FactionGroups(side2);
  if (side1.size() >= 2 && !f.empty()) {
    // Only the most frequent faction speaks for a side, and its count must equal the side's size.
    // If two partners share both 4 and 9, the one listed first for the first partner is used.
    const auto [fid, fcount] = f.front();
    const bool whole1 = static_cast<std::size_t>(fcount) == side1.size() && fid != 0;
    if (side2.size() >= 2 && !d.empty()) {
      const auto [did, dcount] = d.front();
      // Both sides must each be wholly of one known faction. A feud takes precedence over plain
      // rivalry, and two sides of the same faction earn the second bonus under no circumstances.
      if (whole1 && static_cast<std::size_t>(dcount) == side2.size() && did != 0 && Faction(fid) && Faction(did)) {
        if (Feuds(fid, did))
          bonuses.insert("Faction Feud Bonus!");
        else if (fid != did)
          bonuses.insert("Rivalry Bonus!");
      }
    } else if (side2.size() == 1 && whole1) {
      // The single wrestler may belong to several factions, and any of them can supply the feud or
      // the rivalry. The feud is looked up from his faction's list here, whereas the full teams
      // above use side 1's list.
      const bool feud = std::any_of(d.begin(), d.end(), [fid](const auto& g) { return g.first != 0 && Feuds(g.first, fid); });
      const bool other = std::any_of(d.begin(), d.end(), [fid](const auto& g) { return g.first != 0 && g.first != fid; });
      if (feud)
        bonuses.insert("Faction Feud Bonus!");
      else if (other)
        bonuses.insert("Rivalry Bonus!");
    }
  }
  if (const auto flavor = CardAt(SegmentSlots::FLAVOR_CARD); flavor && flavor->cardType == CardType::BLOOD_FEUD)
    bonuses.insert("Tag Team Feud Bonus!");

  // A pairing that earned nothing is looked at again next time.
  if (bonuses.empty()) {
    for (BonusCache* cache : {&team1Bonus, &team2Bonus, &team3Bonus}) (*cache)[0] = (*cache)[1] = (*cache)[2] = 0;
    return;
  }
  // The limit of 3 protects entry 3, which belongs to the tag team card in SideBonuses.
  for (std::size_t i = 0; i < side1.size() && i < 3; ++i) team1Bonus[i] = static_cast<float>(side1[i]->id);
  for (std::size_t i = 0; i < side2.size() && i < 3; ++i) team2Bonus[i] = static_cast<float>(side2[i]->id);
}

// Gives the player the faction feud cards he does not own yet when the two sides are wholly made
// up of the card's two factions, in either arrangement. For these cards the first entries of
// CardsA and CardsB are compared with faction ids, not wrestler ids.
void UITagMatchSegmentSetup::FactionFeudCards(const std::vector<const WrestlerBaseCard*>& side1,
                                              const std::vector<const WrestlerBaseCard*>& side2) {
  const SegmentType kind = Kind();
  const std::size_t size1 = kind == SegmentType::TAG3_MATCH ? 3 : 2;
  // The sizes are the counts HasGroup must find. In a handicap match side 1 needs two wrestlers of
  // one faction and side 2 just its one of the other.
  const std::size_t size2 = kind == SegmentType::TAG3_MATCH ? 3 : kind == SegmentType::TAG_MATCH ? 2 : 1;
  const Groups f = FactionGroups(side1);
  const Groups d = FactionGroups(side2);
  const PlayerController* player = Player();
  const DataLoader& loader = DataLoader::Instance();
  std::vector<int32_t> earned;
  for (const auto& [id, card] : loader.flavors) {
    if (!card || card->cardType != CardType::FACTION_FEUD || (player && player->IsOwned(id))) continue;
    if (card->CardsA().empty() || card->CardsB().empty()) continue;
    const int32_t ca = card->CardsA().front();
    const int32_t cb = card->CardsB().front();
    if ((HasGroup(f, ca, size1) && HasGroup(d, cb, size2)) || (HasGroup(f, cb, size1) && HasGroup(d, ca, size2)))
      earned.push_back(id);
  }
  // Nothing is given while another pop-up is on screen.
  if (earned.empty() || IsPopUpShowing()) return;
  GiftCards(loader.feudUnlockMessage, earned);
  if (SoundController* sound = SoundController::Instance()) sound->PlayUpgrade();
}

// Two last conditions on a complete match: the tutorial insists on a card in side 1's card slot,
// and a match card that calls for a referee needs one set on the segment.
bool UITagMatchSegmentSetup::FinalRule() const {
  const Segment* segment = Edited();
  if (TutorialState::IsRunning() && !CardAt(SIDE1_CARD)) return false;
  const auto main = CardAt(SegmentSlots::MAIN_CARD);
  return !(main && main->IsReferee() && segment && !segment->referee);
}

// ---- the slot rules ----

void UITagMatchSegmentSetup::CheckCardCompatibility(int32_t index) {
  if (!Cards() || !Edited()) return;
  if (index == SegmentSlots::MAIN_CARD) {
    MatchCardRules();
    CheckCardCompatibility(2);
    CheckCardCompatibility(6);
  } else if (index == SegmentSlots::FLAVOR_CARD) {
    const auto feud = AsFlavor(CardAt(index));
    if (feud && feud->cardType == CardType::BLOOD_FEUD) {
      // A feud the booked sides already meet needs no further look.
      if (FeudMet(*feud)) return;
      BloodFeudPlacement();
    }
  } else if (index >= 2 && index <= 5) {
    SideRules(index, 2);
  } else if (index >= 6) {
    SideRules(index, 6);
  }
  TailRules(index);
}

// Goes through every slot after a new match card and clears what cannot stay with it. Relies on
// CheckCardCompatibility having checked the card list and the segment. The match card is held by a
// shared pointer, so it can still be read after its own slot has been cleared.
void UITagMatchSegmentSetup::MatchCardRules() {
  Segment* segment = Edited();
  const PlayerController* player = Player();
  const auto match = std::dynamic_pointer_cast<MatchBaseCard>(CardAt(0));
  CardList& cards = *Cards();
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const auto& card = cards[i];
    if (!card) continue;
    // A draw sponsor stays only if the match's forcedDraw text contains its stringID; without a
    // match card it leaves.
    if (card->IsDrawSponsor() &&
        !(match && !match->forcedDraw.empty() && match->forcedDraw.find(card->stringID) != std::string::npos)) {
      cards[i] = nullptr;
      continue;
    }
    const bool caged = match && std::count(CAGE_MATCHES.begin(), CAGE_MATCHES.end(), match->id) != 0;
    if ((i == SegmentSlots::MATCH_XFACTOR && match && match->id == PLAIN_MATCH) ||
        (i > SegmentSlots::MATCH_XFACTOR && caged && std::count(CAGED_XFACTORS.begin(), CAGED_XFACTORS.end(), card->id))) {
      cards[i] = nullptr;
      continue;
    }
    // Champions defending in a title match and cards fixed by the program stay even when they are
    // not active. programCards may be shorter than the card list, and slots past its end count as
    // not fixed.
    const bool program = i < segment->programCards.size() && segment->programCards[i];
    const bool defending = segment->isTitleMatch && player && player->IsChamp(card->id);
    if (!card->IsActiveNow() && !defending && !program) {
      cards[i] = nullptr;
      continue;
    }
    if (const WrestlerBaseCard* w = WrestlerAt(static_cast<int32_t>(i)); w && OffBrand(*w)) cards[i] = nullptr;
  }
}

// Reads all three places of each side whatever the match type, and needs at least one card on both
// sides before the feud is asked.
bool UITagMatchSegmentSetup::FeudMet(const FlavorBaseCard& feud) const {
  const auto one = Ids({2, 3, 4});
  const auto two = Ids({6, 7, 8});
  if (one.empty() || two.empty()) return false;
  return feud.IsMetRequirements({one.begin(), one.end()}, {two.begin(), two.end()});
}

// Clearing comes before the assignment so that it cannot take away the place being given. The card
// list is fetched only afterwards, and a slot outside it is ignored.
void UITagMatchSegmentSetup::Seat(const std::shared_ptr<WrestlerBaseCard>& wrestler, int32_t slot) {
  const PlayerController* player = Player();
  if (player) ClearWrestler(*wrestler, player->GetWrestlers());
  CardList* cards = Cards();
  if (cards && slot >= 0 && slot < static_cast<int32_t>(cards->size())) (*cards)[static_cast<std::size_t>(slot)] = wrestler;
}

void UITagMatchSegmentSetup::BloodFeudPlacement() {
  const auto feud = AsFlavor(CardAt(SegmentSlots::FLAVOR_CARD));
  if (!feud) return;
  const auto one = Ids({2, 3, 4});
  const auto two = Ids({6, 7, 8});
  const FlavorBaseCard::Team t1(one.begin(), one.end());
  const FlavorBaseCard::Team t2(two.begin(), two.end());
  // The feud's lists can fit the sides either way round. If side 1 already matches list B, or side
  // 2 list A, the lists trade places: B goes to slots 2 and up, A to slots 6 and up.
  const bool swapped = feud->IsReverseB(t1) || feud->IsReverseA(t2);
  // Copies: seating a wrestler can empty slot 1 and drop the card.
  const std::vector<int32_t> listA = feud->CardsA();
  const std::vector<int32_t> listB = feud->CardsB();
  const SegmentType kind = Kind();
  PlaceSide(swapped ? listB : listA, 2, true);
  // The wrestlers just seated may break up a team card on this side, so it is checked again as an
  // older card, which makes it leave if one of them is not on it.
  if (kind != SegmentType::TAG3_MATCH) CheckTagTeam(2, 3, SIDE1_CARD, false);
  PlaceSide(swapped ? listA : listB, 6, false);
  if (kind != SegmentType::TAG3_MATCH) CheckTagTeam(6, 7, SIDE2_CARD, false);
}

// Seats feud members in the empty places of one side and never replaces someone sitting there; a
// member left without a place is skipped. In a handicap match side 2 offers slot 6 alone, so a
// second member finds no room. Members already on this side are passed over, and the slots are
// read again for each member because seating one can change them.
void UITagMatchSegmentSetup::PlaceSide(const std::vector<int32_t>& ids, int32_t first, bool side1) {
  const PlayerController* player = Player();
  const Segment* segment = Edited();
  if (!player || !segment) return;
  const SegmentType kind = segment->segmentType;
  const bool couples = segment->segmentFilter == CardFilter::WRESTLERS_COUPLE;
  const auto wrestlers = player->GetWrestlers();
  for (const int32_t id : ids) {
    const auto it = std::find_if(wrestlers.begin(), wrestlers.end(),
                                 [id](const auto& w) { return w && w->id == id && w->IsActiveNow(); });
    if (it == wrestlers.end()) {
      platform::Log("UITagMatchSegmentSetup: feud member {} is not an active wrestler of the player's; skipped", id);
      continue;
    }
    const std::vector<int32_t> own{first, first + 1, first + 2};
    if (std::any_of(own.begin(), own.end(), [&](int32_t s) { return CardAt(s) && CardAt(s)->id == id; })) continue;
    int32_t slot = -1;
    // In a couples match the place depends on gender: the first slot for those with the flag set,
    // the second for the others. A third place is not used.
    if (couples) {
      if ((*it)->gender && !CardAt(first))
        slot = first;
      else if (!(*it)->gender && !CardAt(first + 1))
        slot = first + 1;
    } else if (!CardAt(first)) {
      slot = first;
    } else if (!CardAt(first + 1) && (side1 || kind != SegmentType::TAG2_MATCH)) {
      slot = first + 1;
    } else if (!CardAt(first + 2) && kind == SegmentType::TAG3_MATCH) {
      slot = first + 2;
    }
    if (slot >= 0) Seat(*it, slot);
  }
}

// w1 is the side's first wrestler slot, 2 or 6, and selects that side's card slot and x-factor
// slot. index is the slot just changed, which the manager test and FlavorFit need to know who
// gives way.
void UITagMatchSegmentSetup::SideRules(int32_t index, int32_t w1) {
  const SegmentType kind = Kind();
  const int32_t f = w1 == 2 ? SIDE1_CARD : SIDE2_CARD;
  const int32_t x = w1 == 2 ? SegmentSlots::FIRST_SIDE_XFACTOR : SegmentSlots::FIRST_SIDE_XFACTOR + 1;
  const std::vector<int32_t> slots{w1, w1 + 1, w1 + 2};
  // A manager is never also a wrestler of the match.
  for (const WrestlerBaseCard* w : Wrestlers(slots)) {
    const auto block = [&](int32_t flavorSlot) {
      const auto* card = dynamic_cast<const FlavorBaseCard*>(CardAt(flavorSlot).get());
      // A manager card placed just now is not removed by this test. A blockManager of 0 blocks
      // nobody.
      return index != flavorSlot && card && card->blockManager != 0 && card->blockManager == w->characterNumber;
    };
    if (block(SIDE1_CARD))
      EmptySlot(SIDE1_CARD);
    else if (block(SIDE2_CARD))
      EmptySlot(SIDE2_CARD);
  }
  const std::vector<int32_t> sideSlots = w1 == 2 ? Side1Slots(kind) : Side2Slots(kind);
  const auto side = Wrestlers(sideSlots);
  // The x-factor is judged only on a full side, since a wrestler still to come could meet its
  // demand. One suitable wrestler is enough: a hardcore one for a hardcore x-factor, a Pure_Evil
  // one for card 814.
  if (side.size() == sideSlots.size()) {
    if (const auto* xf = dynamic_cast<const XFactorBaseCard*>(CardAt(x).get())) {
      const bool hardcore = std::any_of(side.begin(), side.end(), [](const WrestlerBaseCard* w) { return w->Hardcore(); });
      const bool rough = std::any_of(side.begin(), side.end(),
                                     [](const WrestlerBaseCard* w) { return w->IsEqualAligment(Align::Pure_Evil); });
      if ((xf->hardcore && !hardcore) || (xf->id == TWEENER_XFACTOR && !rough)) EmptySlot(x);
    }
  }
  FlavorFit(index, w1, f);
}

// Checks a side card against each wrestler of its side. Tag team cards are handed to CheckTagTeam,
// except in three against three, and cards other than events are left alone. The shared pointer
// keeps the card readable after its slot is emptied, and the loop ends as soon as that happens.
void UITagMatchSegmentSetup::FlavorFit(int32_t index, int32_t w1, int32_t f) {
  const auto card = AsFlavor(CardAt(f));
  if (!card) return;
  if (card->cardType == CardType::TAG_TEAM) {
    if (Kind() != SegmentType::TAG3_MATCH) CheckTagTeam(w1, w1 + 1, f, index == f);
    return;
  }
  if (card->cardType != CardType::EVENT) return;
  PlayerController* player = Player();
  const DataLoader& loader = DataLoader::Instance();
  for (int32_t s = w1; s <= w1 + 2 && CardAt(f); ++s) {
    const WrestlerBaseCard* w = WrestlerAt(s);
    if (!w) continue;
    bool fits = true;
    // The demands form a chain in which the first that applies to the card is the one tested: a
    // card that asks for an alignment is not tested for status or type as well.
    if (card->characterAlignment != Align::All) {
      fits = w->CheckFlavorAlign(card->characterAlignment);
    } else if (card->characterStatus != Status::All) {
      fits = w->CheckFlavorStatus(card->characterStatus);
    } else if (!card->characterType.empty() && card->characterType != "All") {
      fits = w->WrestlerType() == card->characterType;
    } else if (card->IsSingleChamp() && player && !player->IsSingleChamp(w->id)) {
      EmptySlot(f);
      ShowLoserMessage("For use by a singles Champion in title or non-title matches");
    } else if (card->IsTagChamp() && player && !player->IsTagChamp(w->id)) {
      EmptySlot(f);
      ShowLoserMessage("For use by tag Champions in title or non-title matches");
    } else if (const auto* mate = loader.wrestlers.Find(card->id); mate && card->cardClass == "Faction") {
      bool stable = false;
      if (player) {
        const auto mine = player->GetFactionID(w->id);
        const auto theirs = player->GetFactionID(card->id);
        stable = std::any_of(mine.begin(), mine.end(), [&](int32_t id) { return std::count(theirs.begin(), theirs.end(), id); });
      }
      const std::string own = CatalogueFaction(*w);
      if (!stable && !(own != "0" && (*mate)->faction != "0" && SharePart(own, (*mate)->faction))) EmptySlot(f);
    }
    if (fits) continue;
    // A card just placed stays and the side is emptied for wrestlers it suits; a wrestler just
    // placed stays and the card goes.
    if (index == f)
      for (int32_t e = w1; e <= w1 + 2; ++e) EmptySlot(e);
    else
      EmptySlot(f);
    return;
  }
}

// Runs after the rules for most changes and covers the cards whose demands span both sides: upset
// cards and the card in the match's flavor slot.
void UITagMatchSegmentSetup::TailRules(int32_t index) {
  const auto status = [this](int32_t slot) {
    const WrestlerBaseCard* w = WrestlerAt(slot);
    return w ? std::optional<Status>(w->currentCharacterStatus) : std::nullopt;
  };
  // An upset needs low-ranked wrestlers on its own side, none above Opener, and high-ranked
  // opponents, none below Main_Eventer. Empty slots break neither demand, so the card can be
  // placed before the wrestlers.
  const auto unfit = [&](const std::vector<int32_t>& low, const std::vector<int32_t>& high) {
    return std::any_of(low.begin(), low.end(), [&](int32_t s) { return status(s) && *status(s) > Status::Opener; }) ||
           std::any_of(high.begin(), high.end(),
                       [&](int32_t s) { return status(s) && *status(s) < Status::Main_Eventer; });
  };
  const std::vector<int32_t> one{2, 3, 4};
  const std::vector<int32_t> two{6, 7, 8};
  // The second card is looked at only if the first did not fail, so one call removes and explains
  // at most one of them.
  if (const auto upset = CardAt(SIDE1_CARD); upset && upset->IsUpset() && unfit(one, two)) {
    EmptySlot(SIDE1_CARD);
    ShowLoserMessage(UPSET_RULES);
  } else if (const auto other = CardAt(SIDE2_CARD); other && other->IsUpset() && unfit(two, one)) {
    EmptySlot(SIDE2_CARD);
    ShowLoserMessage(UPSET_RULES);
  }

  const auto flavor = AsFlavor(CardAt(SegmentSlots::FLAVOR_CARD));
  if (!flavor) return;
  if (flavor->cardType == CardType::BLOOD_FEUD && flavor->icon == 0) {
    if (FeudMet(*flavor)) return;
    EmptySlot(SegmentSlots::FLAVOR_CARD);
    // The message appears only when the feud card was just placed; if a later change breaks the
    // feud, the card leaves without one.
    if (index == SegmentSlots::FLAVOR_CARD) ShowLoserMessage(BLOOD_FEUD_SHORT);
    return;
  }
  if (flavor->IsStipulationSponsor()) {
    const PlayerController* player = Player();
    // When the belt named by card 620 or 623 is the POWER title, partners are judged as a pair
    // instead of one by one.
    const bool powerOne = flavor->id == 620 && player && player->ChampOneType() == TitleMatchType::POWER;
    const bool powerTwo = flavor->id == 623 && player && player->ChampTwoType() == TitleMatchType::POWER;
    // Each call reads slot 1 afresh: once one empties it, the rest have nothing to check.
    if (powerOne || powerTwo) {
      CheckStipulation(2, 3, CardAt(SegmentSlots::FLAVOR_CARD));
      CheckStipulation(6, 7, CardAt(SegmentSlots::FLAVOR_CARD));
    } else {
      for (const int32_t slot : {2, 3, 6, 7}) CheckStipulation(slot, CardAt(SegmentSlots::FLAVOR_CARD));
    }
    return;
  }
  if (flavor->IsDuplicate() && !DuplicateSegment()) {
    ShowLoserMessage("HEATED REMATCH can only be used on a repeat match that is subject to penalty.");
    EmptySlot(SegmentSlots::FLAVOR_CARD);
  }
}

// isFlavor tells whether the team card was just placed. An older card leaves as soon as a wrestler
// who is not on it sits there, or when two members do not make up the team. With a place still
// empty it stays and its members are fetched, so seating one member brings in the partner.
void UITagMatchSegmentSetup::CheckTagTeam(int32_t w1Index, int32_t w2Index, int32_t flavorIndex, bool isFlavor) {
  const auto team = AsFlavor(CardAt(flavorIndex));
  if (!team || team->cardType != CardType::TAG_TEAM) return;
  const auto first = CardAt(w1Index);
  const auto second = CardAt(w2Index);
  if (!isFlavor) {
    if ((first && !team->IsInFlavor(first->id)) || (second && !team->IsInFlavor(second->id))) {
      EmptySlot(flavorIndex);
      return;
    }
  }
  if (first && second) {
    if (team->IsMetRequirements({first->id}, {second->id})) return;
    if (!isFlavor) {
      EmptySlot(flavorIndex);
      return;
    }
  }
  PlayerController* player = Player();
  const Segment* segment = Edited();
  const bool couples = segment && segment->segmentFilter == CardFilter::WRESTLERS_COUPLE;
  const auto wrestlers = player ? player->GetWrestlers() : std::vector<std::shared_ptr<WrestlerBaseCard>>{};
  // Seats the first wrestler of the list whom the player has and who is active, then stops. In a
  // couples match the gender picks the place instead of the list.
  const auto fill = [&](const std::vector<int32_t>& ids, int32_t slot) {
    for (const int32_t id : ids) {
      const auto it = std::find_if(wrestlers.begin(), wrestlers.end(),
                                   [id](const auto& w) { return w && w->id == id && w->IsActiveNow(); });
      if (it == wrestlers.end()) continue;
      Seat(*it, couples ? ((*it)->gender ? w1Index : w2Index) : slot);
      return;
    }
  };
  // Copies: seating a member can take the card off the side.
  const std::vector<int32_t> listA = team->CardsA();
  const std::vector<int32_t> listB = team->CardsB();
  // Seating replaces whoever is there. With 10 in list A and 20 in list B, and 20 alone in slot 2,
  // 10 takes slot 2 and 20 then goes to slot 3.
  fill(listA, w1Index);
  fill(listB, w2Index);
  if (!CardAt(w1Index) || !CardAt(w2Index)) {
    EmptySlot(flavorIndex);
    ShowLoserMessage(TAG_TEAM_SHORT);
  }
}

void UITagMatchSegmentSetup::CheckStipulation(int32_t wrestlerIndex1, int32_t wrestlerIndex2,
                                              const std::shared_ptr<BaseCard>& flavor) {
  const WrestlerBaseCard* one = WrestlerAt(wrestlerIndex1);
  const WrestlerBaseCard* two = WrestlerAt(wrestlerIndex2);
  if (!flavor || !one || !two) return;
  // For a couples title the two partners must differ in gender. Until both places are filled
  // nothing is decided.
  if (one->gender == two->gender) EmptySlot(SegmentSlots::FLAVOR_CARD);
  if (!CardAt(SegmentSlots::FLAVOR_CARD)) ShowLoserMessage(STIPULATION_RULES);
}

void UITagMatchSegmentSetup::CheckStipulation(int32_t wrestlerIndex, const std::shared_ptr<BaseCard>& flavor) {
  const WrestlerBaseCard* wrestler = WrestlerAt(wrestlerIndex);
  const PlayerController* player = Player();
  if (!flavor || !wrestler || !player) return;
  const TitleMatchType title = StipulationBelt(flavor->id, *player);
  // A true answer from CheckChampRules counts against the wrestler here and removes the card.
  // Cards that name no belt give NONE and skip the test.
  if (title != TitleMatchType::NONE && player->CheckChampRules(*wrestler, title)) EmptySlot(SegmentSlots::FLAVOR_CARD);
  if (!CardAt(SegmentSlots::FLAVOR_CARD)) ShowLoserMessage(STIPULATION_RULES);
}

void UITagMatchSegmentSetup::Redraw() {
  UISegmentSetup::Redraw();
  if (platform::UILabel* label = matchNameLabel_.Get()) {
    label->GetGameObject()->SetActive(matchNameShown);
    label->SetText(matchName);
  }
  if (platform::GameObject* belt = belt_.Get()) {
    belt->SetActive(beltShown);
    const Look* look = Look::Instance();
    // The belt picture is looked up only while the belt is shown, as beltType is set by
    // SetTitleCards for title matches alone.
    if (auto* image = belt->GetComponent<platform::UIImage>(); image && look && beltShown)
      image->SetSprite(look->SetBelt(beltType));
  }
}

}  // namespace tuvex
