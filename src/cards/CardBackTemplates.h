#pragma once
// Which back template each card kind turns over to: a kind with a back of its own gets that
// back's template, built once under the collection's hidden templates.
#include "data/cards/CardType.h"
#include "platform/engine/GameObject.h"

namespace tuvex {

class CardBackTemplates {
 public:
  // The hidden template of the kind's own back under parent, or nullptr for a kind without one.
  static platform::GameObject* For(CardType kind, platform::GameObject* parent);
};

}  // namespace tuvex
