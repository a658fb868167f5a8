// Select in the picking mode: the checks that refuse the centred card with their fixed messages,
// the stable lock and the title holder confirmations, and the hand-back to the slot.
#include <memory>

#include "cards/UICards.h"
#include "data/cards/MatchBaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/session/BookingSession.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "shell/TextSizeScaler.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"

namespace tuvex {
namespace {

using Title = Segment::TitleMatchType;

// Compared with the session's current skit id in CheckForceDraw; under any other skit a wrestler's
// merch is not looked at.
constexpr int32_t PROMOTE_MERCH_SKIT = 1208;
// The highest title value ChampVerified takes as a holder slot. The test is a plain numeric range
// from 0, so a title numbered above this one is refused there.
constexpr int LAST_SLOT_TYPE = static_cast<int>(Title::TAGLADIESTRIOS3);

// Does nothing when the reference yields no object, so callers need no check of their own.
void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* o = object.Get()) o->SetActive(shown);
}

// The three cases in which a card not usable now is still accepted.
bool AcceptedInactive(const UISelector& picker, const BaseCard& card, const PlayerController* player) {
  // Null for a card that is no wrestler; the injury test below relies on that.
  const auto* wrestler = dynamic_cast<const WrestlerBaseCard*>(&card);
  // SelectCard asks only after IsActiveNow() has said no. A flavor slot then settles for the
  // weaker IsActive(), and for wrestler cards only.
  if (picker.type == CardType::FLAVOR && card.cardType == CardType::WRESTLER && card.IsActive()) return true;
  if (picker.selectorType != SelectorType::Award) return false;
  if (wrestler && wrestler->injured) return true;
  // An award can go to a reigning champion; without a player nobody counts as one.
  return player && player->IsChamp(card.id);
}

}  // namespace

// Runs the checks in a fixed order: cash, browsing without a slot, forced draw, stable lock,
// usability, title holder, crossover. The first that applies ends the call. Only a card that
// passes them all is handed back at once; the stable and title cases wait for a confirmation.
void UICards::SelectCard() {
  if (myViewCards.empty()) return;
  UISelector* picker = selector.Get();
  if (!picker) return;
  // A paid holder change is handing over: a second pick would be lost with its return.
  if (champChanging_) return;
  UIController* screens = UIController::Instance();
  PlayerController* player = UIController::Player();
  CardView* view = currentCard.Get();
  const std::shared_ptr<BaseCard> candidate = view ? view->card : nullptr;
  // Cost comes first, so a card the player can't pay for never reaches a dialog or a refusal
  // notice. Cash equal to the cost passes: 500 against 500 goes on, 499 does not.
  if (picker->type != CardType::ALL && candidate && player && player->Cash() < candidate->CostToPlay()) {
    if (screens) screens->NoEnoughCash();
    return;
  }
  if (picker->type == CardType::ALL) {
    // The slot is held by reference across Open and read again afterwards, so the raw picker
    // pointer is not used once the screen change has run.
    platform::Ref<UISelector> slot(picker);
    if (screens) screens->Open(ScreenType::CardView);
    if (UISelector* s = slot.Get()) s->CheckUnlocks();
    selector = nullptr;
    return;
  }
  if (!candidate) return;
  // On true the reason already stands in textActive, so it is read back and passed on to
  // ShowNotActive.
  if (CheckForceDraw()) {
    ShowNotActive(textActive.Get() ? textActive->Text() : "");
    return;
  }
  // Settled ahead of the IsActiveNow check, which therefore does not apply to a stable lock.
  if (picker->selectorType == SelectorType::Faction) {
    TextSizeScaler* dialog = screens ? TextSizeScaler::Copy(screens->verifyTextFast, GetGameObject(), STABLE_QUESTION)
                                     : nullptr;
    platform::UIButton* yes = dialog ? dialog->yes.Get() : nullptr;
    // Without a yes button nothing could confirm the choice, so the call ends before
    // stableCandidate_ is set.
    if (!yes) {
      platform::Log("UICards.SelectCard: no confirmation dialog for the stable lock; the picker stays open");
      return;
    }
    // Kept until the answer comes, so that StableVerified hands over the card the question was
    // about and not whatever is centred by then.
    stableCandidate_ = candidate;
    platform::Ref<UICards> self(this);
    yes->onClick.Add([self] {
      if (UICards* s = self.Get()) s->StableVerified();
    });
    return;
  }
  if (!candidate->IsActiveNow() && !AcceptedInactive(*picker, *candidate, player)) {
    ShowNotActive("You cannot use this card!");
    return;
  }
  if (picker->selectorType == SelectorType::Champ) {
    // This only fills and shows the dialog; ChampVerified does the work and reads the centred card
    // afresh.
    OpenChampVerify(*candidate);
    return;
  }
  if (CrossoverRefused()) return;
  HandBack(candidate);
}

