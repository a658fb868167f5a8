/*
 * Converts angle cards to and from their one-line saved text. Write escapes the name and joins the
 * fields; Read repairs the old name, splits at unescaped dots and checks the kind and number; Card
 * builds on Read and adds the bonuses. Both directions share one table of kind names, so a change
 * to it affects existing saves.
 */
#include "data/cards/AngleText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "platform/format/Culture.h"
#include "platform/format/NumberParser.h"

namespace tuvex {
namespace {

// The one angle name saved by older versions with a bare "." inside it, which the field split
// would otherwise cut in two.
constexpr std::string_view LEGACY_DOTTED_NAME = "Mr. Mayhem's Challenge";
// The dot becomes a space, so the repaired name has two spaces in a row.
constexpr std::string_view LEGACY_DOTTED_FIX = "Mr  Mayhem's Challenge";

// Indexed by the CardType number when writing and cast back from the index when reading, so the
// order must match the enumeration.
constexpr std::array<std::string_view, 18> CARD_TYPE_NAMES{
    "WRESTLER",      "VENUE",     "MATCH", "FLAVOR",     "MIC_SPOT",     "SKIT",
    "EVENT",         "SPONSOR",   "MERCH", "TAG_TEAM",   "FACTION_FEUD", "SHOP_COMMON",
    "SHOP_UNCOMMON", "SHOP_RARE", "ALL",   "BLOOD_FEUD", "XFACTOR",      "PLACEHOLDER"};

std::optional<CardType> TypeIgnoringCase(std::string_view text) {
  const auto same = [](std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
             return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
  };
  for (std::size_t i = 0; i < CARD_TYPE_NAMES.size(); ++i)
    if (same(text, CARD_TYPE_NAMES[i])) return static_cast<CardType>(i);
  return std::nullopt;
}

}  // namespace

// The name "A.B" with TAG_TEAM, "1", "2" and 7 becomes "A\.B.TAG_TEAM.1.2.7". The side ids are
// written unescaped, so a dot in them would shift the fields after it.
std::string AngleText::Write(const Fields& fields) {
  std::string name;
  name.reserve(fields.name.size() + 4);
  for (char c : fields.name) {
    if (c == '\\' || c == '.') name += '\\';
    name += c;
  }
  const auto kind = static_cast<std::size_t>(fields.type);
  // A kind outside the table is saved as a tag team.
  const std::string_view type = kind < CARD_TYPE_NAMES.size() ? CARD_TYPE_NAMES[kind] : "TAG_TEAM";
  return name + "." + std::string(type) + "." + fields.cardA + "." + fields.cardB + "." +
         std::to_string(fields.regVersion);
}

std::string AngleText::Write(const FlavorBaseCard& card) {
  return Write(
      {card.name, card.cardType, card.unlockRequirements.CardA, card.unlockRequirements.CardB, card.regVersion});
}

std::optional<AngleText::Fields> AngleText::Read(std::string_view stored) {
  std::string text(stored);
  for (std::size_t at = text.find(LEGACY_DOTTED_NAME); at != std::string::npos;
       at = text.find(LEGACY_DOTTED_NAME, at + LEGACY_DOTTED_FIX.size()))
    text.replace(at, LEGACY_DOTTED_NAME.size(), LEGACY_DOTTED_FIX);
  // Starting with one empty piece makes four unescaped dots give five pieces, empty fields
  // included.
  std::vector<std::string> pieces(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept as a plain character.
    if (text[i] == '\\' && i + 1 < text.size()) {
      pieces.back() += text[++i];
    } else if (text[i] == '.') {
      pieces.emplace_back();
    } else {
      pieces.back() += text[i];
    }
  }
  // Pieces beyond the fifth are ignored.
  if (pieces.size() < 5) return std::nullopt;
  const auto type = TypeIgnoringCase(pieces[1]);
  // A fixed culture keeps the parse independent of the device's language.
  const auto regVersion = platform::NumberParser::TryParseInt(pieces[4], platform::Culture::EnUs());
  if (!type || !regVersion) return std::nullopt;
  return Fields{pieces[0], *type, pieces[2], pieces[3], *regVersion};
}

std::optional<FlavorBaseCard> AngleText::Card(int32_t id, std::string_view text) {
  const auto fields = Read(text);
  if (!fields) return std::nullopt;
  FlavorBaseCard card;
  card.id = id;
  card.stringID = std::to_string(id);
  card.name = fields->name;
  card.cardType = fields->type;
  card.unlockRequirements.CardA = fields->cardA;
  card.unlockRequirements.CardB = fields->cardB;
  card.unlockRequirements.MaxOut = 0;
  card.regVersion = fields->regVersion;
  if (fields->type == CardType::TAG_TEAM) {
    card.bonuses = {2, 2, 2, 4, 0.0f, 0};
  } else {
    // Reached by every kind that is not a tag team, not just blood feuds.
    card.bonuses = {0, 0, 0, 0, 1.0f, 0};
  }
  return card;
}

}  // namespace tuvex
