#pragma once
// One segment of a show: a match, mic spot or skit with its fixed row of card slots, the sides
// the simulation builds from them, and, once played, its winners, rating and finish. Only the
// booked ids and the results survive a save; the card objects are seated again from the ids.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "data/cards/BaseCard.h"
#include "data/cards/CardFilter.h"
#include "data/cards/WrestlerBaseCard.h"
#include "platform/codecs/Json.h"
#include "platform/codecs/JsonReader.h"
#include "platform/codecs/JsonWriter.h"
#include "platform/codecs/XmlObjectReader.h"

namespace tuvex {

class Segment {
 public:
  enum class SegmentType : int32_t {
    MATCH = 0,
    TAG_MATCH = 1,
    MIC_SPOT = 2,
    SKIT = 3,
    MATCH3 = 4,
    TAG3_MATCH = 5,
    BATTLE_ROYAL_10 = 6,
    BATTLE_ROYAL_20 = 7,
    TAG2_MATCH = 8,
    MATCH4 = 9,
  };

  // The belt a title match is for. The names are also parts of stored keys, so never respell
  // them; 14 to 22 name the further holder slots of the multi-holder belts.
  enum class TitleMatchType : int32_t {
    TAG = 0,
    CONTINENTAL = 1,
    WORLD = 2,
    CRUISERWEIGHT = 3,
    LADIES = 4,
    TAGLADIES = 5,
    HARDCORE = 6,
    UNISEX = 7,
    TECHNICAL = 8,
    POWER = 9,
    TAGTV = 10,
    TAGTVLADIES = 11,
    TAGTRIOS = 12,
    TAGLADIESTRIOS = 13,
    TAG2 = 14,
    TAGLADIES2 = 15,
    POWER2 = 16,
    TAGTV2 = 17,
    TAGTVLADIES2 = 18,
    TAGTRIOS2 = 19,
    TAGLADIESTRIOS2 = 20,
    TAGTRIOS3 = 21,
    TAGLADIESTRIOS3 = 22,
    NONE = 23,
  };

  // Bracket position: four first-round matches, two semi-finals, the final, and the final of a
  // two-match bracket.
  enum class Tournament : int32_t { A = 0, B = 1, C = 2, D = 3, AB = 4, CD = 5, FINAL = 6, ABFINAL = 7 };

  enum class BonusType : int32_t { Flavor = 0, Wrestler = 1, GoodBadMatch = 2, MatchFlavor = 3, TweenerMatch = 4 };

  // One line of the explanation of a rating on the results screens; never saved.
  struct ResultBonus {
    BonusType type = BonusType::Flavor;
    bool favGood = false;
    int32_t wrestlerNum = 0;
    int32_t cardNumber = 0;
    float value = 0;
  };

  // The match card every new match segment is booked with.
  static constexpr int32_t STANDARD_MATCH_CARD = 226;

  static constexpr std::array<platform::XmlEnumMember<SegmentType>, 10> SEGMENT_TYPE_NAMES{{
      {"MATCH", SegmentType::MATCH},
      {"TAG_MATCH", SegmentType::TAG_MATCH},
      {"MIC_SPOT", SegmentType::MIC_SPOT},
      {"SKIT", SegmentType::SKIT},
      {"MATCH3", SegmentType::MATCH3},
      {"TAG3_MATCH", SegmentType::TAG3_MATCH},
      {"BATTLE_ROYAL_10", SegmentType::BATTLE_ROYAL_10},
      {"BATTLE_ROYAL_20", SegmentType::BATTLE_ROYAL_20},
      {"TAG2_MATCH", SegmentType::TAG2_MATCH},
      {"MATCH4", SegmentType::MATCH4},
  }};
  static constexpr std::array<platform::XmlEnumMember<TitleMatchType>, 24> TITLE_MATCH_TYPE_NAMES{{
      {"TAG", TitleMatchType::TAG},
      {"CONTINENTAL", TitleMatchType::CONTINENTAL},
      {"WORLD", TitleMatchType::WORLD},
      {"CRUISERWEIGHT", TitleMatchType::CRUISERWEIGHT},
      {"LADIES", TitleMatchType::LADIES},
      {"TAGLADIES", TitleMatchType::TAGLADIES},
      {"HARDCORE", TitleMatchType::HARDCORE},
      {"UNISEX", TitleMatchType::UNISEX},
      {"TECHNICAL", TitleMatchType::TECHNICAL},
      {"POWER", TitleMatchType::POWER},
      {"TAGTV", TitleMatchType::TAGTV},
      {"TAGTVLADIES", TitleMatchType::TAGTVLADIES},
      {"TAGTRIOS", TitleMatchType::TAGTRIOS},
      {"TAGLADIESTRIOS", TitleMatchType::TAGLADIESTRIOS},
      {"TAG2", TitleMatchType::TAG2},
      {"TAGLADIES2", TitleMatchType::TAGLADIES2},
      {"POWER2", TitleMatchType::POWER2},
      {"TAGTV2", TitleMatchType::TAGTV2},
      {"TAGTVLADIES2", TitleMatchType::TAGTVLADIES2},
      {"TAGTRIOS2", TitleMatchType::TAGTRIOS2},
      {"TAGLADIESTRIOS2", TitleMatchType::TAGLADIESTRIOS2},
      {"TAGTRIOS3", TitleMatchType::TAGTRIOS3},
      {"TAGLADIESTRIOS3", TitleMatchType::TAGLADIESTRIOS3},
      {"NONE", TitleMatchType::NONE},
  }};
  static constexpr std::array<platform::XmlEnumMember<Tournament>, 8> TOURNAMENT_NAMES{{
      {"A", Tournament::A},
      {"B", Tournament::B},
      {"C", Tournament::C},
      {"D", Tournament::D},
      {"AB", Tournament::AB},
      {"CD", Tournament::CD},
      {"FINAL", Tournament::FINAL},
      {"ABFINAL", Tournament::ABFINAL},
  }};

