/*
 * Decides whether a card may be offered for a slot of the segment being booked, by passing it
 * through a chain of tests in which the first refusal ends the question. CheckCardPlayable drives
 * the chain: the context and the slot first, then the card against the picker and the segment, and
 * last the card against the rest of the show. The order matters, because early steps establish
 * that the segment exists and that a wrestler card really is one, and later steps dereference and
 * static_cast on that ground. The booking check and the table of booked slots are filled on first
 * use and then kept, so one object serves one state of the show.
 */
#include "booking/SegmentEligibility.h"

#include <algorithm>

#include "booking/SegmentSlots.h"
#include "data/cards/MatchBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/seams/IPlayerController.h"
#include "data/show/Week.h"
#include "platform/core/Log.h"

namespace tuvex {
namespace {

using SegmentType = Segment::SegmentType;
using TitleMatchType = Segment::TitleMatchType;
using Status = WrestlerBaseCard::Status;

// The two match cards that battle royals refuse (their cages hold two wrestlers).
constexpr int32_t CAGE_MATCH = 228;
constexpr int32_t SHARK_CAGE_MATCH = 238;
// The wrestler cards the tutorial books in fixed places: segment 2 is its tag match, 3 its singles.
constexpr int32_t TUTORIAL_TAG_SEGMENT = 2;
// Segment numbers here are compared with segmentID, which indexes the show's segments from 0, so 2
// and 3 are the third and fourth segments.
constexpr int32_t TUTORIAL_SINGLES_SEGMENT = 3;
constexpr int32_t TUTORIAL_TAG_FIRST = 8;
constexpr int32_t TUTORIAL_TAG_SECOND = 27;
constexpr int32_t TUTORIAL_SINGLES_FIRST = 21;
constexpr int32_t TUTORIAL_SINGLES_SECOND = 22;

// Strips spaces only, not tabs or line ends. The result is a view into the caller's text and must
// not outlive it.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The gender flag is false (or zero) for women.
bool IsWoman(const WrestlerBaseCard& wrestler) { return !wrestler.gender; }

// The limit itself still counts as cruiserweight.
bool IsCruiserweight(const WrestlerBaseCard& wrestler) {
  return wrestler.characterWeight <= WrestlerBaseCard::CRUISERWEIGHT_LIMIT;
}

// The filters under which women may wrestle in a match.
bool FilterAdmitsWomen(CardFilter filter) {
  // Filters that fall to the default keep women out of matches, and that includes plain ALL, which
  // is a different value from WRESTLERS_ALL.
  switch (filter) {
    case CardFilter::WRESTLERS_LADIES:
    case CardFilter::WRESTLERS_ALL:
    case CardFilter::WRESTLERS_MIXED:
    case CardFilter::WRESTLERS_OPENER:
    case CardFilter::WRESTLERS_MIDCARDER:
    case CardFilter::WRESTLERS_COUPLE: return true;
    default: return false;
  }
}

// The belt a #1 contender stipulation card is for.
TitleMatchType StipulationTitle(int32_t cardId) {
  // Two of the belts are not fixed: for cards 620 and 623 the type is asked from the player each
  // time, so the same card can stand for another belt in another game.
  const IPlayerController& player = IPlayerController::Instance();
  switch (cardId) {
    case 618: return TitleMatchType::WORLD;
    case 619: return TitleMatchType::CONTINENTAL;
    case 620: return player.ChampOneType();
    case 621: return TitleMatchType::TAG;
    case 622: return TitleMatchType::LADIES;
    case 623: return player.ChampTwoType();
    default: return TitleMatchType::NONE;
  }
}

}  // namespace

// ---- shared reading of slots ----

const BaseCard* SegmentEligibility::SlotCard(const Segment& segment, int32_t slot) {
  // The sign is tested before the cast, since a negative slot would turn into a huge unsigned
  // index. PickerSlot gives -1 without a picker, so such a question reads an empty slot here.
  if (slot < 0 || static_cast<std::size_t>(slot) >= segment.cards.size()) return nullptr;
  return segment.cards[static_cast<std::size_t>(slot)].get();
}

const WrestlerBaseCard* SegmentEligibility::AsWrestler(const BaseCard* card) {
  if (card == nullptr) return nullptr;
  // The card's kind is only a mark, so the cast is checked and a mismarked card comes back as
  // nullptr. Callers must test the result in either branch.
  if (card->cardType == CardType::WRESTLER) return dynamic_cast<const WrestlerBaseCard*>(card);
  if (card->cardType == CardType::EVENT) return DataLoader::Instance().FindWrestler(card->id);
  return nullptr;
}

// Compares whole entries, not substrings: in "1, 12" the id "12" is found after trimming, but "2"
// is not.
bool SegmentEligibility::HasFactionEntry(std::string_view factions, std::string_view factionId) {
  factionId = Trim(factionId);
  // An empty entry names no faction, so two blank texts share nothing.
  if (factionId.empty()) return false;
  for (;;) {
    // Without a comma find gives npos, and substr(0, npos) takes the whole remaining text, so the
    // last entry is compared before the loop ends.
    const std::size_t comma = factions.find(',');
    if (Trim(factions.substr(0, comma)) == factionId) return true;
    if (comma == std::string_view::npos) return false;
    factions.remove_prefix(comma + 1);
  }
}

// The same rule is asked for every owned card, so repeated messages are held back by key. The set
// of keys belongs to this object, and a new object will log the same key again.
void SegmentEligibility::WarnOnce(const std::string& key, const std::string& message) const {
  if (!warned_.insert(key).second) return;
  platform::LogWarning(message);
}

bool SegmentEligibility::HasBooking() {
  // Asked once for every owned card: the answer of one state of the show is kept.
  if (!bookingChecked_) {
    // A refusal is kept as well as an acceptance, so changing the context afterwards does not
    // alter the answer of this object.
    hasBooking_ = CheckBooking();
    bookingChecked_ = true;
  }
  return hasBooking_;
}

bool SegmentEligibility::CheckBooking() {
  if (context_.segment == nullptr || context_.show == nullptr) {
    WarnOnce("context", "Booking rules asked without a segment or a show being booked: no card is offered");
    return false;
  }
  // Later steps index show->segments and compare against segmentID, so a number outside the show
  // has to be stopped here. The sign is tested first because of the unsigned cast.
  if (context_.segmentID < 0 || static_cast<std::size_t>(context_.segmentID) >= context_.show->segments.size()) {
    WarnOnce("segmentID", fmt::format("Booking rules asked for segment {} of a show of {} segments: no card is offered",
                                      context_.segmentID, context_.show->segments.size()));
    return false;
  }
  const Segment& edited = Edited();
  const int32_t slots = Segment::SlotCount(edited.segmentType);
  // A short row only logs and booking goes on, because SlotCard reads the missing slots as empty.
  if (static_cast<int32_t>(edited.cards.size()) < slots)
    WarnOnce("short",
             fmt::format("Segment {} holds {} card slots where its kind has {}: the missing slots count as empty",
                         context_.segmentID, edited.cards.size(), slots));
  return true;
}

bool SegmentEligibility::HasPickerSlot(const PickerPlace& picker) const {
  const int32_t slot = picker.optionIndex;
  // The referee is held in segment.referee, outside the card row, so his pseudo-slot must be let
  // through before the range test.
  if (slot == SegmentSlots::REFEREE) return true;
  const std::size_t slots = Edited().cards.size();
  if (slot >= 0 && static_cast<std::size_t>(slot) < slots) return true;
  WarnOnce(
      "slot" + std::to_string(slot),
      fmt::format("Picker of slot {} asked for segment {}, whose row holds {} card slots: no card is offered there",
                  slot, context_.segmentID, slots));
  return false;
}

// The segment being edited is replaced by the context's own copy, so the rules that scan the show
// see what the screen currently holds instead of what the show has stored under that index.
const Segment& SegmentEligibility::ShowSegment(std::size_t index) const {
  if (static_cast<int32_t>(index) == context_.segmentID) return Edited();
  return context_.show->segments[index];
}

// ---- the rule ----

bool SegmentEligibility::CheckCardPlayable(BaseCard* card, const PickerPlace* picker) {
  // HasBooking must come before everything else: the steps below reach the segment and the show
  // through pointers that only it has tested.
  if (card == nullptr || !HasBooking()) return false;
  if (picker && !HasPickerSlot(*picker)) return false;
  // Most owned cards are of another kind than the picker's: refused before anything is cast.
  if (picker && IsOtherKind(*card, *picker)) return false;
  const WrestlerBaseCard* wrestler = nullptr;
  if (card->cardType == CardType::WRESTLER) {
    // This checked cast is the ground for the plain static_casts of wrestler cards in PassesPicker
    // and PassesOncePerShow. Moving it behind them would let a mismarked card be read as a
    // wrestler.
    wrestler = dynamic_cast<const WrestlerBaseCard*>(card);
    if (wrestler == nullptr) {
      WarnOnce("wrestler" + std::to_string(card->id),
               fmt::format("Card {} is marked a wrestler but is none: refused", card->id));
      return false;
    }
    if (!PassesBrand(*wrestler)) return false;
  }
  // PassesPicker sets this when a wrestler is picked for a companion place. Brand and
  // once-per-show still apply to him then, while title, filter, feud side and tutorial limits do
  // not.
  bool companion = false;
  if (picker && !PassesPicker(*card, *picker, companion)) return false;
  if (!PassesMatchCardRules(*card)) return false;
  if (card->cardType == CardType::XFACTOR) {
    const auto* xfactor = dynamic_cast<const XFactorBaseCard*>(card);
    if (xfactor == nullptr) {
      WarnOnce("xfactor" + std::to_string(card->id),
               fmt::format("Card {} is marked an X-factor but is none: refused", card->id));
      return false;
    }
    // The X-factor answer ends the question, so the icon, kind and once-per-show steps below do
    // not apply to these cards.
    return CheckXFCardPlayable(*xfactor, picker);
  }
  if (!PassesSpecialCardRules(*card)) return false;
  // An icon of 0 or less names no character and skips the scan of the show.
  if (card->icon >= 1 && IsIconBooked(card->icon)) return false;
  // A wrestler picked as a companion is judged as the companion he becomes, not as a wrestler.
  if (wrestler && !companion && !PassesWrestlerRules(*wrestler, picker)) return false;
  // The feud rules may leave their marks in this step, before the two tests below have given their
  // answer. A mark therefore does not prove that the card was offered.
  if (!PassesKindRules(*card, picker)) return false;
  if (IsBarredDrawSponsor(*card)) return false;
  return PassesOncePerShow(*card, picker);
}

bool SegmentEligibility::CheckFaction(const WrestlerBaseCard* first, const WrestlerBaseCard& second) const {
  // An empty slot has nobody to stand beside, so a companion is refused until the wrestler is
  // booked.
  if (first == nullptr) return false;
  const IPlayerController& player = IPlayerController::Instance();
  const std::vector<int32_t> firstStables = player.GetFactionID(first->id);
  // The player's own stables are compared first, and one shared id is enough. When the first
  // wrestler has none, the second is not even looked up and the catalogue factions decide.
  if (!firstStables.empty()) {
    const std::vector<int32_t> secondStables = player.GetFactionID(second.id);
    for (int32_t stable : firstStables)
      if (std::find(secondStables.begin(), secondStables.end(), stable) != secondStables.end()) return true;
  }
  // A faction text of just "0" means no faction here. Without this test two wrestlers who both
  // carry "0" would count as stablemates.
  if (Trim(first->faction) == "0") return false;
  // Takes the first wrestler's entries one at a time and looks each up in the second's list. With
  // "3, 7" against "7,9", the entry "3" fails and " 7" matches once HasFactionEntry has trimmed
  // it.
  std::string_view factions = first->faction;
  for (;;) {
    const std::size_t comma = factions.find(',');
    if (HasFactionEntry(second.faction, factions.substr(0, comma))) return true;
    if (comma == std::string_view::npos) return false;
    factions.remove_prefix(comma + 1);
  }
}

bool SegmentEligibility::IsOtherKind(const BaseCard& card, const PickerPlace& picker) {
  // These two pickers take cards of several kinds, so kind alone cannot refuse and PassesPicker
  // decides.
  if (picker.type == CardType::MIC_SPOT || picker.type == CardType::FLAVOR) return false;
  return card.cardType != picker.type;
}

// Step 1: while the player runs a second brand, each brand books only its own roster, except
// locals and on the crossover show.
bool SegmentEligibility::PassesBrand(const WrestlerBaseCard& wrestler) const {
  const IPlayerController& player = IPlayerController::Instance();
  if (!player.IsSecondActive() || wrestler.IsLocal() || context_.isCrossover) return true;
  // Only the second brand's roster is consulted. A wrestler who is not on it counts as belonging
  // to the first brand.
  const bool onSecondRoster = player.SFedWrestlers().count(wrestler.characterNumber) != 0;
  return player.IsSecondFed() ? onSecondRoster : !onSecondRoster;
}

// Step 2: the picker's kind and hidden kinds. A wrestler in a flavour picker is a companion pick,
// allowed only in the companion places beside a wrestler he is compatible with.
bool SegmentEligibility::PassesPicker(const BaseCard& card, const PickerPlace& picker, bool& companion) const {
  const CardType kind = card.cardType;
  const Segment& segment = Edited();
  const int32_t slot = picker.optionIndex;
  if (picker.type == CardType::MIC_SPOT) {
    // A mic spot picker also takes celebrity cards, whatever their kind.
    if (kind != CardType::MIC_SPOT && !card.IsCelebrity()) return false;
  } else if (picker.type == CardType::FLAVOR) {
    if (kind == CardType::VENUE || kind == CardType::MATCH || kind == CardType::MIC_SPOT || kind == CardType::SKIT)
      return false;
    if (kind == CardType::WRESTLER) {
      // The slot of the wrestler whom the companion would stand beside. It stays -1 when the
      // picker's slot is no companion place, and the pick is then refused.
      int32_t beside = -1;
      // In the singles kinds a companion place comes directly after its wrestler's slot, which is
      // why slot - 1 finds him.
      const auto& companions = SegmentSlots::SINGLES_COMPANIONS;
      if (Segment::IsSingleKind(segment.segmentType) &&
          std::find(companions.begin(), companions.end(), slot) != companions.end())
        beside = slot - 1;
      else if (segment.segmentType == SegmentType::TAG2_MATCH && slot == SegmentSlots::TAG_SIDE2_CARD)
        beside = SegmentSlots::TAG2_SINGLE_WRESTLER;
      if (beside < 0) return false;
      // The wrestler beside is read through AsWrestler, so an empty slot gives nullptr and
      // CheckFaction refuses.
      if (!CheckFaction(AsWrestler(SlotCard(segment, beside)), static_cast<const WrestlerBaseCard&>(card)))
        return false;
      companion = true;
    }
  } else {
    if (kind != picker.type) return false;
    // In a couples tag match the two named slots are fixed by gender. Other slots of that match
    // are not limited here.
    if (kind == CardType::WRESTLER && segment.segmentType == SegmentType::TAG_MATCH &&
        segment.segmentFilter == CardFilter::WRESTLERS_COUPLE) {
      const auto& wrestler = static_cast<const WrestlerBaseCard&>(card);
      if (slot == SegmentSlots::COUPLE_MAN && IsWoman(wrestler)) return false;
      if (slot == SegmentSlots::COUPLE_WOMAN && !IsWoman(wrestler)) return false;
    }
  }
  // A sponsor that stands for a character (an executive) is offered even where sponsors are hidden.
  if (picker.Hides(kind) && !(kind == CardType::SPONSOR && card.icon != 0)) return false;
  return true;
}

// Steps 3.1 and 3.2: match cards that do not suit the segment.
bool SegmentEligibility::PassesMatchCardRules(const BaseCard& card) const {
  if (card.cardType != CardType::MATCH) return true;
  const Segment& segment = Edited();
  if ((card.id == CAGE_MATCH || card.id == SHARK_CAGE_MATCH) && Segment::IsBattleRoyal(segment.segmentType))
    return false;
  if (segment.isTitleMatch && segment.titleMatchType == TitleMatchType::TECHNICAL) {
    // A match card whose hardcore push is above 0 does not suit a technical title; a push of
    // exactly 0 still passes.
    const auto* match = dynamic_cast<const MatchBaseCard*>(&card);
    if (match && match->hardcore.Push > 0) return false;
  }
  return true;
}

// Steps 3.4 to 3.10: the cards the rules name by id.
bool SegmentEligibility::PassesSpecialCardRules(const BaseCard& card) const {
  const Segment& segment = Edited();
  const SegmentType type = segment.segmentType;
  const bool battleRoyal = Segment::IsBattleRoyal(type);
  const bool talk = Segment::IsMicOrSkit(type);
  // On a house show, mic spots and skits pass only when IsHouseMicSpot is true. Other kinds of
  // card are untouched by this test.
  if (context_.weekNumber == Week::HOUSE_SHOW &&
      (card.cardType == CardType::MIC_SPOT || card.cardType == CardType::SKIT) && !card.IsHouseMicSpot())
    return false;
  // A draw finish is refused where the segment must produce a result: battle royals, tournament
  // and elimination matches, and hardcore title matches.
  if (card.IsDrawSponsor() && (battleRoyal || segment.isTournamentMatch || segment.isEliminationMatch ||
                               (segment.isTitleMatch && segment.titleMatchType == TitleMatchType::HARDCORE)))
    return false;
  if (card.IsDuplicate() && (battleRoyal || talk)) return false;
  if (card.IsTagChamp() && battleRoyal) return false;
  // TAG2_MATCH is not in this list, so a single champion card still passes there.
  if (card.IsSingleChamp() && (type == SegmentType::TAG3_MATCH || type == SegmentType::TAG_MATCH || battleRoyal))
    return false;
  if (card.IsUpset() && battleRoyal) return false;
  return PassesStipulationRules(card);
}

// Step 3.10: a #1 contender stipulation needs a one-on-one contest for a belt other than the one
// at stake, of the gender the belt is for.
bool SegmentEligibility::PassesStipulationRules(const BaseCard& card) const {
  if (!card.IsStipulationSponsor()) return true;
  const Segment& segment = Edited();
  if (segment.isTournamentMatch || segment.isEliminationMatch) return false;
  // The belt is looked up only for title matches. In a match for the world title, for example,
  // card 618 maps to WORLD and is refused, while 619 goes on to the tests below.
  if (segment.isTitleMatch && StipulationTitle(card.id) == segment.titleMatchType) return false;
  const CardFilter filter = segment.segmentFilter;
  const int32_t id = card.id;
  // The answer depends on segment type, card id and filter together. Singles matches and both
  // battle royals share one group, and segment types not listed here accept the card.
  switch (segment.segmentType) {
    case SegmentType::MATCH:
    case SegmentType::MATCH3:
    case SegmentType::MATCH4:
    case SegmentType::BATTLE_ROYAL_10:
    case SegmentType::BATTLE_ROYAL_20:
      // The tag belt's contender cannot come out of this group, whatever the filter.
      if (id == 621) return false;
      // The ladies' card is refused under the five filters listed, which FilterAdmitsWomen also
      // rejects. The other belts in this group are refused only under the ladies' filter.
      if (id == 622)
        return filter != CardFilter::ALL && filter != CardFilter::WRESTLERS_CRUISERWEIGHT &&
               filter != CardFilter::WRESTLERS_HARDCORE && filter != CardFilter::WRESTLERS_SOFTCORE &&
               filter != CardFilter::WRESTLERS_MEN;
      return filter != CardFilter::WRESTLERS_LADIES;
    case SegmentType::TAG3_MATCH:
    case SegmentType::TAG2_MATCH: return false;
    case SegmentType::TAG_MATCH:
      // Cards 620 and 623 are left to pass in a tag match, since their belts vary with the player.
      // The tag card 621 passes unless the filter is for ladies.
      if (id == 618 || id == 619 || id == 622) return false;
      return !(id == 621 && filter == CardFilter::WRESTLERS_LADIES);
    default: return true;
  }
}

// Step 3.11: a card that stands for a character is not offered while that character is booked
// anywhere on the show, as a wrestler or as the one a manager or sponsor card refuses to serve.
bool SegmentEligibility::IsIconBooked(int32_t icon) const {
  // Scans the whole show, including the slot being filled, so a character booked there also hides
  // his card. Referees are not part of this scan.
  for (std::size_t i = 0; i < context_.show->segments.size(); ++i) {
    for (const auto& slot : ShowSegment(i).cards) {
      if (!slot) continue;
      if (slot->cardType == CardType::WRESTLER) {
        const auto* wrestler = dynamic_cast<const WrestlerBaseCard*>(slot.get());
        // The icon is compared with the character number, not the card id, so a booking under
        // another wrestler card of the same character counts too.
        if (wrestler && wrestler->characterNumber == icon) return true;
      } else if (slot->cardType == CardType::EVENT || slot->cardType == CardType::SPONSOR) {
        const auto* flavor = dynamic_cast<const FlavorBaseCard*>(slot.get());
        if (flavor && flavor->blockManager == icon) return true;
      }
    }
  }
  return false;
}

// Step 4: the limits on the wrestler himself.
bool SegmentEligibility::PassesWrestlerRules(const WrestlerBaseCard& wrestler, const PickerPlace* picker) const {
  const Segment& segment = Edited();
  // Without a picker the slot is -1. The feud side and title holder tests are then skipped, since
  // they are tied to slots.
  const int32_t slot = PickerSlot(picker);
  if (context_.isTutorial && !PassesTutorial(wrestler, slot)) return false;
  if (!PassesFeudSide(wrestler, slot)) return false;
  if (segment.isTitleMatch && !PassesTitle(wrestler, slot)) return false;
  // IsChampChar is asked with the card's id, and a true answer bars the wrestler from a program
  // segment.
  if (segment.segmentProgram && IPlayerController::Instance().IsChampChar(wrestler.id)) return false;
  const bool talk = Segment::IsMicOrSkit(segment.segmentType);
  if (talk && wrestler.IsLocal()) return false;
  if (!PassesFilter(wrestler)) return false;
  // Needed on top of PassesFilter, which does not look at gender for several filters. Under
  // WRESTLERS_HARDCORE a hardcore woman passes the filter and is refused here for a match, but
  // stays available for a mic spot or skit.
  if (!talk && IsWoman(wrestler) && !FilterAdmitsWomen(segment.segmentFilter)) return false;
  return true;
}

// The tag pair is bound both ways: the card may go nowhere but its place, and the place takes no
// other card. Card 8 fits only segment 2, slot 2, and card 27 only segment 2, slot 3. Without a
// picker the slot is -1, so both are refused outright.
bool SegmentEligibility::PassesTutorial(const WrestlerBaseCard& wrestler, int32_t slot) const {
  const int32_t segment = context_.segmentID;
  const int32_t id = wrestler.id;
  if (id == TUTORIAL_TAG_FIRST && (segment != TUTORIAL_TAG_SEGMENT || slot != 2)) return false;
  if (id == TUTORIAL_TAG_SECOND && (segment != TUTORIAL_TAG_SEGMENT || slot != 3)) return false;
  if (segment == TUTORIAL_TAG_SEGMENT && slot == 2 && id != TUTORIAL_TAG_FIRST) return false;
  if (segment == TUTORIAL_TAG_SEGMENT && slot == 3 && id != TUTORIAL_TAG_SECOND) return false;
  // The singles pair is held to its segment, not to a slot. The next two tests then reserve slot 2
  // for card 21 and slot 4 for card 22.
  if ((id == TUTORIAL_SINGLES_FIRST || id == TUTORIAL_SINGLES_SECOND) && segment != TUTORIAL_SINGLES_SEGMENT)
    return false;
  if (segment == TUTORIAL_SINGLES_SEGMENT && slot == 2 && id != TUTORIAL_SINGLES_FIRST) return false;
  if (segment == TUTORIAL_SINGLES_SEGMENT && slot == 4 && id != TUTORIAL_SINGLES_SECOND) return false;
  return true;
}

// Step 4.2: with a faction feud card booked, each side takes only members of its faction.
bool SegmentEligibility::PassesFeudSide(const WrestlerBaseCard& wrestler, int32_t slot) const {
  const Segment& segment = Edited();
  const BaseCard* flavor = SlotCard(segment, SegmentSlots::FLAVOR_CARD);
  if (flavor == nullptr || flavor->cardType != CardType::FACTION_FEUD) return true;
  const auto* feud = dynamic_cast<const FlavorBaseCard*>(flavor);
  if (feud == nullptr) return true;
  // Stays 0 for slots on neither side and for segments of neither kind; the feud then sets no
  // limit.
  int32_t side = 0;
  if (Segment::IsTagKind(segment.segmentType)) {
    // The referee's pseudo-slot lies past the side slots but belongs to neither side.
    if (slot >= 2 && slot <= 5)
      side = 1;
    else if (slot >= 6 && slot != SegmentSlots::REFEREE)
      side = 2;
  } else if (Segment::IsSingleKind(segment.segmentType)) {
    if (slot == SegmentSlots::SINGLES_WRESTLERS[0])
      side = 1;
    else if (slot == SegmentSlots::SINGLES_WRESTLERS[1])
      side = 2;
  }
  if (side == 0) return true;
  // CardC holds the side order that the faction feud rule writes when it accepts the card; any
  // value but 0 means the sides are exchanged.
  const bool swapped = feud->CardC != 0;
  // Side 1 takes CardA in normal order and CardB when swapped. With CardC = 1, side 1 gives true
  // != true, which is false and selects CardB, while side 2 gives false != true and selects CardA.
  const std::string& faction = (side == 1) != swapped ? feud->unlockRequirements.CardA : feud->unlockRequirements.CardB;
  return HasFactionEntry(wrestler.faction, faction);
}

// Step 4.3: a title match takes wrestlers the belt is for, and its defending side its holders.
bool SegmentEligibility::PassesTitle(const WrestlerBaseCard& wrestler, int32_t slot) const {
  const Segment& segment = Edited();
  const TitleMatchType title = segment.titleMatchType;
  const IPlayerController& player = IPlayerController::Instance();
  if (title == TitleMatchType::LADIES && !IsWoman(wrestler)) return false;
  if (title == TitleMatchType::CRUISERWEIGHT && !IsCruiserweight(wrestler)) return false;
  const SegmentType type = segment.segmentType;
  // The first wrestler's slot is the defender's. Here the exact card of the holder is needed, and
  // when the belt has no holder nobody fits the slot.
  if ((type == SegmentType::MATCH || type == SegmentType::MATCH3) && slot == SegmentSlots::SINGLES_WRESTLERS[0]) {
    const auto holder = player.GetChamp(title);
    return holder && holder->id == wrestler.id;
  }
  // Slots 2 to 4 are tested as the defending side. Unlike the singles case this asks whether the
  // wrestler holds the title, so several cards may pass.
  if ((type == SegmentType::TAG_MATCH || type == SegmentType::TAG3_MATCH) && slot >= 2 && slot <= 4)
    return player.IsTitleChamp(wrestler.id, title);
  return true;
}

// Step 4.6: the segment's wrestler filter.
bool SegmentEligibility::PassesFilter(const WrestlerBaseCard& wrestler) const {
  // Locals are excused from the status and hardcore filters but not from those on gender and
  // weight.
  const bool local = wrestler.IsLocal();
  const Status status = wrestler.currentCharacterStatus;
  switch (Edited().segmentFilter) {
    case CardFilter::WRESTLERS_LADIES: return IsWoman(wrestler);
    case CardFilter::WRESTLERS_CRUISERWEIGHT: return !IsWoman(wrestler) && IsCruiserweight(wrestler);
    case CardFilter::WRESTLERS_MIDCARDER: return local || status == Status::Midcard;
    // The opener filter also admits jobbers, whereas the midcarder filter takes a single status.
    case CardFilter::WRESTLERS_OPENER: return local || status == Status::Jobber || status == Status::Opener;
    case CardFilter::WRESTLERS_HARDCORE: return local || wrestler.Hardcore();
    case CardFilter::WRESTLERS_SOFTCORE: return local || !wrestler.Hardcore();
    case CardFilter::WRESTLERS_MEN: return !IsWoman(wrestler);
    default: return true;
  }
}

// Step 5: the gates of the flavour kinds.
bool SegmentEligibility::PassesKindRules(BaseCard& card, const PickerPlace* picker) {
  const CardType kind = card.cardType;
  // Faction feuds go first because their rule takes the base card and needs write access to it;
  // the kinds below are cast to a flavour card before their rules see them.
  if (kind == CardType::FACTION_FEUD) return CheckFeudPlayable(card, picker);
  if (kind != CardType::BLOOD_FEUD && kind != CardType::TAG_TEAM && kind != CardType::EVENT) return true;
  const auto* flavor = dynamic_cast<const FlavorBaseCard*>(&card);
  if (flavor == nullptr) {
    WarnOnce("flavor" + std::to_string(card.id),
             fmt::format("Card {} is marked a flavour kind but is none: refused", card.id));
    return false;
  }
  if (kind == CardType::BLOOD_FEUD) return CheckBloodFeudPlayable(*flavor);
  if (kind == CardType::TAG_TEAM) return CheckTagPlayable(*flavor, picker);
  return CheckManagerPlayable(*flavor, picker);
}

// Step 6: no draw finish in the second month's open-card P4V.
bool SegmentEligibility::IsBarredDrawSponsor(const BaseCard& card) const {
  return card.IsDrawSponsor() && context_.showTypeID == 1 && context_.show->isP4V &&
         IPlayerController::Instance().Month() == 1 && Edited().segmentFilter == CardFilter::WRESTLERS_ALL;
}

// Step 7: a card appears once per show, except match cards; a wrestler once per character, or
// once per gimmick card when the player owns all four of his gimmicks; locals anywhere.
bool SegmentEligibility::PassesOncePerShow(const BaseCard& card, const PickerPlace* picker) const {
  const CardType kind = card.cardType;
  // Match cards may repeat within a show, but crossover and loser match cards are held to the
  // once-per-show rule like other cards.
  if (kind == CardType::MATCH && !card.IsCrossover() && !card.IsLoser()) return true;
  if (kind == CardType::FACTION_FEUD) return true;
  // A card already sitting in the picker's own slot must stay on offer, so a match there is
  // answered with true. Without a picker own is -1, no slot equals it, and a card already booked
  // is refused.
  const int32_t own = PickerSlot(picker);
  if (kind == CardType::WRESTLER) {
    if (!bookedRead_) ReadBooked();
    const auto& wrestler = static_cast<const WrestlerBaseCard&>(card);
    const int32_t character = wrestler.characterNumber;
    const bool local = wrestler.IsLocal();
    // Chooses how a repeat is recognised: by character, or by exact card when all four gimmicks
    // are owned. Tournament matches go by character regardless of what is owned.
    const bool byCharacter = !wrestler.cachedIsABCDOwned || Edited().isTournamentMatch;
    for (std::size_t i = 0; i < bookedSegments_.size(); ++i) {
      const BookedSegment& segment = bookedSegments_[i];
      const bool edited = static_cast<int32_t>(i) == context_.segmentID;
      // A wrestler who referees in one segment cannot wrestle in another or the same one. The test
      // is skipped when the referee's own picker asks, so the present referee stays on offer.
      if (own != SegmentSlots::REFEREE && !local && segment.hasReferee && segment.refereeCharacter == character)
        return false;
      for (std::size_t b = segment.first; b < segment.first + segment.count; ++b) {
        const BookedSlot& slot = booked_[b];
        // Another card that stands for this character, such as one carrying his number as its
        // icon, blocks him even from its own slot.
        if (slot.icon > 0 && slot.icon == character) return false;
        if (!slot.isWrestler) continue;
        const bool thisSlot = edited && slot.slot == own;
        // Example with cards 101 and 102 of character 14, and 101 booked in another segment: by
        // character, 102 is refused; by card, 102 passes unless character 14 also fills a
        // different slot of the edited segment.
        const bool clash = byCharacter
                               ? slot.character == character && !local
                               : slot.wrestlerId == wrestler.id || (edited && !thisSlot && slot.character == character);
        // The first clash settles the answer and later slots are not read.
        if (clash) return thisSlot;
      }
    }
    return true;
  }
  for (std::size_t i = 0; i < context_.show->segments.size(); ++i) {
    const Segment& segment = ShowSegment(i);
    const bool edited = static_cast<int32_t>(i) == context_.segmentID;
    // Draw and stipulation sponsors are exclusive as a group: one draw card on the show blocks
    // every other draw card, even with a different id. Only the flavour slot of each segment is
    // read for them.
    if (card.IsDrawSponsor() || card.IsStipulationSponsor()) {
      const BaseCard* flavor = SlotCard(segment, SegmentSlots::FLAVOR_CARD);
      const bool same = flavor && (card.IsDrawSponsor() ? flavor->IsDrawSponsor() : flavor->IsStipulationSponsor());
      if (same) return edited && own == SegmentSlots::FLAVOR_CARD;
      continue;
    }
    for (std::size_t j = 0; j < segment.cards.size(); ++j) {
      const BaseCard* slot = segment.cards[j].get();
      // Other cards are matched by id alone, whatever kind of card fills the slot.
      if (slot && slot->id == card.id) return edited && static_cast<int32_t>(j) == own;
    }
  }
  return true;
}

// Flattens the show into one list of filled slots plus a range for each segment. Segments with 3,
// 0 and 2 filled slots get first = 0, 3, 3 and count = 3, 0, 2.
void SegmentEligibility::ReadBooked() const {
  booked_.clear();
  bookedSegments_.clear();
  for (std::size_t i = 0; i < context_.show->segments.size(); ++i) {
    const Segment& segment = ShowSegment(i);
    BookedSegment entry;
    // A referee who does not resolve to a wrestler leaves hasReferee false, so character 0 is
    // never compared by mistake.
    if (const WrestlerBaseCard* referee = AsWrestler(segment.referee.get())) {
      entry.hasReferee = true;
      entry.refereeCharacter = referee->characterNumber;
    }
    entry.first = booked_.size();
    for (std::size_t j = 0; j < segment.cards.size(); ++j) {
      const BaseCard* slot = segment.cards[j].get();
      if (slot == nullptr) continue;
      BookedSlot booked;
      // Empty slots are left out of the list, so the original slot number must be stored for the
      // comparison with the picker's slot.
      booked.slot = static_cast<int32_t>(j);
      booked.icon = slot->icon;
      if (const WrestlerBaseCard* other = AsWrestler(slot)) {
        booked.isWrestler = true;
        booked.character = other->characterNumber;
        booked.wrestlerId = other->id;
      }
      booked_.push_back(booked);
    }
    entry.count = booked_.size() - entry.first;
    // An entry is added even for a segment without cards, because PassesOncePerShow takes the
    // position in this list as the segment number.
    bookedSegments_.push_back(entry);
  }
  bookedRead_ = true;
}

// The brand test of the cards that list wrestlers: each brand takes only cards whose wrestlers
// are all on its roster (no limit on the crossover show).
bool SegmentEligibility::PassesFlavorBrand(const FlavorBaseCard& card) const {
  const IPlayerController& player = IPlayerController::Instance();
  // Unlike PassesBrand, there is no exception for locals here.
  if (!player.IsSecondActive() || context_.isCrossover) return true;
  // Asks about the opposite brand and refuses on a yes, so a wrestler found on neither roster does
  // not block the card.
  return player.IsSecondFed() ? !card.IsWrestlerInFirstFed() : !card.IsWrestlerInSecondFed();
}

bool SegmentEligibility::HasCatalogueSides(const FlavorBaseCard& card) const {
  const DataLoader& loader = DataLoader::Instance();
  const auto known = [&](int32_t id) { return loader.FindWrestler(id) != nullptr; };
  // The empty tests are needed because all_of is true for an empty range, so a card without
  // wrestlers on one side would otherwise count as complete.
  const bool whole = !card.CardsA().empty() && !card.CardsB().empty() &&
                     std::all_of(card.CardsA().begin(), card.CardsA().end(), known) &&
                     std::all_of(card.CardsB().begin(), card.CardsB().end(), known);
  if (!whole)
    WarnOnce(
        "sides" + std::to_string(card.id),
        fmt::format("Card {} lists an empty side or a wrestler the catalogue lacks (\"{}\" against \"{}\"): refused",
                    card.id, card.unlockRequirements.CardA, card.unlockRequirements.CardB));
  return whole;
}

}  // namespace tuvex
