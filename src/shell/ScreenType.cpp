/*
 * Keeps one constant table of the screen types with their names and titles and answers lookups in
 * both directions from it. A type's integer value is its row index, which a compile-time check
 * enforces, so going from type to text is a direct index while going from name to type is a linear
 * search. Values outside 0 to COUNT - 1 yield an empty view or nullopt instead of reaching the
 * table.
 */
#include "shell/ScreenType.h"

namespace tuvex {
namespace {

// Both views point at string literals, so what Name and Title return stays valid for the whole
// run.
struct Entry {
  ScreenType type;
  std::string_view name;
  std::string_view title;
};

// Rows follow the enum's numeric order. With fewer rows than COUNT the rest would be zero-filled,
// and their type value 0 fails the order check below; with more, the initialiser does not compile.
constexpr std::array<Entry, ScreenTypes::COUNT> ENTRIES{{
    {ScreenType::Loading, "Loading", "Loading"},
    {ScreenType::Main, "Main", "Main Menu"},
    {ScreenType::Disclaimer, "Disclaimer", "Disclaimer"},
    {ScreenType::StatSelect, "StatSelect", "Statistics"},
    {ScreenType::CheckList, "CheckList", "Collection Checklist"},
    {ScreenType::Welcome, "Welcome", "Welcome"},
    {ScreenType::FedSelect, "FedSelect", "Choose Your Federation"},
    {ScreenType::CommishSelect, "CommishSelect", "Choose Your Commissioner"},
    {ScreenType::Fed, "Fed", "Federation"},
    {ScreenType::CardView, "CardView", "Card Collection"},
    {ScreenType::MainCalendar, "MainCalendar", "Calendar"},
    {ScreenType::ShowSetup, "ShowSetup", "Show Setup"},
    {ScreenType::MatchSetup, "MatchSetup", "Match Setup"},
    {ScreenType::TagMatchSetup, "TagMatchSetup", "Tag Match Setup"},
    {ScreenType::MicSpotSetup, "MicSpotSetup", "Mic Spot Setup"},
    {ScreenType::SkitSetup, "SkitSetup", "Skit Setup"},
    {ScreenType::Show, "Show", "Show"},
    {ScreenType::ShowResults, "ShowResults", "Show Results"},
    {ScreenType::Shop, "Shop", "Card Shop"},
    {ScreenType::NowYouKnow, "NowYouKnow", "Now You Know"},
    {ScreenType::PopUp, "PopUp", "Message"},
    {ScreenType::Help, "Help", "Help"},
    {ScreenType::Credits, "Credits", "Credits"},
    {ScreenType::Awards, "Awards", "Year-End Awards"},
    {ScreenType::Inbox, "Inbox", "Inbox"},
    {ScreenType::SchemeSelect, "SchemeSelect", "Choose Your Colours"},
    {ScreenType::AddSegment, "AddSegment", "Bonus Segment"},
    {ScreenType::MerchTable, "MerchTable", "Merch Table"},
    {ScreenType::GameCenter, "GameCenter", "Account Problem"},
    {ScreenType::Cheat, "Cheat", "Promo Code"},
    {ScreenType::AddP4V, "AddP4V", "Pay-Per-View"},
    {ScreenType::ShowPreview, "ShowPreview", "Show Preview"},
    {ScreenType::BattleRoyalSetup, "BattleRoyalSetup", "Battle Royal Setup"},
    {ScreenType::GameVersion, "GameVersion", "Update Required"},
    {ScreenType::DataCollision, "DataCollision", "Save Conflict"},
    {ScreenType::Achievements, "Achievements", "Achievements"},
    {ScreenType::News, "News", "News"},
    {ScreenType::StatSingle, "StatSingle", "Wrestler Statistics"},
    {ScreenType::Roster, "Roster", "Roster"},
    {ScreenType::FedResults, "FedResults", "Rival Show Results"},
    {ScreenType::RosterList, "RosterList", "Roster List"},
    {ScreenType::Factions, "Factions", "Factions"},
    {ScreenType::GameClosed, "GameClosed", "Game Closed"},
    {ScreenType::ChampSelect, "ChampSelect", "Championships"},
    {ScreenType::ShowResultsSingle, "ShowResultsSingle", "Wrestler Show Results"},
    {ScreenType::Draft, "Draft", "Draft"},
    {ScreenType::Modes, "Modes", "Game Modes"},
    {ScreenType::Angles, "Angles", "Monthly Angles"},
    {ScreenType::ChampAdd, "ChampAdd", "Add a Championship"},
    {ScreenType::Backstage, "Backstage", "Backstage"},
    {ScreenType::RosterSellList, "RosterSellList", "Sell Wrestlers"},
    {ScreenType::FedsRoster, "FedsRoster", "Federation Rosters"},
}};

constexpr bool InValueOrder() {
  for (std::size_t i = 0; i < ENTRIES.size(); ++i)
    if (static_cast<std::size_t>(ENTRIES[i].type) != i) return false;
  return true;
}
// Turns a misplaced row into a build error; without it EntryOf could return another screen's name
// and title.
static_assert(InValueOrder(), "the table is indexed by value");

// Does no range check, so callers test the value first, as Name and Title do.
const Entry& EntryOf(ScreenType type) { return ENTRIES[static_cast<std::size_t>(type)]; }

}  // namespace

const std::array<ScreenType, ScreenTypes::COUNT>& ScreenTypes::All() {
  // Filled once, on the first call, in ascending value order, which is also the order in which
  // MainScene builds its screens.
  static const std::array<ScreenType, COUNT> all = [] {
    std::array<ScreenType, COUNT> out{};
    for (std::size_t i = 0; i < ENTRIES.size(); ++i) out[i] = ENTRIES[i].type;
    return out;
  }();
  return all;
}

std::string_view ScreenTypes::Name(ScreenType type) {
  // A cast can give the enum a number that has no row, so the range is tested on the signed value;
  // -1 converted straight to an index would become a huge one.
  const auto value = static_cast<int32_t>(type);
  if (value < 0 || value >= COUNT) return {};
  return EntryOf(type).name;
}

std::optional<ScreenType> ScreenTypes::FromName(std::string_view name) {
  // The match is exact and against the name, not the title: "Main" gives ScreenType::Main, while
  // "main" and "Main Menu" give nullopt.
  for (const Entry& entry : ENTRIES)
    if (entry.name == name) return entry.type;
  return std::nullopt;
}

std::optional<ScreenType> ScreenTypes::FromValue(int32_t value) {
  // Testing before the cast means a returned type always has a row: 1 gives Main, COUNT gives
  // nullopt.
  if (value < 0 || value >= COUNT) return std::nullopt;
  return static_cast<ScreenType>(value);
}

std::string_view ScreenTypes::Title(ScreenType type) {
  const auto value = static_cast<int32_t>(type);
  if (value < 0 || value >= COUNT) return {};
  return EntryOf(type).title;
}

bool ScreenTypes::ShowsCurrencyBar(ScreenType type) {
  // A type added to the enum shows no bar until it is listed here.
  switch (type) {
    case ScreenType::FedSelect:
    case ScreenType::CommishSelect:
    case ScreenType::MainCalendar:
    case ScreenType::SchemeSelect:
    case ScreenType::ChampSelect:
    case ScreenType::Modes:
    case ScreenType::ChampAdd: return true;
    default: return false;
  }
}

}  // namespace tuvex