// Returns true when the centred card must be refused. The label is written before the outcome is
// known, so its text means something only on true.
bool UICards::CheckForceDraw() {
  const UISelector* picker = selector.Get();
  const CardView* view = currentCard.Get();
  const BaseCard* card = view ? view->card.get() : nullptr;
  platform::UILabel* text = textActive.Get();
  if (card && card->IsDrawSponsor()) {
    if (text) text->SetText("You cannot use this card on this match!");
    const auto match =
        std::dynamic_pointer_cast<MatchBaseCard>(DataLoader::Instance().GetCard(BookingSession::Instance().currentMatchId));
    // A draw sponsor needs a match that names it: no match, or an empty forcedDraw, refuses the
    // card. Otherwise it is accepted when its stringID occurs in forcedDraw.
    if (!match || match->forcedDraw.empty()) return true;
    return match->forcedDraw.find(card->stringID) == std::string::npos;
  }
  if (text) text->SetText("Unlock this Wrestler's Merch to use the Promote Merch card!");
  if (!picker || !card || BookingSession::Instance().currentSkitId != PROMOTE_MERCH_SKIT) return false;
  // The merch rule concerns plain wrestler slots only; awards, stables and title slots pass.
  if (picker->selectorType != SelectorType::None || picker->type != CardType::WRESTLER) return false;
  const auto* wrestler = dynamic_cast<const WrestlerBaseCard*>(card);
  return wrestler && !wrestler->IsHaveMerch();
}

// Shows the notice itself when it refuses, so the caller just stops. Without a setup segment
// nothing is restricted.
bool UICards::CrossoverRefused() {
  const CardView* view = currentCard.Get();
  const Segment* segment = BookingSession::Instance().setupSegment;
  if (!view || !view->card || !view->card->IsCrossover() || !segment) return false;
  if (!segment->segmentProgram && !segment->isTitleMatch) return false;
  // A segment can be both a program and a title match; the program's message then wins.
  ShowNotActive(segment->segmentProgram ? "Crossover Match is restricted for this match because it affects a future "
                                          "<color=#FFD700>Title Match</color>"
                                        : "Crossover Match is restricted for <color=#FFD700>Title Matches</color>");
  return true;
}

// The slot receives the card before the screen is opened. With no slot left the card goes nowhere,
// but the screen still opens.
void UICards::HandBack(const std::shared_ptr<BaseCard>& card) {
  if (UISelector* picker = selector.Get()) picker->SelectCard(card);
  if (UIController* screens = UIController::Instance()) screens->Open(ScreenType::CardView);
}

void UICards::StableVerified() {
  UISelector* picker = selector.Get();
  // Moved out of the member, so a second click on yes finds no candidate and stops below instead
  // of handing the card over twice.
  const std::shared_ptr<BaseCard> candidate = std::move(stableCandidate_);
  stableCandidate_ = nullptr;
  if (!picker || !candidate) return;  // handed over already
  UIController* screens = UIController::Instance();
  if (Panel* factions = screens ? screens->GetScreen(ScreenType::Factions) : nullptr) factions->Open();
  Close();
  picker->SelectCard(candidate);
  selector = nullptr;
}

void UICards::OpenChampVerify(const BaseCard& candidate) {
  const UISelector* picker = selector.Get();
  if (!picker) return;
  // The flag belongs to the slot's title type and is set by a paid change. ChampVerified reads the
  // same key, so the label and the charge agree.
  const bool changed =
      platform::KeyValueStore::Instance().GetBool(PlayerController::ChangedChampionKey(picker->champType), false);
  if (platform::UILabel* cost = champCost.Get()) cost->SetText(changed ? CHAMP_FREE : CHAMP_PAID);
  if (platform::UILabel* banner = champBanner.Get()) banner->SetText(candidate.Name());
  const Look* look = Look::Instance();
  if (platform::UIImage* belt = champBelt.Get(); belt && look) belt->SetSprite(look->SetBelt(picker->champType));
  SetShown(champVerify, true);
}

