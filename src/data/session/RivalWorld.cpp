/*
 * Holds the filler name tables and answers lookups by rival slot. Slots count from 1 while the
 * arrays count from 0, so both lookups test the range before they subtract 1.
 */
#include "data/session/RivalWorld.h"

namespace tuvex {

// The rivals' filler wrestlers: names of our own, each unique within its rival's row.
const std::array<std::array<std::string_view, RivalWorld::MALE_NAMES>, RivalWorld::RIVALS> RivalWorld::names{{
    {"Dax Harlow", "Brick Maddox", "Soren Vale", "Tito Ramires", "Gunnar Holt", "Jace Corrigan", "Rocco Brandt",
     "Milo Vance", "Hank Rutledge", "Quinn Abernathy", "Zeke Morrow", "Lonnie Cask", "Bo Strickland", "Ivan Petrakis",
     "Cole Wexford"},
    {"Marcus Steele", "Deacon Frye", "Rafe Calloway", "Otto Brannigan", "Wade Kessler", "Nico Ferraro", "Jett Lawson",
     "Boone Whitaker", "Silas Grady", "Tommy Vickers", "Axel Dunmore", "Ray Okafor", "Cyrus Penn", "Duke Halverson",
     "Lex Montrose"},
    {"Knox Renner", "Earl Tanaka", "Vic Sandoval", "Gage Hollister", "Luther Crane", "Finn Kavanagh", "Reno Castellan",
     "Drew Oakley", "Hugo Marchetti", "Brock Landry", "Jules Benton", "Cash Delgado", "Troy Ashford", "Magnus Reid",
     "Eli Stroud"},
}};

const std::array<std::array<std::string_view, RivalWorld::FEMALE_NAMES>, RivalWorld::RIVALS> RivalWorld::fenames{{
    {"Tessa Blaine", "Mara Quill", "Roxy Delacroix", "Jolene Hart", "Vera Stanek"},
    {"Kira Solano", "Dani Locke", "Opal Whitfield", "Sasha Brennan", "Lila Moreau"},
    {"Nova Kingsley", "Gwen Talbot", "Ruby Castillo", "Faye Mercer", "Inez Harrow"},
}};

RivalWorld& RivalWorld::Instance() {
  static RivalWorld world;
  return world;
}

OtherFed RivalWorld::SelectedFed() const {
  // Slot 0 has no record. Without this test, 0 - 1 cast to size_t would become a huge index.
  if (currentFed < 1 || currentFed > RIVALS) return {};
  return otherFeds[static_cast<std::size_t>(currentFed - 1)];
}

// Male and female rows differ in length, so index is checked against the table that is read: index
// 5 with rival 2 finds the sixth male name, but gives "" for a female one, whose row ends at index
// 4. The result is a string of its own, not a view into the table.
std::string RivalWorld::GenericName(bool male, int32_t rival, int32_t index) {
  if (rival < 1 || rival > RIVALS || index < 0) return {};
  const auto row = static_cast<std::size_t>(rival - 1);
  const auto at = static_cast<std::size_t>(index);
  if (male) return at < MALE_NAMES ? std::string(names[row][at]) : std::string();
  return at < FEMALE_NAMES ? std::string(fenames[row][at]) : std::string();
}

}  // namespace tuvex
