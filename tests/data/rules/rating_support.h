#pragma once
// Shared set-up for the rating tests: the stand-in player state and screens, an empty content
// loader the tests fill by hand, and the scripted generator (support/scripted_random.h) that
// hands out exactly the draws a test lists and records every draw it was asked for.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/cards/MatchBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/show/Show.h"
#include "data/show/Week.h"
#include "platform/core/Random.h"
#include "platform/system/KeyValueStore.h"
#include "support/fake_player.h"
#include "support/fake_screens.h"
#include "support/scripted_random.h"

namespace tuvex::test {

class RatingTest : public ::testing::Test {
 protected:
  using Team = MatchBaseCard::Team;
  using Align = WrestlerBaseCard::Align;

  FakePlayer player;
  FakeScreens screens;
  std::shared_ptr<ScriptedRandom> draws = std::make_shared<ScriptedRandom>();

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
