#pragma once
// Registers the Backstage screen and its shops.
namespace tuvex {

class ScreenRegistry;

class ShopScreens {
 public:
  static void Register(ScreenRegistry& screens);
};

}  // namespace tuvex
