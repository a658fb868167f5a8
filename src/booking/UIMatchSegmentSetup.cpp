/*
 * Judges a singles, three-way or four-way booking and repairs it after a card change.
 * CheckCardCompatibility sends the changed slot to its own rule and then runs TailRules, which may
 * empty slots and show a message. CheckReady fills in what the screen shows, collects bonuses and
 * answers whether the match can be booked; bonusSide1 and bonusSide2 remember the pair already
 * credited with a feud bonus. Slot 0 holds the match card, slot 1 the flavor card, and from slot 2
 * on wrestlers sit at even slots with their companion one above.
 */
#include "booking/UIMatchSegmentSetup.h"

#include <algorithm>
#include <map>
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

namespace tuvex {

namespace {

using SegmentType = Segment::SegmentType;
using Align = WrestlerBaseCard::Align;
using Status = WrestlerBaseCard::Status;

// With this match card booked, MainCardChanged empties the match's own X-factor slot.
constexpr int32_t PLAIN_MATCH = 226;
// These cannot stay in the slots after the match X-factor when the match card is 228 or 238.
constexpr std::array<int32_t, 3> CAGED_XFACTORS{808, 809, 810};
constexpr int32_t TWEENER_XFACTOR = 814;
// Every pairing of the four wrestler slots. Smaller matches can use the same table, since
// CheckFeud fails on an empty slot.
constexpr std::array<std::pair<int32_t, int32_t>, 6> FEUD_PAIRS{{{2, 4}, {2, 6}, {2, 8}, {4, 6}, {4, 8}, {6, 8}}};

const char* const BLOOD_FEUD_SHORT =
    "You don't have enough selectable Wrestlers to use this Blood Feud card.\n\nThe Wrestlers needed may be injured or "
    "defending a championship belt on this show.";
const char* const STIPULATION_RULES =
    "Your selected Wrestler(s) don't adhere to the rules of the selected\n#1 Contender Stipulation card.";

// A catalogue faction text as its parts, untrimmed ("0" for none).
std::vector<std::string> Parts(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) out.push_back(part);
  return out;
}

// A faction text grouped by id and counted, the most frequent first (equal counts in the order
// they first appear); parts that are no number are dropped and logged.
std::vector<std::pair<int32_t, int32_t>> Groups(const std::string& text) {
  std::vector<std::pair<int32_t, int32_t>> groups;
  for (const std::string& part : Parts(text)) {
    int32_t id = 0;
    // stoi throws for text without a leading number and for one too large for an int; either is
    // skipped, so one bad part does not lose the rest.
    try {
      id = std::stoi(part);
    } catch (const std::exception&) {
      platform::Log("UIMatchSegmentSetup: faction '{}' is not a number; skipped", part);
      continue;
    }
    auto it = std::find_if(groups.begin(), groups.end(), [id](const auto& g) { return g.first == id; });
    if (it == groups.end())
      groups.emplace_back(id, 1);
    else
      ++it->second;
  }
  // "3,7,3" gives 3 counted twice, then 7 once. The stable sort is what keeps equal counts in
  // their first order.
  std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  return groups;
}

bool HasGroup(const std::vector<std::pair<int32_t, int32_t>>& groups, int32_t id) {
  return std::any_of(groups.begin(), groups.end(), [id](const auto& g) { return g.first == id; });
}

// Compares the parts as text, so "5" and " 5" differ. "0" never counts as shared, or two wrestlers
// without a faction would pass as partners.
bool SharePart(const std::string& a, const std::string& b) {
  const auto pa = Parts(a);
  const auto pb = Parts(b);
  return std::any_of(pa.begin(), pa.end(), [&](const std::string& p) { return p != "0" && std::count(pb.begin(), pb.end(), p); });
}

}  // namespace

