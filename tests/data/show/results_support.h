#pragma once
// Shared set-up for the show-results tests: a small player state (collection, belts, date, heat,
// commissioner, and a record of the injuries it was asked to give), the screen seams, a source
// that answers every draw with one value, and builders for cards and segments.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "data/cards/FlavorBaseCard.h"
#include "data/seams/IPlayerController.h"
#include "data/cards/MatchBaseCard.h"
#include "data/cards/MicSpotBaseCard.h"
#include "data/show/Show.h"
#include "data/cards/SkitBaseCard.h"
#include "data/seams/UIControllerSeam.h"
#include "data/seams/UIShowSetupSeam.h"
#include "data/seams/UITutorialSeam.h"
#include "data/cards/VenueBaseCard.h"
#include "data/show/Week.h"
#include "platform/system/KeyValueStore.h"
#include "platform/core/Random.h"

namespace results_test {

using tuvex::Segment;
using SegmentType = Segment::SegmentType;
using TitleMatchType = Segment::TitleMatchType;

// Answers every fraction with `fraction` and every whole number with its lowest value, so a test
// can put a roll exactly where it wants it.
class ConstantDraws : public platform::RandomSource {
 public:
  explicit ConstantDraws(float value) : fraction(value) {}
  float fraction;
  int32_t fractions = 0;
  float Fraction() override {
    ++fractions;
    return fraction;
  }
  int32_t Int(int32_t a, int32_t) override { return a; }
};

struct ResultsPlayer : tuvex::IPlayerController {
  int32_t year = 0;
  int32_t month = 1;
  int32_t yearCurrent = 1980;
  int32_t showType = 0;
  int32_t commissioner = -1;
  tuvex::GameMode gameMode = tuvex::GameMode::PROGRAMM;
  tuvex::ShowList myShows;
  std::vector<ChampionSlots> champions;
  std::vector<std::shared_ptr<tuvex::BaseCard>> collection;
  std::map<tuvex::VenueBaseCard::Region, tuvex::VenueBaseCard::Heat> heat;
  std::set<int32_t> none;
  // Character numbers in the order SetInjured was asked, and (character, duration) of skits.
  std::vector<int32_t> injured;
  std::vector<std::pair<int32_t, int32_t>> skitInjured;

  int32_t Year() const override { return year; }
  int32_t Month() const override { return month; }
  int32_t YearCurrent() const override { return yearCurrent; }
  int32_t GetCurrentShowType() const override { return showType; }
  tuvex::GameMode GameMode() const override { return gameMode; }
  const tuvex::ShowList& MyShows() const override { return myShows; }
  std::vector<ChampionSlots> Champions() const override { return champions; }
  std::string SecondFedKey() const override { return {}; }
  Segment::TitleMatchType ChampOneType() const override { return TitleMatchType::CRUISERWEIGHT; }
  Segment::TitleMatchType ChampTwoType() const override { return TitleMatchType::TAGLADIES; }
  bool IsOwned(int32_t id) const override { return GetCard(id) != nullptr; }
  bool IsHardcoreSwitched(int32_t) const override { return false; }
  std::optional<int32_t> FinisherLevel(std::string_view) const override { return std::nullopt; }
  const std::set<int32_t>& DebutBonus() const override { return none; }
  std::vector<int32_t> GetFactionID(int32_t) const override { return {}; }
  std::shared_ptr<tuvex::Show> CurrentShow() const override { return nullptr; }
  void CheckProgressAchievement(tuvex::AchievementType) override {}
  std::shared_ptr<tuvex::BaseCard> GetCard(int32_t id) const override {
    for (const auto& card : collection)
      if (card && card->id == id) return card;
    return nullptr;
  }
  std::shared_ptr<tuvex::VenueBaseCard> GetVenueCard(int32_t id) const override {
    return std::dynamic_pointer_cast<tuvex::VenueBaseCard>(GetCard(id));
  }
  int32_t Commissioner() const override { return commissioner; }
  const std::map<tuvex::VenueBaseCard::Region, tuvex::VenueBaseCard::Heat>& VenueHeat() const override { return heat; }
  std::shared_ptr<tuvex::WrestlerBaseCard> GetChamp(TitleMatchType type) const override {
    for (const auto& belt : champions)
      if (belt.type == type && !belt.holders.empty()) return belt.holders.front();
    return nullptr;
  }
  void SetInjured(int32_t characterNumber) override { injured.push_back(characterNumber); }
  void SetSkitInjured(int32_t characterNumber, int32_t duration) override {
    skitInjured.emplace_back(characterNumber, duration);
  }
};

class ResultsTest : public ::testing::Test {
 protected:
  ResultsPlayer player;
  bool otherFed = false;
  bool tutorial = false;
  std::optional<tuvex::Week> bookedWeek;

  void SetUp() override {
    platform::KeyValueStore::Instance().DeleteAll();
    tuvex::DataLoader::Instance() = tuvex::DataLoader{};
    tuvex::IPlayerController::Register(&player);
    tuvex::UIControllerSeam::Register([this] { return otherFed; }, [] { return false; });
    tuvex::UIShowSetupSeam::Register([this] { return bookedWeek; });
    tuvex::UITutorialSeam::Register([this] { return tutorial; });
    platform::SeedRandom(9);
  }

  void TearDown() override {
    platform::SetRandomSource(nullptr);
    tuvex::IPlayerController::Register(nullptr);
    tuvex::UIControllerSeam::Unregister();
    tuvex::UIShowSetupSeam::Unregister();
    tuvex::UITutorialSeam::Unregister();
    tuvex::DataLoader::Instance() = tuvex::DataLoader{};
    platform::KeyValueStore::Instance().DeleteAll();
  }

  std::shared_ptr<ConstantDraws> Constant(float value) {
    auto draws = std::make_shared<ConstantDraws>(value);
    platform::SetRandomSource(draws);
    return draws;
  }

  // A wrestler outside the catalogue with flat stats, owned by the player.
  std::shared_ptr<tuvex::WrestlerBaseCard> Wrestler(int32_t id, int32_t skill, int32_t push = 5, int32_t weight = 220) {
    auto w = std::make_shared<tuvex::WrestlerBaseCard>();
    w->id = id;
    w->stringID = std::to_string(id);
    w->characterNumber = id;
    w->faction = "0";
    w->wrestlerType = "Technician";
    w->characterWeight = weight;
    w->stats = {skill, skill, skill, push, 50, 50, 50};
    w->currentStats = w->stats;
    player.collection.push_back(w);
    return w;
  }

  std::shared_ptr<tuvex::MatchBaseCard> Match(int32_t id, float injuryChance = 0, int32_t cost = 0) {
    auto m = std::make_shared<tuvex::MatchBaseCard>();
    m->id = id;
    m->stringID = std::to_string(id);
    m->injuryChance = injuryChance;
    m->costToPlay = cost;
    m->wrestlerType = "Nobody";
    player.collection.push_back(m);
    return m;
  }

  // A segment of the kind with its slot row built and the given cards seated by slot.
  static Segment Booked(SegmentType type, std::vector<std::pair<std::size_t, std::shared_ptr<tuvex::BaseCard>>> seats,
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

}  // namespace results_test
