#pragma once
// The one in-memory profile of the player: the date, the promotion's choices, the three
// currencies, the collection, the shows and calendar, stables, finishers and favourites. It owns
// everything that is saved, keeps it in the key-value store under fixed keys and loads it in a
// fixed order; the game data reaches it through IPlayerController.
//
// The class is split by topic: PlayerController.cpp (fields, currencies, date, shows),
// PlayerControllerCash.cpp (the animated cash display),
// PlayerControllerPersistence.cpp (keys, Start, Init, loaders and savers),
// PlayerControllerCollection.cpp (collection, favourites, injuries), PlayerControllerChampions.cpp
// (the champion map), PlayerControllerFederations.cpp (second brand, rival rosters and drafts),
// and one file each for achievements and the venue and sponsor shuffles. The token report is a
// server request, a class of the online layer (online/TokenReport).
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/cards/Achievement.h"
#include "data/cards/AchievementType.h"
#include "data/cards/BaseCard.h"
#include "data/cards/FlavorBaseCard.h"
#include "data/cards/VenueBaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/OrderedMap.h"
#include "data/seams/IPlayerController.h"
#include "data/show/Calendar.h"
#include "data/show/GameMode.h"
#include "data/show/Segment.h"
#include "data/show/Show.h"
#include "platform/codecs/BinaryReader.h"
#include "platform/codecs/BinaryWriter.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Ref.h"
#include "platform/format/DateTime.h"
#include "player/AchievementMoment.h"
#include "player/SavedValue.h"
#include "player/TitleLineage.h"

namespace platform {
class GameObject;
class Transform;
class UILabel;
}  // namespace platform

namespace tuvex {

class PlayerController : public IPlayerController {
 public:
  // ---- texts that save keys and notification channels are built from ----
  static constexpr std::string_view NEW = "NEW";
  static constexpr std::string_view SECOND = "SECOND";
  static constexpr std::string_view CHAMPION = "CHAMPION";
  static constexpr std::string_view CHANGEDCHAMPION = "CHANGEDCHAMPION";
  static constexpr std::string_view ChannelId = "game_channel0";
  static constexpr std::string_view ReminderChannelId = "reminder_channel1";

  static constexpr int32_t STABLE_COUNT = 9;
  static constexpr int32_t STABLE_SLOTS = 6;
  static constexpr int32_t ROSTER_SLOTS = 10;

  // One stable or faction of the player. Saved field by field in this order.
  struct Stable {
    static constexpr std::string_view RECORD_NAME = "Stable";
    float rn = 1, gn = 1, bn = 1;
    float rb = 0.5f, gb = 0.5f, bb = 0.5f;
    bool unlocked = false;
    bool fouth = false;
    bool fifth = false;
    bool sixth = false;
    std::string name;
    int32_t background = -1;
    std::array<int32_t, STABLE_SLOTS> members{};
    // Shows each member is still locked in for.
    std::array<int32_t, STABLE_SLOTS> msShows{};

    // Colours always read with alpha 1; writing ignores alpha.
    platform::Vector3 NColor() const { return {rn, gn, bn}; }
    void SetNColor(platform::Vector3 c) { rn = c.x, gn = c.y, bn = c.z; }
    platform::Vector3 BColor() const { return {rb, gb, bb}; }
    void SetBColor(platform::Vector3 c) { rb = c.x, gb = c.y, bb = c.z; }

    void Write(platform::BinaryWriter& writer) const;
    static std::optional<Stable> Read(platform::BinaryReader& reader);
    bool operator==(const Stable&) const = default;
  };

  // Upgrade progress of one finisher.
  struct Finishers {
    static constexpr std::string_view RECORD_NAME = "Finishers";
    int32_t progress = 0;
    int32_t level = 0;

    void Write(platform::BinaryWriter& writer) const;
    static std::optional<Finishers> Read(platform::BinaryReader& reader);
    bool operator==(const Finishers&) const = default;
  };

  // The record of the player's second brand.
  struct SecondFed {
    static constexpr std::string_view RECORD_NAME = "SecondFed";
    bool init = false;
    int32_t activity = 0;
    int32_t commissioner = -1;
    int32_t color = -1;
    int32_t synced1 = 0;
    int32_t synced2 = 0;
    Segment::TitleMatchType champOne = Segment::TitleMatchType::NONE;
    Segment::TitleMatchType champTwo = Segment::TitleMatchType::NONE;
    // Character numbers of the second brand's wrestlers.
    std::set<int32_t> wrestlers;