std::string UIMatchSegmentSetup::FilterCaption(CardFilter filter) {
  switch (filter) {
    case CardFilter::WRESTLERS_ALL:
    case CardFilter::WRESTLERS_MIXED: return "Men or Ladies";
    case CardFilter::WRESTLERS_LADIES: return "Ladies Only";
    case CardFilter::WRESTLERS_CRUISERWEIGHT: return "Cruiserweight Only";
    case CardFilter::WRESTLERS_MIDCARDER: return "Midcarders Only";
    case CardFilter::WRESTLERS_OPENER: return "Openers Only";
    default: return {};
  }
}

// Falls back to 2 when no segment is being edited, so loops over the sides still have a valid
// bound.
int32_t UIMatchSegmentSetup::Sides() const {
  const Segment* segment = Edited();
  if (!segment) return 2;
  return segment->segmentType == SegmentType::MATCH4 ? 4 : segment->segmentType == SegmentType::MATCH3 ? 3 : 2;
}

void UIMatchSegmentSetup::SetTitleCards(Segment& segment) {
  beltShown = segment.isTitleMatch;
  if (!segment.isTitleMatch) return;
  beltType = segment.titleMatchType;
  const auto slots = static_cast<std::size_t>(Segment::SlotCount(segment.segmentType));
  // Grows the list before slot 2 is touched; a list that is already long enough is left alone.
  if (segment.cards.size() < slots) segment.cards.resize(slots);
  const auto holder = FirstHolder(segment.titleMatchType);
  if (!holder) {
    platform::Log("UIMatchSegmentSetup.SetTitleCards: the {} title has no holder; slot 2 stays as it is",
                  Segment::TitleName(segment.titleMatchType));
    return;
  }
  // The holder is cleared from segments only when slot 2 was empty. Either way he then takes the
  // slot, replacing whoever was in it.
  if (!segment.cards[2]) ClearSegments(holder->id);
  segment.cards[2] = holder;
}

// ---- readiness and bonuses ----

bool UIMatchSegmentSetup::CheckReady() {
  Segment* segment = Edited();
  if (!segment) return false;
  // The caption and row flags are set before the first refusal below, so the screen is right even
  // for a segment without cards.
  matchName = FilterCaption(segment->segmentFilter);
  matchNameShown = !matchName.empty();
  team3Shown = segment->segmentType == SegmentType::MATCH3 || segment->segmentType == SegmentType::MATCH4;
  team4Shown = segment->segmentType == SegmentType::MATCH4;
  if (segment->cards.empty()) return false;

  const bool collect = CollectsBonuses();
  if (collect) {
    // Pairs each wrestler slot with its side number; the fourth side, slot 8, takes no part in
    // these bonuses.
    const std::array<std::pair<int32_t, int32_t>, 3> sides{{{2, 1}, {4, 2}, {6, 3}}};
    for (const auto& [slot, side] : sides) CheckVenue(slot, side);
    for (const auto& [slot, side] : sides) CheckDebut(slot, side);
    for (const auto& [slot, side] : sides) {
      // A two-way match has no third side, so its team bonus is left untouched.
      if (side == 3 && !team3Shown) continue;
      std::vector<int32_t> team;
      if (const auto wrestler = CardAt(slot)) team.push_back(wrestler->id);
      if (const auto companion = CardAt(slot + 1); companion && DataLoader::Instance().wrestlers.Find(companion->id))
        team.push_back(companion->id);
      // Only a wrestler with a companion from the wrestler catalogue makes a pair to test.
      // Otherwise the side's team bonus becomes the one id found, or empty.
      if (team.size() == 2)
        CheckFaction(team, side);
      else
        (side == 1 ? teamBonus1 : side == 2 ? teamBonus2 : teamBonus3) = team;
    }
  }

  if (!CardAt(0) || !CardAt(2) || !CardAt(4) || (team3Shown && !CardAt(6)) || (team4Shown && !CardAt(8))) {
    // Forgetting the credited pair makes a completed line-up count as changed again, even if the
    // same two wrestlers return.
    bonusSide1 = bonusSide2 = 0;
    return false;
  }
  // False only while slots 2 and 4 hold the pair last credited. Swapping the two counts as a
  // change, because each side is compared with its own slot.
  const bool changed = bonusSide1 != CardAt(2)->id || bonusSide2 != CardAt(4)->id;
  const bool needsReferee = CardAt(0)->IsReferee() && !segment->referee;
  // A running tutorial also demands a flavor card. The feud check still runs for a new pair before
  // the booking is refused.
  if ((TutorialState::IsRunning() && !CardAt(1)) || needsReferee) {
    if (changed) CheckFactionFeud();
    return false;
  }
  if (collect && segment->segmentType == SegmentType::MATCH && changed) CheckFactionFeud();
  return true;
}

