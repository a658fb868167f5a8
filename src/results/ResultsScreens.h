#pragma once
// The results screens register their factories with the main scene's screen registry.
namespace tuvex {

class ScreenRegistry;

class ResultsScreens {
 public:
  static void Register(ScreenRegistry& screens);
};

}  // namespace tuvex
