/*
 * Carries out the steps that the card shops have in common, from helpers for rolling offers to the
 * reveal after a sale. The pieces of a purchase fit together in one order: CanPay checks the cash,
 * TakePayment marks the slot, moves the money and saves the card, and StartReveal runs
 * PurchaseAnimation, a coroutine that spreads its work over several seconds. These steps address
 * viewCards by slot index and check the range before they use it. Update compares remainingTime
 * with the server's clock and calls the derived shop's UpdateTimer once that moment has come.
 */
#include "shops/Shop.h"

#include <algorithm>
#include <cstdio>

#include "cards/CardView.h"
#include "cards/CardViewBackWrestler.h"
#include "data/cards/AchievementType.h"
#include "data/catalogue/DataLoader.h"
#include "data/rules/ShowcasePrice.h"
#include "data/session/TutorialState.h"
#include "online/GameController.h"
#include "online/TokenReport.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/system/KeyValueStore.h"
#include "platform/ui/Graphic.h"
#include "platform/widgets/UIImage.h"
#include "player/PlayerController.h"
#include "shell/SoundController.h"
#include "shell/UIController.h"
#include "shell/kit/PriceCaption.h"
#include "shell/screens/UIPopUp.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::Transform;
using platform::Vector3;

constexpr const char* MERCH_MESSAGE = "YOU'VE JUST UNLOCKED A MERCH CARD!";

// Touches the first three particles at most and skips any that are gone. The reveal sets 0 to hide
// the effects behind the flying card and 1 to bring them back.
void SetEffectsScale(Shop* shop, float scale) {
  for (std::size_t i = 0; i < 3 && i < shop->particles.size(); ++i)
    if (Transform* t = Transform::Of(shop->particles[i].Get())) t->SetLocalScale({scale, scale, scale});
}

// Leaves quietly when the index is out of range or the slot has no view, so the end of a reveal
// can call it without checks of its own.
void GreySlot(Shop* shop, int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= shop->viewCards.size()) return;
  CardViewShop* slot = shop->viewCards[static_cast<std::size_t>(index)].Get();
  CardView* view = slot ? slot->cardViewer.Get() : nullptr;
  if (!view) return;
  // Disabled graphics keep their own material, so one that is enabled later shows up in colour on
  // the grey card.
  for (platform::Graphic* graphic : view->GetGameObject()->GetComponentsInChildren<platform::Graphic>())
    if (graphic->IsEnabled()) graphic->SetMaterial(platform::MaterialKind::GRAYSCALE);
}

// The object is switched off at once, so the fade is not what hides it. The fade takes the alpha
// back to 0, where the next reveal begins to darken.
void HideOverlay(platform::UIImage* overlay) {
  if (!overlay) return;
  overlay->GetGameObject()->SetActive(false);
  platform::Tweens::Fade(overlay, 0, 0.1);
}

// One stat's count from its shown value to its maximum, written into its label, gold once done,
// with its label's pulse.
void CountUp(platform::UILabel* stat, platform::UILabel* max, int32_t from, int32_t to, double delay,
             platform::Color gold) {
  if (!stat) return;
  // The tween outlives this call and the labels belong to a copy that the reveal destroys, so the
  // callbacks hold Refs and test them on every use.
  platform::Ref<platform::UILabel> statRef(stat), maxRef(max);
  // The running value is shared by the getter and the setter below and must live as long as they
  // do, hence the shared pointer instead of a local.
  auto value = std::make_shared<float>(static_cast<float>(from));
  platform::Tweens::To([value] { return *value; },
                       [value, statRef](float v) {
                         *value = v;
                         // The cast cuts the fraction off, so 70.9 still reads 70 and the maximum
                         // appears only when it is really reached.
                         if (platform::UILabel* l = statRef.Get()) l->SetText(std::to_string(static_cast<int32_t>(v)));
                       },
                       static_cast<float>(to), 0.6, stat)
      .SetDelay(delay)
      .SetEase(platform::Ease::LINEAR)
      .OnComplete([statRef, maxRef, gold] {
        if (platform::UILabel* l = statRef.Get()) l->SetColor(gold);
        if (platform::UILabel* l = maxRef.Get()) l->SetColor(gold);
      });
  // Six loops of 0.1 seconds add up to the 0.6 seconds of the count, and an even number of yoyo
  // loops ends at the scale it started from.
  platform::Tweens::Scale(Transform::Of(stat->GetGameObject()), 1.1f, 0.1)
      .SetDelay(delay)
      .SetLoops(6, platform::LoopType::YOYO)
      .SetEase(platform::Ease::LINEAR);
}

}  // namespace

