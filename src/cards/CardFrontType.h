#pragma once
// Which card view the collection builds for a card kind: the kind, and the hidden template view
// the carousel copies (and recycles) for its cells.
#include "data/cards/CardType.h"
#include "platform/engine/Ref.h"

namespace tuvex {

class CardView;

struct CardFrontType {
  CardType cardType = CardType::WRESTLER;
  platform::Ref<CardView> frontPrefab;
};

}  // namespace tuvex
