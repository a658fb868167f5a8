// The collection's actions on one owned wrestler: the paid alignment and status changes, the
// promotion for a token, the gimmick version for coins and the skins' unlock, each offered on a
// confirmation panel and checked again at its confirm; and the counts of wrestlers whose
// alignment or status moved them out of their printed class, which the filters correct by.
#include <cstdlib>

#include "cards/CardView.h"
#include "cards/CardViewBackWrestler.h"
#include "cards/UICards.h"
#include "cards/UISkin.h"
#include "cards/WrestlerCardView.h"
#include "data/catalogue/DataLoader.h"
#include "data/session/BookingSession.h"
#include "data/session/GameEvents.h"
#include "online/GameController.h"
#include "online/TokenReport.h"
#include "platform/core/Log.h"
#include "player/PlayerController.h"
#include "shell/SoundController.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"

namespace tuvex {
namespace {

using Align = WrestlerBaseCard::Align;
using Status = WrestlerBaseCard::Status;

// Does nothing when the reference is empty or its object is gone, so callers need no check before
// showing or hiding a panel part.
void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* o = object.Get()) o->SetActive(shown);
}

// Goes through the card back's own wording, so a status or alignment reads the same on a panel as
// it does there.
std::string Spoken(std::string_view name) { return CardViewBackWrestler::Spoken(name); }

// Alignments are priced by their distance apart in the enum, so the order of the enum's values is
// part of the price rule.
int A(Align a) { return static_cast<int>(a); }

// Called after both the card and the balance have been changed, so that one save carries the two
// together.
void Save(PlayerController& player) {
  // Stored first, so a failed upload leaves the change on this device; the upload logs its fate.
  player.SaveMyCards();
  // Without a controller the change is kept by the local save alone.
  if (GameController* root = GameController::Controller) root->SaveManagerFocus();
}

}  // namespace

// ---- prices ----

int32_t UICards::AlignPrice(const WrestlerBaseCard& card, Align target) {
  // Going back to the printed alignment is free from any current one. This test has to come before
  // the distance, which would otherwise charge for the way back.
  if (target == card.characterAllignment) return 0;
  // Charges for each step between the current and the wanted alignment, in either direction: from
  // enum value 1 to 3 is two steps, so twice STEP_PRICE, unless 3 is the printed one.
  return std::abs(A(card.currentCharacterAllignment) - A(target)) * STEP_PRICE;
}

// Unlike alignment, status has no free way back: moving down from 4 to 2 costs the same two steps
// as moving up from 2 to 4. Only the current status itself gives 0.
int32_t UICards::StatusPrice(const WrestlerBaseCard& card, Status target) {
  return std::abs(static_cast<int>(card.currentCharacterStatus) - static_cast<int>(target)) * STEP_PRICE;
}

// The caller decides what counts as free; a price of 0 without the flag reads "$ 0k". Whole
// thousands are shown and the rest is cut off, so 25000 reads "$ 25k" and 2500 reads "$ 2k".
std::string UICards::PriceText(int32_t price, bool free) {
  if (free) return "<color=#60FFA9>Free</color>";
  return "$ " + std::to_string(price / 1000) + "k";
}

// ---- alignment and status ----

void UICards::TryToChangeAlign(Align target) {
  if (!pdCard) return;
  // Remembered for ChangeAlign, which takes no argument and applies whatever was offered last.
  align = target;
  const Look* look = Look::Instance();
  if (platform::UILabel* to = alignTo.Get()) {
    // The question mark carries its own white tag, because the label's colour is set to the
    // alignment's just below.
    to->SetText(Spoken(WrestlerBaseCard::AlignName(target)) + "<color=white>?</color>");
    // An alignment with no entry in the colour scheme leaves the label's colour as it was instead
    // of reading past the end.
    const auto at = static_cast<std::size_t>(target);
    if (look && at < look->schemeAlign.size()) to->SetColor(look->schemeAlign[at]);
  }
  if (platform::UILabel* who = alignWho.Get()) {
    who->SetText(pdCard->Name());
    if (look) look->GetFactionFont(pdCard->faction, pdCard->WrestlerType(), who);
  }
  if (platform::UILabel* cost = changeCost.Get())
    cost->SetText(PriceText(AlignPrice(*pdCard, target), target == pdCard->characterAllignment));
  SetShown(fanVerify, true);
  // The panel is shared with the status change and both confirms sit in the same place, so one
  // must be hidden whenever the other is shown.
  SetShown(alignYes, true);
  SetShown(statusYes, false);
  // Marks which confirm may act. A later offer of another kind replaces it, and the earlier one's
  // confirm then refuses.
  wrestlerOffer_ = WrestlerOffer::ALIGN;
}

