#pragma once
// A stand-in player state for the tests of the game data: every question the data asks of
// PlayerController is answered from a plain public field a test sets, and every change the data
// asks for is recorded. It is the registered player state for as long as it lives.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/seams/IPlayerController.h"

namespace tuvex::test {

class FakePlayer : public IPlayerController {
 public:
  // ---- collection and rosters ----
  // The owned cards by id; each is also owned for IsOwned.
  std::map<int32_t, std::shared_ptr<BaseCard>> collection;
  // Further card ids IsOwned answers true for, without a card object.
  std::set<int32_t> owned;
  // Character numbers a rival federation holds, and ones a rival has drafted.
  std::set<int32_t> otherFed;
  std::set<int32_t> otherDraft;
  // Card ids whose hardcore flag the player has switched off.
  std::set<int32_t> hardcoreSwitch;
  std::map<std::string, int32_t, std::less<>> finisherLevels;
  // The two favourites lists.
  std::set<int32_t> favorites;
  std::set<int32_t> favorites2;

  // ---- date, shows and belts (a fresh install's until set) ----
  int32_t year = 0;
  int32_t month = 0;
  int32_t showType = -1;
  ShowList myShows;
  ShowList houseShows;
  std::shared_ptr<Show> currentHouseShow;
  Segment::TitleMatchType champOne = Segment::TitleMatchType::NONE;
  Segment::TitleMatchType champTwo = Segment::TitleMatchType::NONE;
  tuvex::GameMode gameMode = tuvex::GameMode::PROGRAMM;
  std::vector<ChampionSlots> champions;
  std::string secondFedKey;

  // ---- ratings ----
  std::set<int32_t> debuts;
  // The faction ids GetFactionID answers, by card id.
  std::map<int32_t, std::vector<int32_t>> stables;
  std::shared_ptr<Show> currentShow;
  int32_t yearCurrent = 1980;
  // Every CheckProgressAchievement, in the order asked.
  std::vector<AchievementType> achievementChecks;

  // ---- flavour and venue cards ----
  // Card ids IsChampChar answers true for.
  std::set<int32_t> champChars;
  // The second brand's roster (SFedWrestlers).
  std::set<int32_t> secondRoster;
  bool secondFed = false;
  int32_t federation = 0;
  int32_t secondFederation = -1;
  int32_t achievementSaves = 0;

  // ---- booking ----
  // The player runs a second brand (IsSecondActive).
  bool secondActive = false;

  // ---- show results ----
  int32_t commissioner = -1;
  std::map<VenueBaseCard::Region, VenueBaseCard::Heat> heat;
  // Character numbers in the order SetInjured was asked, and (character, duration) of skits.
  std::vector<int32_t> injured;
  std::vector<std::pair<int32_t, int32_t>> skitInjured;

  // ---- achievements ----
  int32_t maxChampTitles = 0;
  // The catalogue wrestlers GetFactionWrestlers answers, by faction id text.
  std::map<std::string, std::vector<std::shared_ptr<WrestlerBaseCard>>, std::less<>> factionWrestlers;

  FakePlayer() { IPlayerController::Register(this); }
  ~FakePlayer() override {
    if (&IPlayerController::Instance() == this) IPlayerController::Register(nullptr);
  }
  FakePlayer(const FakePlayer&) = delete;
  FakePlayer& operator=(const FakePlayer&) = delete;

  // Adds the card to the collection, as a load leaves it; a card whose id is owned already
  // changes nothing, as in the player state.
  template <class Card>
  std::shared_ptr<Card> Own(std::shared_ptr<Card> card) {
    if (card) collection.try_emplace(card->id, card);
    return card;
  }

  // A new card of the kind with the id, owned.
  template <class Card>
  std::shared_ptr<Card> Own(int32_t id) {
    auto card = std::make_shared<Card>();
    card->id = id;
    return Own(card);
  }

  // A belt with the given holders (nullptr for a vacant slot).
  void Seat(Segment::TitleMatchType type, std::vector<std::shared_ptr<WrestlerBaseCard>> holders) {
    champions.push_back({type, std::move(holders)});
  }

  // ---- collection and rosters ----
  bool IsOwned(int32_t cardId) const override { return owned.count(cardId) != 0 || collection.count(cardId) != 0; }
  bool IsInOtherFed(int32_t characterNumber) const override { return otherFed.count(characterNumber) != 0; }
  bool IsInOtherDraft(int32_t characterNumber) const override { return otherDraft.count(characterNumber) != 0; }
  bool IsHardcoreSwitched(int32_t cardId) const override { return hardcoreSwitch.count(cardId) != 0; }
  std::optional<int32_t> FinisherLevel(std::string_view key) const override {
    const auto it = finisherLevels.find(key);
    if (it == finisherLevels.end()) return std::nullopt;
    return it->second;
  }
  std::shared_ptr<BaseCard> GetCard(int32_t cardId) const override {
    const auto it = collection.find(cardId);
    return it == collection.end() ? nullptr : it->second;
  }

