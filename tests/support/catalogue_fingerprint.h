/*
 * Turns a loaded DataLoader into one string that a test can compare. CatalogueFingerprint walks
 * the loader's containers and passes fields to Line, which calls the Put overload for each field's
 * type; the helpers between them write groups of fields that several card kinds share or that one
 * card holds twice. Fields carry no labels, so position alone says what a value is. Card pointers
 * are dereferenced directly and must not be null.
 */
#pragma once
// Every value the catalogue load leaves in the content loader, written out as one text in load
// order: two loads read alike exactly when their texts are equal.
#include <cstdint>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "data/catalogue/DataLoader.h"

namespace tuvex::test {

namespace fingerprint {

// The length in front keeps text with spaces or line breaks apart from its neighbours: "a b" gives
// 3:a b, while "a" then "b" gives 1:a 1:b.
inline void Put(std::ostringstream& out, const std::string& value) { out << value.size() << ':' << value << ' '; }
// A bool also fits the integral template below, but a plain function wins over a template on an
// equal match, so flags read T or F.
inline void Put(std::ostringstream& out, bool value) { out << (value ? 'T' : 'F') << ' '; }
// Hexadecimal notation keeps every bit, where the default six digits would make 1.0000001f and 1
// look the same.
inline void Put(std::ostringstream& out, float value) { out << std::hexfloat << value << std::defaultfloat << ' '; }
template <class T, std::enable_if_t<std::is_integral_v<T> || std::is_enum_v<T>, int> = 0>
void Put(std::ostringstream& out, T value) {
  // Widening makes an int8_t print as a number, not a character, and lets a scoped enum, which has
  // no stream operator of its own, print at all.
  out << static_cast<int64_t>(value) << ' ';
}
template <class T>
void Put(std::ostringstream& out, const std::vector<T>& values) {
  // Brackets mark where a list ends, so [1 2] [3] and [1] [2 3] stay different, and an empty list
  // still leaves a trace.
  out << '[';
  for (const auto& value : values) Put(out, value);
  out << "] ";
}
// The comma fold runs left to right, so fields appear in argument order. A Put overload for a
// further type belongs above this template, where the fold can find it.
template <class... T>
void Line(std::ostringstream& out, const T&... values) {
  (Put(out, values), ...);
  out << '\n';
}

inline void Common(std::ostringstream& out, const BaseCard& c) {
  Line(out, c.id, c.icon, c.stringID, c.name, c.cashCost, c.rarity, c.flavorText, c.cardType, c.isExclusive);
}
inline void Bonus(std::ostringstream& out, const BaseCard::Bonuses& b) {
  Line(out, b.Skill, b.Mic, b.Pop, b.Push, b.Match, b.Cash);
}
inline void Talk(std::ostringstream& out, const TalkBaseCard& c) {
  Common(out, c);
  Line(out, c.limit, c.wrestlerMin, c.wrestlerMax, c.passCheck, c.syncEffect, c.result.Pass, c.result.Fail,
       c.firstActiveYear, c.lastActiveYear, c.costToPlay, c.block);
}
inline void Stats(std::ostringstream& out, const WrestlerBaseCard::Stats& s) {
  Line(out, s.SkillBase, s.MicBase, s.PopBase, s.Push, s.SkillMax, s.MicMax, s.PopMax);
}
inline void Roll(std::ostringstream& out, const XFactorBaseCard::Roll& r) {
  Line(out, r.Rating, r.Injury, r.Victim, r.DQ, r.Push, r.Cash);
}

}  // namespace fingerprint

inline std::string CatalogueFingerprint(const DataLoader& loader) {
  using namespace fingerprint;
  std::ostringstream out;
  Line(out, loader.exclusive);
  // The key is not written for cards; Common writes the card's own id.
  for (const auto& [id, c] : loader.flavors) {
    Common(out, *c);
    Line(out, c->cardClass, c->requirements, c->unlockRequirements.CardA, c->unlockRequirements.CardB,
         c->unlockRequirements.MaxOut, c->characterAlignment, c->characterStatus, c->characterType, c->managerFocus,
         c->regVersion, c->blockManager, c->merchCash, c->finisher, c->victoryLine, c->CardC);
    Bonus(out, c->bonuses);
    Bonus(out, c->wrestlerBonuses);
  }
  for (const auto& [id, c] : loader.matches) {
    Common(out, *c);
    Line(out, c->forcedDraw, c->costToPlay, c->wrestlerType, c->injuryChance, c->resultsLine, c->femaleResultsLine);
    Bonus(out, c->bonuses);
    Bonus(out, c->hardcore);
  }
  for (const auto& [id, c] : loader.micSpots) {
    Talk(out, *c);
    Line(out, c->year, c->bonuses.TypeBonusA, c->bonuses.TypeBonusB, c->bonuses.MaxOut);
  }
  for (const auto& [id, c] : loader.skits) {
    Talk(out, *c);
    Line(out, c->year, c->wrestlerType);
  }
  for (const auto& [id, c] : loader.venues) {
    Common(out, *c);
    Line(out, c->costToPlay, c->cashMultiplier, c->capacity.Small, c->capacity.Medium, c->capacity.Large,
         c->capacity.Max, c->venueLimit, c->focus, c->region, c->size, c->mats, c->matsHex, c->rails, c->railsHex,
         c->floor, c->floorShade, c->currentCapacity, c->currentProgress, c->currentSize);
  }
  for (const auto& [id, c] : loader.wrestlers) {
    Common(out, *c);
    Line(out, c->characterNumber, c->characterAllignment, c->characterStatus, c->wrestlerType, c->characterHeight,
         c->characterWeight, c->characterHome, c->characterFinisher, c->victoryLine, c->hardcore, c->faction, c->bio,
         c->gender, c->isIcon, c->currentCharacterStatus, c->maxCharacterStatus, c->currentCharacterAllignment);
    Stats(out, c->stats);
    Stats(out, c->currentStats);
  }
  Line(out, loader.nyks);
  // The key and the entry's own type are both written, so an entry filed under another type
  // changes the text.
  for (const auto& [type, a] : loader.achievements)
    Line(out, type, a->id, a->name, a->description, a->goal, a->reward, a->current, a->claimed, a->type);
  for (const auto& f : loader.factions) Line(out, f.id, f.name, f.bonus, f.feudData, f.flavor, f.feud);
  Line(out, loader.factionNames);
  for (const auto& [id, c] : loader.xfactors) {
    Common(out, *c);
    Line(out, c->type, c->characterAlignment, c->hardcore, c->backfireRoll, c->universalRoll, c->art, c->wrestlers,
         c->color, c->victoryLine);
    Roll(out, c->pass);
    Roll(out, c->fail);
  }
  for (const auto& [number, t] : loader.thirds) Line(out, number, t.characterNumber, t.name, t.tab, t.wrestlerType);
  // Put takes no container but a vector, so the icons are copied into one in their iteration
  // order.
  Line(out, std::vector<int32_t>(loader.icons.begin(), loader.icons.end()));
  for (const auto& [number, ids] : loader.gimmicks) Line(out, number, ids);
  for (const auto& [number, ids] : loader.uniqueNames) Line(out, number, ids);
  return out.str();
}

}  // namespace tuvex::test
