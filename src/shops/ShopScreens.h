#pragma once
// Registers the Backstage screen, the Shop screen and the exchange the pop-ups offer.
namespace tuvex {

class ScreenRegistry;

class ShopScreens {
 public:
  static void Register(ScreenRegistry& screens);
};

}  // namespace tuvex