void UIMatchSegmentSetup::CheckFactionFeud() {
  const WrestlerBaseCard* one = WrestlerAt(2);
  const WrestlerBaseCard* two = WrestlerAt(4);
  if (!one || !two) return;
  const auto a = static_cast<int32_t>(one->currentCharacterAllignment);
  const auto b = static_cast<int32_t>(two->currentCharacterAllignment);
  // Alignments that add up to 6 earn the chanting bonus, such as 1 and 5 or 3 and 3. Otherwise a
  // value up to 2 against one from 4 to 6 earns the plain one: 1 and 4 add up to 5 and land there.
  if (a + b == 6 && a <= 6 && b <= 6)
    bonuses.insert("Chanting Fans Bonus!");
  else if ((a <= 2 && b >= 4 && b <= 6) || (b <= 2 && a >= 4 && a <= 6))
    bonuses.insert("Fans Bonus!");

  const DataLoader& loader = DataLoader::Instance();
  // The catalogue's faction text comes first; the booked card's own is used only when the id is
  // not in the catalogue.
  const auto catalogueFaction = [&](const WrestlerBaseCard& w) {
    const auto* card = loader.wrestlers.Find(w.id);
    return card ? (*card)->faction : w.faction;
  };
  const auto f = Groups(catalogueFaction(*one));
  const auto d = Groups(catalogueFaction(*two));
  // Holds the best result so far: 0 for nothing, 5 for differing factions, 10 for a feud. A feud
  // ends the search, while a 5 can still be raised by a later faction.
  int32_t g = 0;
  for (const auto& [fid, count] : f) {
    if (fid == 0) continue;
    bool feud = false;
    bool other = false;
    for (const auto& [did, dcount] : d) {
      if (did == 0) continue;
      // Faction ids start at 1 and the list at 0, so id 1 is read from index 0. Ids outside the
      // list are skipped to keep the index in bounds.
      if (did < 1 || did > static_cast<int32_t>(loader.factions.size())) {
        platform::Log("UIMatchSegmentSetup.CheckFactionFeud: faction {} is outside the catalogue's {}; ignored", did,
                      loader.factions.size());
        continue;
      }
      const auto& feuds = loader.factions[static_cast<std::size_t>(did - 1)].feud;
      if (std::count(feuds.begin(), feuds.end(), fid)) feud = true;
      if (did != fid) other = true;
    }
    if (feud) {
      g = 10;
      break;
    }
    if (other) g = 5;
  }
  const auto flavor = CardAt(1);
  std::string text;
  // A blood feud card in slot 1 takes precedence over whatever the factions gave, so at most one
  // of the three texts is added.
  if (flavor && flavor->cardType == CardType::BLOOD_FEUD)
    text = "Feud Bonus!";
  else if (g == 5)
    text = "Rivalry Bonus!";
  else if (g == 10)
    text = "Faction Feud Bonus!";
  if (!text.empty()) {
    bonusSide1 = one->id;
    bonusSide2 = two->id;
    bonuses.insert(text);
  } else {
    // Without a feud text no pair is remembered, so a later readiness pass runs this check again.
    bonusSide1 = bonusSide2 = 0;
  }

  const PlayerController* player = Player();
  std::vector<int32_t> earned;
  for (const auto& [id, card] : loader.flavors) {
    // Only feud cards the player does not own can be earned; without a player none counts as
    // owned.
    if (!card || card->cardType != CardType::FACTION_FEUD || (player && player->IsOwned(id))) continue;
    if (card->CardsA().empty() || card->CardsB().empty()) continue;
    const int32_t ca = card->CardsA().front();
    const int32_t cb = card->CardsB().front();
    // The first entry of each card list is compared with the wrestlers' faction ids, in both
    // directions, so it does not matter who stands on which side.
    if ((HasGroup(f, ca) && HasGroup(d, cb)) || (HasGroup(f, cb) && HasGroup(d, ca))) earned.push_back(id);
  }
  // Leaves before any gift or sound when a pop-up is already showing.
  if (earned.empty() || IsPopUpShowing()) return;
  GiftCards(loader.feudUnlockMessage, earned);
  if (SoundController* sound = SoundController::Instance()) sound->PlayUpgrade();
}

