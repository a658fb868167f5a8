/*
 * Tests steer the show model by writing to plain public fields. The overrides and the registered
 * callbacks read those fields at the moment they are called, so a change made after construction
 * counts from the next call on.
 */
#pragma once
// A stand-in player state and screen state for the show model's tests: registers its answers
// with the seams on construction and removes them again on destruction.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/seams/IPlayerController.h"
#include "data/show/Show.h"
#include "data/seams/UIControllerSeam.h"
#include "data/seams/UIShowSetupSeam.h"
#include "data/show/Week.h"

namespace tuvex::test {

// Use one instance at a time: the registrations are shared, so destroying a second one would also
// remove the first one's answers.
struct FakePlayer : IPlayerController {
  int32_t year = 0;
  int32_t month = 0;
  int32_t showType = -1;
  ShowList myShows;
  std::shared_ptr<Show> currentHouseShow;
  Segment::TitleMatchType champOne = Segment::TitleMatchType::NONE;
  Segment::TitleMatchType champTwo = Segment::TitleMatchType::NONE;
  tuvex::GameMode gameMode = tuvex::GameMode::PROGRAMM;
  std::vector<ChampionSlots> champions;
  std::vector<std::shared_ptr<BaseCard>> collection;
  std::string secondFedKey;
  bool otherFed = false;
  std::optional<Week> bookedWeek;

  FakePlayer() {
    IPlayerController::Register(this);
    // The callbacks capture this, not a copy of the value, so they must be unregistered before the
    // object goes away.
    UIControllerSeam::Register([this] { return otherFed; }, [] { return false; });
    UIShowSetupSeam::Register([this] { return bookedWeek; });
  }

  ~FakePlayer() {
    IPlayerController::Register(nullptr);
    UIControllerSeam::Unregister();
    UIShowSetupSeam::Unregister();
  }

  int32_t Year() const override { return year; }
  int32_t Month() const override { return month; }
  int32_t GetCurrentShowType() const override { return showType; }
  // Returns a reference into the fake, valid as long as the fake lives; Champions below hands out
  // a copy.
  const ShowList& MyShows() const override { return myShows; }
  std::shared_ptr<Show> CurrentHouseShow() const override { return currentHouseShow; }
  Segment::TitleMatchType ChampOneType() const override { return champOne; }
  Segment::TitleMatchType ChampTwoType() const override { return champTwo; }
  tuvex::GameMode GameMode() const override { return gameMode; }
  std::vector<ChampionSlots> Champions() const override { return champions; }
  std::shared_ptr<BaseCard> GetCard(int32_t id) const override {
    // The first card with the id wins, so owning a second card with the same id leaves the earlier
    // one in effect.
    for (const auto& card : collection)
      if (card->id == id) return card;
    return nullptr;
  }
  std::string SecondFedKey() const override { return secondFedKey; }

  // A copy would not be the registered object, and its destructor would cut off the original.
  // Deleting these also rules out moves.
  FakePlayer(const FakePlayer&) = delete;
  FakePlayer& operator=(const FakePlayer&) = delete;

  template <class Card>
  std::shared_ptr<Card> Own(int32_t id) {
    auto card = std::make_shared<Card>();
    card->id = id;
    collection.push_back(card);
    return card;
  }

  // A belt with the given holders (nullptr for a vacant slot).
  void Seat(Segment::TitleMatchType type, std::vector<std::shared_ptr<WrestlerBaseCard>> holders) {
    // Adds an entry without looking for an existing one, so seating a belt twice leaves two
    // entries for it.
    champions.push_back({type, std::move(holders)});
  }
};

}  // namespace tuvex::test
