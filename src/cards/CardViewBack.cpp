/*
 * Gives the backs of the card kinds their shared picture entrances, text formatting and angle
 * lookup. Each entrance remembers its picture so that OnDestroy can stop the tweens when the panel
 * goes, which may happen while they still run.
 */
#include "cards/CardViewBack.h"

#include <set>

#include "data/cards/AngleText.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tuvex {

// From the left, a picture at x 40 starts at -560 and slides to restX, whatever its x was before.
// Only one picture is remembered, so a second call replaces the first for OnDestroy.
void CardViewBack::PictureEntrance(platform::Graphic* picture, float alpha, float restX) {
  if (!picture) return;
  entrancePicture_ = picture;
  platform::Transform* transform = platform::Transform::Of(picture->GetGameObject());
  if (!transform) return;
  platform::Vector3 at = transform->LocalPosition();
  if (platform::RandomFraction() > 0.5f) {
    at.z += DEPTH;
    transform->SetLocalPosition(at);
    // The move ends at local z 0, not at the depth the picture had before.
    platform::Tweens::MoveLocalZ(transform, 0, 1);
    platform::Tweens::Fade(picture, alpha, 1).SetDelay(0.5);
  } else {
    at.x -= FROM_LEFT;
    transform->SetLocalPosition(at);
    platform::Tweens::MoveLocalX(transform, restX, 1);
    platform::Color color = picture->GetColor();
    color.a = alpha;
    picture->SetColor(color);
  }
}

// Pictures are collected in a list, so one back can bring in several this way and have all of them
// stopped.
void CardViewBack::DepthEntrance(platform::Graphic* picture, float alpha) {
  if (!picture) return;
  depthPictures_.emplace_back(picture);
  platform::Transform* transform = platform::Transform::Of(picture->GetGameObject());
  if (!transform) return;
  platform::Vector3 at = transform->LocalPosition();
  at.z += DEPTH;
  transform->SetLocalPosition(at);
  platform::Tweens::MoveLocalZ(transform, 0, 1);
  platform::Tweens::Fade(picture, alpha, 1).SetDelay(0.5);
}

void CardViewBack::PlayPrice(platform::UILabel* label, int32_t cost) {
  if (!label) return;
  // Returns before the colour is set, which is how a free card keeps the label's own colour.
  if (cost == 0) {
    label->SetText("FREE");
    return;
  }
  label->SetText("$ " + std::to_string(cost));
  if (const Look* look = Look::Instance()) label->SetColor(look->decashColor);
}

std::string CardViewBack::BonusLine(int32_t value) { return "+" + std::to_string(value); }

std::string CardViewBack::Lines(std::string text) {
  for (char& c : text)
    if (c == '|') c = '\n';
  return text;
}

bool CardViewBack::AnglePointsAt(int32_t cardId) {
  const PlayerController* player = UIController::Player();
  if (!player) return false;
  // Checks six ids, both ends included, and skips angles the player does not own. An unreadable
  // text is logged and the search goes on, so a later angle can still match.
  for (int32_t angle = 100000; angle <= 100005; ++angle) {
    if (!player->IsOwned(angle)) continue;
    const std::string text = platform::KeyValueStore::Instance().GetString("Angle" + std::to_string(angle));
    const auto fields = AngleText::Read(text);
    if (!fields) {
      platform::Log("CardViewBack: the saved text of angle " + std::to_string(angle) + " does not read; no angle bonus");
      continue;
    }
    if (fields->regVersion == cardId) return true;
  }
  return false;
}

void CardViewBack::LogWrongKind(const std::string& back, const BaseCard* card) {
  static std::set<std::string> logged;
  // The insert fails for a name already in the set, so later wrong cards for that back are silent
  // even with other ids.
  if (!logged.insert(back).second) return;
  platform::Log(back + ": handed card " + (card ? std::to_string(card->id) : std::string("none")) +
                " of another kind; the back stays empty");
}

void CardViewBack::OnDestroy() {
  // Fades target the picture and moves target its transform, so both must be killed. A picture
  // already gone is skipped.
  auto stop = [](platform::Graphic* picture) {
    if (!picture) return;
    platform::Tweens::KillByTarget(picture);
    if (platform::Transform* transform = platform::Transform::Of(picture->GetGameObject()))
      platform::Tweens::KillByTarget(transform);
  };
  stop(entrancePicture_.Get());
  for (const auto& picture : depthPictures_) stop(picture.Get());
}

}  // namespace tuvex
