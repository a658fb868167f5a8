// The paid autofill's charge and the show's paid mark are one saved change: a game that stops at
// any moment after the purchase restarts with both or with neither, and a restart after it
// finds the show paid and the cash charged once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "booking/BookingScreens.h"
#include "booking/UIShowSetup.h"
#include "data/session/ShowHandOver.h"
#include "platform/system/KeyValueStore.h"
#include "shell/shell_fixture.h"
#include "support/temp_dir.h"

namespace tuvex::test {
namespace {

using SegmentType = Segment::SegmentType;
using KeySet = std::set<std::string, std::less<>>;
const std::string BOARD = "Canvas/SafeArea/ShowSetup/";
// The store entries for the player's cash and list of shows. They are looked up in the recorded
// commits, so they have to match the keys the game writes.
const std::string CASH_KEY = "CryptoCash";
const std::string SHOWS_KEY = "MyVantorShows";

// A store that commits after every single write made outside a held scope, as a game stopped
// right after that write would have kept it, and records which keys each commit carried.
class EveryWriteCommits : public platform::KeyValueStore {
 public:
  explicit EveryWriteCommits(std::unique_ptr<platform::KeyValueStore> inner) : inner_(std::move(inner)) {}

  const std::vector<KeySet>& Commits() const { return commits_; }
  // Commits what is left and gives the wrapped store away. The wrapper then holds null, so no read
  // or write may go through it afterwards.
  std::unique_ptr<platform::KeyValueStore> Release() {
    inner_->Commit();
    return std::move(inner_);
  }

  int32_t GetInt(std::string_view key, int32_t fallback) const override { return inner_->GetInt(key, fallback); }
  float GetFloat(std::string_view key, float fallback) const override { return inner_->GetFloat(key, fallback); }
  bool GetBool(std::string_view key, bool fallback) const override { return inner_->GetBool(key, fallback); }
  std::string GetString(std::string_view key, std::string_view fallback) const override {
    return inner_->GetString(key, fallback);
  }
  std::vector<uint8_t> GetBytes(std::string_view key) const override { return inner_->GetBytes(key); }

  void SetInt(std::string_view key, int32_t value) override {
    Wrote(key, [&] { inner_->SetInt(key, value); });
  }
  void SetFloat(std::string_view key, float value) override {
    Wrote(key, [&] { inner_->SetFloat(key, value); });
  }
  void SetBool(std::string_view key, bool value) override {
    Wrote(key, [&] { inner_->SetBool(key, value); });
  }
  void SetString(std::string_view key, std::string_view value) override {
    Wrote(key, [&] { inner_->SetString(key, value); });
  }
  void SetBytes(std::string_view key, std::vector<uint8_t> value) override {
    // Moving the value inside the lambda is sound because Wrote runs it exactly once.
    Wrote(key, [&] { inner_->SetBytes(key, std::move(value)); });
  }
  void DeleteKey(std::string_view key) override {
    Wrote(key, [&] { inner_->DeleteKey(key); });
  }
  void DeleteAll(const KeySet& except) override {
    // No single key fits a full wipe, so it is recorded as "*" and a search for a named key does
    // not find it.
    Wrote("*", [&] { inner_->DeleteAll(except); });
  }

  bool HasKey(std::string_view key) const override { return inner_->HasKey(key); }
  std::optional<platform::StoreType> TypeOf(std::string_view key) const override { return inner_->TypeOf(key); }
  std::vector<std::string> Keys() const override { return inner_->Keys(); }
  std::vector<std::string> Dump(std::string_view prefix) const override { return inner_->Dump(prefix); }
  bool IsPersistent() const override { return inner_->IsPersistent(); }
  std::size_t PendingWrites() const override { return inner_->PendingWrites(); }

  bool Commit() override {
    // Inside a hold the call is passed on but the pending keys stay together, so a commit in the
    // middle of a held change does not split its record in two.
    if (held_ > 0) return inner_->Commit();
    Flush();
    return inner_->Commit();
  }
  void BeginHold() override {
    ++held_;
    inner_->BeginHold();
  }
  void EndHold() override {
    inner_->EndHold();
    // Holds nest: after two BeginHold calls, the first EndHold leaves the count at 1 and the
    // second writes the record. The check for a positive count keeps an unmatched EndHold from
    // taking it below zero.
    if (held_ > 0 && --held_ == 0) Flush();
  }

 private:
  template <typename Write>
  void Wrote(std::string_view key, Write write) {
    write();
    pending_.insert(std::string(key));
    if (held_ > 0) return;
    inner_->Commit();
    Flush();
  }
  void Flush() {
    // A commit with nothing new written leaves no record, so empty sets never enter the list.
    if (pending_.empty()) return;
    commits_.push_back(pending_);
    pending_.clear();
  }

  std::unique_ptr<platform::KeyValueStore> inner_;
  std::vector<KeySet> commits_;
  KeySet pending_;
  int held_ = 0;
};

class AutofillRestartTest : public ShellTest {
 protected:
  // The store is swapped in before the player starts, so that what the player loads and saves goes
  // through the recording wrapper and into the file.
  void SetUp() override {
    ShellTest::SetUp();
    ShowHandOver::Instance() = {};
    auto store = std::make_unique<EveryWriteCommits>(platform::KeyValueStore::Open(dir / "store.sqlite"));
    // Restart reads the file back, so a store that kept nothing on disk would make the tests
    // meaningless.
    ASSERT_TRUE(store->IsPersistent());
    // The plain pointer is taken before ownership moves to the swap below; it is valid as long as
    // the wrapper remains the current store.
    commits = store.get();
    memory = platform::KeyValueStore::SwapInstance(std::move(store));
    player->Start();
    player->Init();
    player->SetYear(0);
    player->SetMonth(2);
    player->SetCash(60000);
    board = controller->GetScreen(ScreenType::ShowSetup)->GetComponent<UIShowSetup>();
    ASSERT_NE(board, nullptr);
  }
  void TearDown() override {
    ShowHandOver::Instance() = {};
    UIShowSetup::week.reset();
    UIShowSetup::showID = -1;
    // Puts the earlier store back, unless SetUp stopped before the swap. The returned file store
    // is dropped at once, before the fixture's directory member is destroyed.
    if (memory) platform::KeyValueStore::SwapInstance(std::move(memory));
    ShellTest::TearDown();
  }
  void BeforeScene(MainScene& s) override { BookingScreens::Register(s.Screens()); }

