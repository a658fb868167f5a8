#pragma once
// Shared set-up for the rating tests: the stand-in player state and screens, an empty content
// loader the tests fill by hand, and a scripted generator that hands out exactly the draws a test
// lists and records every draw it was asked for.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "data/cards/MatchBaseCard.h"
#include "data/show/Show.h"
#include "data/show/Week.h"
#include "platform/system/KeyValueStore.h"
#include "platform/core/Random.h"
#include "support/fake_player.h"
#include "support/fake_screens.h"

namespace tuvex::test {

// Hands out the listed fractions and whole numbers in order; an unlisted draw fails the test.
// `calls` is the order of all draws: "F" for a fraction, "I(a,b)" for a whole number.
class ScriptedDraws : public platform::RandomSource {
 public:
  std::deque<float> fractions;
  std::deque<int32_t> ints;
  std::vector<std::string> calls;
  // When set, an unlisted draw is the lowest value instead of a failure.
  bool lenient = false;

  float Fraction() override {
    calls.push_back("F");
    if (fractions.empty()) {
      if (lenient) return 0;
      ADD_FAILURE() << "unscripted RandomFraction";
      return 0;
    }
    const float value = fractions.front();
    fractions.pop_front();
    return value;
  }
  int32_t Int(int32_t a, int32_t b) override {
    calls.push_back("I(" + std::to_string(a) + "," + std::to_string(b) + ")");
    if (ints.empty()) {
      if (lenient) return a;
      ADD_FAILURE() << "unscripted RandomInt(" << a << ", " << b << ")";
      return a;
    }
    const int32_t value = ints.front();
    ints.pop_front();
    return value;
  }
  bool Spent() const { return fractions.empty() && ints.empty(); }
  std::size_t IntCalls() const {
    std::size_t n = 0;
    for (const auto& call : calls) n += call[0] == 'I' ? 1 : 0;
    return n;
  }
};

class RatingTest : public ::testing::Test {
 protected:
  using Team = MatchBaseCard::Team;
  using Align = WrestlerBaseCard::Align;

  FakePlayer player;
  FakeScreens screens;
  std::shared_ptr<ScriptedDraws> draws = std::make_shared<ScriptedDraws>();

  void SetUp() override {
    platform::KeyValueStore::Instance().DeleteAll();
    DataLoader::Instance() = DataLoader{};
  }

  void TearDown() override {
    platform::SetRandomSource(nullptr);
    DataLoader::Instance() = DataLoader{};
    platform::KeyValueStore::Instance().DeleteAll();
  }

  void Script(std::vector<float> fractions, std::vector<int32_t> ints) {
    draws->fractions.assign(fractions.begin(), fractions.end());
    draws->ints.assign(ints.begin(), ints.end());
    platform::SetRandomSource(draws);
  }

  // A wrestler card outside the catalogue: no promotion steps, so its maxima and push are the
  // printed ones, and its growth draws one whole number. Its style suits no card by default.
  static std::shared_ptr<WrestlerBaseCard> Wrestler(int32_t id, int32_t skill, int32_t push = 0,
                                                    std::string faction = "0", Align align = Align::Pure_Good) {
    auto w = std::make_shared<WrestlerBaseCard>();
    w->id = id;
    w->stringID = std::to_string(id);
    w->characterNumber = id;
    w->faction = std::move(faction);
    w->wrestlerType = "Technician";
    w->stats.SkillMax = 50;
    w->stats.MicMax = 50;
    w->stats.PopMax = 50;
    w->stats.Push = push;
    w->currentStats.SkillBase = skill;
    w->currentStats.MicBase = skill;
    w->currentStats.PopBase = skill;
    w->currentStats.SkillMax = 50;
    w->currentCharacterAllignment = align;
    return w;
  }

  // Books a week of a show held at the venue, whose faction focus is `focus`.
  void BookShowAt(int32_t venueId, const std::string& focus) {
    auto venue = std::make_shared<VenueBaseCard>();
    venue->id = venueId;
    venue->focus = focus;
    DataLoader::Instance().venues.Add(venueId, venue);
    player.currentShow = std::make_shared<Show>();
    player.currentShow->venueCard = venueId;
    screens.bookedWeek = Week{0, 0};
  }

  // Catalogue factions 1..count, with the feuds given as (faction, rival) pairs.
  static void Factions(int32_t count, std::vector<std::pair<int32_t, int32_t>> feuds = {}) {
    auto& factions = DataLoader::Instance().factions;
    factions.clear();
    for (int32_t i = 1; i <= count; ++i) {
      BaseFaction faction;
      faction.id = i;
      factions.push_back(faction);
    }
    for (const auto& [faction, rival] : feuds) factions[static_cast<std::size_t>(faction - 1)].feud.push_back(rival);
  }
};

}  // namespace tuvex::test
