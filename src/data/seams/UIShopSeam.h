#pragma once
// What the shell asks of the card shop (UIShop), which sits above it: the three currency
// exchanges that the message pop-up's exchange panels offer. The shop registers them when it
// starts; until then a press is logged and nothing is traded.
#include "data/seams/Seam.h"

namespace tuvex {

class UIShopSeam {
 public:
  // UIShop::TradeToken: one token for cash.
  static Seam<void()> tradeToken;
  // UIShop::TradeForToken: cash for one token.
  static Seam<void()> tradeForToken;
  // UIShop::TradeForGimmick: cash for one gimmick coin.
  static Seam<void()> tradeForGimmick;
  // UIShop::SelectNewCards, then its first particle effect stopped and the second and third
  // started: the tutorial's end makes the shop's offer a fresh one.
  static Seam<void()> tutorialRestock;
};

}  // namespace tuvex
