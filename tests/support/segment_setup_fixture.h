#pragma once
// Shared set-up for the segment setup screen's tests: the show board's fixture on the booking
// catalogue (with five catalogue factions), a headless engine for the tests whose pickers must
// find their owner above them, a recorder on the merch table, and helpers that own catalogue
// cards, bind a tile to a segment of the week's show and lay a setup screen out for its kind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "booking/UISegment.h"
#include "booking/UISegmentSetup.h"
#include "data/seams/UIMerchTableSeam.h"
#include "platform/engine/Engine.h"
#include "support/booking_cards.h"
#include "support/show_board_fixture.h"

namespace tuvex::test {

class SegmentSetupTest : public ShowBoardTest {
 protected:
  std::vector<int32_t> merchDropped;
  std::unique_ptr<platform::Engine> engine;

  void LoadCatalogue() override { ASSERT_TRUE(LoadCatalogueFiles(BookingCatalogueWithFactions(FACTIONS))); }

  void SetUp() override {
    engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
    ShowBoardTest::SetUp();
    UIMerchTableSeam::clearID.Register([this](int32_t character) { merchDropped.push_back(character); });
    UIShowSetup::isAutofill = false;
    UISegmentSetup::segmentDisplay = nullptr;
    // The belts of a new career, every place empty.
    player->LoadChampions();
  }

  void TearDown() override {
    UIMerchTableSeam::clearID.Unregister();
    UISegmentSetup::segmentDisplay = nullptr;
    ShowBoardTest::TearDown();
    engine.reset();
  }

  static constexpr int FACTIONS = 5;

  // The player's copy of a catalogue card (owned on the first call).
  std::shared_ptr<BaseCard> Own(int32_t id) { return OwnCatalogueCard(*player, id); }

  // A segment of the kind with a full row of empty slots.
  static Segment Empty(int32_t id, SegmentType type) {
    Segment seg = Seg(id, type, true);
    seg.cards.assign(static_cast<std::size_t>(Segment::SlotCount(type)), nullptr);
    return seg;
  }

  // Books the player's cards (slot, card id) into segment i of show s.
  void Book(std::size_t s, std::size_t i, const std::vector<std::pair<int32_t, int32_t>>& slots) {
    Segment& seg = player->MyShows()[s]->segments[i];
    for (const auto& [slot, id] : slots) {
      seg.cards.at(static_cast<std::size_t>(slot)) = Own(id);
      if (seg.cardIDs.size() <= static_cast<std::size_t>(slot)) seg.cardIDs.resize(static_cast<std::size_t>(slot) + 1);
      seg.cardIDs[static_cast<std::size_t>(slot)] = id;
    }
  }

  // A tile bound to segment i of the week's show.
  static void Bind(UISegment& tile, int32_t i) {
    tile.segmentID = i;
    tile.ShowSegment(nullptr);
    ASSERT_NE(tile.currentSegment, nullptr);
  }

  // A screen laid out for the kind, without widgets.
  static void LayOut(UISegmentSetup& setup, SegmentType type) { setup.SetLayout(UISegmentSetup::Layout(type)); }

  std::shared_ptr<BaseCard> Slot(const UISegment& tile, int32_t slot) const {
    return tile.currentSegment->cards.at(static_cast<std::size_t>(slot));
  }
};

}  // namespace tuvex::test