  const std::set<int32_t>& FavoriteCards() const override { return favorites; }
  const std::set<int32_t>& Favorite2Cards() const override { return favorites2; }

  // ---- date, shows and belts ----
  int32_t Year() const override { return year; }
  int32_t Month() const override { return month; }
  int32_t GetCurrentShowType() const override { return showType; }
  const ShowList& MyShows() const override { return myShows; }
  const ShowList& HouseShows() const override { return houseShows; }
  std::shared_ptr<Show> CurrentHouseShow() const override { return currentHouseShow; }
  Segment::TitleMatchType ChampOneType() const override { return champOne; }
  Segment::TitleMatchType ChampTwoType() const override { return champTwo; }
  tuvex::GameMode GameMode() const override { return gameMode; }
  std::vector<ChampionSlots> Champions() const override { return champions; }
  std::string SecondFedKey() const override { return secondFedKey; }

  // ---- ratings ----
  const std::set<int32_t>& DebutBonus() const override { return debuts; }
  std::vector<int32_t> GetFactionID(int32_t cardId) const override {
    const auto it = stables.find(cardId);
    return it == stables.end() ? std::vector<int32_t>{} : it->second;
  }
  std::shared_ptr<Show> CurrentShow() const override { return currentShow; }
  int32_t YearCurrent() const override { return yearCurrent; }
  void CheckProgressAchievement(AchievementType type) override { achievementChecks.push_back(type); }

  // ---- flavour and venue cards ----
  bool IsChampChar(int32_t cardId) const override { return champChars.count(cardId) != 0; }
  std::shared_ptr<WrestlerBaseCard> GetWrestlerCard(int32_t cardId) const override {
    return std::dynamic_pointer_cast<WrestlerBaseCard>(GetCard(cardId));
  }
  std::set<int32_t> SFedWrestlers() const override { return secondRoster; }
  bool IsSecondFed() const override { return secondFed; }
  int32_t Federation() const override { return federation; }
  int32_t SecondFederation() const override { return secondFederation; }
  void SaveMyAchievements() override { ++achievementSaves; }

  // ---- booking ----
  bool IsSecondActive() const override { return secondActive; }
  // Whether the card is one of the belt's seated holders.
  bool IsTitleChamp(int32_t cardId, Segment::TitleMatchType type) const override {
    for (const auto& belt : champions)
      if (belt.type == type)
        for (const auto& holder : belt.holders)
          if (holder && holder->id == cardId) return true;
    return false;
  }

  // ---- show results ----
  void SetInjured(int32_t characterNumber) override { injured.push_back(characterNumber); }
  void SetSkitInjured(int32_t characterNumber, int32_t duration) override {
    skitInjured.emplace_back(characterNumber, duration);
  }
  std::shared_ptr<VenueBaseCard> GetVenueCard(int32_t cardId) const override {
    return std::dynamic_pointer_cast<VenueBaseCard>(GetCard(cardId));
  }
  int32_t Commissioner() const override { return commissioner; }
  const std::map<VenueBaseCard::Region, VenueBaseCard::Heat>& VenueHeat() const override { return heat; }
  // The first holder of the belt, or nullptr.
  std::shared_ptr<WrestlerBaseCard> GetChamp(Segment::TitleMatchType type) const override {
    for (const auto& belt : champions)
      if (belt.type == type && !belt.holders.empty()) return belt.holders.front();
    return nullptr;
  }

  // ---- achievements ----
  std::vector<std::shared_ptr<WrestlerBaseCard>> GetWrestlers() const override {
    std::vector<std::shared_ptr<WrestlerBaseCard>> out;
    for (const auto& [id, card] : collection)
      if (auto wrestler = std::dynamic_pointer_cast<WrestlerBaseCard>(card)) out.push_back(wrestler);
    return out;
  }
  std::vector<std::shared_ptr<BaseCard>> GetCardType(CardType type) const override {
    std::vector<std::shared_ptr<BaseCard>> out;
    for (const auto& [id, card] : collection)
      if (card && card->cardType == type) out.push_back(card);
    return out;
  }
  int32_t MaxChampTitles() const override { return maxChampTitles; }
  std::vector<std::shared_ptr<WrestlerBaseCard>> GetFactionWrestlers(std::string_view factionId) const override {
    const auto it = factionWrestlers.find(factionId);
    return it == factionWrestlers.end() ? std::vector<std::shared_ptr<WrestlerBaseCard>>{} : it->second;
  }
};

}  // namespace tuvex::test