    void Write(platform::BinaryWriter& writer) const;
    static std::optional<SecondFed> Read(platform::BinaryReader& reader);
    bool operator==(const SecondFed&) const = default;
  };

  // One loan slot of a rival federation's roster.
  struct Roster {
    static constexpr std::string_view RECORD_NAME = "Roster";
    int32_t id = 0;
    int32_t num = 0;
    int32_t shows = 48;
    int32_t cash = 0;
    int32_t mic = 0;
    int32_t pop = 0;
    int32_t skill = 0;
    int32_t show = 0;

    void Write(platform::BinaryWriter& writer) const;
    static std::optional<Roster> Read(platform::BinaryReader& reader);
    bool operator==(const Roster&) const = default;
  };

  // The root records of the saved values: each kind of value decodes only as itself.
  using IntSetRecord = SavedValue<"IntSet", std::set<int32_t>>;
  using IntListRecord = SavedValue<"IntList", std::vector<int32_t>>;
  using AwardsRecord = SavedValue<"Awards", std::map<int32_t, std::vector<int32_t>>>;
  using FinishersRecord = SavedValue<"FinisherMap", std::map<std::string, Finishers>>;
  using StablesRecord = SavedValue<"StableList", std::vector<Stable>>;
  using AchievementsRecord = SavedValue<"AchievementMap", std::map<AchievementType, Achievement>>;

  using ChampionMap = OrderedMap<Segment::TitleMatchType, std::vector<std::shared_ptr<WrestlerBaseCard>>>;
  // A rival's ten loan slots; an empty slot holds nothing.
  using RosterList = std::vector<std::optional<Roster>>;
  using RosterListRecord = SavedValue<"RosterList", RosterList>;

