/*
 * Fills one row of a trading list from a wrestler's card and answers its two buttons. Fill stores
 * the card's id, character and fed bar, and Hire, IsGimmick and SwitchGimmick work from those
 * stored values, so Fill has to run before they mean anything. Results go out through OnHired and
 * OnSwitch when the list has set them. The same row may be filled again for another card, so Fill
 * sets both the plain and the champion look in full.
 */
#include "roster/UIRLine.h"

#include "data/catalogue/DataLoader.h"
#include "data/seams/UIPopUpSeam.h"
#include "data/session/RivalWorld.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerController.h"
#include "roster/RivalTrade.h"
#include "shell/SoundController.h"
#include "shell/UIController.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/Look.h"

namespace tuvex {

namespace {

// Sets the colour only when it differs, so filling a row again with the same colour changes
// nothing.
void Tint(const platform::Ref<platform::UILabel>& label, platform::Color colour) {
  if (platform::UILabel* l = label.Get(); l && l->GetColor() != colour) l->SetColor(colour);
}

}  // namespace

void UIRLine::Awake() {
  // The handlers hold a Ref and not a bare pointer, and do nothing when Get gives null.
  platform::Ref<UIRLine> self(this);
  if (platform::UIButton* a = action.Get())
    a->onClick.Add([self] {
      if (UIRLine* l = self.Get()) l->Hire();
    });
  if (platform::GameObject* s = skin.Get())
    if (auto* swap = s->GetComponent<platform::UIButton>())
      swap->onClick.Add([self] {
        if (UIRLine* l = self.Get()) l->SwitchGimmick();
      });
}

void UIRLine::Fill(int32_t at, const WrestlerBaseCard& card, int32_t bar, bool isFailed) {
  barID = bar;
  index = at;
  Id = card.id;
  // Kept for the gimmick lookup, which goes by character and not by card.
  character_ = card.characterNumber;
  const PlayerController* player = UIController::Player();
  const bool owned = player && player->GetWrestlerCard(card.id) != nullptr;
  // Ownership is tested first, so an owned card is white whatever its id; the darker grey is for
  // other cards from NONAME_ID up.
  const platform::Color colour = owned ? platform::Color::White() : card.id >= DataLoader::NONAME_ID ? dgray : gray;
  Tint(number, colour);
  Tint(cardname, colour);
  if (platform::UILabel* n = number.Get()) n->SetText(std::to_string(at + 1));
  if (platform::UIImage* h = headshot.Get()) h->SetSprite(CardArt::Picture(RivalTrade::Headshot(card), card));
  if (platform::UILabel* name = cardname.Get()) {
    name->SetText(card.name);
    if (const Look* look = Look::Instance()) look->GetFactionFont(card.faction, card.wrestlerType, name);
  }
  const std::optional<std::size_t> champion = RivalTrade::ChampionIndex(card.id);
  platform::GameObject* actionObject = action.Get() ? action->GetGameObject() : nullptr;
  platform::GameObject* bar_ = interest.Get() ? interest->GetGameObject() : nullptr;
  const Look* look = Look::Instance();
  if (!champion) {
    if (platform::UILabel* o = offer.Get()) o->SetText(skin.Get() ? "Ship Out" : "Make Offer");
    // An offer can be made only for an owned card whose character is not in another fed; otherwise
    // the button and its bar are hidden.
    const bool shown = owned && player && !player->IsInOtherFed(card.characterNumber);
    if (actionObject) actionObject->SetActive(shown);
    if (bar_) bar_->SetActive(shown);
    // The bar shows the price as a share of MOST_POWER, doubled after a failed offer. With a most
    // of 6, a price of 2 fills a third, and two thirds after a failure. The cast keeps the
    // division from dropping the fraction.
    if (platform::UIImage* fill = interest.Get())
      fill->SetFillAmount(static_cast<float>(RivalTrade::Price(card.characterStatus) * (isFailed ? 2 : 1)) /
                          RivalTrade::MOST_POWER);
    if (platform::UIImage* b = button.Get()) {
      // The index and the belt count are both checked, because the plain button takes the third
      // belt picture of its fed; without it the button keeps the sprite it has.
      if (look && static_cast<std::size_t>(barID) < look->fedButtons.size() &&
          look->fedButtons[static_cast<std::size_t>(barID)].belts.size() > 2)
        b->SetSprite(platform::Sprite::Load(look->fedButtons[static_cast<std::size_t>(barID)].belts[2]));
      b->SetPreserveAspect(false);
      // Undoes the 1.5 scale that a champion's belt leaves behind on a reused row.
      platform::Transform::Of(b->GetGameObject())->SetLocalScale({1, 1, 1});
    }
  } else {
    if (platform::UILabel* o = offer.Get()) o->SetText("");
    // The button stays live for a champion so that a tap can bring up the refusal in Hire.
    if (actionObject) actionObject->SetActive(true);
    if (bar_) bar_->SetActive(true);
    if (platform::UIImage* fill = interest.Get()) fill->SetFillAmount(1);
    if (platform::UIImage* b = button.Get()) {
      if (look) b->SetSprite(look->SetBelt(static_cast<Segment::TitleMatchType>(RivalTrade::BeltPicture(*champion)),
                                           RivalTrade::FedIndex(RivalWorld::Instance().currentFed)));
      b->SetPreserveAspect(true);
      platform::Transform::Of(b->GetGameObject())->SetLocalScale({1.5f, 1.5f, 1});
    }
  }
  // Runs last because IsGimmick reads character_, which this call has just set.
  if (platform::GameObject* s = skin.Get()) s->SetActive(IsGimmick());
}

void UIRLine::Hire() {
  if (SoundController* sound = SoundController::Instance()) sound->PlaySound();
  const PlayerController* player = UIController::Player();
  // Ownership decides which answer is given: without the card the refusal appears and OnHired is
  // not called.
  if (!player || !player->GetWrestlerCard(Id)) {
    UIPopUpSeam::ShowMessage("Champions have no interest in leaving their current fed.");
    return;
  }
  if (OnHired) OnHired(Id);
}

bool UIRLine::IsGimmick() const {
  const PlayerController* player = UIController::Player();
  if (!player || !player->IsNewDraft()) return false;
  const auto* versions = DataLoader::Instance().gimmicks.Find(character_);
  if (!versions) return false;
  int32_t owned = 0;
  for (int32_t id : *versions)
    if (player->GetWrestlerCard(id)) ++owned;
  // One owned version leaves nothing to switch to, so the switch needs at least two.
  return owned > 1;
}

// Looks for the next owned version after the current one and wraps round to the first. With
// versions 11, 12 and 13 of which 11 and 13 are owned, 11 goes to 13 and 13 goes back to 11.
void UIRLine::SwitchGimmick() {
  platform::GameObject* s = skin.Get();
  if (!s || !s->ActiveInHierarchy()) return;
  const PlayerController* player = UIController::Player();
  const auto* versions = DataLoader::Instance().gimmicks.Find(character_);
  if (!player || !versions) return;
  int32_t next = 0;
  bool after = false;
  for (int32_t id : *versions) {
    if (after && player->GetWrestlerCard(id)) {
      next = id;
      break;
    }
    if (id == Id) after = true;
  }
  if (next == 0)
    for (int32_t id : *versions)
      if (player->GetWrestlerCard(id)) {
        next = id;
        break;
      }
  const auto card = next ? player->GetWrestlerCard(next) : nullptr;
  // When the wrap ends on the card already shown, nothing is redrawn or reported.
  if (!card || next == Id) return;
  // The new version starts as not failed, so its price bar is not doubled.
  Fill(index, *card, barID, false);
  if (OnSwitch) OnSwitch(next);
}

}  // namespace tuvex
