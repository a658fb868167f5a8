#pragma once
// The year end's championship step: once the championship setup has asked for it, the next
// screen change goes to the setup instead, and the titles' reassignment flags of the year past are
// cleared so that every belt may be handed over again.
namespace tuvex {

class YearEndChampionships {
 public:
  // True once per request: the step is due, its request is taken back and the flags are cleared.
  // The caller opens the championship setup.
  static bool TakeTurn();
  // Deletes the stored reassignment flags of all 23 titles ("CHANGEDCHAMPION" + each title
  // type's name but NONE), as the year ends.
  static void DeleteChampionReassignments();
};

}  // namespace tuvex
