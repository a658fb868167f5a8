// The board's two show-wide aids: autofill, which books every open slot of the show at random
// through the segment setup screens (so that a random booking obeys the same rules as a manual
// one), and rearrange, which shrinks the tile list so that tiles can be dragged into a new order.
#include <algorithm>
#include <array>
#include <string>

#include "booking/SegmentEligibility.h"
#include "booking/UISegment.h"
#include "booking/UISegmentSetup.h"
#include "booking/UIShowSetup.h"
#include "data/cards/MicSpotBaseCard.h"
#include "data/cards/SkitBaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/seams/UIMerchTableSeam.h"
#include "data/seams/UIPopUpSeam.h"
#include "data/session/MerchSession.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "shell/TextSizeScaler.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/kit/PriceCaption.h"

namespace tuvex {

namespace {

using SegmentType = Segment::SegmentType;
using CardList = std::vector<std::shared_ptr<BaseCard>>;

// TryToRearrange tests this week number together with the show types below; a show is refused only
// when both match, so one of those types in another week may still be reordered.
constexpr int32_t P4V_WEEK = 3;
constexpr std::array<int32_t, 3> FIXED_ORDER_SHOW_TYPES{12, 13, 17};
// The odds that a match's card slot keeps only the standard match.
constexpr float STANDARD_MATCH_ODDS = 0.97F;

// Both autofill passes skip these segments, so autofill itself draws no cards for them.
bool IsLaterRound(const Segment& seg) {
  using T = Segment::Tournament;
  return seg.segmentTournament == T::AB || seg.segmentTournament == T::CD || seg.segmentTournament == T::FINAL ||
         seg.segmentTournament == T::ABFINAL;
}

// Gives null for an empty slot or a card of another kind, so callers can test and use the result
// in one condition. The pointer is borrowed from the shared pointer and must not outlive it.
const WrestlerBaseCard* AsWrestler(const std::shared_ptr<BaseCard>& card) {
  return card && card->cardType == CardType::WRESTLER ? dynamic_cast<const WrestlerBaseCard*>(card.get()) : nullptr;
}

// Null entries go too. When no card has this id the list ends up empty, and autofill then leaves
// the slot open.
void KeepOnly(CardList& list, int32_t id) {
  std::erase_if(list, [id](const std::shared_ptr<BaseCard>& c) { return !c || c->id != id; });
}

// The slots autofill leaves to the player whatever their candidates.
bool SkippedSlot(SegmentType type, int32_t slot) {
  // Slots count from 0. In a BATTLE_ROYAL_10, for example, slot 11 may still be filled while slot
  // 12 and those after it are left.
  switch (slot) {
    case 4: return type == SegmentType::TAG_MATCH || type == SegmentType::TAG2_MATCH;
    case 6: return type == SegmentType::MATCH;
    case 7: return type == SegmentType::MATCH || type == SegmentType::TAG2_MATCH;
    case 8:
      return type == SegmentType::MATCH || type == SegmentType::TAG_MATCH || type == SegmentType::MATCH3 ||
             type == SegmentType::TAG2_MATCH;
    case 9: return type == SegmentType::MATCH || type == SegmentType::MATCH3;
    default: return slot >= 12 && type == SegmentType::BATTLE_ROYAL_10;
  }
}

// How many wrestlers the mic spot or skit in slot 0 takes; -1 when slot 0 holds neither.
int32_t TalkSlots(SegmentType type, const std::shared_ptr<BaseCard>& main) {
  // The -1 results mean "no limit known": ApplyKindRules then leaves the candidates of the
  // wrestler slots alone instead of emptying them.
  if (!main) return -1;
  if (type == SegmentType::MIC_SPOT) {
    const auto* mic = dynamic_cast<const MicSpotBaseCard*>(main.get());
    return mic ? mic->wrestlerMin : -1;
  }
  const auto* skit = dynamic_cast<const SkitBaseCard*>(main.get());
  if (!skit) return -1;
  // The maximum counts only for the skits that CheckMinMaxIDs accepts, and it is added to the
  // minimum. With a minimum of 2 and a maximum of 3, such a skit takes 5 wrestlers and another
  // takes 2.
  return skit->wrestlerMin + (DataLoader::CheckMinMaxIDs(skit->id) ? skit->wrestlerMax : 0);
}

// The kind rules: what a segment type's slot may take beyond the manual rules.
void ApplyKindRules(SegmentType type, int32_t slot, const std::shared_ptr<BaseCard>& main, CardList& list) {
  const bool match = type == SegmentType::MATCH || type == SegmentType::MATCH3 || type == SegmentType::MATCH4;
  const bool tag =
      type == SegmentType::TAG_MATCH || type == SegmentType::TAG3_MATCH || type == SegmentType::TAG2_MATCH;
  // In these match types a tag team card is kept out of the odd slots from 3 to 9; the tag types
  // are not touched by this rule.
  if (match && (slot == 3 || slot == 5 || slot == 7 || slot == 9))
    std::erase_if(list, [](const std::shared_ptr<BaseCard>& c) { return c && c->cardType == CardType::TAG_TEAM; });
  // The random number is drawn only for slot 0 of a match or tag type. Below 0.97 the standard
  // match alone remains; otherwise the whole list stays, so the standard match can still come up.
  if ((match || tag) && slot == 0 && platform::RandomFraction() < STANDARD_MATCH_ODDS)
    KeepOnly(list, UIShowSetup::STANDARD_MATCH);
  if ((type == SegmentType::MIC_SPOT && slot >= 1 && slot <= 5) || (type == SegmentType::SKIT && slot >= 1 && slot <= 6)) {
    const int32_t most = TalkSlots(type, main);
    // Wrestlers sit from slot 1 on, so the slot number is also the wrestler's count. With a limit
    // of 2, slots 1 and 2 keep their candidates and slot 3 is emptied. This needs slot 0 to be
    // filled first, which the ascending slot loop takes care of.
    if (most >= 0 && slot > most) list.clear();
  }
}

// Applied to candidates of every kind in the full pass, on top of what the picker offers. The icon
// test concerns wrestlers only.
bool Refused(const BaseCard& card) {
  if (!card.IsActiveNow()) return true;
  if (const auto* w = dynamic_cast<const WrestlerBaseCard*>(&card); w && card.cardType == CardType::WRESTLER && w->isIcon)
    return true;
  return card.IsDuplicate() || card.IsUpset() || card.IsSingleChamp() || card.IsTagChamp() || card.IsReferee() ||
         card.IsLoser();
}

// The list must not be empty; both callers check that first. The list's size is passed as the
// upper bound, so the index relies on RandomInt leaving that bound out.
std::shared_ptr<BaseCard> PickAny(const CardList& list) {
  return list[static_cast<std::size_t>(platform::RandomInt(0, static_cast<int32_t>(list.size())))];
}

}  // namespace

std::string UIShowSetup::AutofillQuestion(int32_t cost) {
  std::string amount = PriceCaption::Of(cost);
  // The question writes its own dollar sign inside the colour tag, so a leading one from the
  // caption is dropped: "$ 1000" becomes "1000" here and is shown as "$ 1000", not "$ $ 1000".
  if (amount.rfind("$ ", 0) == 0) amount.erase(0, 2);
  return "There is a ONE-TIME cost of\n<color=#FF606C>$ " + amount +
         "</color> to autofill this show.\n\nYou can then use shuffle button on this show at no additional "
         "cost.\n\nProceed?";
}

void UIShowSetup::TryToAutofill() {
  PlayerController* player = Player();
  const std::shared_ptr<Show> show = player ? player->CurrentShow() : nullptr;
  if (!show) {
    platform::Log("UIShowSetup.TryToAutofill: no show on the board; nothing to fill");
    return;
  }
  // A show that already carries the mark needs no question, because Autofill charges nothing for
  // it.
  if (show->autofill) {
    Autofill();
    return;
  }
  // Year and month count from 0, so this pair is January of Year 1.
  if (player->Year() == 0 && player->Month() == 0) {
    UIPopUpSeam::ShowMessage(AUTOFILL_JANUARY);
    return;
  }
  UIController* screens = UIController::Instance();
  TextSizeScaler* dialog =
      screens ? TextSizeScaler::Copy(screens->verifyTextCash, GetGameObject(), AutofillQuestion(GetAutofillCost()))
              : nullptr;
  platform::UIButton* yes = dialog ? dialog->yes.Get() : nullptr;
  if (!yes) {
    platform::LogWarning("UIShowSetup.TryToAutofill: no confirmation dialog; the show is not autofilled");
    return;
  }
  // The press comes after this method has returned, so the handler keeps a Ref and asks it for the
  // board at that moment; if there is none, nothing is booked or charged.
  platform::Ref<UIShowSetup> self(this);
  yes->onClick.Add([self] {
    if (UIShowSetup* board = self.Get()) board->Autofill();
  });
}

bool UIShowSetup::CheckFlavorWrestlers(const FlavorBaseCard& flavor, const Show& show) {
  for (const Segment& seg : show.segments)
    for (const auto& card : seg.cards)
      if (const WrestlerBaseCard* w = AsWrestler(card); w && flavor.IsInFlavor(w->id)) return true;
  return false;
}

// Fills one tile's segment through the setup screen of its type. With feudOnly it offers a card to
// slot 1 alone and returns; otherwise it walks the open slots from 0 up, each pick narrowing what
// the later slots may draw.
void UIShowSetup::AutofillSegment(UISegment& tile, bool feudOnly) {
  Segment* seg = tile.currentSegment;
  UIController* screens = UIController::Instance();
  Panel* screen = seg && screens ? screens->GetScreen(UISegmentSetup::ScreenOf(seg->segmentType)) : nullptr;
  auto* setup = dynamic_cast<UISegmentSetup*>(screen);
  if (!setup) {
    platform::LogWarning("UIShowSetup.Autofill: no setup screen for segment {}; left to the player",
                         seg ? seg->id : -1);
    return;
  }
  PlayerController* player = Player();
  const std::shared_ptr<Show> show = player ? player->CurrentShow() : nullptr;
  if (!feudOnly) seg->isPendingSetup = true;
  // The screen is found by segment type, not by tile, so it must be loaded with this tile before
  // its pickers or its context are read.
  setup->SetData(tile);
  const auto pickerAt = [setup](std::size_t s) {
    return s < setup->selectors.size() ? setup->selectors[s].Get() : nullptr;
  };
  if (feudOnly) {
    UISelector* picker = pickerAt(1);
    if (!picker || !show) return;
    CardList list = picker->cards;
    // Removes faction feuds, duplicates and stipulation sponsors. A blood feud is also dropped
    // when one of its wrestlers is already on the show, except in a title match. Other kinds of
    // card stay, so this pass can pick something that is not a feud.
    std::erase_if(list, [&](const std::shared_ptr<BaseCard>& c) {
      if (!c || c->cardType == CardType::FACTION_FEUD || c->IsDuplicate() || c->IsStipulationSponsor()) return true;
      if (c->cardType != CardType::BLOOD_FEUD || seg->isTitleMatch) return false;
      const auto* feud = dynamic_cast<const FlavorBaseCard*>(c.get());
      return !feud || CheckFlavorWrestlers(*feud, *show);
    });
    // Slot 1 may already hold a card from the month's programme, which is not overwritten.
    if (!list.empty() && seg->cards.size() > 1 && !seg->cards[1]) setup->UpdateOption(1, PickAny(list));
    return;
  }
  const DataLoader& loader = DataLoader::Instance();
  const bool talk = Segment::IsMicOrSkit(seg->segmentType);
  for (std::size_t s = 0; s < setup->selectors.size(); ++s) {
    UISelector* picker = pickerAt(s);
    const auto slot = static_cast<int32_t>(s);
    // Cards placed by the programme or the feud pass are kept, and XFACTOR slots are left to the
    // player.
    if (!picker || s >= seg->cards.size() || seg->cards[s] || picker->type == CardType::XFACTOR ||
        loader.IsProgramOccupied(seg->id, slot))
      continue;
    // A copy, so that the filters for this slot do not shorten the picker's own candidates.
    CardList list = picker->cards;
    ApplyKindRules(seg->segmentType, slot, seg->cards.empty() ? nullptr : seg->cards[0], list);
    const PickerPlace place = picker->Place();
    SegmentEligibility rules(setup->Context());
    // The eligibility rules are asked only for FLAVOR pickers; the other slots rely on the
    // picker's candidates and on Refused.
    std::erase_if(list, [&](const std::shared_ptr<BaseCard>& c) {
      if (!c || Refused(*c)) return true;
      return picker->type == CardType::FLAVOR &&
             (c->cardType == CardType::FACTION_FEUD || !rules.CheckCardPlayable(c.get(), &place));
    });
    const auto isLocal = [](const std::shared_ptr<BaseCard>& c) {
      const WrestlerBaseCard* w = AsWrestler(c);
      return w && w->IsLocal();
    };
    // Locals fill a match only when nobody else is left; a mic spot or skit never takes one.
    if (talk || !std::all_of(list.begin(), list.end(), isLocal)) std::erase_if(list, isLocal);
    if (list.empty() || SkippedSlot(seg->segmentType, slot)) continue;
    const std::shared_ptr<BaseCard> pick = PickAny(list);
    setup->UpdateOption(slot, pick);
    const WrestlerBaseCard* picked = AsWrestler(pick);
    // Keeps the pick from being drawn again in this segment. A wrestler takes along every card
    // with the same characterNumber, so another card of that character goes too. A local is not
    // removed from the other pickers, and a card that is no wrestler is removed only as that same
    // card object.
    for (std::size_t o = 0; o < setup->selectors.size(); ++o) {
      UISelector* other = pickerAt(o);
      if (!other || o == s) continue;
      if (picked && !picked->IsLocal()) {
        std::erase_if(other->cards, [picked](const std::shared_ptr<BaseCard>& c) {
          const WrestlerBaseCard* w = AsWrestler(c);
          return w && w->characterNumber == picked->characterNumber;
        });
      } else if (!picked) {
        std::erase(other->cards, pick);
      }
    }
  }
  // A segment that is not ready keeps the cards it got, but its tile is not given them as finished
  // data.
  if (setup->CheckReady()) tile.SetSegmentData(seg->cards);
}

// Clears the segments, lets the programme take its slots, books feuds and then the rest, fills the
// merch table, and only then charges and redraws. Later steps build on earlier ones, so the order
// matters.
void UIShowSetup::Autofill() {
  PlayerController* player = Player();
  const std::shared_ptr<Show> show = player ? player->CurrentShow() : nullptr;
  if (!show) return;
  // Read before the show is marked as autofilled, since the price can depend on how many shows
  // were autofilled this year.
  const int32_t cost = GetAutofillCost();
  const bool paid = show->autofill;
  if (!paid && player->Cash() < cost) {
    if (UIController* screens = UIController::Instance()) screens->NoEnoughCash();
    return;
  }
  // Shared by the booking screens and reset on the last line; a return added in between would have
  // to reset it as well.
  isAutofill = true;
  if (venueChoices.empty())
    platform::Log("UIShowSetup.Autofill: no venue may be chosen for this show; the venue stays");
  else if (const auto& venue =
               venueChoices[static_cast<std::size_t>(platform::RandomInt(0, static_cast<int32_t>(venueChoices.size())))])
    show->venueCard = venue->id;

  UIController* screens = UIController::Instance();
  for (auto& [key, ref] : segments) {
    UISegment* tile = ref.Get();
    if (!tile || tile->segmentID < 0 || !tile->currentSegment) continue;
    Panel* screen = screens ? screens->GetScreen(UISegmentSetup::ScreenOf(tile->currentSegment->segmentType)) : nullptr;
    const auto* setup = dynamic_cast<UISegmentSetup*>(screen);
    // Every slot starts empty, so a shuffle does not keep earlier picks. The list gets one entry
    // per picker because AutofillSegment skips slots beyond its end.
    tile->currentSegment->cards.assign(setup ? setup->selectors.size() : 0, nullptr);
  }
  // Must follow the clearing above, which would wipe the programme's cards, and precede the
  // passes, which leave filled slots alone.
  show->SetProgramSegments();

  // Tiles in the show's segment order, as the feuds book before the wrestlers they need.
  std::vector<UISegment*> tiles;
  // Extra slots' empty tiles have keys from the segment count up, so they are not reached: with 8
  // segments, only keys 0 to 7 are looked up.
  for (std::size_t i = 0; i < show->segments.size(); ++i) {
    const auto at = segments.find(static_cast<int32_t>(i));
    if (at != segments.end() && at->second.Get() && at->second.Get()->currentSegment) tiles.push_back(at->second.Get());
  }
  // Feuds go in across the whole show before any wrestler is drawn. Mic spots and skits are passed
  // over because their slot 1 takes a wrestler.
  for (UISegment* tile : tiles) {
    const Segment& seg = *tile->currentSegment;
    if (Segment::IsMicOrSkit(seg.segmentType) || IsLaterRound(seg)) continue;
    AutofillSegment(*tile, true);
  }
  for (UISegment* tile : tiles)
    if (!IsLaterRound(*tile->currentSegment)) AutofillSegment(*tile, false);

  // The table is cleared and loaded before it is filled. This comes ahead of CheckMerchSpot below,
  // which is given the counts held in MerchSession.
  UIMerchTableSeam::clear.Call();
  UIMerchTableSeam::setData.Call();
  UIMerchTableSeam::fillBest.Call();
  UIMerchTableSeam::merchEarnings.Call();

  if (!paid) {
    // The charge and the paid mark land in the same store commit, so neither survives alone.
    platform::StoreTransaction together(platform::KeyValueStore::Instance());
    show->autofill = true;
    show->autofillmerch = true;
    player->AddCash(-cost);
    player->SaveMyShows();
  }
  // Passing false asks for no repeated-segment warning; UpdateVenue can still warn, as the venue
  // may have just changed.
  UpdateShow(false);
  UpdateVenue();
  CheckMerchSpot(MerchSession::Instance().merchCount, MerchSession::Instance().offered);
  RefreshShowButton();
  RefreshCaptions();
  isAutofill = false;
}

void UIShowSetup::TryToRearrange() {
  if (week && week->number == P4V_WEEK &&
      std::find(FIXED_ORDER_SHOW_TYPES.begin(), FIXED_ORDER_SHOW_TYPES.end(), week->ShowTypeID()) !=
          FIXED_ORDER_SHOW_TYPES.end()) {
    UIPopUpSeam::ShowMessage(NO_REARRANGE);
    return;
  }
  Rearrange();
}

void UIShowSetup::Rearrange() {
  if (platform::UIScrollView* area = segmentArea.Get()) area->SetNormalizedPosition({0, 1});
  platform::GameObject* container = segmentContainer.Get();
  platform::Transform* transform = container ? platform::Transform::Of(container) : nullptr;
  // The list's scale decides the mode, not isRearrange: exactly 1 means this press enters
  // rearrange mode, anything else means it leaves.
  const bool atRest = !transform || transform->LocalScale() == platform::Vector3{1, 1, 1};
  isRearrange = atRest;
  if (platform::UIButton* button = rearrangeButton.Get())
    if (platform::Graphic* image = button->TargetGraphic())
      image->SetColor(atRest ? platform::Color{0.5F, 0.5F, 0.5F, 1} : platform::Color::White());
  if (transform) {
    const platform::Vector3 scale = transform->LocalScale();
    // Entering takes a scale of 1 to 0.65. Leaving goes to exactly 1 rather than dividing back, so
    // the comparison above holds on the next press.
    const platform::Vector3 target = atRest ? platform::Vector3{scale.x * REARRANGE_SCALE, scale.y * REARRANGE_SCALE,
                                                                 scale.z * REARRANGE_SCALE}
                                            : platform::Vector3{1, 1, 1};
    platform::Tweens::Scale(transform, target, 0.1).SetEase(platform::Ease::LINEAR);
  }
  PlayerController* player = Player();
  const std::shared_ptr<Show> show = player ? player->CurrentShow() : nullptr;
  // Runs on the first use for a show only; later presses find the mark set and do not save again.
  if (show && !show->rearrange) {
    show->rearrange = true;
    const Look* look = Look::Instance();
    rerrangePrice = "Free";
    rerrangePriceColor = look ? look->cashColor : Look::GAIN_GREEN;
    if (platform::UILabel* label = rerrangePriceLabel.Get()) {
      label->SetText(rerrangePrice);
      label->SetColor(rerrangePriceColor);
    }
    player->SaveMyShows();
  }
}

}  // namespace tuvex
