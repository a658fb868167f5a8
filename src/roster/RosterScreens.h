#pragma once
// Registers the federation's records, a wrestler's own record and the achievements list.
namespace tuvex {

class ScreenRegistry;

class RosterScreens {
 public:
  static void Register(ScreenRegistry& screens);
};

}  // namespace tuvex