  SegmentType segmentType = SegmentType::MATCH;
  CardFilter segmentFilter = CardFilter::ALL;
  bool isTournamentMatch = false;
  bool isEliminationMatch = false;
  Tournament segmentTournament = Tournament::A;
  bool isTitleMatch = false;
  TitleMatchType titleMatchType = TitleMatchType::TAG;
  int32_t id = 0;
  std::vector<int32_t> cardIDs;
  bool isPendingSetup = false;
  // Empty until seated; an empty slot holds nullptr.
  std::vector<std::shared_ptr<BaseCard>> cards;
  std::vector<bool> programCards;
  std::vector<std::shared_ptr<WrestlerBaseCard>> team1;
  std::vector<std::shared_ptr<WrestlerBaseCard>> team2;
  std::vector<std::shared_ptr<WrestlerBaseCard>> team3;
  std::vector<std::shared_ptr<WrestlerBaseCard>> team4;
  std::vector<int32_t> team1IDs;
  std::vector<int32_t> team2IDs;
  std::vector<int32_t> team3IDs;
  std::vector<int32_t> team4IDs;
  std::vector<std::shared_ptr<WrestlerBaseCard>> favorites;
  std::vector<std::shared_ptr<WrestlerBaseCard>> underdogs;
  bool Duplicate = false;
  int32_t matchTarget = 0;
  bool isEliminated = false;
  bool isFedSegment = false;
  std::vector<std::shared_ptr<WrestlerBaseCard>> winners;
  std::vector<int32_t> winnerIDs;
  float segmentRating = 0;
  bool segmentPassed = false;
  std::vector<int32_t> segmentWrestlerRatings;
  std::vector<int32_t> teamSkillChange;
  std::vector<bool> teamInjured;
  bool segmentFinished = false;
  std::vector<ResultBonus> segmentBonuses;
  bool segmentProgram = false;
  int32_t DisQualify = 0;
  std::shared_ptr<BaseCard> referee;
  bool isFinisherUpgrade = false;

  // The size of a kind's card-slot row; 0 for a value outside the ten kinds.
  static int32_t SlotCount(SegmentType type);
  static bool IsValidType(SegmentType type);
  // Every kind but mic spots and skits (and never a value outside the ten kinds).
  static bool IsMatchKind(SegmentType type);
  static bool IsSingleKind(SegmentType type);
  static bool IsTagKind(SegmentType type);
  static bool IsBattleRoyal(SegmentType type);
  static bool IsMicOrSkit(SegmentType type) { return type == SegmentType::MIC_SPOT || type == SegmentType::SKIT; }
  // Holders a title match seats in side 1: 1, 2 or 3 for the belts a segment can be for, else 0.
  static int32_t HolderCount(TitleMatchType type);
  // The name as written in stored keys; "" for a value outside the enumeration.
  static std::string_view TitleName(TitleMatchType type);
  // The booked ids a new segment of this kind starts with: none for mic spots and skits, else
  // the standard match card.
  static std::vector<int32_t> DefaultCardIDs(SegmentType type);

  // The finishes without a winner: a draw, a double disqualification, a double count-out.
  bool IsDisQualify() const { return DisQualify == 1 || DisQualify == 3 || DisQualify == 4; }

  // Builds the slot row when it is missing, fills empty slots from the booked ids out of the
  // player's collection, and seats the current champions in side 1 of a title match while a
  // week is being booked.
  void ProcessCardIDs();

  // Simulates the segment once at the show's venue: builds the sides, rolls the X-factors and
  // the injuries, settles favourite, winner and rating, records the stat changes and, for a
  // title match, writes the pending new champions. A finished segment is left as it is.
  void GetResults(int32_t venueCard);
  // The segment's rating as a fraction of five stars.
  float GetStarRating() const;

  // 2 when the venue's faction focus is one of the comma-separated factions, else 0.
  static int32_t CheckVenue(int32_t venueCard, std::string_view factions);

  // The saved fields in declaration order, enums as numbers.
  void WriteJson(platform::Json::Value& out) const;
  static Segment ReadJson(const platform::Json::Value& in);
  // The same form streamed: the whole object written, or the next value read (anything but an
  // object reads as the defaults, as from a tree).
  void WriteJson(platform::JsonWriter& out) const;
  static Segment ReadJson(platform::JsonReader& in);
};

}  // namespace tuvex
