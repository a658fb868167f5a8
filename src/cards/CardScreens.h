#pragma once
// Registers the collection screen and the card art it draws with.
namespace tuvex {

class ScreenRegistry;

class CardScreens {
 public:
  static void Register(ScreenRegistry& screens);
};

}  // namespace tuvex