// False when either slot is empty, so callers may pass slots the match does not use.
bool UIMatchSegmentSetup::CheckFeud(int32_t slot1, int32_t slot2, const FlavorBaseCard& flavor) const {
  const auto a = CardAt(slot1);
  const auto b = CardAt(slot2);
  if (!a || !b) return false;
  return flavor.IsMetRequirements({a->id}, {b->id});
}

// ---- the slot rules ----

void UIMatchSegmentSetup::CheckCardCompatibility(int32_t index) {
  if (!Cards()) return;
  if (index == SegmentSlots::MAIN_CARD)
    MainCardChanged();
  else if (index == SegmentSlots::FLAVOR_CARD)
    FlavorChanged();
  else if (index >= 2 && index <= 9)
    SideChanged(index);
  // Runs for whatever slot changed, including those no branch above handles, and after the slot's
  // own rule so that it judges the cards that remain. Its result is not used here.
  TailRules(index);
}

void UIMatchSegmentSetup::RecheckWrestlers() {
  // Only the wrestler slots' own rules: the tail rules run once, for the slot that changed, so
  // that their messages name what the player did.
  const int32_t sides = Sides();
  // The even slot is passed, so each side is judged as if its wrestler had just arrived: an unfit
  // event companion goes, not the wrestler.
  for (int32_t side = 0; side < sides; ++side) SideChanged(SegmentSlots::SINGLES_WRESTLERS[static_cast<std::size_t>(side)]);
}

// The first rule a card fails empties its slot and the loop moves on, so later tests see only
// cards that passed the earlier ones.
void UIMatchSegmentSetup::MainCardChanged() {
  Segment* segment = Edited();
  PlayerController* player = Player();
  const auto match = std::dynamic_pointer_cast<MatchBaseCard>(CardAt(0));
  CardList& cards = *Cards();
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const auto& card = cards[i];
    if (!card) continue;
    // A draw sponsor stays only if the match card's forcedDraw text contains its stringID; with no
    // match card it goes.
    if (card->IsDrawSponsor() &&
        !(match && !match->forcedDraw.empty() && match->forcedDraw.find(card->stringID) != std::string::npos)) {
      cards[i] = nullptr;
      continue;
    }
    if (i == SegmentSlots::MATCH_XFACTOR && match && match->id == PLAIN_MATCH) {
      cards[i] = nullptr;
      continue;
    }
    if (i > SegmentSlots::MATCH_XFACTOR && match && (match->id == 228 || match->id == 238) &&
        std::count(CAGED_XFACTORS.begin(), CAGED_XFACTORS.end(), card->id)) {
      cards[i] = nullptr;
      continue;
    }
    // Inactive cards are normally removed, but a champion in a title match and a card marked as
    // part of the program may stay.
    const bool program = i < segment->programCards.size() && segment->programCards[i];
    const bool defending = segment->isTitleMatch && player && player->IsChamp(card->id);
    if (!card->IsActiveNow() && !defending && !program) {
      cards[i] = nullptr;
      continue;
    }
    if (const auto* w = WrestlerAt(static_cast<int32_t>(i)); w && OffBrand(*w)) cards[i] = nullptr;
  }
  // The sides are judged again because some of their rules, such as the one for a loser match,
  // depend on the new main card.
  RecheckWrestlers();
}

