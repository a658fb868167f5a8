#pragma once
// One show: the running order of segments at one venue in one week, with the crowd, income and
// rating its simulation works out. Booking reshapes it (a fresh copy, a bought extra segment);
// records and achievements ask it who won and lost once its results are committed.
#include <cstdint>
#include <span>
#include <vector>

#include "data/cards/BaseCard.h"
#include "data/show/Attendance.h"
#include "data/show/Segment.h"
#include "data/show/WLState.h"
#include "platform/codecs/Json.h"
#include "platform/codecs/JsonReader.h"
#include "platform/codecs/JsonWriter.h"

namespace tuvex {

class Show {
 public:
  // The free venue every new weekly show starts at.
  static constexpr int32_t STANDARD_VENUE = 288;
  // Bought extra segments a show can hold.
  static constexpr int32_t BONUS_SLOTS = 4;

  bool isP4V = false;
  std::vector<Segment> segments;
  int32_t id = 0;
  bool autofill = false;
  bool rearrange = false;
  bool autofillmerch = false;
  int32_t venueCard = 0;
  bool showFinished = false;
  Attendance showAttendance;
  int32_t showEarnings = 0;
  int32_t totalDraw = 0;
  int32_t merchEarnings = 0;
  int32_t xfactorEarnings = 0;
  int32_t ticketCost = 0;
  int32_t venueCost = 0;
  int32_t sponsorCost = 0;
  int32_t matchesCost = 0;
  float showRating = 0;
  int32_t currentWeek = 0;
  bool Duplicate = false;
  std::vector<bool> bonusesAdded = std::vector<bool>(BONUS_SLOTS, false);

  // A bookable copy for the week: settings and booked ids kept, results, cards and teams not.
  Show Clone(int32_t week) const;
  // Inserts a bought extra segment: a non-title segment opens the show, a title match goes just
  // before the WORLD title match (or last). Marks the first bought bonus slot not yet used.
  void AddSegment(Segment seg);
  // Deletes the pending "NEW" champion keys of every belt in the champion map.
  void CleanChampions() const;

  // Simulates the whole booked show once: feeds tournament and programme winners forward, plays
  // every segment in running order, and works out rating, crowd, income, costs and earnings.
  void GenerateShowResults();
  // The show's mean rating on the shared scale: stars, earnings multiplier, and the segment
  // points missing to the next band.
  float GetStarRating() const;
  float GetMultRating() const;
  int32_t GetFreeRating() const;

  // Seats the month programme's participants into every segment of the week being booked
  // (nothing when no programme applies).
  void SetProgramSegments();
  // Seats the programme's participants of one segment: earlier weeks' winners or slot cards, or
  // a belt's holder. Participants from earlier in the same show are seated by the simulation.
  void SetProgramCards(Segment& segment);

  // The queries below read the committed id arrays, so they mean something only after the
  // results screens have written them.
  bool IsPlayed(const BaseCard& card) const;
  int32_t IsWinner(int32_t wrestlerID, WLState wLType) const;
  int32_t IsTagWinner(std::span<const int32_t> wrestlers) const;
  int32_t IsLoser(int32_t wrestlerID, WLState wLType) const;
  int32_t IsTagLoser(std::span<const int32_t> wrestlers) const;
  // The first match-kind segment the wrestler won, or nullptr.
  const Segment* IsWinnerSegment(const BaseCard& wrestler) const;
  // The first mic spot or skit the wrestler took part in, or nullptr.
  const Segment* IsPHSegment(const BaseCard& wrestler) const;

  // The saved fields in declaration order (the show list's form; currentWeek is left out).
  void WriteJson(platform::Json::Value& out) const;
  static Show ReadJson(const platform::Json::Value& in);
  // The same form streamed, for the long saved show lists: the whole object written, or the
  // next value read (anything but an object reads as a new show, as from a tree).
  void WriteJson(platform::JsonWriter& out) const;
  static Show ReadJson(platform::JsonReader& in);
};

}  // namespace tuvex
