#pragma once
// The federation screens register their factories with the main scene's screen registry.
namespace tuvex {

class ScreenRegistry;

class FederationScreens {
 public:
  static void Register(ScreenRegistry& screens);
};

}  // namespace tuvex
