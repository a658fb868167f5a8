/*
 * Defines the shop's hooks: three currency exchanges and the tutorial's restock. They return
 * nothing, so a caller cannot learn here whether a trade went through.
 */
#include "data/seams/UIShopSeam.h"

namespace tuvex {

Seam<void()> UIShopSeam::tradeToken{"UIShop.TradeToken", "called before the shop registered it: nothing traded"};
Seam<void()> UIShopSeam::tradeForToken{"UIShop.TradeForToken", "called before the shop registered it: nothing traded"};
Seam<void()> UIShopSeam::tradeForGimmick{"UIShop.TradeForGimmick",
                                         "called before the shop registered it: nothing traded"};
// Until the shop registers, this leaves the current offer in place, so the tutorial's end brings
// no fresh one.
Seam<void()> UIShopSeam::tutorialRestock{"UIShop.TutorialRestock",
                                         "called before the shop registered it: the offer stays"};

}  // namespace tuvex
