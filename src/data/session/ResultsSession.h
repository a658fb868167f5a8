#pragma once
// What the results screen and every screen that places segment result panels share: whether the
// results on screen are a show just played (only then may a panel advance a finisher), and
// whether finisher progress is held back for the moment. The results screen keeps both under its
// own names (UIResult::isFromBattle, UIResult::isFinisherBlock).
namespace tuvex {

class ResultsSession {
 public:
  static ResultsSession& Instance();

  // Set by every showing of the results, true only for a show just played; cleared on closing.
  bool isFromBattle = false;
  // The panels grant no finisher progress while it is set.
  bool isFinisherBlock = false;
};

}  // namespace tuvex