// Confirms the offer made by TryToChangeAlign. Everything is checked anew here, as the card, the
// player or the cash may have changed while the panel was open.
void UICards::ChangeAlign() {
  PlayerController* player = UIController::Player();
  if (wrestlerOffer_ != WrestlerOffer::ALIGN || !pdCard || !player) {
    platform::Log("UICards.ChangeAlign: no alignment change is on offer; nothing charged");
    return;
  }
  // Worked out before the card is touched: once the current alignment equals the target, the same
  // call would return 0.
  const int32_t price = AlignPrice(*pdCard, align);
  // Too little cash keeps the offer and the panel in place, so the player can confirm again after
  // getting more.
  if (player->Cash() < price) {
    if (UIController* screens = UIController::Instance()) screens->NoEnoughCash();
    return;
  }
  // Cleared before anything is charged, so a second press finds no offer and cannot pay twice.
  wrestlerOffer_ = WrestlerOffer::NONE;
  SetShown(fanVerify, false);
  pdCard->currentCharacterAllignment = align;
  player->AddCash(-price);
  Save(*player);
  if (SoundController* sound = SoundController::Instance()) sound->PlayAlign(align);
  RefreshWrestler();
}

void UICards::TryToChangeStatus(Status target) {
  if (!pdCard) return;
  status = target;
  if (platform::UILabel* to = alignTo.Get()) {
    to->SetText(Spoken(WrestlerBaseCard::StatusName(target)) + "?");
    // The label is shared with the alignment offer, which may have left its own colour on it, so
    // white is set each time.
    to->SetColor(platform::Color::White());
  }
  if (platform::UILabel* who = alignWho.Get()) {
    who->SetText(pdCard->Name());
    if (const Look* look = Look::Instance()) look->GetFactionFont(pdCard->faction, pdCard->WrestlerType(), who);
  }
  // Never passed as free, since StatusPrice has no free case for the printed status.
  if (platform::UILabel* cost = changeCost.Get()) cost->SetText(PriceText(StatusPrice(*pdCard, target), false));
  SetShown(fanVerify, true);
  SetShown(statusYes, true);
  SetShown(alignYes, false);
  wrestlerOffer_ = WrestlerOffer::STATUS;
}

// Confirms the offer made by TryToChangeStatus, with the same order as ChangeAlign: check, price,
// clear the offer, change, pay, save. The lower bound is the printed status or 1, whichever is
// less: a wrestler printed at 0 may go down to 0, one printed at 3 no lower than 1. The upper
// bound is the highest status reached.
void UICards::ChangeStatus() {
  PlayerController* player = UIController::Player();
  if (wrestlerOffer_ != WrestlerOffer::STATUS || !pdCard || !player) {
    platform::Log("UICards.ChangeStatus: no status change is on offer; nothing charged");
    return;
  }
  // The slider keeps to these bounds; a status past them is not sold.
  if (status > pdCard->maxCharacterStatus || static_cast<int>(status) < std::min(static_cast<int>(pdCard->characterStatus), 1)) {
    platform::Log("UICards.ChangeStatus: status " + std::to_string(static_cast<int>(status)) +
                  " is outside what the wrestler has reached; nothing charged");
    return;
  }
  // Taken while the card still holds its old status, for the distance is measured from there.
  const int32_t price = StatusPrice(*pdCard, status);
  if (player->Cash() < price) {
    if (UIController* screens = UIController::Instance()) screens->NoEnoughCash();
    return;
  }
  wrestlerOffer_ = WrestlerOffer::NONE;
  SetShown(fanVerify, false);
  pdCard->currentCharacterStatus = status;
  player->AddCash(-price);
  Save(*player);
  if (SoundController* sound = SoundController::Instance()) sound->PlayPurchase();
  RefreshWrestler();
  BookingSession::Instance().isDataChanged = true;
}

