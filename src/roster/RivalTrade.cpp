/*
 * Static helpers for trading with the rival federations: prices, lookups by rival slot, the draft
 * sets, the declined offers and the flying coins. They keep no state of their own; it lives in the
 * player, RivalWorld and the key-value store. Rival slots count from 1. Changes to a draft set
 * last only once SaveFeds is called, while SaveDeclined writes to the store itself.
 */
#include "roster/RivalTrade.h"

#include <algorithm>
#include <array>

#include "data/catalogue/DataLoader.h"
#include "data/session/RivalWorld.h"
#include "data/util/Helper.h"
#include "online/GameController.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/system/KeyValueStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIImage.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"

namespace tuvex {

namespace {

// Each coin takes two legs of COIN_TIME, and each starts COIN_STAGGER after the one before. With a
// price of 3 they arrive after about 0.6, 0.7 and 0.8 seconds.
constexpr double COIN_TIME = 0.3;
constexpr double COIN_STAGGER = 0.1;
constexpr int32_t COIN_JITTER = 5;
constexpr float COIN_DEPTH = 90;

}  // namespace

int32_t RivalTrade::Price(WrestlerBaseCard::Status status) {
  using Status = WrestlerBaseCard::Status;
  switch (status) {
    case Status::Midcard:
    case Status::Upper_Midcard: return 2;
    case Status::Main_Eventer:
    case Status::Legendary: return 3;
    default: return 1;
  }
}

// Without a player, federation 0 is assumed; a slot with no rival also gives 0, so the result does
// not tell the cases apart.
int32_t RivalTrade::FedIndex(int32_t slot) {
  const PlayerController* player = UIController::Player();
  return PlayerController::RivalFederation(player ? player->Federation() : 0, slot).value_or(0);
}

int32_t RivalTrade::BarID(int32_t slot) {
  const PlayerController* player = UIController::Player();
  const int32_t scheme = platform::KeyValueStore::Instance().GetInt("ColorScheme", 0);
  std::vector<int32_t> schemes;
  if (player && player->IsSecondActive() && player->SFed())
    schemes = PlayerController::RivalSchemes(scheme, player->SFed()->color, player->SFed()->activity);
  else
    schemes = PlayerController::RivalSchemes(scheme);
  // Slot 1 reads entry 0. The lower check must come first, as slot - 1 would turn into a huge
  // index for slot 0.
  if (slot < 1 || static_cast<std::size_t>(slot) > schemes.size()) return 0;
  return schemes[static_cast<std::size_t>(slot - 1)];
}

// Entries flagged isNoName are passed over even when their id matches.
std::optional<std::size_t> RivalTrade::ChampionIndex(int32_t id) {
  const OtherFed fed = RivalWorld::Instance().SelectedFed();
  for (std::size_t i = 0; i < fed.champs.size(); ++i)
    if (!fed.champs[i].isNoName && fed.champs[i].id == id) return i;
  return std::nullopt;
}

int32_t RivalTrade::BeltPicture(std::size_t championIndex) {
  // Several titles share a picture: indices 1 and 2 both give 0, and 6 and 7 both give 5. Index 3
  // gives 3, and 8 or more falls back to 0.
  static constexpr std::array<int32_t, 8> BELTS{2, 0, 0, 3, 1, 4, 5, 5};
  return championIndex < BELTS.size() ? BELTS[championIndex] : 0;
}

// With characterNumber as the key, all cards of one character count as the same entry; with the
// id, each card counts alone.
int32_t RivalTrade::DraftKey(const PlayerController& player, const WrestlerBaseCard& card) {
  return player.IsNewDraft() ? card.id : card.characterNumber;
}

// Points at the player's own set, so edits through it take effect at once. Null for a slot outside
// 1 to 3.
std::set<int32_t>* RivalTrade::DraftSet(PlayerController& player, int32_t slot) {
  if (slot == 1) return &player.Fed1DraftCards();
  if (slot == 2) return &player.Fed2DraftCards();
  if (slot == 3) return &player.Fed3DraftCards();
  return nullptr;
}

// Slot 2 gives "Fed2FailCards". Loading and saving share this key, so changing it would orphan the
// stored records.
std::string RivalTrade::DeclinedKey(int32_t slot) { return "Fed" + std::to_string(slot) + "FailCards"; }

RivalTrade::Declined RivalTrade::LoadDeclined(int32_t slot) {
  const std::string key = DeclinedKey(slot);
  const std::string text = platform::KeyValueStore::Instance().GetString(key, "");
  if (text.empty()) return {};
  const auto record = Helper::Deserialize<DeclinedRecord>(text);
  if (!record) {
    platform::Log("RivalTrade: {} does not decode: no offer counts as declined", key);
    return {};
  }
  return record->value;
}

// Replaces the whole record; to add one offer, load the set, extend it and save it back.
void RivalTrade::SaveDeclined(int32_t slot, const Declined& declined) {
  DeclinedRecord record;
  record.value = declined;
  platform::KeyValueStore::Instance().SetString(DeclinedKey(slot), Helper::Serialize(record));
}

void RivalTrade::SaveFeds(PlayerController& player) {
  player.SaveFedsCards();
  if (GameController* root = GameController::Controller) root->SaveFeds();
}

// The callback runs for each coin that lands, not once per payment, so a price of 3 can call it
// three times. It is not called for a price below 1, nor for a coin whose target has gone before
// its second leg.
void RivalTrade::AnimateInfluence(platform::UIImage* coin, platform::GameObject* from, platform::GameObject* to,
                                  int32_t price, std::function<void()> landed) {
  if (!coin || !from || !to || price < 1) return;
  UIController* screens = UIController::Instance();
  platform::RectTransform* cash = screens ? screens->cashArea.Get() : nullptr;
  platform::GameObject* area = cash ? cash->GetGameObject() : coin->GetGameObject()->Parent();
  for (int32_t i = 0; i < price; ++i) {
    platform::GameObject* copy = platform::Instantiate(coin->GetGameObject(), area);
    if (!copy) continue;
    copy->SetActive(true);
    platform::Transform* t = platform::Transform::Of(copy);
    t->SetPosition(platform::Transform::Of(from)->Position());
    // Scale zero keeps a delayed coin out of sight until its own tween starts.
    t->SetLocalScale({0, 0, 0});
    const platform::Vector3 start = t->Position();
    const platform::Vector3 jitter{static_cast<float>(platform::RandomInt(-COIN_JITTER, COIN_JITTER + 1)),
                                   static_cast<float>(platform::RandomInt(-COIN_JITTER, COIN_JITTER + 1)), COIN_DEPTH};
    const double delay = static_cast<double>(i) * COIN_STAGGER;
    platform::Tweens::Move(t, start + jitter, COIN_TIME).SetDelay(delay).SetEase(platform::Ease::OUT_QUAD);
    // The tweens outlive this call, so the callbacks hold Refs and check them again in case either
    // object is destroyed meanwhile.
    platform::Ref<platform::GameObject> coinRef(copy), target(to);
    platform::Tweens::Scale(t, 1, COIN_TIME).SetDelay(delay).OnComplete([coinRef, target, landed] {
      platform::GameObject* c = coinRef.Get();
      platform::GameObject* end = target.Get();
      if (!c) return;
      if (!end) {
        platform::Destroy(c);
        return;
      }
      // The target's position is read only now, so a target that moved during the first leg is
      // still hit.
      platform::Tweens::Move(platform::Transform::Of(c), platform::Transform::Of(end)->Position(), COIN_TIME)
          .SetEase(platform::Ease::IN_QUAD)
          .OnComplete([coinRef, landed] {
            if (platform::GameObject* done = coinRef.Get()) platform::Destroy(done);
            if (landed) landed();
          });
    });
  }
}

std::string RivalTrade::Headshot(const WrestlerBaseCard& card) { return card.BlackshotImage(); }

}  // namespace tuvex
