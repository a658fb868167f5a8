/*
 * Sells single-point stat training for owned wrestlers. PopulateTrain lists the cards with a stat
 * not at its maximum; ShowCurrentCard picks one and sets pricedCard_, price and the button states
 * together; Preview words the question and Train carries it out. Preview and Train work from
 * pricedCard_ rather than from the view, so after PopulateTrain they have no card to act on until
 * ShowCurrentCard has run.
 */
#include "shops/UIShopTrain.h"

#include <array>
#include <utility>

#include "cards/CardView.h"
#include "cards/CardViewBack.h"
#include "data/catalogue/DataLoader.h"
#include "data/session/ScreenState.h"
#include "online/GameController.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "shell/SoundController.h"
#include "shell/UIController.h"

namespace tuvex {

namespace {

constexpr const char* CHEAT_KEY = "UsedInternalCheatQUILLBARK";
constexpr const char* PLUS = "<color=#b5ffff>+1</color>";
constexpr platform::Color WHITE{1, 1, 1, 1};
constexpr platform::Color GREY{0.5f, 0.5f, 0.5f, 1};

// cash is the amount charged and text is what the player reads, so the two must be changed
// together. The cheat figures are nine tenths of the others, as in 2500 and 2250.
struct Row {
  int32_t cash, cheatCash;
  const char *text, *cheatText;
};
// By current status, Jobber to Legendary.
constexpr std::array<Row, 6> BY_STATUS{{{2500, 2250, "$ 2.5k", "$ 2.25k"},
                                        {5000, 4500, "$ 5k", "$ 4.5k"},
                                        {10000, 9000, "$ 10k", "$ 9k"},
                                        {20000, 18000, "$ 20k", "$ 18k"},
                                        {40000, 36000, "$ 40k", "$ 36k"},
                                        {60000, 54000, "$ 60k", "$ 54k"}}};

}  // namespace

std::optional<UIShopTrain::Price> UIShopTrain::TrainingPrice(const WrestlerBaseCard& card, bool owned, bool cheat) {
  if (!owned) return Price{10000, "$ 0"};
  // An owned A card at its top status has a flat price and skips the table, whatever that status
  // is.
  if (card.IsA() && card.characterStatus == card.maxCharacterStatus)
    return cheat ? Price{900, "$ 900"} : Price{1000, "$ 1k"};
  const auto index = static_cast<std::size_t>(card.currentCharacterStatus);
  // Status 3 gives 20000, or 18000 with cheat set. A status outside 0 to 5 gives nullopt, which
  // ShowCurrentCard answers by turning training off.
  if (static_cast<int32_t>(card.currentCharacterStatus) < 0 || index >= BY_STATUS.size()) return std::nullopt;
  const Row& row = BY_STATUS[index];
  return cheat ? Price{row.cheatCash, row.cheatText} : Price{row.cash, row.text};
}

bool UIShopTrain::BelowCap(const WrestlerBaseCard& card, Stat stat) {
  switch (stat) {
    case Stat::Skill:
      return card.CurrentSkill() < card.MaxSkill();
    case Stat::Mic:
      return card.CurrentMic() < card.MaxMic();
    case Stat::Pop:
      return card.CurrentPop() < card.MaxPop();
  }
  return false;
}

void UIShopTrain::PopulateTrain() {
  // Clearing currentId matters: ShowCurrentCard ignores a card whose id it already holds, so the
  // same card would otherwise not be priced again after the list is rebuilt.
  currentCard = nullptr;
  currentId = 0;
  pricedCard_.reset();
  ScreenState::Instance().isFlip = false;
  CardList eligible;
  if (PlayerController* player = Player())
    for (auto& card : player->GetWrestlers())
      if (card->CurrentSkill() != card->MaxSkill() || card->CurrentMic() != card->MaxMic() ||
          card->CurrentPop() != card->MaxPop())
        eligible.push_back(card);
  BuildLists(std::move(eligible));
  if (platform::GameObject* panel = nocards.Get()) panel->SetActive(myViewCards.empty());
  isCheat = platform::KeyValueStore::Instance().GetBool(CHEAT_KEY, false);
}

// pricedCard_ is kept, so Preview and Train can still act on the last priced card, while the next
// ShowCurrentCard runs in full even for the same id.
void UIShopTrain::ResetCurrentCard() {
  currentCard = nullptr;
  currentId = 0;
}

void UIShopTrain::EnableButtons(const WrestlerBaseCard& card, bool owned) {
  // The order must match the numbering of Stat, since the loop index is cast to it. enabled_ is
  // set even where a control is absent.
  const std::array<std::pair<platform::UIButton*, platform::UILabel*>, 3> controls{
      {{skillButton.Get(), skillLabel.Get()}, {micButton.Get(), micLabel.Get()}, {popButton.Get(), popLabel.Get()}}};
  for (int32_t i = 0; i < 3; ++i) {
    enabled_[i] = owned && BelowCap(card, static_cast<Stat>(i));
    if (controls[i].first) controls[i].first->SetInteractable(enabled_[i]);
    if (controls[i].second) controls[i].second->SetColor(enabled_[i] ? WHITE : GREY);
  }
}

void UIShopTrain::ShowCurrentCard(CardView* card) {
  if (myCards.empty()) return;
  auto wrestler = CardOf(card, "UIShopTrain.ShowCurrentCard");
  if (!wrestler || wrestler->id == currentId) return;
  currentCard = card;
  currentId = wrestler->id;
  pricedCard_ = wrestler;
  // The carousel shows the side the collection shows, so a turned card stays turned.
  const bool flip = ScreenState::Instance().isFlip;
  if (card->ShowsBack() && !flip) card->ManualBack();
  else if (!card->ShowsBack() && flip) card->ManualFlip();
  PlayerController* player = Player();
  const bool owned = player && player->IsOwned(wrestler->id);
  EnableButtons(*wrestler, owned);
  if (const auto priced = TrainingPrice(*wrestler, owned, isCheat)) {
    price = priced->cash;
    SetCashText(priced->text);
  } else {
    // A status the table does not know must not train at the previous card's price.
    platform::LogWarning("UIShopTrain.ShowCurrentCard: card " + std::to_string(wrestler->id) +
                         " has a status without a training price; training is off");
    price = 0;
    SetCashText("$ 0");
    // EnableButtons ran before the price was known and may have switched these on, so flags and
    // buttons are both cleared.
    enabled_[0] = enabled_[1] = enabled_[2] = false;
    for (platform::UIButton* button : {skillButton.Get(), micButton.Get(), popButton.Get()})
      if (button) button->SetInteractable(false);
  }
  if (platform::UILabel* label = push.Get()) label->SetText("PUSH " + std::to_string(wrestler->Push()));
  // An open box would still carry the question for the card shown before.
  if (platform::GameObject* box = trainConfirm.Get()) box->SetActive(false);
}

void UIShopTrain::Preview(Stat stat) {
  if (!pricedCard_) return;
  const WrestlerBaseCard& card = *pricedCard_;
  // The card itself is not changed here. With Skill chosen and values 70, 65 and 60, the labels
  // read 70+1, 65 and 60, with the +1 coloured.
  const auto show = [&](platform::UILabel* label, int32_t value, Stat which) {
    if (label) label->SetText(std::to_string(value) + (which == stat ? PLUS : ""));
  };
  show(skill.Get(), card.CurrentSkill(), Stat::Skill);
  show(mic.Get(), card.CurrentMic(), Stat::Mic);
  show(pop.Get(), card.CurrentPop(), Stat::Pop);
  if (platform::UILabel* label = total.Get()) label->SetText(std::to_string(card.TotalDraw()) + PLUS);
  const std::string name = card.Name();
  // It opens with a closing tag because each sentence below leaves its last colour open.
  const std::string cost = "</color>\nfor the cost of <color=#FF606C>" + cashText_ + "</color>?";
  switch (stat) {
    case Stat::Skill:
      confirm = "Get <color=#BEBEBE>" + name + "</color>\nsome <color=#b5ffff>Wrestling Practice" + cost;
      break;
    case Stat::Mic:
      confirm = "Make <color=#BEBEBE>" + name + "</color>\ntake a <color=#b5ffff>Promo Class" + cost;
      break;
    case Stat::Pop:
      confirm = "Give <color=#BEBEBE>" + name + "</color>\nan <color=#b5ffff>Acting Lesson" + cost;
      break;
  }
  if (platform::UILabel* label = confirmText.Get()) label->SetText(confirm);
}

void UIShopTrain::Train(Stat stat) {
  PlayerController* player = Player();
  std::shared_ptr<WrestlerBaseCard> card = pricedCard_;
  if (!player || !card) {
    platform::LogWarning("UIShopTrain.Train: no card is priced yet; nothing trained");
    return;
  }
  // A second Yes on the same box must not train past the cap.
  if (!IsTrainable(stat) || !BelowCap(*card, stat)) {
    platform::LogWarning("UIShopTrain.Train: card " + std::to_string(card->id) +
                         " cannot train that stat now; nothing charged");
    return;
  }
  // Exactly enough cash is accepted: 2500 against a price of 2500 leaves 0.
  if (player->Cash() < price) {
    if (UIController* screens = UIController::Instance()) screens->NoEnoughCash();
    return;
  }
  if (stat == Stat::Skill) ++card->currentStats.SkillBase;
  if (stat == Stat::Mic) ++card->currentStats.MicBase;
  if (stat == Stat::Pop) ++card->currentStats.PopBase;
  // The stat and the cash both change before the saves below, so none of those saves runs between
  // the two.
  player->AddCash(-int64_t{price});
  player->SaveMyCards();
  if (GameController* root = GameController::Controller) root->SaveManagerFocus();
  player->SaveMyAchievements();
  if (SoundController* sound = SoundController::Instance()) sound->PlayPurchase();
  UnlockMerch(*card);
  // The raised stat may have reached its cap: going from 79 to 80 with a cap of 80 turns that
  // button off.
  EnableButtons(*card, player->IsOwned(card->id));
  if (CardView* view = currentCard.Get(); view && view->ShowsBack())
    if (CardViewBack* back = view->cardBack.Get()) back->UpdateBackInfo(card);
}

void UIShopTrain::UnlockMerch(const WrestlerBaseCard& card) {
  // The caps of the stats record, as the merch rule has always read them.
  const WrestlerBaseCard::Stats& s = card.currentStats;
  if (card.CurrentSkill() < s.SkillMax || card.CurrentMic() < s.MicMax || card.CurrentPop() < s.PopMax) return;
  PlayerController* player = Player();
  if (!player) return;
  // The first flavor card naming this wrestler in MaxOut ends the search, owned or not, so one
  // card at most is added per call. The player gets a copy, not the catalogue's own object.
  for (const auto& [id, flavor] : DataLoader::Instance().flavors) {
    if (!flavor || flavor->unlockRequirements.MaxOut != card.id) continue;
    if (!player->IsOwned(flavor->id)) player->AddCard(std::make_shared<FlavorBaseCard>(*flavor), false);
    return;
  }
}

}  // namespace tuvex
