/*
 * Runs the setup screen for one show segment: it works out which cards each slot may offer, stores
 * the picks in the segment's card row and derives the state of the buttons, labels and pictures.
 * Binding a tile through SetData fills the pickers and then runs the display and button steps. A
 * pick enters through UpdateOption, which changes the row and normally ends in SetData again, so
 * the view is rebuilt from the segment rather than patched. The bound tile and the session flags
 * are static and so shared by the setup screens, while the rule sets and view options belong to
 * the instance. SetupTagTeam must run before FillPrepared, because the eligibility rules read
 * those sets.
 */
#include "booking/UISegmentSetup.h"

#include <algorithm>
#include <utility>

#include "booking/SegmentEligibility.h"
#include "booking/SegmentSlots.h"
#include "booking/UIShowSetup.h"
#include "data/catalogue/DataLoader.h"
#include "data/seams/UIMerchTableSeam.h"
#include "data/seams/UIPopUpSeam.h"
#include "data/session/BookingSession.h"
#include "data/session/GameEvents.h"
#include "data/session/TutorialState.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"

namespace tuvex {

const platform::Color UISegmentSetup::DISABLED_LABEL{0.78f, 0.78f, 0.78f, 0.5f};
const platform::Color UISegmentSetup::SPONSOR_GREEN{0, 1, 0, 1};

// These references are bound once, during static initialization, and cannot be pointed elsewhere
// later. Assigning to one writes straight into the session object, so code that reads the session
// sees the change at once.
CardFilter& UISegmentSetup::currentFilter = BookingSession::Instance().currentFilter;
Segment::SegmentType& UISegmentSetup::segmentType = BookingSession::Instance().segmentType;
bool& UISegmentSetup::isBloodFeud = BookingSession::Instance().isBloodFeud;
bool& UISegmentSetup::isDataChanged = BookingSession::Instance().isDataChanged;
// One binding serves the setup screens together. Get() can yield null, so each use here tests the
// tile before reading its segment.
platform::Ref<UISegment> UISegmentSetup::segmentDisplay;

namespace {

using SegmentType = Segment::SegmentType;

bool IsWrestler(const std::shared_ptr<BaseCard>& card) { return card && card->cardType == CardType::WRESTLER; }

// Null covers an empty card, a card of another type, and a card marked WRESTLER whose object is
// not a WrestlerBaseCard. Callers need only the one null test.
const WrestlerBaseCard* AsWrestler(const std::shared_ptr<BaseCard>& card) {
  return IsWrestler(card) ? dynamic_cast<const WrestlerBaseCard*>(card.get()) : nullptr;
}

// The holders of a belt in the player's champion map (empty places included).
std::vector<std::shared_ptr<WrestlerBaseCard>> HoldersOf(const PlayerController& player, Segment::TitleMatchType belt) {
  // The first entry for the belt wins, and the list is returned as a copy. A belt with no entry
  // gives an empty list, which callers can loop over without a special case.
  for (auto& slots : player.Champions())
    if (slots.type == belt) return slots.holders;
  return {};
}

}  // namespace

UISegmentSetup::UISegmentSetup() {
  // A change to the collection under a setup screen redraws its pickers when it comes back; one
  // subscription serves every setup screen, as the mark is the session's.
  static const bool subscribed = [] {
    // The handler captures nothing and touches only a static flag, so it does not depend on the
    // screen that happened to subscribe first still being alive.
    GameEvents::Instance().collectionChanged.Add([] { isDataChanged = true; });
    return true;
  }();
  (void)subscribed;
}

PlayerController* UISegmentSetup::Player() { return UIController::Player(); }

Segment* UISegmentSetup::Edited() const {
  UISegment* tile = segmentDisplay.Get();
  return tile ? tile->currentSegment : nullptr;
}

UISegmentSetup::CardList* UISegmentSetup::Cards() const {
  Segment* segment = Edited();
  return segment ? &segment->cards : nullptr;
}

// Null means either an empty slot or an index outside the row, including when no segment is bound.
// Code that must tell these apart has to check the row itself.
std::shared_ptr<BaseCard> UISegmentSetup::CardAt(int32_t slot) const {
  const CardList* cards = Cards();
  if (!cards || slot < 0 || slot >= static_cast<int32_t>(cards->size())) return nullptr;
  return (*cards)[static_cast<std::size_t>(slot)];
}

// A slot the current layout leaves out yields null even though its selector exists. Until ShowKind
// has filled kindSlots_, the size test fails and the selector is returned without that filter.
UISelector* UISegmentSetup::PickerAt(int32_t slot) const {
  if (slot < 0 || slot >= SlotCount()) return nullptr;
  const auto i = static_cast<std::size_t>(slot);
  if (i < kindSlots_.size() && !kindSlots_[i]) return nullptr;
  return selectors[i].Get();
}

// Marks the slots the kind's layout uses, starting from all false so nothing carries over from the
// previous kind. With six selectors and places 0, 2 and 3, only those three are marked; an option
// index outside the selectors is skipped.
void UISegmentSetup::ShowKind(SegmentType kind) {
  kindSlots_.assign(selectors.size(), false);
  for (const PickerPlace& place : Layout(kind))
    if (place.optionIndex >= 0 && place.optionIndex < SlotCount())
      kindSlots_[static_cast<std::size_t>(place.optionIndex)] = true;
}

// Gathers a snapshot for the eligibility rules. The sets are copied as they stand now, so
// SetupTagTeam has to run first; a missing tile gives segment ID -1, and without a week the week
// fields keep their defaults.
BookingContext UISegmentSetup::Context() const {
  BookingContext context;
  UISegment* tile = segmentDisplay.Get();
  context.segment = Edited();
  context.segmentID = tile ? tile->segmentID : -1;
  PlayerController* player = Player();
  // The player state holds the show, so the pointer outlives the context's use.
  context.show = player ? player->CurrentShow().get() : nullptr;
  if (UIShowSetup::week) {
    context.weekNumber = UIShowSetup::week->number;
    context.showTypeID = UIShowSetup::week->ShowTypeID();
  }
  context.isCrossover = UIShowSetup::IsCrossover();
  context.isTutorial = TutorialState::IsRunning();
  context.sets = sets;
  return context;
}

void UISegmentSetup::OnEnable() {
  const UIController* screens = UIController::Instance();
  if (screens && screens->IsPreviousShowSetup())
    if (platform::UIScrollView* view = scroll.Get()) view->SetVerticalNormalizedPosition(1);
  UISegment* tile = segmentDisplay.Get();
  if (!tile || !tile->currentSegment) return;
  // The binding is shared by the kinds' screens: only the bound kind's screen reloads.
  if (GetGameObject() && ScreenOf(tile->currentSegment->segmentType) != screenType) return;
  // SetData clears the changed flag itself, so one change to the collection causes one reload
  // here.
  if (isDataChanged) SetData(*tile);
  // Picks up a shuffle that CheckButtons put off because the screen's object was inactive. The
  // flag is lowered before the call, so the shuffle runs once.
  if (isQuickPending) {
    isQuickPending = false;
    QuickShuffle();
    Redraw();
  }
}

// Rebuilds the sets the eligibility rules read. They are cleared before the early return, so with
// no segment or player they end up empty instead of describing an earlier segment. Cards to be
// kept out for inactivity, a title defence or an icon's earlier appearance are gathered in
// tagteam3.
void UISegmentSetup::SetupTagTeam() {
  Segment* edited = Edited();
  PlayerController* player = Player();
  sets.tagteam1.clear();
  sets.tagteam2.clear();
  sets.tagteam3.clear();
  sets.tagteam4.clear();
  sets.tagteam5.clear();
  sets.tagteam1Chars.clear();
  if (!edited || !player) return;
  if (!Segment::IsBattleRoyal(edited->segmentType)) sets.FillSides(*edited);

  const auto wrestlers = player->GetWrestlers();
  for (const auto& w : wrestlers)
    if (w && !w->IsActive()) sets.tagteam3.insert(w->id);

  // Title holders defending elsewhere on the show may not be booked here.
  std::set<int32_t> blockedIds;
  std::set<int32_t> blockedChars;
  std::set<int32_t> ownTitleChars;
  // Characters holding the belt at stake here are exempt from the blocking below, so a champion
  // with two belts can still be booked in this title match when the other belt is defended
  // elsewhere on the show.
  if (edited->isTitleMatch)
    for (const auto& holder : HoldersOf(*player, edited->titleMatchType))
      if (holder) ownTitleChars.insert(holder->characterNumber);
  if (const std::shared_ptr<Show> show = player->CurrentShow()) {
    for (const Segment& seg : show->segments) {
      if (!seg.isTitleMatch) continue;
      // Skipping segments with the same belt also skips the edited segment itself, whose own
      // champions must not be blocked.
      if (edited->isTitleMatch && seg.titleMatchType == edited->titleMatchType) continue;
      for (const auto& holder : HoldersOf(*player, seg.titleMatchType)) {
        if (!holder || ownTitleChars.count(holder->characterNumber)) continue;
        blockedIds.insert(holder->id);
        blockedChars.insert(holder->characterNumber);
      }
    }
  }

  // Icons who already appeared in an earlier show of the month.
  std::set<int32_t> monthIds;
  if (UIShowSetup::week) {
    const int32_t showID = UIShowSetup::week->showID;
    const ShowList& shows = player->MyShows();
    // Shows are grouped in fours by ID, and the loop covers those before the current one. For show
    // 10 it starts at 10 - 10 % 4 = 8 and reads 8 and 9; for show 8 it reads none. The second
    // bound guards against an ID beyond the list.
    for (int32_t i = std::max(0, showID - showID % 4); i < showID && i < static_cast<int32_t>(shows.size()); ++i)
      if (const auto& show = shows[static_cast<std::size_t>(i)])
        for (const Segment& seg : show->segments) monthIds.insert(seg.cardIDs.begin(), seg.cardIDs.end());
  }

  const auto titleHolders = edited->isTitleMatch ? HoldersOf(*player, edited->titleMatchType)
                                                 : std::vector<std::shared_ptr<WrestlerBaseCard>>{};
  for (const auto& w : wrestlers) {
    if (!w) continue;
    if (w->isIcon && monthIds.count(w->id)) sets.tagteam3.insert(w->id);
    // A card with cachedIsABCDOwned set is blocked only when that exact card is a holder. Any
    // other card is blocked when it shares a holder's character number, so a different card of the
    // same champion is kept out too.
    if (w->cachedIsABCDOwned ? blockedIds.count(w->id) != 0 : blockedChars.count(w->characterNumber) != 0)
      sets.tagteam3.insert(w->id);
    // The size counts empty places as well, so this tests for a belt with two places, not two
    // present champions. Despite the set's name, card IDs go into it: each card that shares a
    // holder's character is added.
    if (titleHolders.size() == 2)
      for (const auto& holder : titleHolders)
        if (holder && holder->characterNumber == w->characterNumber) sets.tagteam1Chars.insert(w->id);
  }
}

// For filling one picker on its own: it rebuilds the sets first. SetData calls FillPrepared
// directly so that this work is not repeated for each slot.
void UISegmentSetup::FillPicker(UISelector& picker) {
  SetupTagTeam();
  FillPrepared(picker);
}

void UISegmentSetup::FillPrepared(UISelector& picker) {
  picker.cards.clear();
  PlayerController* player = Player();
  if (!player) return;
  SegmentEligibility rules(Context());
  const PickerPlace place = picker.Place();
  for (const auto& card : player->MyCards())
    if (card && rules.CheckCardPlayable(card.get(), &place)) picker.cards.push_back(card);
  // The rules object may raise this flag while checking cards, so it is read after the loop. It is
  // only ever raised here; SetData lowers it before the pickers are filled, so one picker's result
  // survives the next one's.
  if (rules.isBloodFeud) isBloodFeud = true;
}

void UISegmentSetup::SetData(UISegment& tile) {
  // The binding comes first because Edited, Cards and CardAt below all read through it.
  segmentDisplay = &tile;
  BookingSession::Instance().setupSegment = tile.currentSegment;
  isBloodFeud = false;
  isDataChanged = false;
  Segment* segment = tile.currentSegment;
  if (!segment) {
    platform::Log("UISegmentSetup.SetData: the tile shows no segment; nothing to set up");
    return;
  }
  currentFilter = segment->segmentFilter;
  segmentType = segment->segmentType;
  ShowKind(segment->segmentType);
  SetTitleCards(*segment);
  // Start from no skit and the standard match; the slot loop replaces these when the main card is
  // a skit or a match.
  UIShowSetup::currentSkitId = 0;
  UIShowSetup::currentMatchId = UIShowSetup::STANDARD_MATCH;
  UIShowSetup::currentType = segment->segmentType;
  if (segment->cards.empty()) segment->cards.assign(selectors.size(), nullptr);
  // A row shorter than the layout (a corrupt save) is padded so that every slot can be read.
  if (segment->cards.size() < selectors.size()) segment->cards.resize(selectors.size());

  options.resize(selectors.size());
  const DataLoader& loader = DataLoader::Instance();
  // The sets the rules read depend on the show, not on the picker: worked out once for all rows.
  SetupTagTeam();
  for (int32_t s = 0; s < SlotCount(); ++s) {
    OptionView& view = options[static_cast<std::size_t>(s)];
    UISelector* picker = PickerAt(s);
    if (!picker) {
      // Resetting the whole view hides what a previous kind may have left in a slot this kind does
      // not use.
      view = OptionView{};
      continue;
    }
    view.buttonShown = true;
    view.buttonInteractable = true;
    FillPrepared(*picker);
    // The button stays shown but cannot be pressed when there is nothing to choose or a program
    // already occupies the slot.
    if (picker->cards.empty() || loader.IsProgramOccupied(segment->id, s)) view.buttonInteractable = false;
    if (s == SegmentSlots::MAIN_CARD)
      if (const auto main = CardAt(0)) {
        if (main->cardType == CardType::MATCH) UIShowSetup::currentMatchId = main->id;
        if (main->cardType == CardType::SKIT) UIShowSetup::currentSkitId = main->id;
      }
  }
  UpdateFeud();
  SetWrestlerButtons();
  UpdateDisplay();
  CheckButtons();
  const bool talk = Segment::IsMicOrSkit(segment->segmentType);
  // Label colours follow buttonInteractable, so this pass comes after the loop that settles it. An
  // enabled main slot of a mic or skit segment gets a black label, other enabled slots white.
  for (int32_t s = 0; s < SlotCount(); ++s) {
    OptionView& view = options[static_cast<std::size_t>(s)];
    if (!view.buttonInteractable)
      view.labelColor = DISABLED_LABEL;
    else
      view.labelColor = s == 0 && talk ? platform::Color::Black() : platform::Color::White();
  }
  Redraw();
}

// Applies one pick to the segment. The card is checked, possibly converted to a manager, and
// written to the row before the buttons and compatibility are worked out, since those steps should
// see the new row. Outside autofill it ends by reloading the screen.
void UISegmentSetup::UpdateOption(int32_t index, std::shared_ptr<BaseCard> card) {
  Segment* segment = Edited();
  CardList* cards = Cards();
  if (!segment || !cards) {
    platform::Log("UISegmentSetup.UpdateOption: no segment is bound; the pick is dropped");
    return;
  }
  // A pick that brings no card (a quick pick whose suggestion is gone) changes nothing.
  if (!card) {
    platform::Log("UISegmentSetup.UpdateOption: the pick for slot {} brought no card; nothing changes", index);
    return;
  }
  if (index < 0) {
    platform::Log("UISegmentSetup.UpdateOption: slot {} does not exist; nothing changes", index);
    return;
  }
  if (index >= SlotCount() || index >= static_cast<int32_t>(cards->size())) {
    // The referee is kept on the segment, not in the card row. Any other index past the row stores
    // nothing, though the refresh below still runs.
    if (index == SegmentSlots::REFEREE) segment->referee = card;
  } else {
    auto& slot = (*cards)[static_cast<std::size_t>(index)];
    // Only replacing one wrestler card with a different one clears the old character's merch ID.
    // Picking the same card again, or a card of another type, leaves it alone.
    if (const auto* old = AsWrestler(slot); old && IsWrestler(card) && old->id != card->id)
      UIMerchTableSeam::clearID.Call(old->characterNumber);
    if (index == SegmentSlots::MAIN_CARD) {
      if (card->cardType == CardType::MATCH) {
        UIShowSetup::currentMatchId = card->id;
        // When the check refuses, the method leaves before the row is written, so the slot keeps
        // its card and no refresh follows.
        if (card->IsLoser() && !LoserLeavesTownChecks(*card)) return;
      }
      if (card->cardType == CardType::SKIT) UIShowSetup::currentSkitId = card->id;
    }
    const SegmentType kind = segment->segmentType;
    const bool singles = Segment::IsSingleKind(kind);
    // In single kinds the odd slots from 3 to 9 hold a companion to the wrestler in the slot
    // before. A wrestler picked for one is stored as the manager card GetWrestlerManager returns,
    // not as the picked card.
    const bool companionSlot = (singles && (index == 3 || index == 5 || index == 7 || index == 9)) ||
                               (kind == SegmentType::TAG2_MATCH && index == SegmentSlots::TAG_SIDE2_CARD);
    std::shared_ptr<BaseCard> stored = card;
    if (index == 0 && kind == SegmentType::MIC_SPOT && card->cardType == CardType::SKIT) {
      stored = GetSkitAsMic(card);
    } else if (card->cardType == CardType::WRESTLER && companionSlot) {
      stored = GetWrestlerManager(card);
    } else if (card->cardType == CardType::TAG_TEAM &&
               (singles || (kind == SegmentType::TAG2_MATCH && index == SegmentSlots::TAG_SIDE2_CARD))) {
      const auto* team = dynamic_cast<const FlavorBaseCard*>(card.get());
      // The team's manager is chosen to suit the wrestler beside it: in a single kind, a team
      // picked for slot 5 is matched with the card in slot 4. If the card is not a FlavorBaseCard,
      // null is stored and the slot becomes empty.
      const int32_t beside = singles ? index - 1 : SegmentSlots::TAG2_SINGLE_WRESTLER;
      stored = team ? GetTagTeamManager(CardAt(beside), *team) : nullptr;
    }
    (*cards)[static_cast<std::size_t>(index)] = std::move(stored);
    // This looks at the picked card, not the stored one, so an icon that was turned into a manager
    // still triggers the icon rule.
    if (const auto* w = AsWrestler(card); w && w->isIcon) IconRule(index);
  }
  ResetWrestlerButtons();
  SetWrestlerButtons();
  CheckCardCompatibility(index);
  // Autofill makes picks in a run, so only the sets are renewed for the next pick and the reload
  // is skipped.
  if (UIShowSetup::isAutofill) {
    SetupTagTeam();
    return;
  }
  CheckUnlocks();
  if (UISegment* tile = segmentDisplay.Get()) SetData(*tile);
}

void UISegmentSetup::UpdateDisplay() {
  const CardList* cards = Cards();
  Segment* segment = Edited();
  if (!cards || !segment || UIShowSetup::isAutofill) return;
  const Look* screens = Look::Instance();
  const bool tutorial = TutorialState::IsRunning();
  options.resize(selectors.size());
  for (int32_t i = 0; i < SlotCount(); ++i) {
    UISelector* picker = PickerAt(i);
    if (!picker) continue;
    OptionView& view = options[static_cast<std::size_t>(i)];
    const std::shared_ptr<BaseCard> card = CardAt(i);
    picker->selectedCard = card;
    // The pick button gives way to the card's picture once a slot is filled, except for a match
    // card, which keeps it. This overrides the value SetData set earlier.
    view.buttonShown = !card || card->cardType == CardType::MATCH;
    view.logoShown = card != nullptr;
    view.picture.clear();
    view.name.clear();
    view.nameFont.clear();
    view.nameColor = platform::Color::White();
    if (!card) {
      view.logoInteractable = false;
      view.cancelShown = false;
      continue;
    }
    if (card->cardType == CardType::MATCH) headerLogo = card->FrontImage();
    const bool label = i < static_cast<int32_t>(labelSlots.size()) && labelSlots[static_cast<std::size_t>(i)];
    if (label) {
      view.name = card->Name();
      view.nameColor = card->cardType == CardType::SPONSOR ? SPONSOR_GREEN : platform::Color::White();
    } else if (picker->type == CardType::MIC_SPOT || picker->type == CardType::SKIT) {
      view.picture = card->HeadshotImage();
      view.name = card->Name();
    } else if (picker->type == CardType::WRESTLER) {
      view.picture = card->BlackshotImage();
      view.name = card->Name();
      if (const auto* w = AsWrestler(card); w && screens)
        view.nameFont = screens->GetFactionFontName(w->faction, w->WrestlerType());
    } else {
      view.picture = card->HeadshotImage();
    }
    // A slot whose programCards entry is set is locked: its card can be neither opened nor
    // cancelled. Slots beyond the end of that list count as free.
    const bool fixed =
        i < static_cast<int32_t>(segment->programCards.size()) && segment->programCards[static_cast<std::size_t>(i)];
    view.logoInteractable = !fixed;
    view.cancelShown = view.logoInteractable && !tutorial;
  }
  // The champion's side of a title match is not the player's to clear.
  if (segment->isTitleMatch) {
    // This runs after the loop, which would otherwise turn cancelling back on. The defending side
    // is slot 2 in MATCH and MATCH3, and slots 2 to 4 in TAG_MATCH and TAG3_MATCH; other kinds
    // lock nothing here.
    std::vector<int32_t> defending;
    const SegmentType kind = segment->segmentType;
    if (kind == SegmentType::MATCH || kind == SegmentType::MATCH3) defending = {2};
    if (kind == SegmentType::TAG_MATCH || kind == SegmentType::TAG3_MATCH) defending = {2, 3, 4};
    for (const int32_t slot : defending)
      if (slot < static_cast<int32_t>(options.size())) options[static_cast<std::size_t>(slot)].cancelShown = false;
  }
}

void UISegmentSetup::CheckButtons() {
  Segment* segment = Edited();
  if (!segment || UIShowSetup::isAutofill) return;
  bookItInteractable = CheckReady();
  bookItLabelColor = bookItInteractable ? platform::Color::White() : DISABLED_LABEL;
  ShowBonuses();
  // The pending mark is only ever set here. A segment that becomes ready keeps it until other code
  // clears it.
  if (!segment->isPendingSetup && !bookItInteractable) segment->isPendingSetup = true;

  const DataLoader& loader = DataLoader::Instance();
  const UIController* screens = UIController::Instance();
  const bool fromBoard = screens && screens->Current() && screens->Current()->screenType == ScreenType::ShowSetup;
  const int32_t showType = UIShowSetup::week ? UIShowSetup::week->ShowTypeID() : -1;
  if (segment->segmentProgram && fromBoard) {
    programShown = true;
    programImage = loader.ShowIcon(showType);
    programDescription = loader.ProgramDescription(segment->id);
  } else if (segment->isTitleMatch && loader.IsProgramOccupied(segment->id)) {
    programShown = true;
    programImage = loader.ShowIcon(showType);
    programDescription = std::string(CHALLENGER_TEXT);
  }

  const bool tutorial = TutorialState::IsRunning();
  contenderIndex = segment->isTitleMatch ? segment->titleMatchType : Segment::TitleMatchType::WORLD;
  titleInteractable = !tutorial;
  titleAlpha = titleInteractable ? 1 : 0.5f;
  // A mic or skit segment needs its main card before quick picking is offered; other kinds need
  // only that the tutorial is not running.
  quickInteractable = !tutorial && (!Segment::IsMicOrSkit(segment->segmentType) || CardAt(0) != nullptr);
  quickAlpha = quickInteractable ? 1 : 0.5f;
  const platform::GameObject* object = GetGameObject();
  // Without an object the screen counts as active and shuffles now. With an inactive one, the
  // shuffle waits for OnEnable.
  if (!object || object->ActiveInHierarchy())
    QuickShuffle();
  else
    isQuickPending = true;

  if (!programShown) {
    programDescription.clear();
  } else if (PlayerController* player = Player(); player && player->IsSecondFed()) {
    // Runs after the description is chosen, because it takes that text and replaces it with the
    // version for the second federation.
    programDescription = loader.ProgramSecondDescription(programDescription);
  }

  const auto main = CardAt(0);
  if (main && main->cardType == CardType::MATCH) {
    if (main->IsReferee()) {
      regularMatchShown = false;
      refereeBookingShown = segment->referee == nullptr;
      refereeImageShown = segment->referee != nullptr;
      refereeImage = segment->referee ? segment->referee->HeadshotImage() : std::string();
      // The referee picker is filled here through FillPicker, which renews the sets itself, so it
      // does not depend on what ran before.
      if (UISelector* referee = refereeBooking.Get()) FillPicker(*referee);
    } else {
      // Changing to a match without a referee drops the one booked earlier, so it cannot linger on
      // the segment unseen.
      segment->referee = nullptr;
      regularMatchShown = true;
      refereeBookingShown = false;
      refereeImageShown = false;
    }
  }
}

void UISegmentSetup::ShowLoserMessage(std::string_view text) { UIPopUpSeam::ShowMessage(text); }

}  // namespace tuvex