PlayerController* Shop::Player() { return UIController::Player(); }

// Without a player nothing counts as owned.
bool Shop::Owned(int32_t id) {
  PlayerController* player = Player();
  return player && player->IsOwned(id);
}

// Null entries are passed over. Placeholders carry id 0, so asking for id 0 finds an empty slot's
// card.
bool Shop::Offered(const CardList& cards, int32_t id) {
  return std::any_of(cards.begin(), cards.end(), [id](const auto& c) { return c && c->id == id; });
}

void Shop::UploadShop() {
  if (GameController* root = GameController::Controller) root->SaveShop();
}

int64_t Shop::ServerNow() { return DataLoader::Instance().ServerTime(); }

// Makes a separate object on every call, so changing one empty slot's card leaves the others
// alone.
std::shared_ptr<BaseCard> Shop::Placeholder() {
  auto card = std::make_shared<BaseCard>();
  card->id = 0;
  card->name.clear();
  card->cardType = CardType::PLACEHOLDER;
  card->cashCost = 0;
  return card;
}

std::string Shop::PriceText(int64_t cash) { return PriceCaption::Of(cash); }

std::string Shop::CountdownText(int64_t seconds) {
  // The clamp has to come before the divisions, because the remainder of a negative number is
  // negative in C++ and would print minus signs. For 90061 seconds, which is 25 hours, 1 minute
  // and 1 second, the text is 01:01:01.
  seconds = std::max<int64_t>(0, seconds);
  // Hours of the span's day part only, as the shops have always shown them.
  const int64_t hours = seconds / 3600 % 24;
  const int64_t minutes = seconds / 60 % 60;
  char text[16];
  // Every field has two digits at most by now, so the text takes eight characters and a
  // terminator.
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(hours),
                static_cast<long long>(minutes), static_cast<long long>(seconds % 60));
  return text;
}

Shop::Upgrade Shop::UpgradeOf(const BaseCard& card) {
  const auto* wrestler = dynamic_cast<const WrestlerBaseCard*>(&card);
  // An empty result, surcharge 0 and no A card, means that the catalogue price stands. It is
  // returned for other kinds of card, for a wrestler that is not a B version, and when the
  // versions or the player cannot be found.
  if (!wrestler || card.cardType != CardType::WRESTLER || !wrestler->IsB()) return {};
  const auto* versions = DataLoader::Instance().gimmicks.Find(wrestler->characterNumber);
  PlayerController* player = Player();
  if (!versions || versions->empty() || !player) return {};
  // The first id in the character's list of versions is taken as the A card, so this relies on the
  // order of that list.
  std::shared_ptr<WrestlerBaseCard> a = player->GetWrestlerCard(versions->front());
  // One rule with the slots' shown price, so that the dialog never asks another sum.
  const int32_t surcharge = ShowcasePrice::SurchargeOf(a.get());
  if (surcharge <= 0) return {};
  return {surcharge, a};
}

void Shop::RaiseToMaxima(WrestlerBaseCard& a) {
  // Taking the larger value means a stat is never lowered: current 82 with maximum 80 stays 82,
  // while current 60 becomes 80.
  a.currentStats.SkillBase = std::max(a.CurrentSkill(), a.MaxSkill());
  a.currentStats.MicBase = std::max(a.CurrentMic(), a.MaxMic());
  a.currentStats.PopBase = std::max(a.CurrentPop(), a.MaxPop());
}

// The search ends at the first matching kind even when that entry's prefab is gone, and the result
// is then null as well.
CardView* Shop::FrontOf(const std::vector<CardFrontType>& fronts, const BaseCard& card) {
  for (const CardFrontType& entry : fronts)
    if (entry.cardType == card.cardType) return entry.frontPrefab.Get();
  return nullptr;
}

