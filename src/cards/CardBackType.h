#pragma once
// Which back panel a card view builds for a card kind: the kind, and the hidden template whose
// copy goes under the view's back container when a card of that kind is turned over.
#include "data/cards/CardType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace tuvex {

struct CardBackType {
  CardType cardType = CardType::WRESTLER;
  platform::Ref<platform::GameObject> backPrefab;
};

}  // namespace tuvex
