#pragma once
// Shared set-up for the show board's tests: a started player state, the board's booking context
// answering the lower layers, the pop-up, results screen and show player replaced by recorders,
// and helpers that put shows into the show list and venues into the collection.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "booking/UIShowSetup.h"
#include "data/seams/UIPopUpSeam.h"
#include "data/seams/UIResultSeam.h"
#include "data/session/ShowHandOver.h"
#include "platform/engine/Engine.h"
#include "player/player_support.h"

namespace tuvex::test {

class ShowBoardTest : public PlayerTest {
 protected:
  using SegmentType = Segment::SegmentType;

  // The board's timed calls and the tiles' objects need an engine.
  std::unique_ptr<platform::Engine> engine;
  std::unique_ptr<PlayerController> player;
  std::vector<std::string> popUps;
  std::vector<bool> resultsFilled;
  // The show handed to the playback, none until one is.
  std::shared_ptr<Show>& handedOver = ShowHandOver::Instance().show;

  void SetUp() override {
    PlayerTest::SetUp();
    engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
    player = StartedPlayer();
    UIShowSetup::RegisterSeams();
    UIShowSetup::showID = -1;
    UIShowSetup::week = Week(0, 0);
    UIPopUpSeam::showMessage.Register([this](std::string_view m) { popUps.emplace_back(m); });
    UIResultSeam::setResultsData.Register([this](bool played) { resultsFilled.push_back(played); });
    ShowHandOver::Instance() = {};
  }

  void TearDown() override {
    UIPopUpSeam::showMessage.Unregister();
    UIResultSeam::setResultsData.Unregister();
    ShowHandOver::Instance() = {};
    UIShowSetup::week.reset();
    engine.reset();
    PlayerTest::TearDown();
  }

  static Segment Seg(int32_t id, SegmentType type = SegmentType::MATCH, bool pending = false) {
    Segment seg;
    seg.id = id;
    seg.segmentType = type;
    seg.isPendingSetup = pending;
    return seg;
  }

  // Puts a show at index i of the show list (growing it with empty weekly shows at venue 288).
  std::shared_ptr<Show> PutShow(std::size_t i, std::vector<Segment> segments, int32_t venue, bool p4v = false) {
    auto& shows = player->MyShows();
    while (shows.size() <= i) {
      auto filler = std::make_shared<Show>();
      filler->venueCard = Show::STANDARD_VENUE;
      shows.push_back(filler);
    }
    auto show = std::make_shared<Show>();
    show->segments = std::move(segments);
    show->venueCard = venue;
    show->isP4V = p4v;
    shows[i] = show;
    return show;
  }

  void OwnVenue(int32_t id, std::string limit) {
    auto venue = std::make_shared<VenueBaseCard>();
    venue->id = id;
    venue->venueLimit = std::move(limit);
    player->AddCard(venue, true);
  }
};

}  // namespace tuvex::test