std::shared_ptr<BaseCard> Shop::StoredCard(int32_t id, std::string_view key) {
  // Ids 0 and -1 stand for an empty slot and give a placeholder without a log line, unlike an
  // unknown id further down.
  if (id == 0 || id == -1) return Placeholder();
  if (std::shared_ptr<BaseCard> card = DataLoader::Instance().GetCard(id)) return card;
  platform::Log("Shop: \"{}\" holds card {}, which the catalogue lacks; the slot shows a placeholder", key, id);
  return Placeholder();
}

std::vector<uint8_t> Shop::ReadFlags(std::string_view key, std::size_t count) {
  platform::KeyValueStore& store = platform::KeyValueStore::Instance();
  std::vector<uint8_t> flags = store.GetBytes(key);
  if (flags.size() == count) return flags;
  // A key that was never written is the normal first start and stays silent. Only stored data of
  // the wrong length is logged.
  if (!flags.empty() || store.HasKey(key))
    platform::Log("Shop: \"{}\" holds {} flags, not {}; read as zeros", key, flags.size(), count);
  return std::vector<uint8_t>(count, 0);
}

std::size_t Shop::PickIndex(std::size_t count) {
  // The count must be at least 1, since std::clamp needs a lower bound no greater than the upper
  // one. With 5 entries the draw is asked for 0 to 5, and a 5 would be brought back to index 4.
  const int32_t last = static_cast<int32_t>(count) - 1;
  return static_cast<std::size_t>(std::clamp(platform::RandomInt(0, last + 1), 0, last));
}

// Cash equal to the price is enough. A missing player is treated like one without the money.
// Nothing is taken here.
bool Shop::CanPay(int64_t price) {
  PlayerController* player = Player();
  if (player && player->Cash() >= price) return true;
  if (UIController* screens = UIController::Instance()) screens->NoEnoughCash();
  else platform::Log("Shop: too little cash for {} and no screen manager to say so", price);
  return false;
}

// Does not look at the balance again, so the caller must have passed CanPay with the same price.
void Shop::TakePayment(int32_t index, int64_t price, const std::shared_ptr<BaseCard>& card) {
  if (index >= 0 && static_cast<std::size_t>(index) < viewCards.size())
    if (CardViewShop* slot = viewCards[static_cast<std::size_t>(index)].Get()) slot->Purchase();
  if (SoundController* sound = SoundController::Instance()) sound->PlayPurchase();
  PlayerController* player = Player();
  if (!player) return;
  player->AddCash(-price);
  player->AddCard(card, false);
  // The card is added before the save, and the achievements are checked last so that they see the
  // new collection and balance.
  player->SaveMyCards();
  player->CheckAchievements();
}

bool Shop::SpendRefreshToken(std::string_view reason) {
  PlayerController* player = Player();
  // The token is taken only past this test, so the count cannot drop below zero here.
  if (!player || player->Tokens() < 1) {
    if (UIController* screens = UIController::Instance()) screens->NoEnoughTokens();
    return false;
  }
  player->AddTokens(-1);
  // The report follows the deduction and therefore gets the player with the new token count.
  TokenReport::Send(*player, reason);
  player->CheckProgressAchievement(AchievementType::Freshmaker);
  player->SaveMyAchievements();
  if (SoundController* sound = SoundController::Instance()) sound->PlayPurchase();
  return true;
}

void Shop::ShowHeat() {
  GameObject* notice = heat.Get();
  if (!notice) {
    platform::Log("Shop: no venue-heat notice to show");
    return;
  }
  GameObject* parent = GetGameObject()->Parent();
  // Falls back to the shop's own object when there is no grandparent.
  parent = parent && parent->Parent() ? parent->Parent() : GetGameObject();
  // The template stays as it is and only its copy is activated and later destroyed, so the notice
  // can be shown again.
  GameObject* copy = platform::Instantiate(notice, parent);
  if (copy) copy->SetActive(true);
}

