#pragma once
// A stand-in player state and screen state for the show model's tests: registers its answers
// with the seams on construction and removes them again on destruction.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/PlayerControllerShowSeam.h"
#include "data/Show.h"
#include "data/UIControllerSeam.h"
#include "data/UIShowSetupSeam.h"
#include "data/Week.h"

namespace tuvex::test {

struct FakePlayer {
  int32_t year = 0;
  int32_t month = 0;
  int32_t showType = -1;
  ShowList myShows;
  std::shared_ptr<Show> currentHouseShow;
  Segment::TitleMatchType champOne = Segment::TitleMatchType::NONE;
  Segment::TitleMatchType champTwo = Segment::TitleMatchType::NONE;
  GameMode gameMode = GameMode::PROGRAMM;
  std::vector<PlayerControllerShowSeam::ChampionSlots> champions;
  std::vector<std::shared_ptr<BaseCard>> collection;
  std::string secondFedKey;
  bool otherFed = false;
  std::optional<Week> bookedWeek;

  FakePlayer() {
    PlayerControllerShowSeam::Answers answers;
    answers.Year = [this] { return year; };
    answers.Month = [this] { return month; };
    answers.GetCurrentShowType = [this] { return showType; };
    answers.MyShows = [this] { return &myShows; };
    answers.CurrentHouseShow = [this] { return currentHouseShow; };
    answers.ChampOneType = [this] { return champOne; };
    answers.ChampTwoType = [this] { return champTwo; };
    answers.GameMode = [this] { return gameMode; };
    answers.Champions = [this] { return champions; };
    answers.GetCard = [this](int32_t id) -> std::shared_ptr<BaseCard> {
      for (const auto& card : collection)
        if (card->id == id) return card;
      return nullptr;
    };
    answers.SecondFedKey = [this] { return secondFedKey; };
    PlayerControllerShowSeam::Register(std::move(answers));
    UIControllerSeam::Register([this] { return otherFed; }, [] { return false; });
    UIShowSetupSeam::Register([this] { return bookedWeek; });
  }

  ~FakePlayer() {
    PlayerControllerShowSeam::Unregister();
    UIControllerSeam::Unregister();
    UIShowSetupSeam::Unregister();
  }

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
    champions.push_back({type, std::move(holders)});
  }
};

}  // namespace tuvex::test