// ---- promotion ----

void UICards::TryToUpgrade() {
  // Opening the panel takes no token and tests no condition of the promotion; Promote does both.
  if (!pdCard) return;
  // Capped so that the name shown never goes past Legendary, even for a card already at the top.
  const int next = std::min(static_cast<int>(pdCard->maxCharacterStatus) + 1, static_cast<int>(Status::Legendary));
  if (platform::UILabel* text = promoteTo.Get())
    text->SetText("<size=50>" + pdCard->name + "</size>\n\nto " +
                  Spoken(WrestlerBaseCard::StatusName(static_cast<Status>(next))) + "?");
  SetShown(promoteVerify, true);
  wrestlerOffer_ = WrestlerOffer::PROMOTE;
}

// Raises the wrestler by one status for one token. The current and the highest status must be
// equal to begin with and go up together, so they are equal afterwards as well.
void UICards::Promote() {
  PlayerController* player = UIController::Player();
  if (wrestlerOffer_ != WrestlerOffer::PROMOTE || !pdCard || !player) {
    platform::Log("UICards.Promote: no promotion is on offer; no token taken");
    return;
  }
  const WrestlerBaseCard& w = *pdCard;
  // All three stats must be at their maximum, the wrestler must stand at the highest status
  // reached, and that may be no higher than Main_Eventer, which leaves room for one more step.
  // Local and injured wrestlers are refused.
  const bool eligible = w.CurrentMic() == w.MaxMic() && w.CurrentPop() == w.MaxPop() && w.CurrentSkill() == w.MaxSkill() &&
                        w.maxCharacterStatus == w.currentCharacterStatus && w.maxCharacterStatus <= Status::Main_Eventer &&
                        !w.IsLocal() && !w.injured;
  if (!eligible) {
    platform::Log("UICards.Promote: card " + std::to_string(w.id) + " can no longer be promoted; no token taken");
    // A card that no longer qualifies ends the offer and closes the panel, whereas a lack of
    // tokens below leaves both as they are, because that can be put right.
    wrestlerOffer_ = WrestlerOffer::NONE;
    SetShown(promoteVerify, false);
    return;
  }
  if (player->Tokens() < 1) {
    if (UIController* screens = UIController::Instance()) screens->NoEnoughTokens();
    return;
  }
  wrestlerOffer_ = WrestlerOffer::NONE;
  SetShown(promoteVerify, false);
  pdCard->currentCharacterStatus = static_cast<Status>(static_cast<int>(pdCard->currentCharacterStatus) + 1);
  pdCard->maxCharacterStatus = static_cast<Status>(static_cast<int>(pdCard->maxCharacterStatus) + 1);
  // The loop runs over the addresses of the card's own fields, so the additions land on the card
  // and not on copies. A MicMax of 70 becomes 75.
  for (int32_t* value : {&pdCard->currentStats.MicMax, &pdCard->currentStats.PopMax, &pdCard->currentStats.SkillMax,
                         &pdCard->currentStats.Push})
    *value += 5;
  // Checked after the status and the maximums have gone up, so a check that reads them meets the
  // promoted values.
  for (AchievementType type : {AchievementType::RagsToRiches, AchievementType::PuroDojo, AchievementType::PowerPlant,
                               AchievementType::PerformanceCentre})
    player->CheckBasedAchievement(type);
  player->AddTokens(-1);
  // Sent once the token has been taken, so the player handed over already has the lower balance.
  TokenReport::Send(*player, "Promote");
  Save(*player);
  if (SoundController* sound = SoundController::Instance()) sound->PlayUpgrade();
  RefreshWrestler();
  // The training shop keeps a card of its own; the collection's change makes it let go.
  GameEvents::Instance().collectionChanged.Invoke();
  BookingSession::Instance().isDataChanged = true;
}