void Shop::ShowSlot(int32_t index, const std::shared_ptr<BaseCard>& card, CardView* front) {
  if (index < 0 || static_cast<std::size_t>(index) >= viewCards.size()) return;
  // A null card or a placeholder is passed on without a front, whatever front the caller gave.
  if (CardViewShop* slot = viewCards[static_cast<std::size_t>(index)].Get())
    slot->ShowCurrentCard(card, IsPlaceholder(card.get()) ? nullptr : front, SLOT_SCALE);
}

void Shop::ShowCountdown(platform::UILabel* label) {
  if (!label) return;
  // remainingTime is a moment on the server's clock, not a span. The difference is worked out
  // again below because UpdateTimer may have moved it. If it still lies in the past, the label
  // reads 00:00:00 and the next frame tries again.
  if (remainingTime - ServerNow() <= 0) UpdateTimer();
  label->SetText(CountdownText(remainingTime - ServerNow()));
}

void Shop::Update() { ShowCountdown(refreshTimer.Get()); }

void Shop::StartReveal(int32_t index, std::shared_ptr<WrestlerBaseCard> a) {
  // A shop that is not on screen plays no reveal.
  if (!GetGameObject()->ActiveInHierarchy()) return;
  StartRoutine("PurchaseAnimation", PurchaseAnimation(this, index, std::move(a)));
}

