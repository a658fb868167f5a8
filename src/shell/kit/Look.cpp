// The shared look: the colours of the player's colour scheme, the fonts that
// dress a wrestler's name by faction or wrestler type, and the federations' belt pictures. Every
// index a stored value produces is checked against its list: a damaged save falls back to the
// look before any choice was made.
#include <array>
#include <charconv>

#include "data/session/TutorialState.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Log.h"
#include "player/PlayerController.h"
#include "shell/kit/Look.h"

namespace tuvex {
namespace {

// Faction fonts have ids from 0 and type fonts from 24, so the two ranges stay apart only while
// fonts holds at most 24 entries.
constexpr int TYPE_FONT_BASE = 24;
constexpr int PURPLE_SCHEME = 3;

// The wrestler types with an entry of their own, at positions 1 to 9 of typeFonts.
constexpr std::array<std::string_view, 9> WRESTLER_TYPES{"Bigmouth", "Flyer",      "Ghoulie", "Strong Style", "Loner",
                                                         "Patriot",  "Technician", "Showman", "Specimen"};

// Gives 2 for "Flyer" and 0 for a type that is not listed; the spelling must match exactly.
int TypePosition(std::string_view wrestlerType) {
  for (std::size_t i = 0; i < WRESTLER_TYPES.size(); ++i)
    if (WRESTLER_TYPES[i] == wrestlerType) return static_cast<int>(i) + 1;
  return 0;
}

// The first faction number of a faction text ("3,7" gives 3); none for "0" or a text that does
// not start with a number.
std::optional<int> FirstFaction(std::string_view faction) {
  // "0" is the ordinary way to say no faction, so it returns before the parsing and its log line.
  if (faction == "0") return std::nullopt;
  const std::string_view first = faction.substr(0, faction.find(','));
  int value = 0;
  const auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), value);
  // The whole part before the comma must be a number: "3x" and an empty text are logged and give
  // none.
  if (error != std::errc() || end != first.data() + first.size()) {
    platform::Log("UIController: faction text \"{}\" names no faction; the wrestler type's font is used", faction);
    return std::nullopt;
  }
  return value;
}

Look* instance = nullptr;

// Null when the current controller is of another class, so callers check the result before using
// it.
const PlayerController* Player() { return dynamic_cast<const PlayerController*>(&IPlayerController::Instance()); }

void LogSchemeOnce(int scheme) {
  // Starts at a value no caller passes, since only schemes from 0 up arrive here. Just the last
  // number is remembered, so a repeated scheme is logged once and a different one is logged again.
  static int told = -2;
  if (told == scheme) return;
  told = scheme;
  platform::LogWarning("UIController: colour scheme {} is not in the lists; the look before a choice is used", scheme);
}

}  // namespace

Look* Look::Instance() { return instance; }

void Look::Awake() { instance = this; }

void Look::OnDestroy() {
  // If a newer Look has already taken over in Awake, destroying the older one must not clear it.
  if (instance == this) instance = nullptr;
}

// ---- colour schemes ----

platform::Color Look::CurrentScheme(int type) const {
  const PlayerController* player = Player();
  // Without a player the scheme counts as -1, not chosen, and the defaults at the end apply.
  int scheme = player ? player->ColorScheme() : -1;
  const std::vector<platform::Color>* roles[] = {&schemeA, &schemeB, &schemeC};
  if (scheme >= 0) {
    // Black answers an unknown type only once a scheme is chosen; before that, such a type gets
    // the same colours as types 1 and 2.
    if (type < 0 || type > 2) return platform::Color(0, 0, 0, 1);
    const auto& list = *roles[type];
    if (scheme < static_cast<int>(list.size())) return list[static_cast<std::size_t>(scheme)];
    LogSchemeOnce(scheme);
  }
  if (type == 0) return defaultA;
  // Every type but 0 takes the first schemeB colour during the tutorial. The empty check matters
  // because front() on an empty list is undefined.
  if (TutorialState::IsRunning() && !schemeB.empty()) return schemeB.front();
  return platform::Color(1, 1, 1, 1);
}

platform::Color Look::CurrentPurpleScheme(int type) const {
  const PlayerController* player = Player();
  // Only type 0 under scheme 3 is replaced; all else goes through CurrentScheme and its fallbacks.
  if (type == 0 && player && player->ColorScheme() == PURPLE_SCHEME) return textPurple;
  return CurrentScheme(type);
}

// ---- faction fonts ----