bool UIMatchSegmentSetup::AnyFeudPair(const FlavorBaseCard& feud) const {
  return std::any_of(FEUD_PAIRS.begin(), FEUD_PAIRS.end(),
                     [&](const auto& pair) { return CheckFeud(pair.first, pair.second, feud); });
}

// Takes the first listed wrestler whom the player has and who is active, and ignores the rest of
// the list, so one call places at most one wrestler.
void UIMatchSegmentSetup::PlaceFeudWrestler(const std::vector<int32_t>& ids) {
  PlayerController* player = Player();
  if (!player) return;
  const auto wrestlers = player->GetWrestlers();
  for (const int32_t id : ids) {
    const auto it = std::find_if(wrestlers.begin(), wrestlers.end(),
                                 [id](const auto& w) { return w && w->id == id && w->IsActiveNow(); });
    if (it == wrestlers.end()) continue;
    // He is cleared elsewhere before the search for a slot, which therefore sees the line-up
    // without his earlier places.
    ClearWrestler(**it, wrestlers);
    for (int32_t side = 0; side < Sides(); ++side) {
      const int32_t slot = SegmentSlots::SINGLES_WRESTLERS[static_cast<std::size_t>(side)];
      const auto held = CardAt(slot);
      // A slot held by someone else is passed over: with slot 2 taken and slot 4 empty he goes to
      // 4. If all sides are held by others, he is not placed.
      if (held && held->id != id) continue;
      (*Cards())[static_cast<std::size_t>(slot)] = *it;
      break;
    }
    return;
  }
}

void UIMatchSegmentSetup::FlavorChanged() {
  const auto feud = std::dynamic_pointer_cast<FlavorBaseCard>(CardAt(1));
  // Nobody is moved when a fitting pair is already booked.
  if (!feud || feud->cardType != CardType::BLOOD_FEUD || AnyFeudPair(*feud)) return;
  PlaceFeudWrestler(feud->CardsA());
  // Placed after the first list, so this wrestler takes the next free side. If no pair results,
  // TailRules can still remove the card.
  PlaceFeudWrestler(feud->CardsB());
  RecheckWrestlers();
}

