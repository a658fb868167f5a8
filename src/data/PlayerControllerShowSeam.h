#pragma once
// What the show and calendar model asks of the player state (PlayerController), which sits above
// the game data: the date, the show lists, the champions, the chosen belts, the game mode, the
// brand prefix and the collection. The player state registers its answers when it is created;
// until then each question is logged once and answered as for a fresh install.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/BaseCard.h"
#include "data/GameMode.h"
#include "data/Segment.h"
#include "data/WrestlerBaseCard.h"

namespace tuvex {

class Show;

// A brand's weekly or house shows, index = show number; an entry may be empty.
using ShowList = std::vector<std::shared_ptr<Show>>;

class PlayerControllerShowSeam {
 public:
  // One belt of the champion map with its fixed row of holder slots (nullptr = never stored).
  struct ChampionSlots {
    Segment::TitleMatchType type = Segment::TitleMatchType::NONE;
    std::vector<std::shared_ptr<WrestlerBaseCard>> holders;
  };

  struct Answers {
    // PlayerController::year and month: the current year index and month (0 = January).
    std::function<int32_t()> Year;
    std::function<int32_t()> Month;
    // PlayerController::GetCurrentShowType: the current month's show type, -1 until chosen.
    std::function<int32_t()> GetCurrentShowType;
    // PlayerController::MyShows (nullptr = no list) and CurrentHouseShow (nullptr = none).
    std::function<const ShowList*()> MyShows;
    std::function<std::shared_ptr<Show>()> CurrentHouseShow;
    // PlayerController::ChampOneType and ChampTwoType: the brand's optional belts.
    std::function<Segment::TitleMatchType()> ChampOneType;
    std::function<Segment::TitleMatchType()> ChampTwoType;
    // PlayerController::gameMode.
    std::function<tuvex::GameMode()> GameMode;
    // PlayerController::champions, in the map's order.
    std::function<std::vector<ChampionSlots>()> Champions;
    // PlayerController::GetCard: the owned card with the id, or nullptr.
    std::function<std::shared_ptr<BaseCard>(int32_t)> GetCard;
    // PlayerController::SecondFedKey: "" for the main brand, "SECOND" for the second.
    std::function<std::string()> SecondFedKey;
  };

  static int32_t Year();
  static int32_t Month();
  static int32_t GetCurrentShowType();
  static const ShowList& MyShows();
  static std::shared_ptr<Show> CurrentHouseShow();
  static Segment::TitleMatchType ChampOneType();
  static Segment::TitleMatchType ChampTwoType();
  static tuvex::GameMode GameMode();
  static std::vector<ChampionSlots> Champions();
  static std::shared_ptr<BaseCard> GetCard(int32_t cardId);
  static std::string SecondFedKey();

  static void Register(Answers answers);
  static void Unregister();
};

}  // namespace tuvex