  // The week's show of one unbooked match, saved, with the board opened on it.
  std::shared_ptr<Show> OpenWeekShow() {
    auto& shows = player->MyShows();
    while (shows.size() < 2) shows.push_back(std::make_shared<Show>());
    Segment seg;
    seg.segmentType = SegmentType::MATCH;
    seg.isPendingSetup = true;
    shows[1]->segments = {seg};
    shows[1]->venueCard = 288;
    // Saved while still unpaid, so a paid mark found after a restart must come from the purchase.
    player->SaveMyShows();
    UIShowSetup::week = Week(1, 1);
    UIShowSetup::showID = -1;
    controller->Open(ScreenType::ShowSetup);
    Frames(1);
    return player->CurrentShow();
  }

  // The commits from `from` on that carried the key.
  std::vector<KeySet> CommitsWith(std::size_t from, const std::string& key) const {
    std::vector<KeySet> found;
    for (std::size_t i = from; i < commits->Commits().size(); ++i)
      if (commits->Commits()[i].count(key)) found.push_back(commits->Commits()[i]);
    return found;
  }

  // Closes the game's store and opens the file again under a new player state, as a new start.
  void Restart() {
    // The cast holds only while the wrapper is the current store, so a test can restart once. From
    // Release until SetInstance the current store is an empty wrapper that nothing may use.
    auto* wrapper = static_cast<EveryWriteCommits*>(&platform::KeyValueStore::Instance());
    std::unique_ptr<platform::KeyValueStore> file = wrapper->Release();
    // Closes the first store before the file is opened again, so the new one starts from what was
    // really written.
    file.reset();
    platform::KeyValueStore::SetInstance(platform::KeyValueStore::Open(dir / "store.sqlite"));
    commits = nullptr;
    // The old player is gone before the new one is made, so what the tests read afterwards was
    // loaded by the new player and not kept in memory.
    player.reset();
    player = std::make_unique<PlayerController>();
    player->Start();
    player->Init();
  }

  TempDir dir;
  EveryWriteCommits* commits = nullptr;
  std::unique_ptr<platform::KeyValueStore> memory;
  UIShowSetup* board = nullptr;
};

TEST_F(AutofillRestartTest, TheChargeAndThePaidMarkAreSavedInOneCommitAndBothSurviveARestart) {
  const auto show = OpenWeekShow();
  ASSERT_FALSE(show->autofill);
  // SetUp has already set the cash, so counting starts here to keep that write out of the
  // purchase's records.
  const std::size_t before = commits->Commits().size();
  ASSERT_EQ(Run("tap " + BOARD + "Autofill\ntap " + BOARD + "VerifyTextCash(Clone)/Box/Yes\nadvance 3\n"), 0)
      << output.str();
  ASSERT_EQ(player->Cash(), 60000 - 500);
  ASSERT_TRUE(show->autofill);

  const std::vector<KeySet> charges = CommitsWith(before, CASH_KEY);
  // Has to stop the test when it fails, since front() below needs an entry. A second record with
  // the cash key would mean the cash was written again in a separate commit.
  ASSERT_EQ(charges.size(), 1u) << "the purchase changes the cash once";
  EXPECT_EQ(charges.front().count(SHOWS_KEY), 1u) << "the charge is saved without the show's paid mark";
  Restart();
  EXPECT_EQ(player->Cash(), 60000 - 500);
  // These two checks guard the index and the pointer that the lines below read through.
  ASSERT_GE(player->MyShows().size(), 2u);
  ASSERT_TRUE(player->MyShows()[1]);
  EXPECT_TRUE(player->MyShows()[1]->autofill) << "the restarted game knows the show is paid";
  EXPECT_TRUE(player->MyShows()[1]->autofillmerch);
}

TEST_F(AutofillRestartTest, AfterARestartThePaidShowShufflesForFree) {
  OpenWeekShow();
  ASSERT_EQ(Run("tap " + BOARD + "Autofill\ntap " + BOARD + "VerifyTextCash(Clone)/Box/Yes\nadvance 3\n"), 0)
      << output.str();
  Restart();
  ASSERT_EQ(player->Cash(), 60000 - 500);
  // The board is still open from before the restart. Leaving for the calendar and coming back
  // opens it afresh, so its caption is drawn from the show the new player loaded.
  controller->Open(ScreenType::MainCalendar);
  Frames(1);
  UIShowSetup::week = Week(1, 1);
  UIShowSetup::showID = -1;
  controller->Open(ScreenType::ShowSetup);
  Frames(1);
  EXPECT_EQ(board->autofillName, "Shuffle");
  EXPECT_EQ(board->autofillPrice, "Free!");
  ASSERT_EQ(Run("tap " + BOARD + "Autofill\nframes 1\n"), 0) << output.str();
  EXPECT_EQ(engine->FindPath(BOARD + "VerifyTextCash(Clone)"), nullptr) << "the shuffle asks nothing";
  EXPECT_EQ(player->Cash(), 60000 - 500) << "nor charges";
}

}  // namespace
}  // namespace tuvex::test