void UIMatchSegmentSetup::SideChanged(int32_t index) {
  Segment* segment = Edited();
  PlayerController* player = Player();
  // Even slots are wrestlers and odd ones companions: index 5 gives wrestler slot 4 and companion
  // slot 5.
  const bool wrestlerChanged = index % 2 == 0;
  const int32_t w = wrestlerChanged ? index : index - 1;
  const int32_t c = w + 1;
  const WrestlerBaseCard* wrestler = WrestlerAt(w);
  if (!wrestler || !player) return;
  if (wrestlerChanged) {
    // Searches the companions of all sides, not just his own, for one whose blockManager is this
    // character. Zero blocks nobody, and only the first match is removed.
    for (const int32_t slot : SegmentSlots::SINGLES_COMPANIONS) {
      const auto* companion = dynamic_cast<const FlavorBaseCard*>(CardAt(slot).get());
      if (companion && companion->blockManager != 0 && companion->blockManager == wrestler->characterNumber) {
        EmptySlot(slot);
        break;
      }
    }
    // Maps wrestler slots 2, 4, 6 and 8 to offsets 0, 1, 2 and 3 from the first side X-factor.
    const int32_t xslot = SegmentSlots::FIRST_SIDE_XFACTOR + (w - 2) / 2;
    if (const auto* x = dynamic_cast<const XFactorBaseCard*>(CardAt(xslot).get())) {
      if ((x->hardcore && !wrestler->Hardcore()) || (x->id == TWEENER_XFACTOR && !wrestler->IsEqualAligment(Align::Pure_Evil)))
        EmptySlot(xslot);
    }
  }
  const auto* companion = dynamic_cast<const FlavorBaseCard*>(CardAt(c).get());
  if (companion) {
    // The card just placed wins: a new wrestler pushes out an unfit companion, and a new companion
    // pushes out an unfit wrestler.
    const int32_t other = wrestlerChanged ? c : w;
    const bool event = companion->cardType == CardType::EVENT;
    const bool anyType = companion->characterType.empty() || companion->characterType == "All";
    const DataLoader& loader = DataLoader::Instance();
    // Only the first restriction an event card carries is tested, in the order alignment, status,
    // type, then partner. A card limited by alignment is not tested for status as well.
    if (event && companion->characterAlignment != Align::All) {
      if (wrestler->currentCharacterAllignment != companion->characterAlignment) EmptySlot(other);
    } else if (event && companion->characterStatus != Status::All) {
      if (wrestler->currentCharacterStatus != companion->characterStatus) EmptySlot(other);
    } else if (event && !anyType) {
      if (wrestler->WrestlerType() != companion->characterType) EmptySlot(other);
    } else if (event && loader.wrestlers.Find(companion->id)) {
      bool stays = true;
      const std::shared_ptr<WrestlerBaseCard> mate = *loader.wrestlers.Find(companion->id);
      if (companion->cardClass == "Tag") {
        const auto teams = player->GetTagTeams();
        // A team names its two members in a fixed order, so both orders are tried.
        stays = std::any_of(teams.begin(), teams.end(), [&](const auto& team) {
          const auto& req = team->unlockRequirements;
          return (req.CardA == mate->stringID && req.CardB == wrestler->stringID) ||
                 (req.CardA == wrestler->stringID && req.CardB == mate->stringID);
        });
      } else if (companion->cardClass == "Faction") {
        const auto mine = player->GetFactionID(wrestler->id);
        const auto theirs = player->GetFactionID(companion->id);
        const bool stable = std::any_of(mine.begin(), mine.end(),
                                        [&](int32_t s) { return std::count(theirs.begin(), theirs.end(), s) != 0; });
        const auto* self = loader.wrestlers.Find(wrestler->id);
        const std::string own = self ? (*self)->faction : wrestler->faction;
        // Partners stay if the player has them in one faction or the catalogue texts share a part.
        // Here the companion is the one to go, whichever of the two was changed.
        stays = stable || (own != "0" && mate->faction != "0" && SharePart(own, mate->faction));
      }
      if (!stays) EmptySlot(c);
    } else if (companion->IsSingleChamp() && !player->IsSingleChamp(wrestler->id)) {
      EmptySlot(c);
      ShowLoserMessage("For use by a singles Champion in title or non-title matches");
    } else if (companion->IsTagChamp() && !player->IsTagChamp(wrestler->id)) {
      EmptySlot(c);
      ShowLoserMessage("For use by tag Champions in title or non-title matches");
    }
  }
  const auto main = CardAt(0);
  // Reads slot w again, because the rules above may have emptied it; then there is nobody left to
  // judge.
  if (!main || !main->IsLoser() || !WrestlerAt(w)) return;
  if (wrestler->currentCharacterStatus == Status::Jobber) {
    EmptySlot(w);
    // Outside a title match no champion may enter. In a title match the defender in slot 2 is
    // allowed, but a champion placed in slot 4 is not.
    ShowLoserMessage("Jobbers can\u2019t compete in a Loser Leaves Town Match!");
  } else if (player->IsChampChar(wrestler->id) && (!segment->isTitleMatch || index == 4)) {
    EmptySlot(w);
    ShowLoserMessage("Champions cannot compete in a Loser Leaves Town Match!");
  }
}

