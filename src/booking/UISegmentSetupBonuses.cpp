// The bonus labels a booking announces: the venue bonus and the debut bonus of a wrestler slot,
// and the faction team bonus of a side. They only announce; the show model works the bonuses
// out when the show is simulated.
#include <algorithm>
#include <map>
#include <string_view>

#include "booking/UISegmentSetup.h"
#include "data/catalogue/DataLoader.h"
#include "platform/core/Log.h"
#include "platform/format/NumberParser.h"
#include "player/PlayerController.h"

namespace tuvex {

namespace {

// The entries of a comma-separated faction text, untrimmed, as the catalogue writes them.
std::vector<std::string_view> Entries(std::string_view text) {
  std::vector<std::string_view> out;
  while (true) {
    const std::size_t comma = text.find(',');
    out.push_back(text.substr(0, comma));
    if (comma == std::string_view::npos) return out;
    text.remove_prefix(comma + 1);
  }
}

}  // namespace

// The team cache of a side; sides other than 1, 2 and 3 have none.
static std::vector<int32_t>* SideCache(UISegmentSetup& screen, int32_t side) {
  switch (side) {
    case 1: return &screen.teamBonus1;
    case 2: return &screen.teamBonus2;
    case 3: return &screen.teamBonus3;
    default: return nullptr;
  }
}

bool UISegmentSetup::CheckVenue(int32_t slot, int32_t side) {
  const auto card = CardAt(slot);
  if (!card) return false;
  if (const auto* cache = SideCache(*this, side); cache && std::count(cache->begin(), cache->end(), card->id))
    return false;
  const PlayerController* player = Player();
  const auto show = player ? player->CurrentShow() : nullptr;
  if (!show || show->venueCard == 0) return false;
  const auto* venue = DataLoader::Instance().venues.Find(show->venueCard);
  if (!venue || (*venue)->focus.empty()) return false;
  const auto* wrestler = dynamic_cast<const WrestlerBaseCard*>(card.get());
  if (!wrestler) return false;
  const auto entries = Entries(wrestler->faction);
  if (std::find(entries.begin(), entries.end(), (*venue)->focus) == entries.end()) return false;
  bonuses.insert(std::string(VENUE_BONUS));
  return true;
}

void UISegmentSetup::CheckDebut(int32_t slot, int32_t side) {
  const auto card = CardAt(slot);
  if (!card) return;
  if (const auto* cache = SideCache(*this, side); cache && std::count(cache->begin(), cache->end(), card->id)) return;
  const PlayerController* player = Player();
  if (player && player->DebutBonus().count(card->id)) bonuses.insert(std::string(DEBUT_BONUS));
}

void UISegmentSetup::CheckFaction(const std::vector<int32_t>& team, int32_t side) {
  std::vector<int32_t>& cache = side == 2 ? teamBonus2 : side == 1 ? teamBonus1 : teamBonus3;
  if (cache == team) return;
  cache = team;
  const PlayerController* player = Player();
  const DataLoader& loader = DataLoader::Instance();
  std::map<int32_t, std::size_t> counts;
  for (const int32_t member : team) {
    if (player)
      for (const int32_t stable : player->GetFactionID(member)) ++counts[stable];
    const auto* wrestler = loader.wrestlers.Find(member);
    if (!wrestler) continue;
    for (const std::string_view entry : Entries((*wrestler)->faction)) {
      if (const auto id = platform::NumberParser::TryParseInt(entry))
        ++counts[*id];
      else
        platform::Log("UISegmentSetup.CheckFaction: faction '{}' of wrestler {} is no number; skipped", entry, member);
    }
  }
  std::vector<std::pair<int32_t, std::size_t>> ordered(counts.begin(), counts.end());
  // Highest count first; the map's order already puts equal counts by id.
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  const auto shared = std::find_if(ordered.begin(), ordered.end(),
                                   [&](const auto& entry) { return entry.first != 0 && entry.second >= team.size(); });
  if (shared == ordered.end() || team.empty()) return;
  const int32_t id = shared->first;
  const auto catalogueFactions = static_cast<int32_t>(loader.factions.size());
  if (id >= 1 && id <= catalogueFactions) {
    bonuses.insert(std::string(FACTION_TEAM_BONUS));
    return;
  }
  const int32_t n = id - catalogueFactions;
  if (id < 1 || !player || n > player->StablesCount()) {
    platform::Log("UISegmentSetup.CheckFaction: faction {} is neither a catalogue faction nor a stable; no bonus", id);
    return;
  }
  const std::string& name = player->Stables()[static_cast<std::size_t>(n - 1)].name;
  bonuses.insert(name.empty() ? "Team " + std::to_string(n) + " Bonus" : name + " Bonus!");
}

}  // namespace tuvex