const FactionFonts* Look::FontEntry(std::string_view faction, std::string_view wrestlerType) const {
  // Faction "3,7" takes fonts[2] whatever the type, while faction "0" with "Loner" goes on to
  // typeFonts[5]. The pointer returned leads into these lists and holds only while they are
  // unchanged.
  if (const auto number = FirstFaction(faction)) {
    if (*number >= 1 && *number <= static_cast<int>(fonts.size())) return &fonts[static_cast<std::size_t>(*number - 1)];
    platform::Log("UIController: faction {} has no font entry; the wrestler type's font is used", *number);
  }
  // Position 0 is the general entry for unlisted types. It also serves when typeFonts is too short
  // for the position, and null is left for an empty list.
  const auto position = static_cast<std::size_t>(TypePosition(wrestlerType));
  if (position < typeFonts.size()) return &typeFonts[position];
  return typeFonts.empty() ? nullptr : &typeFonts.front();
}

int Look::GetFactionFontID(std::string_view faction, std::string_view wrestlerType) const {
  if (const auto number = FirstFaction(faction); number && *number >= 1 && *number <= static_cast<int>(fonts.size()))
    return *number - 1;
  // Follows the same choice as FontEntry but ignores the length of typeFonts: "Loner" gives 24 + 5
  // = 29 even where FontEntry would fall back to the first entry.
  return TYPE_FONT_BASE + TypePosition(wrestlerType);
}

std::string Look::GetFactionFontName(std::string_view faction, std::string_view wrestlerType) const {
  const FactionFonts* entry = FontEntry(faction, wrestlerType);
  return entry ? entry->font : font;
}

void Look::GetFactionFont(std::string_view faction, std::string_view wrestlerType, platform::UILabel* label) const {
  const FactionFonts* entry = FontEntry(faction, wrestlerType);
  // With no entry or no label nothing is set, so the label keeps its present font.
  if (entry && label) Dress(*entry, label);
}

void Look::GetFactionFont(int position, platform::UILabel* label) const {
  if (position < 0 || position >= static_cast<int>(fonts.size())) {
    platform::Log("UIController: no faction font at position {}", position);
    return;
  }
  if (label) Dress(fonts[static_cast<std::size_t>(position)], label);
}

// Sets all five properties every time, so a label dressed again keeps nothing of its former look.
// The label must not be null; both callers check.
void Look::Dress(const FactionFonts& entry, platform::UILabel* label) {
  label->SetFont(entry.font);
  label->SetBold(entry.bold);
  label->SetItalic(entry.italic);
  label->SetUpperCase(entry.upperCase);
  label->SetCharacterSpacing(entry.spacing);
}

// ---- belts ----

int Look::CurrentFederation() const {
  const PlayerController* player = Player();
  if (!player) return 0;
  // True while the second career is active but its federation is absent or not yet initialised.
  // SFed() is tested for null before init is read.
  const bool secondNotSetUp = player->IsSecondActive() && !(player->SFed() && player->SFed()->init);
  // The || binds before the ?, so either condition selects the second federation.
  return player->IsSecondFed() || secondNotSetUp ? player->SecondFederation() : player->Federation();
}

std::shared_ptr<const platform::Sprite> Look::SetBelt(Segment::TitleMatchType type) const {
  return SetBelt(type, CurrentFederation());
}

std::shared_ptr<const platform::Sprite> Look::SetBelt(int type) const {
  // The number is cast unchecked; BeltOf compares it with the federation's list and returns null
  // when it lies outside.
  return SetBelt(static_cast<Segment::TitleMatchType>(type), CurrentFederation());
}

std::shared_ptr<const platform::Sprite> Look::SetBelt(Segment::TitleMatchType type, int federation) const {
  // The tutorial's career has no federation of its own yet: it always shows the first one's belts.
  return BeltOf(TutorialState::IsRunning() ? 0 : federation, static_cast<int>(type));
}

// Both indexes are checked, the federation first because the belt list is taken from its entry. A
// miss is logged on every call.
std::shared_ptr<const platform::Sprite> Look::BeltOf(int federation, int type) const {
  if (federation < 0 || federation >= static_cast<int>(fedBelts.size())) {
    platform::Log("UIController.SetBelt: federation {} has no belts", federation);
    return nullptr;
  }
  const auto& belts = fedBelts[static_cast<std::size_t>(federation)].belts;
  if (type < 0 || type >= static_cast<int>(belts.size())) {
    platform::Log("UIController.SetBelt: federation {} has no belt for title type {}", federation, type);
    return nullptr;
  }
  return platform::Sprite::Load(belts[static_cast<std::size_t>(type)]);
}

}  // namespace tuvex
