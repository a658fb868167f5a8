#pragma once
// The game's screens, by the value every screen and the saved flow use; a screen can also be
// opened by the value's exact name ("ChampAdd"). ScreenTypes answers the names and the titles.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tuvex {

// The values keep the game's own names: they double as the screens' names for Open by name.
enum class ScreenType : int32_t {
  Loading = 0,
  Main = 1,
  Disclaimer = 2,
  StatSelect = 3,
  CheckList = 4,
  Welcome = 5,
  FedSelect = 6,
  CommishSelect = 7,
  Fed = 8,
  CardView = 9,
  MainCalendar = 10,
  ShowSetup = 11,
  MatchSetup = 12,
  TagMatchSetup = 13,
  MicSpotSetup = 14,
  SkitSetup = 15,
  Show = 16,
  ShowResults = 17,
  Shop = 18,
  NowYouKnow = 19,
  PopUp = 20,
  Help = 21,
  Credits = 22,
  Awards = 23,
  Inbox = 24,
  SchemeSelect = 25,
  AddSegment = 26,
  MerchTable = 27,
  GameCenter = 28,
  Cheat = 29,
  AddP4V = 30,
  ShowPreview = 31,
  BattleRoyalSetup = 32,
  GameVersion = 33,
  DataCollision = 34,
  Achievements = 35,
  News = 36,
  StatSingle = 37,
  Roster = 38,
  FedResults = 39,
  RosterList = 40,
  Factions = 41,
  GameClosed = 42,
  ChampSelect = 43,
  ShowResultsSingle = 44,
  Draft = 45,
  Modes = 46,
  Angles = 47,
  ChampAdd = 48,
  Backstage = 49,
  RosterSellList = 50,
  FedsRoster = 51,
};

class ScreenTypes {
 public:
  static constexpr int32_t COUNT = 52;

  // Every value, in order.
  static const std::array<ScreenType, COUNT>& All();
  // The value's name, spelled as the screens name it ("MainCalendar").
  static std::string_view Name(ScreenType type);
  // The value with exactly that name (case counts); none for any other text.
  static std::optional<ScreenType> FromName(std::string_view name);
  // The value for a whole number 0 to 51; none outside.
  static std::optional<ScreenType> FromValue(int32_t value);
  // What the player reads as the screen's title ("Calendar").
  static std::string_view Title(ScreenType type);
  // Whether the currency bar shows over this screen.
  static bool ShowsCurrencyBar(ScreenType type);
};

}  // namespace tuvex
