#pragma once
// The availability sets of the segment being booked: the wrestler card ids now on each side, the
// player's wrestlers who count as unavailable on this screen, and the cards of the two holders of
// a tag title being defended. The flavour card rules test tag team, feud and manager cards
// against them.
#include <cstdint>
#include <set>

#include "data/show/Segment.h"

namespace tuvex {

struct AvailabilitySets {
  using Team = std::set<int32_t>;

  // Side 1 and side 2 (a tag kind's sides, a singles kind's slots 2 and 4, a mic spot's or
  // skit's wrestlers as side 1), and a singles kind's slots 6 and 8.
  Team tagteam1;
  Team tagteam2;
  Team tagteam4;
  Team tagteam5;
  // The player's wrestlers who may not be booked on this screen.
  Team tagteam3;
  // In a title match for a two-holder title: the player's cards of the holders' characters.
  Team tagteam1Chars;

  // Refills the four side sets from the segment's slots (empty slots add nothing); the
  // unavailable and title-holder sets are the screen's to fill and stay as they are.
  void FillSides(const Segment& segment);
};

}  // namespace tuvex
