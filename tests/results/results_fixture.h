#pragma once
// The results tests run the main scene with the real results screen on the game's own catalogue:
// a test puts a played show into the player state, opens the results screen and commits it as
// the show's callers do, then reads the player state, the store and the screens.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "data/seams/UIResultSeam.h"
#include "data/session/BookingSession.h"
#include "data/session/CalendarSession.h"
#include "platform/core/Random.h"
#include "platform/system/KeyValueStore.h"
#include "results/ResultsScreens.h"
#include "results/UIResult.h"
#include "shell/shell_fixture.h"

namespace tuvex::test {

class ResultsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    DataLoader::Instance() = DataLoader{};
    DataLoader::SetCatalogueSource(nullptr);
    ASSERT_TRUE(DataLoader::Instance().LoadCatalogue());
    CalendarSession::Instance() = {};
    UIResult::isFromBattle = false;
    UIResult::stepHook = nullptr;
    player->Init();
    platform::SeedRandom(11);
  }
  void TearDown() override {
    UIResult::stepHook = nullptr;
    UIResult::isFromBattle = false;
    CalendarSession::Instance() = {};
    platform::SetRandomSource(nullptr);
    ShellTest::TearDown();
  }
  void BeforeScene(MainScene& s) override { ResultsScreens::Register(s.Screens()); }

  UIResult* Screen() const {
    Panel* panel = controller->GetScreen(ScreenType::ShowResults);
    return panel ? panel->GetComponent<UIResult>() : nullptr;
  }

  // An owned copy of a catalogue wrestler, local or not, the nth of its kind.
  std::shared_ptr<WrestlerBaseCard> Wrestler(int n, bool local = false) {
    int seen = 0;
    for (const auto& [id, card] : DataLoader::Instance().wrestlers) {
      if (card->IsLocal() != local || card->IsJobber()) continue;
      if (seen++ < n) continue;
      player->AddCard(card, true);
      return player->GetWrestlerCard(id);
    }
    ADD_FAILURE() << "the catalogue has too few wrestlers";
    return nullptr;
  }

  // A played singles match of two owned wrestlers, the first winning.
  Segment Match(int first, int second) {
    Segment segment;
    segment.segmentType = Segment::SegmentType::MATCH;
    const auto a = Wrestler(first), b = Wrestler(second);
    const auto match = DataLoader::Instance().GetCard(Segment::STANDARD_MATCH_CARD);
    segment.cards = {match, nullptr, a, nullptr, b};
    segment.team1 = {a};
    segment.team2 = {b};
    segment.winners = {a};
    segment.segmentFinished = true;
    return segment;
  }

  // A played show of that week in the month (4 the house show) at place showID of the show
  // list, with its earnings; the booking's week is set to it.
  std::shared_ptr<Show> PlayedShow(int32_t weekNumber, int32_t showID, int32_t earnings = 500, int32_t xfactor = 100) {
    auto show = std::make_shared<Show>();
    show->currentWeek = weekNumber;
    show->showFinished = true;
    show->venueCard = Show::STANDARD_VENUE;
    show->showEarnings = earnings;
    show->xfactorEarnings = xfactor;
    show->showRating = 20;
    show->id = showID;
    show->segments.push_back(Match(0, 1));
    BookingSession::Instance().week = Week(weekNumber, showID);
    if (weekNumber == Week::HOUSE_SHOW) {
      show->id = player->Year() * 12 + player->Month();
      player->HouseShows().push_back(show);
      return show;
    }
    ShowList& shows = player->MyShows();
    while (static_cast<int32_t>(shows.size()) < showID) shows.push_back(std::make_shared<Show>());
    if (static_cast<int32_t>(shows.size()) == showID)
      shows.push_back(show);
    else
      shows[static_cast<std::size_t>(showID)] = show;
    return show;
  }

  // Opens the results screen and fills it, as the show's callers do.
  void Commit(bool played) {
    controller->Open(ScreenType::ShowResults);
    UIResultSeam::setResultsData.Call(played);
  }

  // Every key of the store with its type and value, in order.
  static std::string Dump() {
    const platform::KeyValueStore& store = platform::KeyValueStore::Instance();
    std::vector<std::string> keys = store.Keys();
    std::sort(keys.begin(), keys.end());
    std::ostringstream out;
    for (const std::string& key : keys) {
      out << key << ' ';
      switch (store.TypeOf(key).value_or(platform::StoreType::STRING)) {
        case platform::StoreType::INT: out << "int " << store.GetInt(key); break;
        case platform::StoreType::FLOAT: out << "float " << store.GetFloat(key); break;
        case platform::StoreType::BOOL: out << "bool " << store.GetBool(key); break;
        case platform::StoreType::STRING: out << "string " << store.GetString(key); break;
        case platform::StoreType::BYTES:
          out << "bytes";
          for (const uint8_t b : store.GetBytes(key)) out << ' ' << static_cast<int>(b);
          break;
      }
      out << '\n';
    }
    return out.str();
  }

  static int32_t Int(const std::string& key, int32_t fallback = 0) {
    return platform::KeyValueStore::Instance().GetInt(key, fallback);
  }
};

}  // namespace tuvex::test
