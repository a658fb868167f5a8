#pragma once
// The seam for PlayerController: what the game data asks of the player state, which sits above
// it (ownership, the date, the show lists, the champions, the brand prefix and the like).
// PlayerController implements it and registers itself when it is created; until then every
// question is answered as on a fresh install and logged once.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/cards/AchievementType.h"
#include "data/cards/BaseCard.h"
#include "data/cards/VenueBaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/show/GameMode.h"
#include "data/show/Segment.h"
#include "data/show/ShowList.h"

namespace tuvex {

class IPlayerController {
 public:
  // One belt of the champion map with its fixed row of holder slots (nullptr = never stored).
  struct ChampionSlots {
    Segment::TitleMatchType type = Segment::TitleMatchType::NONE;
    std::vector<std::shared_ptr<WrestlerBaseCard>> holders;
  };

  IPlayerController() = default;
  IPlayerController(const IPlayerController&) = default;
  IPlayerController& operator=(const IPlayerController&) = default;
  virtual ~IPlayerController();

  // The registered player state, or the fresh-install answers while there is none.
  static IPlayerController& Instance();
  // Makes `player` the one the game data asks; nullptr goes back to the fresh-install answers.
  static void Register(IPlayerController* player);
  // The registered player state; nullptr while there is none.
  static IPlayerController* Current();

  // ---- collection and rosters ----
  // Whether the card id is in the collection.
  virtual bool IsOwned(int32_t cardId) const;
  // Whether a rival federation holds, or has drafted, the character.
  virtual bool IsInOtherFed(int32_t characterNumber) const;
  virtual bool IsInOtherDraft(int32_t characterNumber) const;
  // Whether the player has switched the card's hardcore flag off.
  virtual bool IsHardcoreSwitched(int32_t cardId) const;
  // The level of the finisher upgrade saved under key, if there is one.
  virtual std::optional<int32_t> FinisherLevel(std::string_view key) const;
  // The owned card with the id, or nullptr.
  virtual std::shared_ptr<BaseCard> GetCard(int32_t cardId) const;
  // The card ids of the player's first and second favourites lists.
  virtual const std::set<int32_t>& FavoriteCards() const;
  virtual const std::set<int32_t>& Favorite2Cards() const;

  // ---- date, shows and belts of the brand being played ----
  // The current year index and month (0 = January).
  virtual int32_t Year() const;
  virtual int32_t Month() const;
  // The current month's show type, -1 until chosen.
  virtual int32_t GetCurrentShowType() const;
  virtual const ShowList& MyShows() const;
  // The brand's house shows, each with the id year index × 12 + month.
  virtual const ShowList& HouseShows() const;
  // The house show being booked, or nullptr.
  virtual std::shared_ptr<Show> CurrentHouseShow() const;
  // The brand's two optional belts.
  virtual Segment::TitleMatchType ChampOneType() const;
  virtual Segment::TitleMatchType ChampTwoType() const;
  virtual tuvex::GameMode GameMode() const;
  // The champion map, in the map's order.
  virtual std::vector<ChampionSlots> Champions() const;
  // "" for the main brand, "SECOND" for the second.
  virtual std::string SecondFedKey() const;

  // ---- ratings of matches and talking segments (X-factor dice, match, mic spot and skit rules) ----
  // The wrestler cards still owed their debut bonus.
  virtual const std::set<int32_t>& DebutBonus() const;
  // The faction ids of the player's stables that list the card, numbered after the catalogue's
  // factions, in stable order.
  virtual std::vector<int32_t> GetFactionID(int32_t cardId) const;
  // The show being booked, or nullptr.
  virtual std::shared_ptr<Show> CurrentShow() const;
  // The calendar year number of the current year.
  virtual int32_t YearCurrent() const;
  // Adds one to the player's achievement of the type, when the player has it.
  virtual void CheckProgressAchievement(AchievementType type);
  // ---- end of the rating section ----

  // ---- flavour and venue cards (membership tests, merchandise income, venue upgrades) ----
  // Whether the catalogue wrestler with the card id shares a character with some belt holder.
  virtual bool IsChampChar(int32_t cardId) const;
  // The owned wrestler card with the id, or nullptr.
  virtual std::shared_ptr<WrestlerBaseCard> GetWrestlerCard(int32_t cardId) const;
  // `wrestlers` of SFed: the character numbers of the second brand's roster (empty without one).
  virtual std::set<int32_t> SFedWrestlers() const;
  // Whether the second brand is the one being played.
  virtual bool IsSecondFed() const;
  // The player's own federation (0 to 3) and the one taken over as second brand (-1 for none).
  virtual int32_t Federation() const;
  virtual int32_t SecondFederation() const;
  // Writes the achievement progress to the store.
  virtual void SaveMyAchievements();
  // ---- end of the flavour and venue section ----

  // ---- booking eligibility ----
  // Whether the player runs a second brand of his own.
  virtual bool IsSecondActive() const;
  // Whether the card holds one of the belt's holder slots.
  virtual bool IsTitleChamp(int32_t cardId, Segment::TitleMatchType belt) const;
  // ---- end of the booking section ----

  // ---- show results and monthly programmes (injuries, crowd, commissioner, programme seats) ----
  // Injures every owned non-icon copy of the character for a drawn number of shows.
  virtual void SetInjured(int32_t characterNumber);
  // Injures every owned non-icon copy of the character for duration + 1 shows.
  virtual void SetSkitInjured(int32_t characterNumber, int32_t duration);
  // The owned venue card with the id, or nullptr.
  virtual std::shared_ptr<VenueBaseCard> GetVenueCard(int32_t cardId) const;
  // The index of the chosen commissioner, -1 before one is chosen.
  virtual int32_t Commissioner() const;
  // The crowd's heat in each venue region (a region without an entry counts as neutral).
  virtual const std::map<VenueBaseCard::Region, VenueBaseCard::Heat>& VenueHeat() const;
  // The first current holder of the belt, or nullptr.
  virtual std::shared_ptr<WrestlerBaseCard> GetChamp(Segment::TitleMatchType value) const;
  // ---- end of the show results section ----

  // ---- achievements (state counts and show checks) ----
  // The owned wrestler cards, in collection order.
  virtual std::vector<std::shared_ptr<WrestlerBaseCard>> GetWrestlers() const;
  // The owned cards of a kind, in collection order.
  virtual std::vector<std::shared_ptr<BaseCard>> GetCardType(CardType type) const;
  // The most belt slots one card holds (a card in two slots counts twice).
  virtual int32_t MaxChampTitles() const;
  // Every catalogue wrestler, owned or not, whose comma-separated faction text lists the id.
  virtual std::vector<std::shared_ptr<WrestlerBaseCard>> GetFactionWrestlers(std::string_view factionId) const;
  // ---- end of the achievements section ----

 protected:
  // Logs, once per question, that it was answered before any player state existed.
  static void WarnUnregistered(std::string_view question);
};

}  // namespace tuvex
