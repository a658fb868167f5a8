#pragma once
// Shared set-up for the show-results tests: the stand-in player state and screens, a source that
// answers every draw with one value, and builders for cards and segments.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/cards/FlavorBaseCard.h"
#include "data/cards/MatchBaseCard.h"
#include "data/cards/MicSpotBaseCard.h"
#include "data/cards/SkitBaseCard.h"
#include "data/cards/VenueBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/show/Show.h"
#include "data/show/Week.h"
#include "platform/core/Random.h"
#include "platform/system/KeyValueStore.h"
#include "support/fake_player.h"
#include "support/fake_screens.h"
#include "support/scripted_random.h"

namespace tuvex::test {

class ResultsTest : public ::testing::Test {
 protected:
  using SegmentType = Segment::SegmentType;
  using TitleMatchType = Segment::TitleMatchType;

  FakePlayer player;
  FakeScreens screens;

  void SetUp() override {
    platform::KeyValueStore::Instance().DeleteAll();
    DataLoader::Instance() = DataLoader{};
    // Past the first month, with a cruiserweight and a ladies' tag belt beside the fixed ones.
    player.month = 1;
    player.showType = 0;
    player.champOne = TitleMatchType::CRUISERWEIGHT;
    player.champTwo = TitleMatchType::TAGLADIES;
    platform::SeedRandom(9);
  }

  void TearDown() override {
    platform::SetRandomSource(nullptr);
    DataLoader::Instance() = DataLoader{};
    platform::KeyValueStore::Instance().DeleteAll();
  }

  // Answers every fraction with value and every whole number with its lowest value, so a test
  // can put a roll exactly where it wants it.
  std::shared_ptr<ScriptedRandom> Constant(float value) {
    auto draws = std::make_shared<ScriptedRandom>();
    draws->fallback = value;
    platform::SetRandomSource(draws);
    return draws;
  }

  // A wrestler outside the catalogue with flat stats, owned by the player.
  std::shared_ptr<WrestlerBaseCard> Wrestler(int32_t id, int32_t skill, int32_t push = 5, int32_t weight = 220) {
    auto w = std::make_shared<WrestlerBaseCard>();
    w->id = id;
    w->stringID = std::to_string(id);
    w->characterNumber = id;
    w->faction = "0";
    w->wrestlerType = "Technician";
    w->characterWeight = weight;
    w->stats = {skill, skill, skill, push, 50, 50, 50};
    w->currentStats = w->stats;
    return player.Own(w);
  }

  std::shared_ptr<MatchBaseCard> Match(int32_t id, float injuryChance = 0, int32_t cost = 0) {
    auto m = std::make_shared<MatchBaseCard>();
    m->id = id;
    m->stringID = std::to_string(id);
    m->injuryChance = injuryChance;
    m->costToPlay = cost;
    m->wrestlerType = "Nobody";
    return player.Own(m);
  }

  // A segment of the kind with its slot row built and the given cards seated by slot.
  static Segment Booked(SegmentType type, std::vector<std::pair<std::size_t, std::shared_ptr<BaseCard>>> seats,
                        int32_t id = 0) {
    Segment seg;
    seg.id = id;
    seg.segmentType = type;
    seg.cards.assign(static_cast<std::size_t>(Segment::SlotCount(type)), nullptr);
    seg.programCards.assign(seg.cards.size(), false);
    seg.cardIDs.assign(seg.cards.size(), 0);
    for (auto& [slot, card] : seats) {
      seg.cardIDs[slot] = card ? card->id : 0;
      seg.cards[slot] = std::move(card);
    }
    return seg;
  }

  // Whether the winner is one of the wrestler cards booked in the segment.
  static bool WinnersBooked(const Segment& seg) {
    for (const auto& w : seg.winners) {
      bool found = false;
      for (const auto& card : seg.cards) found = found || (w && card == w);
      if (!found) return false;
    }
    return true;
  }
};

}  // namespace tuvex::test
