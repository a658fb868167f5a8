#pragma once
// Writing a downloaded save into the game, all or nothing. The steps run against a copy of the
// key-value store and a player state of their own, so that nothing the game holds changes while
// they decode; only when every step has succeeded are their writes carried over to the store in
// one transaction and the follow-ups run (the live player state re-reads its values, the
// tutorial is switched off, a pop-up is shown). A step that fails has logged which field broke
// its form; the local save is then exactly as it was.
#include <functional>
#include <string_view>
#include <vector>

namespace tuvex {

class CloudRecord;
class PlayerController;

class CloudRestore {
 public:
  using Step = std::function<bool(CloudRestore&)>;

  // The player state the steps write to.
  PlayerController& Player() { return *player_; }
  // Runs once the writes have been carried over.
  void AfterCommit(std::function<void()> action) { afterCommit_.push_back(std::move(action)); }

  // Runs the steps in order; true when all succeeded and their writes were kept. what names the
  // restore in the log line of a failure.
  static bool Run(std::string_view what, const std::vector<Step>& steps);

  // ---- fields the game's and the sibling's records share ----
  // "Cards" into an emptied collection, saved and read back with the catalogue's values (so
  // that progress finds its cards, and the catalogue's own card objects stay untouched).
  static bool RestoreCards(PlayerController& player, const CloudRecord& record);
  // "Cash", "Tokens" and "GTokens".
  static bool SetCurrencies(PlayerController& player, const CloudRecord& record);
  // "Achievements", deciphered and decompressed, as "MyAchievements".
  static bool StoreAchievements(const CloudRecord& record);

 private:
  PlayerController* player_ = nullptr;
  std::vector<std::function<void()>> afterCommit_;
};

}  // namespace tuvex