bool UIMatchSegmentSetup::TailRules(int32_t index) {
  const int32_t sides = Sides();
  for (int32_t side = 0; side < sides; ++side) {
    const int32_t w = SegmentSlots::SINGLES_WRESTLERS[static_cast<std::size_t>(side)];
    const auto companion = CardAt(w + 1);
    if (!companion || !companion->IsUpset()) continue;
    const WrestlerBaseCard* own = WrestlerAt(w);
    // Higher status values rank higher here: the owner may be at most an Opener, and every rival
    // present at least a Main_Eventer. An empty side does not make the card unfit.
    bool unfit = own && own->currentCharacterStatus > Status::Opener;
    for (int32_t o = 0; o < sides && !unfit; ++o) {
      const WrestlerBaseCard* rival = o == side ? nullptr : WrestlerAt(SegmentSlots::SINGLES_WRESTLERS[static_cast<std::size_t>(o)]);
      if (rival && rival->currentCharacterStatus < Status::Main_Eventer) unfit = true;
    }
    if (!unfit) continue;
    EmptySlot(w + 1);
    ShowLoserMessage("For use by Openers (or lower) versus Main Event (or higher)");
    // One removal per pass, so the player gets a single message.
    break;
  }
  const auto flavor = std::dynamic_pointer_cast<FlavorBaseCard>(CardAt(1));
  if (!flavor) return false;
  if (flavor->cardType == CardType::BLOOD_FEUD && flavor->icon == 0) {
    if (!AnyFeudPair(*flavor)) {
      EmptySlot(1);
      // The message appears only when the feud card itself was just placed and one of the four
      // wrestler slots is empty. In a match with fewer sides the unused slots count as empty.
      const bool full = CardAt(2) && CardAt(4) && CardAt(6) && CardAt(8);
      if (index == 1 && !full) ShowLoserMessage(BLOOD_FEUD_SHORT);
    }
    return true;
  }
  if (flavor->IsStipulationSponsor()) {
    // Each call reads slot 1 afresh: once one wrestler empties it, the others have nothing to
    // check, and the player sees the message once.
    for (const int32_t slot : SegmentSlots::SINGLES_WRESTLERS) CheckStipulation(slot, CardAt(1));
    return true;
  }
  // A rematch card needs a segment that DuplicateSegment reports as a repeat, so it is removed
  // once that no longer holds.
  if (flavor->IsDuplicate() && !DuplicateSegment()) {
    EmptySlot(1);
    ShowLoserMessage("HEATED REMATCH can only be used on a repeat match that is subject to penalty.");
  }
  return true;
}

void UIMatchSegmentSetup::CheckStipulation(int32_t wrestlerIndex, const std::shared_ptr<BaseCard>& flavor) {
  const WrestlerBaseCard* wrestler = WrestlerAt(wrestlerIndex);
  const PlayerController* player = Player();
  if (!flavor || !wrestler || !player) return;
  const Segment::TitleMatchType title = StipulationTitle(flavor->id);
  // Only stipulations tied to a title are tested here; the others leave slot 1 as it is.
  if (title != Segment::TitleMatchType::NONE && player->CheckChampRules(*wrestler, title)) EmptySlot(1);
  // TailRules passes the card it has just read from slot 1, so an empty slot at this point means
  // the line above removed it.
  if (!CardAt(1)) ShowLoserMessage(STIPULATION_RULES);
}

void UIMatchSegmentSetup::Redraw() {
  UISegmentSetup::Redraw();
  if (platform::UILabel* label = matchNameLabel_.Get()) {
    // Uses the values of the last CheckReady, so that must run first for a changed filter to
    // appear. The label is hidden when the filter has no caption.
    label->GetGameObject()->SetActive(matchNameShown);
    label->SetText(matchName);
  }
}

}  // namespace tuvex