platform::Routine Shop::PurchaseAnimation(Shop* self, int32_t index, std::shared_ptr<WrestlerBaseCard> a) {
  UIController* screens = UIController::Instance();
  platform::UIImage* overlay = screens ? screens->cardFade.Get() : nullptr;
  CardViewShop* slot = index >= 0 && static_cast<std::size_t>(index) < self->viewCards.size()
                       ? self->viewCards[static_cast<std::size_t>(index)].Get()
                       : nullptr;
  CardView* view = slot ? slot->cardViewer.Get() : nullptr;
  if (!overlay || !view) {
    platform::Log("Shop.PurchaseAnimation: no overlay or no card in slot {}; nothing to reveal", index);
    co_return;
  }
  self->isRevealing = true;
  platform::Ref<platform::UIImage> overlayRef(overlay);
  // Step 1: the overlay, after any enlarged card went home.
  overlay->GetGameObject()->SetActive(true);
  overlay->GetGameObject()->SetAsLastSibling();
  if (screens->ShopTransform.Get()) {
    screens->ShopScaleBack();
    // The fade outlasts the wait in both branches, 2 against 1.5 seconds here and 1.5 against 1
    // below, so the card sets off while the overlay is still darkening.
    platform::Tweens::Fade(overlay, OVERLAY_ALPHA, 2);
    co_await platform::WaitForSeconds(1.5);
  } else {
    platform::Tweens::Fade(overlay, OVERLAY_ALPHA, 1.5);
    co_await platform::WaitForSeconds(1);
  }
  // Step 2: a copy of the slot's card comes to the centre above everything.
  SetEffectsScale(self, 0);
  GameObject* stage = overlay->GetGameObject()->Parent();
  GameObject* clone = platform::Instantiate(view->GetGameObject(), view->GetGameObject()->Parent(), true);
  if (!clone) {
    self->isRevealing = false;
    co_return;
  }
  platform::Ref<GameObject> cloneRef(clone);
  clone->SetName("Reveal");
  if (stage) clone->SetParent(stage, true);
  // Sibling order counts within one parent, so this must follow SetParent. It puts the copy after
  // the overlay, which took the last place in step 1.
  clone->SetAsLastSibling();
  Transform* t = Transform::Of(clone);
  const Vector3 centre = Transform::Of(overlay->GetGameObject())->Position();
  // The overlay's first child marks where the card vanishes. Without a child the card shrinks at
  // the centre.
  GameObject* anchorObject = overlay->GetGameObject()->ChildCount() > 0 ? overlay->GetGameObject()->GetChild(0) : nullptr;
  const Vector3 anchor = anchorObject ? Transform::Of(anchorObject)->Position() : centre;
  platform::Tweens::Move(t, centre, 0.5);
  platform::Tweens::Scale(t, 1, 0.5);
  co_await platform::WaitForSeconds(1);
  // Step 3: it spins away to the anchor.
  const auto spinOut = [&](Transform* tr) {
    platform::Tweens::Rotate(tr, {0, 0, 45}, 0.5);
    platform::Tweens::Scale(tr, 0, 0.5).SetEase(platform::Ease::LINEAR);
    platform::Tweens::Move(tr, anchor, 0.5).SetEase(platform::Ease::LINEAR);
  };
  spinOut(t);
  co_await platform::WaitForSeconds(1);
  // Shared ending of both paths, with or without an A card. It holds Refs because seconds have
  // passed since the objects were made, and clears isRevealing last, so whoever waits on the flag
  // finds everything restored.
  const auto finish = [self, index, overlayRef, cloneRef](bool grey) {
    if (GameObject* c = cloneRef.Get()) platform::Destroy(c);
    if (grey) GreySlot(self, index);
    SetEffectsScale(self, 1);
    HideOverlay(overlayRef.Get());
    if (platform::Engine* engine = platform::Engine::TryCurrent()) engine->SetTimeScale(1);
    self->isRevealing = false;
  };
  if (!a) {
    // Step 4: the tutorial keeps its one card in colour.
    finish(!TutorialState::IsRunning());
    co_return;
  }
  // Step 4 with the A card: it comes back as the upgraded card.
  auto* cloneView = clone->GetComponent<CardView>();
  if (cloneView) {
    // The card is swapped while the copy is scaled to 0, so the change is not seen.
    cloneView->SelectCard(a);
    cloneView->AdjustCard(nullptr);
  }
  platform::Tweens::Rotate(t, {0, 0, 0}, 0.5);
  platform::Tweens::Scale(t, 1, 0.5).SetEase(platform::Ease::LINEAR);
  platform::Tweens::Move(t, centre, 0.5).SetEase(platform::Ease::LINEAR);
  co_await platform::WaitForSeconds(1);
  // Step 5: its back.
  if (cloneView) cloneView->ManualFlip();
  co_await platform::WaitForSeconds(1);
  // Step 6: the stats count up to the maxima the purchase raised them to.
  if (CardViewBackWrestler* back = cloneRef.Get() ? cloneRef->GetComponentInChildren<CardViewBackWrestler>(true) : nullptr) {
    if (SoundController* sound = SoundController::Instance()) sound->PlayVenue2();
    // Delays of 0, 0.6 and 1.2 seconds play the counts one after another, as each takes 0.6. The
    // last ends at 1.8, inside the 2 second wait below.
    CountUp(back->statSkill.Get(), back->maxSkill.Get(), a->CurrentSkill(), a->MaxSkill(), 0, back->gold);
    CountUp(back->statMic.Get(), back->maxMic.Get(), a->CurrentMic(), a->MaxMic(), 0.6, back->gold);
    CountUp(back->statPop.Get(), back->maxPop.Get(), a->CurrentPop(), a->MaxPop(), 1.2, back->gold);
  }
  co_await platform::WaitForSeconds(2);
  // Step 7: away again.
  if (Transform* tr = Transform::Of(cloneRef.Get())) spinOut(tr);
  // Exactly as long as the spin, so the copy has shrunk away before finish destroys it.
  co_await platform::WaitForSeconds(0.5);
  // Step 8: the merch card the full A card unlocks. The stats were raised and saved by the
  // purchase itself, so that leaving the screen now loses nothing.
  for (const auto& [id, flavor] : DataLoader::Instance().flavors) {
    // Looks for the first flavor whose MaxOut requirement names this A card. The break below ends
    // the search there, so one purchase presents one merch card at most.
    if (!flavor || flavor->unlockRequirements.MaxOut != a->id) continue;
    if (UIPopUp* popUp = UIPopUp::Current()) {
      popUp->giftCards = std::vector<int32_t>{flavor->id};
      popUp->Show(MERCH_MESSAGE);
    } else {
      platform::Log("Shop.PurchaseAnimation: no pop-up to grant merch card {}", flavor->id);
    }
    if (SoundController* sound = SoundController::Instance()) sound->PlayUpgrade();
    break;
  }
  finish(true);
}

}  // namespace tuvex
