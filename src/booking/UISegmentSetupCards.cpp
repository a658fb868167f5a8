// The segment setup's companion and conversion cards, the clearing of slots and of a wrestler
// from the week's show, booking the segment back into its tile, and the repeat check.
#include <algorithm>
#include <set>

#include "booking/SegmentSlots.h"
#include "booking/UISegmentSetup.h"
#include "booking/UIShowSetup.h"
#include "data/catalogue/DataLoader.h"
#include "data/seams/UIMerchTableSeam.h"
#include "data/session/BookingSession.h"
#include "platform/core/Log.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"

namespace tuvex {

namespace {

using SegmentType = Segment::SegmentType;

// A wrestler as a flavour card that stands beside another wrestler: a stablemate or a partner.
std::shared_ptr<FlavorBaseCard> Companion(const BaseCard& wrestler, const char* cardClass) {
  // The companion keeps the wrestler's own id, so ClearSegments finds and removes it by id just as
  // it does the wrestler. Its type is EVENT, not WRESTLER, so a seated companion does not pass
  // IsWrestlerSlot and stays out of the current booking's side of the repeat check.
  auto card = std::make_shared<FlavorBaseCard>();
  card->id = wrestler.id;
  card->stringID = wrestler.stringID;
  card->name = wrestler.Name();
  card->cashCost = wrestler.cashCost;
  card->flavorText = wrestler.flavorText;
  card->cardType = CardType::EVENT;
  card->characterStatus = WrestlerBaseCard::Status::All;
  card->characterAlignment = WrestlerBaseCard::Align::All;
  card->characterType = "All";
  card->bonuses = BaseCard::Bonuses{};
  card->bonuses.Push = 1;
  card->cardClass = cardClass;
  return card;
}

// The card id booked in slot j: the seated card's, or the stored id of a show not seated again.
int32_t SlotId(const Segment& segment, std::size_t j) {
  // A seated card wins over the stored id. An index past both lists gives 0, which Ids drops.
  if (j < segment.cards.size() && segment.cards[j]) return segment.cards[j]->id;
  if (j < segment.cardIDs.size()) return segment.cardIDs[j];
  return 0;
}

// A seated card is judged by its type, so a companion carrying a wrestler's id is not counted.
// With just a stored id there is no type to read, and the wrestler catalogue decides instead.
bool IsWrestlerSlot(const Segment& segment, std::size_t j) {
  if (j < segment.cards.size() && segment.cards[j]) return segment.cards[j]->cardType == CardType::WRESTLER;
  if (j >= segment.cardIDs.size() || segment.cardIDs[j] <= 0) return false;
  return DataLoader::Instance().wrestlers.Find(segment.cardIDs[j]) != nullptr;
}

// The result is a set, so neither the order of the slots nor a wrestler seated twice changes a
// comparison. A slot past the end of the segment adds nothing.
std::set<int32_t> Wrestlers(const Segment& segment, std::span<const int32_t> slots) {
  std::set<int32_t> ids;
  for (const int32_t slot : slots)
    if (IsWrestlerSlot(segment, static_cast<std::size_t>(slot)))
      ids.insert(SlotId(segment, static_cast<std::size_t>(slot)));
  return ids;
}

// Unlike Wrestlers, this takes a card of whatever type as long as its id is positive.
std::set<int32_t> Ids(const Segment& segment, std::span<const int32_t> slots) {
  std::set<int32_t> ids;
  for (const int32_t slot : slots)
    if (const int32_t id = SlotId(segment, static_cast<std::size_t>(slot)); id > 0) ids.insert(id);
  return ids;
}

// What the refusal to book says is missing.
const char* KindCardName(SegmentType kind) {
  if (kind == SegmentType::MIC_SPOT) return "mic spot";
  if (kind == SegmentType::SKIT) return "skit";
  return "match";
}

// The slots the repeat check reads for each family of kinds. Slot 0, the kind's own card, is in
// none of them, so the same wrestlers under another match card still count as a repeat.
constexpr std::array<int32_t, 3> SINGLES_COMPARED{2, 4, 6};
constexpr std::array<int32_t, 6> TAG_COMPARED{2, 3, 4, 6, 7, 8};
constexpr std::array<int32_t, 5> MIC_COMPARED{1, 2, 3, 4, 5};
constexpr std::array<int32_t, 6> SKIT_COMPARED{1, 2, 3, 4, 5, 6};

}  // namespace

// Returns null for a card that is not a wrestler. The character number is carried in blockManager
// beside the card id, because several cards can share one character.
std::shared_ptr<FlavorBaseCard> UISegmentSetup::GetWrestlerManager(const std::shared_ptr<BaseCard>& wrestler) {
  const auto* w = dynamic_cast<const WrestlerBaseCard*>(wrestler.get());
  if (!w) return nullptr;
  auto card = Companion(*w, "Faction");
  card->blockManager = w->characterNumber;
  return card;
}

// This is more than a lookup: the partner is cleared from the week's show before the companion is
// made, so call it when the companion is really going to be seated. The early returns, for a card
// that is no wrestler, a missing player or an unknown partner, leave the show untouched.
std::shared_ptr<FlavorBaseCard> UISegmentSetup::GetTagTeamManager(const std::shared_ptr<BaseCard>& wrestler,
                                                                  const FlavorBaseCard& tagTeam) {
  if (!wrestler || wrestler->cardType != CardType::WRESTLER) return nullptr;
  PlayerController* player = Player();
  if (!player) return nullptr;
  const auto partner = player->GetWrestlerCard(tagTeam.SecondTagTeamID(wrestler->id));
  if (!partner) return nullptr;
  ClearWrestler(*partner, player->GetWrestlers());
  return Companion(*partner, "Tag");
}

// The copy keeps the skit's id but takes the type MIC_SPOT, which is what HasKindCard asks of the
// main card in a mic spot segment. The skit's own bonuses are not carried over.
std::shared_ptr<MicSpotBaseCard> UISegmentSetup::GetSkitAsMic(const std::shared_ptr<BaseCard>& skit) {
  const auto* s = dynamic_cast<const SkitBaseCard*>(skit.get());
  if (!s) return nullptr;
  auto mic = std::make_shared<MicSpotBaseCard>();
  mic->id = s->id;
  mic->stringID = s->stringID;
  mic->name = s->Name();
  mic->flavorText = s->flavorText;
  mic->wrestlerMin = s->wrestlerMin;
  mic->wrestlerMax = s->wrestlerMax;
  mic->passCheck = s->passCheck;
  mic->result = s->result;
  mic->costToPlay = s->costToPlay;
  mic->block = s->block;
  mic->icon = s->icon;
  mic->cardType = CardType::MIC_SPOT;
  mic->bonuses = MicSpotBaseCard::TypesBonus{};
  return mic;
}

void UISegmentSetup::ClearCard(int32_t index) {
  Segment* segment = Edited();
  CardList* cards = Cards();
  if (!segment || !cards || index < 0 || index >= static_cast<int32_t>(cards->size())) return;
  auto& slot = (*cards)[static_cast<std::size_t>(index)];
  if (const auto* w = dynamic_cast<const WrestlerBaseCard*>(slot.get()); w && slot->cardType == CardType::WRESTLER) {
    // The character number has to be read before the slot is emptied, since w points into the card
    // and the slot may hold its last reference.
    UIMerchTableSeam::clearID.Call(w->characterNumber);
    slot = nullptr;
    // Runs after the slot is emptied, so the check sees the segment without the wrestler.
    if (Segment::IsMicOrSkit(segment->segmentType)) CheckCardCompatibility(0);
  } else {
    slot = nullptr;
  }
  if (UISegment* tile = segmentDisplay.Get()) SetData(*tile);
}

// Collects the ids of the listed cards that share the wrestler's character, then clears in one of
// two widths. Say cards 10, 11 and 12 are one character and 11 is passed. If cachedIsABCDOwned is
// false or the edited segment is a tournament match, all three leave the whole show. Otherwise 11
// leaves the whole show, while 10 and 12 leave just the edited segment.
void UISegmentSetup::ClearWrestler(const WrestlerBaseCard& wrestler,
                                   const std::vector<std::shared_ptr<WrestlerBaseCard>>& wrestlers) {
  std::set<int32_t> taken;
  for (const auto& w : wrestlers)
    if (w && w->characterNumber == wrestler.characterNumber) taken.insert(w->id);
  Segment* segment = Edited();
  if (!wrestler.cachedIsABCDOwned || (segment && segment->isTournamentMatch)) {
    for (const int32_t id : taken) ClearSegments(id);
    return;
  }
  ClearSegments(wrestler.id);
  if (!segment) return;
  const PlayerController* player = Player();
  for (auto& card : segment->cards) {
    if (!card || !taken.count(card->id)) continue;
    // A champion stays in a title match here, as in ClearSegments.
    if (segment->isTitleMatch && player && player->IsChamp(card->id)) continue;
    card = nullptr;
    segment->isPendingSetup = true;
  }
}

// Removes a wrestler from the week's show along with cards that depend on them: tag team and blood
// feud cards that name the wrestler, and cards whose icon is the wrestler's character number.
// isPendingSetup is set when a card with the wrestler's own id goes, not when a dependent card
// does.
void UISegmentSetup::ClearSegments(int32_t wrestlerId) {
  if (!UIShowSetup::week) return;
  const std::shared_ptr<Show> show = UIShowSetup::week->GetShow();
  if (!show) return;
  const PlayerController* player = Player();
  const bool champ = player && player->IsChamp(wrestlerId);
  const auto* catalogueWrestler = DataLoader::Instance().wrestlers.Find(wrestlerId);
  const Segment* edited = Edited();
  for (Segment& seg : show->segments) {
    const bool own = &seg == edited;
    for (auto& card : seg.cards) {
      if (!card) continue;
      // In the edited segment just wrestlers and events are looked at. Without this, clearing a
      // partner would also take away the tag team card there that names them.
      if (own && card->cardType != CardType::WRESTLER && card->cardType != CardType::EVENT) continue;
      if (card->id == wrestlerId) {
        if (seg.isTitleMatch && champ) continue;
        card = nullptr;
        seg.isPendingSetup = true;
      } else if (card->icon < 1) {
        const auto* flavor = dynamic_cast<const FlavorBaseCard*>(card.get());
        const bool teamCard = card->cardType == CardType::TAG_TEAM || card->cardType == CardType::BLOOD_FEUD;
        // Reached when the icon is below 1, so the card is tied to no character and its
        // requirements are asked instead.
        if (flavor && teamCard && flavor->IsContainRequirements({wrestlerId})) card = nullptr;
      } else if (catalogueWrestler && (*catalogueWrestler)->characterNumber == card->icon) {
        card = nullptr;
      }
    }
    if (seg.referee && seg.referee->id == wrestlerId) seg.referee = nullptr;
  }
}

// Tag matches and battle royals fall through to MATCH, like singles.
CardType UISegmentSetup::KindCard(SegmentType kind) {
  if (kind == SegmentType::MIC_SPOT) return CardType::MIC_SPOT;
  if (kind == SegmentType::SKIT) return CardType::SKIT;
  return CardType::MATCH;
}

bool UISegmentSetup::HasKindCard() const {
  const Segment* segment = Edited();
  const auto main = CardAt(SegmentSlots::MAIN_CARD);
  return segment && main && main->cardType == KindCard(segment->segmentType);
}

bool UISegmentSetup::CheckReady() { return HasKindCard(); }

// The refusals come first and leave the tile bound, so the player can go on editing. Once past
// them, the repeat check and the tile's update run before the binding is dropped.
void UISegmentSetup::BookSegment() {
  UISegment* tile = segmentDisplay.Get();
  Segment* segment = Edited();
  if (!tile || !segment) {
    platform::Log("UISegmentSetup.BookSegment: no segment is bound; nothing booked");
    return;
  }
  // The show rates a segment by its kind's card: without it the segment would play unrated.
  if (!HasKindCard()) {
    platform::Log("UISegmentSetup.BookSegment: segment {} has no {} card in slot 0; not booked", segment->id,
                  KindCardName(segment->segmentType));
    return;
  }
  const bool matchKind = Segment::IsMatchKind(segment->segmentType) && !Segment::IsBattleRoyal(segment->segmentType);
  const auto flavor = CardAt(SegmentSlots::FLAVOR_CARD);
  // In a match other than a battle royal, a flavour card whose IsDuplicate is true waives the
  // repeat check. In the remaining cases DuplicateSegment decides.
  const bool duplicate = matchKind && flavor && flavor->IsDuplicate() ? false : DuplicateSegment();
  segment->Duplicate = duplicate;
  tile->SetSegmentData(segment->cards);
  segmentDisplay = nullptr;
  BookingSession::Instance().setupSegment = nullptr;
  UIController* screens = UIController::Instance();
  if (screens) screens->Open(ScreenType::ShowSetup);
  if (auto* board = screens ? dynamic_cast<UIShowSetup*>(screens->GetScreen(ScreenType::ShowSetup)) : nullptr) {
    board->UpdateShow(duplicate);
  } else {
    // The board's rebuild and its repeat warning do not depend on the board's widgets.
    UIShowSetup().UpdateShow(duplicate);
  }
}

bool UISegmentSetup::DuplicateSegment() const {
  const Segment* segment = Edited();
  const PlayerController* player = Player();
  if (!segment || !player || !UIShowSetup::week) return false;
  const Week& week = *UIShowSetup::week;
  if (week.showID <= 0 || week.number == Week::HOUSE_SHOW) return false;
  const ShowList& shows = player->MyShows();
  // The show compared with sits at index showID - 1: a showID of 3 reads index 2 and needs at
  // least three shows in the list. A showID of 0 has no earlier show and was turned away above.
  if (week.showID - 1 >= static_cast<int32_t>(shows.size())) return false;
  const auto& previous = shows[static_cast<std::size_t>(week.showID - 1)];
  if (!previous) return false;
  const SegmentType kind = segment->segmentType;
  for (const Segment& old : previous->segments) {
    if (old.segmentType != kind) continue;
    if (Segment::IsSingleKind(kind) || Segment::IsTagKind(kind)) {
      const std::span<const int32_t> slots = Segment::IsSingleKind(kind) ? std::span<const int32_t>(SINGLES_COMPARED)
                                                                         : std::span<const int32_t>(TAG_COMPARED);
      const std::set<int32_t> mine = Wrestlers(*segment, slots);
      const std::set<int32_t> theirs = Ids(old, slots);
      // A match repeats when the wrestlers booked now are all among the earlier ids: {7, 9}
      // against {7, 9, 12} is a repeat, {7, 9, 12} against {7, 9} is not. Swapping sides makes no
      // difference. std::includes needs sorted ranges, which the sets provide.
      if (std::includes(theirs.begin(), theirs.end(), mine.begin(), mine.end())) return true;
    } else if (Segment::IsMicOrSkit(kind)) {
      const std::span<const int32_t> slots = kind == SegmentType::MIC_SPOT ? std::span<const int32_t>(MIC_COMPARED)
                                                                           : std::span<const int32_t>(SKIT_COMPARED);
      // Talk segments must match exactly, so {7, 9} against {7, 9, 12} is no repeat. Kinds outside
      // these two branches are not compared at all.
      if (Wrestlers(*segment, slots) == Wrestlers(old, slots)) return true;
    }
  }
  return false;
}

}  // namespace tuvex
