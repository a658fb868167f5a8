// The card playback screen's move names: two tables by wrestler type, one for the wrestlers who
// act fair and one for those who cheat, four stages of a match by two moves each, and the text
// one step of a count shows.
#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "playback/cardscreen/UIShow.h"

namespace tuvex {
namespace {

using Grid = UIShow::MoveGrid;

}  // namespace

// Each type has four rows, one per stage, and two moves in each row; MoveRow picks the row and
// MoveText the column. The keys must equal what WrestlerType() returns. The "All" entry has to
// stay, because MoveText falls back on it without checking that it exists. The table is built on
// the first call and lives until the program ends, so the reference stays valid.
const std::map<std::string, UIShow::MoveGrid>& UIShow::ActionsGood() {
  static const std::map<std::string, Grid> table{
      {"Athlete", {{{"Boxing Jabs", "Roundhouse Kick"}, {"Wristlock", "Running Knee"},
                    {"Vertical Suplex", "Shoulder Breaker"}, {"Surfboard", "Flying Tackle"}}}},
      {"Bigmouth", {{{"Forearm Smash", "Big Kick"}, {"Side Headlock", "Back Body Drop"}, {"Side Suplex", "Body Slam"},
                     {"Figure Four", "Flying Clothesline"}}}},
      {"Flyer", {{{"Flying Forearm", "Spinning Heel Kick"}, {"Hip Toss", "Flying Headscissors"},
                  {"Bulldog", "Back Breaker"}, {"STF", "Moonsault"}}}},
      {"Ghoulie", {{{"Eye Gouge", "Gut Kick"}, {"Bite", "Foreign Object"}, {"Brainbuster", "Giant Headbutt"},
                    {"Sleeperhold", "Flying Chop"}}}},
      {"Strong Style", {{{"Big Punch", "Big Boot"}, {"Airplane Spin", "Shoulder Block"}, {"Chokeslam", "Powerbomb"},
                         {"Bearhug", "Big Splash"}}}},
      {"Loner", {{{"Windup Punch", "Leg Lariat"}, {"Snap Mare", "Corner Splash"}, {"Back Suplex", "DDT"},
                  {"Spinning Toe Hold", "Fist Drop"}}}},
      {"Patriot", {{{"Right Hook", "Leg Sweep"}, {"Fireman's Carry", "Three Point Stance"},
                    {"Atomic Drop", "Scoop Slam"}, {"Boston Crab", "High Cross Body"}}}},
      {"Technician", {{{"Fist to Forehead", "Drop Kick"}, {"Drop Toehold", "Sunset Flip"},
                       {"Spinebuster", "Fallaway Slam"}, {"Abdominal Stretch", "Frog Splash"}}}},
      {"Showman", {{{"Chest Chop", "Crane Kick"}, {"Arm Drag", "Clothesline"}, {"Pumphandle Slam", "Samoan Drop"},
                    {"Cloverleaf", "Elbow Drop"}}}},
      {"Specimen", {{{"Uppercut", "Spin Kick"}, {"Test of Strength", "Running Lariat"}, {"Powerslam", "Press Slam"},
                     {"Torture Rack", "Double Axe Handle"}}}},
      {"All", {{{"Uppercut", "Spin Kick"}, {"Test of Strength", "Running Lariat"}, {"Powerslam", "Press Slam"},
                {"Torture Rack", "Double Axe Handle"}}}},
  };
  return table;
}

// Must have the same shape as the fair table, with its own "All" entry, since a tweener can be
// sent to either one from one step to the next. A type missing from just one table would show its
// own moves or the general ones depending on the draw.
const std::map<std::string, UIShow::MoveGrid>& UIShow::ActionsBad() {
  static const std::map<std::string, Grid> table{
      {"Athlete", {{{"Backhand Chop", "Roundhouse Kick"}, {"Wristlock", "Running Knee"}, {"Snap Suplex", "Neck Breaker"},
                    {"Body Scissors", "Chop Block"}}}},
      {"Bigmouth", {{{"Elbow Smash", "Back Kick"}, {"Side Headlock", "Back Body Drop"},
                     {"Reverse Atomic Drop", "Body Slam"}, {"Chokehold", "Double Foot Stomp"}}}},
      {"Flyer", {{{"Flying Punch", "Spinning Heel Kick"}, {"Hip Toss", "Flying Headscissors"},
                  {"Reverse Bulldog", "Back Breaker"}, {"Crossface", "Moonsault"}}}},
      {"Ghoulie", {{{"Eye Rake", "Groin Kick"}, {"Back Rake", "Foreign Object"},
                    {"Tombstone Piledriver", "Throat Thrust"}, {"Nerve Clamp", "Flying Chop"}}}},
      {"Strong Style", {{{"Big Punch", "Big Boot"}, {"Big Shove", "Shoulder Block"}, {"Chokeslam", "Powerbomb"},
                         {"Bearhug", "Big Splash"}}}},
      {"Loner", {{{"Windup Punch", "Leg Lariat"}, {"Snap Mare", "Cheap Shot"}, {"Fisherman Suplex", "DDT"},
                  {"Spinning Toe Hold", "Fist Drop"}}}},
      // "Thoat Thrust" is the move's name as the game shows it.
      {"Patriot", {{{"Left Hook", "Leg Sweep"}, {"Arm Wringer", "Thoat Thrust"}, {"Gutwrench Suplex", "Bulldog"},
                    {"Camel Clutch", "High Cross Body"}}}},
      {"Technician", {{{"Back Elbow", "Drop Kick"}, {"Drop Toehold", "Cutter"}, {"Piledriver", "Fallaway Slam"},
                       {"Ankle Lock", "Diving Headbutt"}}}},
      {"Showman", {{{"Chest Chop", "Crane Kick"}, {"Arm Drag", "Clothesline"}, {"Pumphandle Slam", "Samoan Drop"},
                    {"Cloverleaf", "Elbow Drop"}}}},
      {"Specimen", {{{"Uppercut", "Spin Kick"}, {"Test of Strength", "Running Lariat"}, {"Powerslam", "Press Slam"},
                     {"Full Nelson", "Double Axe Handle"}}}},
      {"All", {{{"Uppercut", "Spin Kick"}, {"Test of Strength", "Running Lariat"}, {"Powerslam", "Press Slam"},
                {"Full Nelson", "Double Axe Handle"}}}},
  };
  return table;
}

// Turns the distance still to count into a row, so the moves build towards the last row as the
// target nears. Gaps of 1 and 2 give row 3, 3 and 4 give row 2, 5 and 6 give row 1, and 7 or more
// give row 0. A gap of 6, for instance, gives h = 7 / 2 = 3 and row 4 - 3 = 1. Zero and negative
// gaps are treated as 1, and the max keeps large gaps from going below row 0.
int UIShow::MoveRow(int gap) {
  const int g = gap >= 2 ? gap : 1;
  const int h = (g + 1) / 2;
  return std::max(4 - h, 0);
}

// The gap is the distance before the step is taken, as StepValue passes it, while step is the
// number shown after the plus sign.
std::string UIShow::MoveText(const WrestlerBaseCard& card, int step, int gap) {
  using A = WrestlerBaseCard::Align;
  const A align = card.currentCharacterAllignment;
  bool fair = align == A::Honorable || align == A::Heroic || align == A::Pure_Good;
  // The draw is made anew at each call, so the same tweener can act fair in one step and cheat in
  // the next. Alignments not named here count as cheating.
  if (align == A::Tweener) fair = platform::RandomFraction() > 0.5f;
  const auto& table = fair ? ActionsGood() : ActionsBad();
  auto grid = table.find(card.WrestlerType());
  if (grid == table.end()) {
    // The warning is given once per type and screen object; without the list of types already
    // told, it would be repeated at each step of the count.
    if (std::find(toldTypes_.begin(), toldTypes_.end(), card.WrestlerType()) == toldTypes_.end()) {
      toldTypes_.push_back(card.WrestlerType());
      platform::LogWarning("UIShow: no moves for the wrestler type \"{}\"; the moves of \"All\" are shown",
                           card.WrestlerType());
    }
    grid = table.find("All");
  }
  // The upper bound is left out of the draw, so this gives column 0 or 1.
  const int column = platform::RandomInt(0, 2);
  std::string name = grid->second[static_cast<std::size_t>(MoveRow(gap))][static_cast<std::size_t>(column)];
  // Puts each word of the move on its own line. It works on a copy, as the tables are shared and
  // constant.
  std::replace(name.begin(), name.end(), ' ', '\n');
  // A fair step of 2 with "Body Slam" becomes "+2 ", then Body and Slam! on two lines in the fair
  // colour. The plus and the number stay outside the colour tags. The same two colours mark Good
  // and Bad in the bonus text of UpdateBonuses.
  return "+" + std::to_string(step) + (fair ? " <color=#549cfd>" : " <color=#f93d3e>") + name + "!</color>";
}

}  // namespace tuvex