  const std::array<std::string, 12> months{"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                           "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
  const std::array<std::string, 4> notificationBodies{
      "Your wrestlers are looking for a fight!", "Your fans are ready for a show!", "Your feuds need to be resolved!",
      "Your champs need to defend their titles!"};

  // The champion map of the brand being played, in the map's order (filled by LoadChampions).
  ChampionMap champions;

  // Holds the fresh-install values and registers itself as the player state the data asks.
  PlayerController();
  ~PlayerController() override;
  PlayerController(const PlayerController&) = delete;
  PlayerController& operator=(const PlayerController&) = delete;

  // ---- start-up (PlayerControllerPersistence.cpp) ----
  // Once per run, when the scene starts: the settings-like values and the notification channels.
  void Start();
  // The settings-like values of Start read afresh from the store (after a cloud restore).
  void ReadSavedValues();
  // Every time play begins (continue, new game, new game plus): every collection, in fixed order.
  void Init();

  // ---- plain properties ----
  bool IsSecondFed() const override { return isSecondFed; }
  void SetIsSecondFed(bool value) { isSecondFed = value; }
  bool IsSecondActive() const override { return isSecondActive; }
  void SetIsSecondActive(bool value) { isSecondActive = value; }
  std::optional<SecondFed>& SFed() { return sFed; }
  const std::optional<SecondFed>& SFed() const { return sFed; }
  std::string SecondFedKey() const override { return secondFedKey; }
  void SetSecondFedKey(std::string value) { secondFedKey = std::move(value); }
  bool IsNewDraft() const { return isNewDraft; }
  void SetIsNewDraft(bool value) { isNewDraft = value; }
  bool IsVenueHeat() const { return isVenueHeat; }
  void SetIsVenueHeat(bool value) { isVenueHeat = value; }
  const std::optional<platform::Vector3>& CashTarget() const { return cashTarget; }
  void SetCashTarget(std::optional<platform::Vector3> value) { cashTarget = value; }
  int32_t VisualCash() const { return visualCash; }
  void SetVisualCash(int32_t value) { visualCash = value; }
  // The label copied for the floating amount of a cash change, as the scene gives it; without
  // one the player state makes a label of the game's own look.
  void SetToAdd(platform::UILabel* label);

  // ---- saved properties: each setter writes its key at once ----
  bool IsWaitOne() const { return isWaitOne; }
  void SetIsWaitOne(bool value);
  int32_t StartYear() const { return startYear; }
  void SetStartYear(int32_t value);
  int32_t Federation() const override { return federation; }
  void SetFederation(int32_t value);
  int32_t SecondFederation() const override { return secondfederation; }
  void SetSecondFederation(int32_t value);
  tuvex::GameMode GameMode() const override { return gameMode; }
  void SetGameMode(tuvex::GameMode value);
  int32_t Year() const override { return year; }
  void SetYear(int32_t value);
  int32_t Month() const override { return month; }
  void SetMonth(int32_t value);
  const tuvex::Calendar& Calendar() const { return calendar; }
  tuvex::Calendar& Calendar() { return calendar; }

  // Read and written on the second brand's record while it is set up or shown (then unsaved).
  int32_t Commissioner() const override;
  void SetCommissioner(int32_t value);
  int32_t ColorScheme() const;
  void SetColorScheme(int32_t value);
  Segment::TitleMatchType ChampOneType() const override;
  void SetChampOneType(Segment::TitleMatchType value);
  Segment::TitleMatchType ChampTwoType() const override;
  void SetChampTwoType(Segment::TitleMatchType value);
  Segment::TitleMatchType GetFirstChampOne() const { return champOneType; }
  Segment::TitleMatchType GetFirstChampTwo() const { return champTwoType; }
  Segment::TitleMatchType GetSecondChampOne() const;
  Segment::TitleMatchType GetSecondChampTwo() const;

  // Never below 0. Setters take a wide value and store it clamped to 0 … INT32_MAX, so sums of
  // amounts near the limit saturate instead of wrapping.
  int32_t Cash() const;
  void SetCash(int64_t value);
  int32_t Tokens() const;
  void SetTokens(int64_t value);
  int32_t Gimmicks() const;
  void SetGimmicks(int64_t value);
  // Adds a (possibly negative) amount with saturation; a spend below zero leaves 0.
  void AddCash(int64_t delta) { SetCash(int64_t{Cash()} + delta); }
  void AddTokens(int64_t delta) { SetTokens(int64_t{Tokens()} + delta); }
  void AddGimmicks(int64_t delta) { SetGimmicks(int64_t{Gimmicks()} + delta); }
  // Influence, 0 to 10.
  int32_t Power() const { return influence; }
  void SetPower(int32_t value);

  // ---- collections ----
  const std::set<int32_t>& FavoriteCards() const override { return favoriteCards; }
  const std::set<int32_t>& Favorite2Cards() const override { return favorite2Cards; }
  const RosterList& Fed1RosterCards() const { return fed1RosterCards; }
  const RosterList& Fed2RosterCards() const { return fed2RosterCards; }
  const RosterList& Fed3RosterCards() const { return fed3RosterCards; }
  // The roster screen fills and empties the slots (the list keeps its ten) and saves them.
  RosterList& Fed1RosterCards() { return fed1RosterCards; }
  RosterList& Fed2RosterCards() { return fed2RosterCards; }
  RosterList& Fed3RosterCards() { return fed3RosterCards; }
  const std::set<int32_t>& FedHashRosterCards() const { return fedHashRosterCards; }
  const std::set<int32_t>& Fed1DraftCards() const { return fed1DraftCards; }
  const std::set<int32_t>& Fed2DraftCards() const { return fed2DraftCards; }
  const std::set<int32_t>& Fed3DraftCards() const { return fed3DraftCards; }
  std::set<int32_t>& Fed1DraftCards() { return fed1DraftCards; }
  std::set<int32_t>& Fed2DraftCards() { return fed2DraftCards; }
  std::set<int32_t>& Fed3DraftCards() { return fed3DraftCards; }
  const std::set<int32_t>& HardcoreSwitch() const { return hardcoreSwitch; }
  std::set<int32_t>& HardcoreSwitch() { return hardcoreSwitch; }
  const std::map<VenueBaseCard::Region, VenueBaseCard::Heat>& VenueHeat() const override { return venueHeat; }
  const std::map<std::string, Finishers>& MyFinishers() const { return myFinishers; }
  std::map<std::string, Finishers>& MyFinishers() { return myFinishers; }
  const std::vector<std::shared_ptr<BaseCard>>& MyCards() const { return myCards; }
  const ShowList& MyShows() const override { return myShows; }
  ShowList& MyShows() { return myShows; }
  const ShowList& HouseShows() const override { return houseShows; }
  ShowList& HouseShows() { return houseShows; }
  const std::vector<int32_t>& MyAutofill() const { return myAutofill; }
  std::vector<int32_t>& MyAutofill() { return myAutofill; }
  const std::map<int32_t, std::vector<int32_t>>& Awards() const { return awards; }
  const std::vector<Stable>& Stables() const { return stables; }
  std::vector<Stable>& Stables() { return stables; }
  const std::map<AchievementType, Achievement>& MyAchievements() const { return myAchievements; }
  std::map<AchievementType, Achievement>& MyAchievements() { return myAchievements; }
  const std::set<int32_t>& DebutBonus() const override { return debutBonus; }
  std::set<int32_t>& DebutBonus() { return debutBonus; }
  const std::set<int32_t>& MySkins() const { return mySkins; }
  std::set<int32_t>& MySkins() { return mySkins; }
  const std::set<int32_t>& MyOwnedCards() const { return myOwnedCards; }
  std::vector<ChampionSlots> Champions() const override;

  // ---- date (the current year and month of the calendar) ----
  int32_t YearCurrent() const override;
  std::string YearString() const;
  std::string MonthString() const;
  // The week, month or year with that index; none (logged) outside the calendar.
  std::optional<Week> GetWeek(int32_t weekNumber) const;
  void SetWeek(int32_t showTypeID);
  const tuvex::Month* GetMonth(int32_t monthNumber) const;
  const tuvex::Year* GetYear(int32_t yearIndex) const;
  const tuvex::Month* GetPreviousMonth() const;
  const tuvex::Month* CurrentMonth() const;
  int32_t GetCurrentShowType() const override;

  // ---- shows ----
  std::shared_ptr<Show> CurrentHouseShow() const override;
  std::shared_ptr<Show> CurrentShow() const override;
  float AverageStarRating() const;

  // The floating label's text for a cash change of delta ("+$ 1.5k", red "-$250").
  static std::string CashAmountText(int32_t delta);

  // ---- loaders and savers (PlayerControllerPersistence.cpp) ----
  void LoadMyCards();
  // Reads the stored collection without the catalogue rebuild (the cloud restore uses it).
  void InitMyCards();
  void SaveMyCalendar();
  void SaveMyFinishers();
  void SaveMyCards();
  void SaveHouseShows();
  void SaveMyShows();
  void SaveMyAutofill();
  void SaveMyAwards();
  void SaveMyStables();
  void SaveDebutBonus();
  void SaveMyHardcore();
  void SaveMySkins();
  // Reloads the brand's calendar, shows and awards under the current prefix (a brand switch).
  void LoadBrandCollections();

  void SetAwards(const std::vector<int32_t>& winners);
  bool AwardExists() const;
  void ResetMyStables();
  int32_t StablesCount() const { return static_cast<int32_t>(stables.size()); }
  int32_t GetLatestShowID() const;
  void ClearShow(int32_t characterNumber);

  // ---- collection (PlayerControllerCollection.cpp) ----
  void UpdateMyCards();
  void AddCard(std::shared_ptr<BaseCard> card, bool skip = false);
  // The starting collection of a first career, in the order the tutorial's gift shows it.
  static constexpr std::array<int32_t, 40> FIRST_CARDS{
      2,    22,   8,    27,   46,   49,   6,   21,  12,  226, 47,    48,   30,  43,  58,  135, 128, 130, 121, 571,
      9989, 9990, 9991, 9992, 9993, 9994, 271, 272, 273, 11,  10000, 9995, 124, 132, 288, 297, 298, 289, 292, 251};
  // Adds every starter card the catalogue has and the collection lacks, then saves the collection
  // once; answers how many joined. The tutorial's card gift and a first career without it share it.
  int32_t AddFirstCards();
  void RemoveCard(int32_t id);
  bool IsOwned(int32_t cardId) const override;
  std::shared_ptr<BaseCard> GetCard(int32_t cardId) const override;
  std::shared_ptr<WrestlerBaseCard> GetWrestlerCard(int32_t cardId) const override;
  std::shared_ptr<VenueBaseCard> GetVenueCard(int32_t cardId) const override;
  std::vector<std::shared_ptr<BaseCard>> GetCardType(CardType type) const override;
  std::vector<std::shared_ptr<WrestlerBaseCard>> GetWrestlers() const override;
  std::vector<std::shared_ptr<VenueBaseCard>> GetVenues() const;
  std::vector<std::shared_ptr<FlavorBaseCard>> GetManagers() const;
  std::vector<std::shared_ptr<FlavorBaseCard>> GetTagTeams() const;
  std::vector<std::shared_ptr<FlavorBaseCard>> GetFeuds() const;
  int32_t GetAutofillYear() const;
  void AddFavorite(int32_t id);
  void AddFavorite2(int32_t id);
  void RemoveFavorite(int32_t id);
  void RemoveFavorite2(int32_t id);
  bool IsFavorite(int32_t id) const { return favoriteCards.count(id) != 0; }
  bool IsFavorite2(int32_t id) const { return favorite2Cards.count(id) != 0; }
  void UpdateMyStables();
  void UpdateInjured();
  void HealInjured(int32_t characterNumber);
  void SetInjured(int32_t characterNumber) override;
  void SetSkitInjured(int32_t characterNumber, int32_t duration) override;
  bool IsHardcoreSwitched(int32_t cardId) const override { return hardcoreSwitch.count(cardId) != 0; }
  std::optional<int32_t> FinisherLevel(std::string_view key) const override;

  // ---- champions (PlayerControllerChampions.cpp) ----
  // Rebuilds the champion map of the brand being played from its stored holders, restoring and
  // storing any holder that was never stored.
  void LoadChampions();
  // The holder of a belt's slot as the most recent finished title match left it; card 10000
  // when no finished show has one; nullptr when that card is not in the collection.
  std::shared_ptr<WrestlerBaseCard> RestoreChamp(Segment::TitleMatchType type, int32_t slot) const;
  // The holder of a belt's slot 0, or of the slot a slot identifier (TAG2 ...) names; nullptr
  // for an empty slot or a belt outside the map.
  std::shared_ptr<WrestlerBaseCard> GetChamp(Segment::TitleMatchType value) const override;
  // The card booked as that slot's holder in the first finished title match of its belt; the
  // current holder's id when there is none (0 for an empty slot).
  int32_t GetDefaultChamp(Segment::TitleMatchType value) const;
  bool IsDefaultChamp(Segment::TitleMatchType belt, int32_t cardId) const;
  // The first belt (in map order) the card holds, NONE when it holds none.
  Segment::TitleMatchType ChampName(int32_t cardId) const;
  bool IsSingleChamp(int32_t cardId) const;
  bool IsTagChamp(int32_t cardId) const;
  bool IsChamp(int32_t cardId) const;
  bool IsChampChar(int32_t cardId) const override;
  // How many belts have some slot held by a version of that catalogue wrestler's character.
  int32_t AllChampChar(int32_t cardId) const;
  bool IsTitleChamp(int32_t cardId, Segment::TitleMatchType belt) const override;
  // The most slots one card holds (a card in two slots counts twice).
  int32_t MaxChampTitles() const override;
  // The stored holder ids of a belt for the main brand (isFirst) or the second one, without
  // touching the champion map; 0 for a slot never stored.
  std::vector<int32_t> GetFedChampion(Segment::TitleMatchType belt, bool isFirst) const;
  // Every catalogue wrestler, owned or not, whose comma-separated faction text lists the id.
  std::vector<std::shared_ptr<WrestlerBaseCard>> GetFactionWrestlers(std::string_view factionId) const override;
  // Whether a stored optional-belt value is one the belt fields may hold: a belt (TAG ...
  // TAGLADIESTRIOS) or NONE, never a slot identifier (TAG2 ...).
  static bool IsOptionalBelt(int32_t value);
  // Holder slots of a belt in the champion map: 3 for the trios belts, 2 for the tag and power
  // belts, 1 otherwise.
  static int32_t ChampSlots(Segment::TitleMatchType belt);
  // The belt and slot index a value names: a belt is its own slot 0, TAG2 ... its further slots.
  static std::pair<Segment::TitleMatchType, int32_t> ChampSlotOf(Segment::TitleMatchType value);
  // A holder's key under a brand prefix: prefix + "CHAMPION" + belt name, plus the slot index
  // for a belt of several slots.
  static std::string ChampionKey(std::string_view prefix, Segment::TitleMatchType belt, int32_t slot);
  // A holder decided by a show and not yet committed: "NEW" + belt name (+ slot index), no prefix.
  static std::string NewChampionKey(Segment::TitleMatchType belt, int32_t slot);
  // Set once the player has paid to reassign the belt's holder: "CHANGEDCHAMPION" + belt name.
  static std::string ChangedChampionKey(Segment::TitleMatchType belt);

  // ---- title lineage (PlayerControllerLineage.cpp) ----
  // Every list is replayed from the brand's finished shows on each call (TitleLineage says how);
  // the lists renumber the `id` of the shows they read and change nothing else.
  TitleLineage Lineage() const;
  ShowList GetTitleShows(Segment::TitleMatchType belt) const;
  std::vector<Championship> GetChampionships(Segment::TitleMatchType belt) const;
  std::vector<Championship> GetTagChampionships(Segment::TitleMatchType belt) const;
  std::vector<Championship> GetTrioChampionships(Segment::TitleMatchType belt) const;
  std::vector<Championship> GetSingleChampionships(int32_t wrestler) const;
  std::vector<Championship> GetSingleP4V(int32_t wrestler) const;
  std::vector<Championship> GetTTI() const;
  std::vector<Championship> GetCT() const;
  ShowList GetTournamentShows(CardFilter filter) const;
  std::vector<Championship> GetTournament(CardFilter filter) const;
  std::vector<Championship> GetBattleRoyal(CardFilter filter) const;
  static std::string GetTagTeamName(int32_t a, int32_t b) { return TitleLineage::GetTagTeamName(a, b); }
  bool CheckChampRules(const WrestlerBaseCard& wrestler, Segment::TitleMatchType belt) const;

  // ---- rival federations and second brand (PlayerControllerFederations.cpp) ----
  // Starts a second brand, or shows why not (a brand was released before a show was played).
  void TakeControl();
  // Hands the taken-over rival's draft to the second brand, then saves the rival collections.
  void CleanFed();
  // Adds a draft's wrestlers to the second brand's roster and empties the draft.
  void SendFed(std::set<int32_t>& draft);
  void SwitchFed();
  // Hands the second brand back to the computer, or shows why not (around a year end).
  void ExitControl();
  void SaveFed();
  void LoadSecondFed();
  void SaveFedsCards();
  void LoadFedsCards();
  void HashRosterCards();
  // Counts every loan down by one show (never below 0) and saves.
  void UpdateOtherFeds();
  bool IsInOtherFed(int32_t characterNumber) const override;
  bool IsInCertainDraft(int32_t wrestler, const std::set<int32_t>& draft) const;
  bool IsInOtherDraft(int32_t characterNumber) const override;
  // 0, 1 or 2 for the first rival draft holding the wrestler, 3 for a roster slot, -1 for none.
  int32_t IsInCertainFed(int32_t wrestler) const;
  bool IsAnyoneInFed() const;
  std::vector<int32_t> GetFactionID(int32_t cardId) const override;
  std::set<int32_t> SFedWrestlers() const override;
  // The federation at rival position 1 to 3 of a player federation (the others in increasing
  // order); none for a federation or position outside the table.
  static std::optional<int32_t> RivalFederation(int32_t playerFederation, int32_t position);
  // The rival position (1 to 3) of a federation; none when it is not a rival of the player's.
  static std::optional<int32_t> RivalPosition(int32_t playerFederation, int32_t rivalFederation);
  // The colour schemes of rival positions 1 to 3 in order (the News screen's otherColors): the
  // four schemes without the main brand's; a second brand (secondColor 0..3, at position
  // activity) has its scheme moved to that position, so that it keeps four entries when it
  // shares the main brand's scheme. Schemes outside the four are logged and left out.
  static std::vector<int32_t> RivalSchemes(int32_t mainScheme, int32_t secondColor = -1, int32_t activity = 0);
  // Shows in the list when its last one is finished, else one less; never below 0.
  static int32_t PlayedShowCount(const ShowList& shows);

  // ---- achievements and notifications (PlayerControllerAchievements.cpp) ----
  // Reads the saved progress and merges it with the catalogue's achievements: records the
  // catalogue dropped go, new ones start at 0, texts, goals and rewards follow the catalogue.
  void LoadMyAchievements();
  void SaveMyAchievements() override;
  // Recomputes every state count, then saves.
  void CheckAchievements();
  // The hooks: the state count, show check or progress step of one type, when the player has
  // it. They save nothing; their callers save when done.
  void CheckBasedAchievement(AchievementType type);
  void CheckPlayerAchievement(AchievementType type);
  void CheckProgressAchievement(AchievementType type) override;
  // Re-checks the championship achievements after the champion map changed (a new holder, or
  // the other brand's map after a switch).
  void CheckSwitchAchievements();
  // The moment a screen reports: runs the checks that moment asks for, then saves.
  void CheckMomentAchievements(AchievementMoment moment);
  // Finished records whose reward has not been taken (the count on the currency bar).
  int32_t NotClaimed() const;
  // Whether the card is an owned wrestler whose printed status differs from the one it was
  // promoted to.
  bool IsUpgraded(int32_t cardId) const;

  // Schedules one local notification; the delivery time is an instant (any zone offset).
  void SendNotification(std::string_view title, std::string_view body, platform::DateTime deliveryTime,
                        std::optional<int> badge, bool reschedule, std::string_view channel,
                        std::string_view smallIcon = "", std::string_view largeIcon = "");
  // The shop's next 8-hour rotation after the server time: 00:00, 08:00 and 16:00 UTC (seconds
  // since 1970). The shop rotates on the same boundaries.
  static int64_t NextShopBoundary(int64_t serverTime);
  // Replaces every pending notification with the standard ones: the shop reminder at the
  // shop's next refresh (while it has cards to sell and the server time is known) and the
  // come-back message at 20:00 local time three days ahead.
  void CreateBaseNotifications();

  // ---- the cloud save's texts of the player state (PlayerControllerCloudTexts.cpp) ----
  // The ids of the collection in its order, "5,12,40".
  std::string GetCardsString() const;
  // Adds the listed cards that `getCard` finds (AddCard ignores a card already owned); refused
  // (logged, nothing added) when an entry is not an id or the list is absurdly long.
  bool SetCardsString(std::string_view text, const std::function<std::shared_ptr<BaseCard>(int32_t)>& getCard);
  // One entry per owned wrestler: id, skill, mic, pop, push, injury weeks, alignment, status,
  // highest status, injury count, injury type and "True"/"False" for hardcore, by single spaces.
  std::string GetStatsString() const;
  // One entry per owned venue: id, progress and size, by single spaces.
  std::string GetVenueString() const;
  // The "Stats" value (stats text, ",", venue text) back onto the owned wrestlers and venues. An
  // entry of twelve fields is a wrestler's (a venue of that id takes its fields 1 and 2 when no
  // wrestler has it), one of three a venue's; entries for cards not owned are passed over. Refused
  // as a whole (logged, nothing changed) for an entry of another length, a field that is not a
  // number, "True" or "False" where it belongs, or a value outside its kind.
  bool SetStatsString(std::string_view text);
  // The show list texts: the main shows (known by place, ids left 0), any list (ids kept), the
  // house shows (ids kept).
  std::string GetShowsString() const;
  static std::string GetShowsString(const ShowList& shows);
  std::string GetHouseShowsString() const;
  // The champions list from the title holders of the champion map, belt by belt and holder by
  // holder; an empty slot sends its stored holder (10000 when none is stored), so that every
  // later place keeps its belt.
  std::string GetChampionsString() const;
  // The champions list of one brand from the stored holders (GetFedChampion), WORLD, CONTINENTAL,
  // LADIES, TAG, then the brand's two chosen belts.
  std::string GetFedChampionsString(bool isFirst) const;
  // The finisher levels as "name,level,progress." each.
  std::string GetFinishersString() const;

  // ---- venue and sponsor shuffles (PlayerControllerShuffles.cpp) ----
  // Recomputes every region's heat from where the recent shows of both brands were held.
  void ShuffleVenues();
  // Deals the cash bonuses 10 to 100 at random over the ordinary sponsor cards.
  void ShuffleSponsors();

  // The brand-prefixed store key for a base name.
  std::string BrandKey(std::string_view base) const { return secondFedKey + std::string(base); }

 private:
  void SaveInt(std::string_view key, int32_t value) const;
  // Deciphers a stored currency text: empty, undecipherable, unparsable or negative reads 0.
  static int32_t ReadCurrency(const std::string& cipherText);
  // False (logged once) when the cipher cannot encipher: the field and the store keep the old
  // text, so the operation ends with nothing changed.
  bool WriteCurrency(std::string& field, std::string_view key, int64_t value);
  // ---- the animated cash display (PlayerControllerCash.cpp) ----
  // The screen manager's pieces the coins and the floating amount are drawn with.
  struct CashScene {
    platform::GameObject* cashImage = nullptr;
    platform::GameObject* decashImage = nullptr;
    platform::Transform* cashArea = nullptr;
  };
  void AnimateVisualCash();
  // None (logged once) while the screen manager has not registered all three.
  std::optional<CashScene> GetCashScene();
  void SpawnCoins(const CashScene& scene, platform::Vector3 counter, bool down);
  void FlyCoin(platform::Transform* coin, bool down);
  void CashAmount();
  void ShowCashAmount(platform::Transform& area, int32_t delta);
  void CountVisualCash(int32_t target);
  // Where coins and the label of a change start or end: CashTarget, else the last tap's point.
  platform::Vector3 CashSpot() const;
  // Ends every step of the cash animation that would reach back into this object.
  void StopCashAnimation();
  bool RedirectsToSecondFed() const;
  // The second brand's starting belts and holders, applied when its record is loaded.
  void ApplySecondFedDefaultBelts();

  void LoadMyCalendar();
  void LoadMyShows();
  void LoadMyAwards();
  void LoadMyFavoriteCards();
  void LoadMyAutofill();
  void LoadMyStables();
  void LoadMySkins();
  void LoadMyHardcore();
  void LoadMyFinishers();
  void SaveMyFavoriteCards();
  void ReadStoredCards();

  void CheckShopCards();
  // Whether the card shop could still sell the player something (the shop reminder's condition).
  bool ShopHasCardsToSell() const;
  void CheckMerchUnlocks();
  void DropStaleAngleCards();
  // Copies the catalogue's printed values onto an owned card; false when the catalogue lacks it.
  bool RefreshFromCatalogue(BaseCard& card);
  void ApplyCommissionerBonuses(WrestlerBaseCard& card) const;
  template <class Card>
  std::vector<std::shared_ptr<Card>> CardsOfType(CardType type) const;
  void InjureCharacter(int32_t characterNumber, std::optional<int32_t> fixedDuration);
  // AddCard without saving the debut bonus: true when the card was given one, for the caller
  // to save the set once after a whole list.
  bool AddOwnedCard(std::shared_ptr<BaseCard> card, bool skip);

  int32_t year = 0;
  int32_t month = 0;
  int32_t startYear = 1980;
  int32_t federation = -1;
  int32_t secondfederation = -1;
  int32_t commissioner = -1;
  int32_t colorScheme = -1;
  tuvex::GameMode gameMode = tuvex::GameMode::PROGRAMM;
  std::string crypto_cash;
  std::string crypto_tokens;
  std::string crypto_gimmicks;
  bool currencyWriteFailureLogged = false;
  int32_t influence = 2;
  bool isWaitOne = false;
  tuvex::Calendar calendar;
  Segment::TitleMatchType champOneType = Segment::TitleMatchType::NONE;
  Segment::TitleMatchType champTwoType = Segment::TitleMatchType::NONE;
  bool isSecondFed = false;
  bool isSecondActive = false;
  std::optional<SecondFed> sFed;
  std::string secondFedKey;
  std::optional<platform::Vector3> cashTarget;
  int32_t visualCash = 0;
  platform::Ref<platform::UILabel> toAdd;
  // The coins' jitter is cosmetic: it draws from a generator of its own, never the rules' one.
  std::minstd_rand coinJitter{20};
  bool cashSceneMissingLogged = false;
  std::set<int32_t> favoriteCards;
  std::set<int32_t> favorite2Cards;
  RosterList fed1RosterCards = RosterList(ROSTER_SLOTS);
  RosterList fed2RosterCards = RosterList(ROSTER_SLOTS);
  RosterList fed3RosterCards = RosterList(ROSTER_SLOTS);
  std::set<int32_t> fedHashRosterCards;
  std::set<int32_t> fed1DraftCards;
  std::set<int32_t> fed2DraftCards;
  std::set<int32_t> fed3DraftCards;
  bool isNewDraft = false;
  std::set<int32_t> hardcoreSwitch;
  std::map<VenueBaseCard::Region, VenueBaseCard::Heat> venueHeat;
  std::map<std::string, Finishers> myFinishers;
  std::vector<std::shared_ptr<BaseCard>> myCards;
  ShowList myShows;
  ShowList houseShows;
  std::vector<int32_t> myAutofill;
  bool isVenueHeat = false;
  std::map<int32_t, std::vector<int32_t>> awards;
  std::vector<Stable> stables;
  std::map<AchievementType, Achievement> myAchievements;
  std::set<int32_t> debutBonus;
  std::set<int32_t> mySkins;
  std::set<int32_t> myOwnedCards;
};

}  // namespace tuvex
