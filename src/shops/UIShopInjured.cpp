/*
 * Prices the wrestler in view and heals him for cash. PopulateInjury fills the carousel with
 * injured cards, ShowCurrentCard fixes pricedCard_ as the card to pay for, and TryToHeal asks
 * before its Yes runs Heal. Cost, the question and Heal all work from pricedCard_, so
 * PopulateInjury clears it before the lists are rebuilt.
 */
#include "shops/UIShopInjured.h"

#include <cmath>
#include <utility>

#include "cards/CardView.h"
#include "online/GameController.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "shell/TextSizeScaler.h"
#include "shell/UIController.h"

namespace tuvex {

namespace {
constexpr const char* CHEAT_KEY = "UsedInternalCheatWINDLEGRAVEN";
}  // namespace

// At the reduced price the sum is written out in full: three shows at 900 give $ 2700, while three
// at 1000 give $ 3k.
std::string UIShopInjured::CostText(int32_t price, int32_t cost) {
  if (price < 1000 || cost < 1000) return "$ " + std::to_string(cost);
  const int32_t whole = cost / 1000, rest = cost % 1000;
  if (rest == 0) return "$ " + std::to_string(whole) + "k";
  // Only a price of 1000 a show reaches here, so this stays unused but exact.
  std::string fraction = std::to_string(rest + 1000).substr(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  // A rest of 50 on 2050 becomes 1050, then 050, then 05, giving $ 2.05k; adding 1000 keeps the
  // leading zeros.
  return "$ " + std::to_string(whole) + "." + fraction + "k";
}

float UIShopInjured::ShrinkAt(float degrees) {
  // Small turns the other way are read back near 360: 350 becomes 10 and gives a scale of 0.96.
  const float turn = degrees > 35 ? 360 - degrees : degrees;
  return 1 - 0.004f * std::fabs(turn);
}

int32_t UIShopInjured::Cost() const { return pricedCard_ ? pricedCard_->injureDuration * price : 0; }

void UIShopInjured::PopulateInjury() {
  currentCard = nullptr;
  // Without this, ShowCurrentCard would return early for the card it priced last, leaving the
  // caption at $ 0.
  pricedCard_.reset();
  CardList eligible;
  if (PlayerController* player = Player())
    for (auto& card : player->GetWrestlers())
      if (card->injured) eligible.push_back(card);
  BuildLists(std::move(eligible));
  SetCashText("$ 0");
  if (platform::GameObject* panel = nocards.Get()) panel->SetActive(myViewCards.empty());
  price = platform::KeyValueStore::Instance().GetBool(CHEAT_KEY, false) ? CHEAT_PRICE : PRICE;
}

void UIShopInjured::ShowCurrentCard(CardView* card) {
  if (myCards.empty()) return;
  auto wrestler = CardOf(card, "UIShopInjured.ShowCurrentCard");
  if (!wrestler || (pricedCard_ && pricedCard_ == wrestler)) return;
  currentCard = card;
  pricedCard_ = wrestler;
  SetCashText(CostText(price, Cost()));
}

std::string UIShopInjured::HealQuestion() const {
  const std::string name = pricedCard_ ? pricedCard_->Name() : std::string();
  return "Clear INJURY status from " + name + " for the cost of <color=#FF606C>" + cashText_ + "</color>?";
}

void UIShopInjured::TryToHeal() {
  if (!pricedCard_) {
    platform::LogWarning("UIShopInjured.TryToHeal: no card is priced yet; nothing asked");
    return;
  }
  UIController* screens = UIController::Instance();
  TextSizeScaler* dialog = screens ? TextSizeScaler::Copy(screens->verifyText, DialogRoot(), HealQuestion()) : nullptr;
  platform::UIButton* yes = dialog ? dialog->yes.Get() : nullptr;
  if (!yes) {
    platform::LogWarning("UIShopInjured.TryToHeal: no confirmation dialog; nothing healed");
    return;
  }
  platform::Ref<UIShopInjured> self(this);
  // The shop is looked up at the press, so a dialog left open after it is gone does nothing.
  yes->onClick.Add([self] {
    if (UIShopInjured* shop = self.Get()) shop->Heal();
  });
}

void UIShopInjured::Heal() {
  PlayerController* player = Player();
  std::shared_ptr<WrestlerBaseCard> card = pricedCard_;
  if (!player || !card) {
    platform::LogWarning("UIShopInjured.Heal: no card is priced yet; nothing healed");
    return;
  }
  const int32_t cost = Cost();
  if (player->Cash() < cost) {
    if (UIController* screens = UIController::Instance()) screens->NoEnoughCash();
    return;
  }
  player->AddCash(-int64_t{cost});
  player->HealInjured(card->characterNumber);
  player->SaveMyCards();
  if (GameController* root = GameController::Controller) root->SaveManagerFocus();
  // Runs last: it drops the priced card and rebuilds the list from what is still injured.
  PopulateInjury();
}

}  // namespace tuvex