// Carries out the confirmed change: every refusal comes before the first write, then the holder is
// set in memory and in the store, and only then is cash taken. Keep that order, or a refused
// change could cost money or leave half a record.
void UICards::ChampVerified() {
  UISelector* picker = selector.Get();
  const CardView* view = currentCard.Get();
  const auto holder = view ? std::dynamic_pointer_cast<WrestlerBaseCard>(view->card) : nullptr;
  PlayerController* player = UIController::Player();
  // During the delay after a paid change a second confirm would count as free and add a second
  // hand-back.
  if (champChanging_ || !picker || !holder || !player) return;
  SetShown(champVerify, false);
  const Title slot = picker->champType;
  // Checked before ChampSlotOf, so that call sees only values from 0 to LAST_SLOT_TYPE.
  if (static_cast<int>(slot) < 0 || static_cast<int>(slot) > LAST_SLOT_TYPE) {
    platform::Log("UICards.ChampVerified: slot type {} is no holder slot; nothing is written", static_cast<int>(slot));
    return;
  }
  const auto [belt, index] = PlayerController::ChampSlotOf(slot);
  auto* holders = player->champions.Find(belt);
  if (!holders || index < 0) {
    platform::Log("UICards.ChampVerified: title {} has no holders; nothing is written",
                  std::string(Segment::TitleName(belt)));
    return;
  }
  platform::KeyValueStore& store = platform::KeyValueStore::Instance();
  const std::string changedKey = PlayerController::ChangedChampionKey(slot);
  const bool changed = store.GetBool(changedKey, false);
  // The cash is looked at again: a wrestler's back in the picker can have spent it meanwhile.
  if (!changed && player->Cash() < CHAMP_CHANGE_PRICE) {
    if (UIController* screens = UIController::Instance()) screens->NoEnoughCash();
    return;
  }
  const auto at = static_cast<std::size_t>(index);
  // Grows the list just far enough. With one holder and index 2 it becomes three long: place 2 is
  // filled next and place 1 stays empty.
  if (holders->size() <= at) holders->resize(at + 1);
  (*holders)[at] = holder;
  store.SetInt(PlayerController::ChampionKey(player->SecondFedKey(), belt, index), holder->id);
  // Already paid for once: no charge and no delay.
  if (changed) {
    HandBack(holder);
    return;
  }
  player->AddCash(-CHAMP_CHANGE_PRICE);
  store.SetBool(changedKey, true);
  // Set before the routine starts. While it stands, SelectCard and ChampVerified turn back and
  // ShowNotActive spares the running routines.
  champChanging_ = true;
  StartRoutine(DelayChampVerified(this, holder));
}

// The holder is taken by value, so the coroutine keeps the card alive through the wait. The screen
// is held by reference only and looked up again afterwards.
platform::Routine UICards::DelayChampVerified(UICards* self, std::shared_ptr<BaseCard> holder) {
  platform::Ref<UICards> ref(self);
  co_await platform::WaitForSeconds(CHAMP_CHANGE_DELAY);
  UICards* s = ref.Get();
  if (!s) co_return;
  // Left set, this would make SelectCard ignore all later picks.
  s->champChanging_ = false;
  s->HandBack(holder);
}

// Drops the slot without handing anything back; SelectCard then stops at its picker check.
void UICards::ResetSelector() { selector = nullptr; }

void UICards::ShowNotActive(const std::string& text) {
  if (platform::UILabel* label = textActive.Get()) label->SetText(text);
  SetShown(notActive, true);
  // Every routine of the screen but a paid holder change, whose hand-back must not be lost.
  if (!champChanging_) StopAllRoutines();
  // An earlier hide timer would close the new notice too soon. This stop matters while a holder
  // change is pending, since the general stop above is then skipped.
  StopRoutine("HideNotActive");
  StartRoutine("HideNotActive", HideNotActive(this));
}

platform::Routine UICards::HideNotActive(UICards* self) {
  platform::Ref<UICards> ref(self);
  co_await platform::WaitForSeconds(NOT_ACTIVE_TIME);
  if (UICards* s = ref.Get()) SetShown(s->notActive, false);
}

}  // namespace tuvex