// ---- gimmick version ----

void UICards::TryToBuyGimmick() {
  if (!pdCard) return;
  if (platform::UILabel* info = gimmickInfo.Get()) {
    info->SetText("Are you sure you want to unlock " + pdCard->Name() + "?");
    if (const Look* look = Look::Instance()) info->SetFont(look->font);
  }
  // The preview is given the same card the confirm will buy, so the player sees that version's
  // back before paying.
  if (CardViewBackWrestler* preview = gimmickBack.Get()) preview->UpdateBackInfo(pdCard);
  SetShown(gimmickVerify, true);
  SetShown(gimmickConfirm, true);
  wrestlerOffer_ = WrestlerOffer::GIMMICK;
}

// Buys the version on show for GIMMICK_PRICE coins and rebuilds the collection view around it.
void UICards::BuyGimmick() {
  PlayerController* player = UIController::Player();
  if (wrestlerOffer_ != WrestlerOffer::GIMMICK || !pdCard || !player) {
    platform::Log("UICards.BuyGimmick: no gimmick is on offer; no coins taken");
    return;
  }
  // Stops a second payment for a card that has since come into the collection; with nothing left
  // to sell, the offer ends.
  if (player->IsOwned(pdCard->id)) {
    platform::Log("UICards.BuyGimmick: card " + std::to_string(pdCard->id) + " is owned already; no coins taken");
    wrestlerOffer_ = WrestlerOffer::NONE;
    SetShown(gimmickVerify, false);
    return;
  }
  if (player->Gimmicks() < GIMMICK_PRICE) {
    if (UIController* screens = UIController::Instance()) screens->NoEnoughGimmick();
    return;
  }
  wrestlerOffer_ = WrestlerOffer::NONE;
  SetShown(gimmickVerify, false);
  // The catalogue's card is preferred as the source; the card on show stands in when the catalogue
  // has none with this id.
  const WrestlerBaseCard* printed = DataLoader::Instance().FindWrestler(pdCard->id);
  // A new object is made, so later changes to the owned card do not reach the catalogue's entry.
  player->AddCard(std::make_shared<WrestlerBaseCard>(printed ? *printed : *pdCard), false);
  player->SaveMyCards();
  player->AddGimmicks(-GIMMICK_PRICE);
  if (SoundController* sound = SoundController::Instance()) sound->PlayUnlock(pdCard->id);
  if (GameController* root = GameController::Controller) root->SaveManagerFocus();
  isIconTab = true;
  // The queue is taken again from the collection after the purchase, before the filter is run and
  // the selection is made.
  queueCards = player->MyCards();
  ApplyFilter();
  SwitchToSelected(pdID, false);
}

// Keeps no offer in wrestlerOffer_: the confirmation closes first, and the skin panel then does
// the work if it still exists.
void UICards::UnlockSkin() {
  SetShown(skinVerify, false);
  if (UISkin* panel = skin.Get()) {
    panel->SelectSkin();
  } else {
    platform::Log("UICards.UnlockSkin: the skin panel is gone; nothing unlocked");
  }
}

// Called after a change to pdCard to redraw both sides. The cast gives null for no current card
// and for a view of another kind, and the front is then left alone.
void UICards::RefreshWrestler() {
  if (CardViewBackWrestler* back = pdCardBack.Get()) back->UpdateBackInfo(pdCard);
  if (auto* view = dynamic_cast<WrestlerCardView*>(currentCard.Get())) view->Readjust();
}

}  // namespace tuvex
