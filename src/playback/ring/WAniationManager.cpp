/*
 * Holds the ring's shared instance, the tables of moves and finishers, and the small queries and
 * switches used while moves are played. Awake publishes the instance, registers the operations
 * that are called by name and fills the move lists; OnDestroy withdraws the instance again. Code
 * that goes through Instance() or RandomMoves() therefore depends on Awake having run. The queue
 * in sequenceItems and the current move are the state that IsReverse compares.
 */
#include "playback/ring/WAniationManager.h"

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/render/SortingGroup.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/OperationTable.h"
#include "playback/ring/WAnimationItem.h"

namespace tuvex {
namespace {

// Null before the first Awake and again after the holder is destroyed, so callers of Instance()
// have to allow for null.
WAniationManager* instance = nullptr;

// The catalogue a match script draws its moves from, category by category. A move may stand in
// several categories; the " Out" categories hold ring moves that are also played on the floor.
const std::vector<WAniationManager::MoveCategory>& MoveCatalogue() {
  // Built on the first call and kept, so the repeated calls in Awake walk one and the same table.
  // The names are matched letter for letter, case included: "Heavy move" is found, "Heavy Move" is
  // not.
  static const std::vector<WAniationManager::MoveCategory> catalogue{
      {"Strikes", {"Punch", "Axhandle", "Headbutt"}},
      {"Big Strikes",
       {"Heavy Punch", "Heavy Axhandle", "Big Headbutt", "Knee to Back", "Dropkick Head", "Dropkick Body",
        "Dropkick Legs", "Body Slam"}},
      {"Running Attack",
       {"Clothesline", "Running Dropkick Head", "Running Dropkick Body", "Running Dropkick Legs", "Spear", "Bulldog"}},
      {"Grapple",
       {"Press Slam", "Power Slam", "Samoan Drop", "Vertical Suplex", "Brainbuster", "Shoulderbreaker", "Back Suplex",
        "Belly to Belly Suplex", "DDT Front", "DDT Back", "Powerbomb", "Gut Powerbomb", "Piledriver"}},
      {"Heavy move",
       {"Enzuiguiri",       "Clothesline",        "Running Dropkick Head", "Running Dropkick Body",
        "Running Dropkick Legs", "Spear",          "Bulldog",               "Sidewalk Slam",
        "Frankensteiner",   "Flying Axhandle",    "Flying Crossbody Block", "Flying Dropkick Body",
        "Flying Clothesline", "Flying Moonsault", "Flying Frankensteiner", "Press Slam",
        "Power Slam",       "Samoan Drop",        "Vertical Suplex",       "Brainbuster",
        "Shoulderbreaker",  "Back Suplex",        "Belly to Belly Suplex", "DDT Front",
        "DDT Back",         "Powerbomb"}},
      {"Victim Down",
       {"Stomp", "Big Splash", "Elbow Drop", "Frog Splash", "Flying Elbow Drop", "Flying Moonsault Ground",
        "Flying Headbutt"}},
      {"Victim Running", {"Back Body Drop", "Sidewalk Slam", "Frankensteiner"}},
      {"Toss", {"Body Drop Out", "Body Slam Out", "Toss Out"}},
      {"Jump", {"Diving Clothesline", "Running Diving Clothesline", "Diving Plancha", "Running Diving Plancha"}},
      {"Grapple Out",
       {"Enzuiguiri", "Brainbuster", "Back Suplex", "Belly to Belly Suplex", "DDT Front", "DDT Back", "Powerbomb",
        "Piledriver"}},
      {"Heavy move Out",
       {"Enzuiguiri", "Brainbuster", "Back Suplex", "Belly to Belly Suplex", "DDT Front", "DDT Back", "Powerbomb",
        "Piledriver"}},
  };
  return catalogue;
}

// Position n - 1 holds the move of finisher number n; number 11 has none.
const std::vector<std::string>& FinisherList() {
  static const std::vector<std::string> list{
      "Brainbuster",          "Back Suplex",          "Elbow Drop",           "Back Suplex",
      "Flying Dropkick Body", "Flying Dropkick Body", "Flying Dropkick Body", "Flying Dropkick Body",
      "Flying Dropkick Body", "Spear",                "",                     "Brainbuster",
      "Brainbuster",          "Back Suplex",          "Brainbuster",          "Back Suplex",
      "Spear",                "Spear",                "Spear",                "Brainbuster",
      "Brainbuster"};
  return list;
}

}  // namespace

// The finisher moves are copied here, before Awake, while randomMoves stays empty until then.
// Finisher number 10 is read at index 9, "Spear"; the list covers numbers 1 to 21, so a number
// needs a range check before it is used as an index.
WAniationManager::WAniationManager() : finisherMoves(FinisherList()) {}

WAniationManager* WAniationManager::Instance() { return instance; }

void WAniationManager::Awake() {
  // The latest manager to wake takes over, even if an earlier one still exists.
  instance = this;
  // A script that makes no move ends its segment on the next frame.
  platform::OperationTable::Register<WAniationManager>("SegmentDone", &WAniationManager::SegmentDone);
  // The delayed calls of the endings, so that a clean-up can cancel them by name.
  platform::OperationTable::Register<WAniationManager>("PlayPin", &WAniationManager::PlayPin);
  // The spelling is the key: a delayed call or its cancellation has to use exactly the name
  // registered here.
  platform::OperationTable::Register<WAniationManager>("Explosion2", &WAniationManager::Explosion2);
  platform::OperationTable::Register<WAniationManager>("Explosion3", &WAniationManager::Explosion3);
  platform::OperationTable::Register<WAniationManager>(COMPLETE_MIC_SKIT, &WAniationManager::CompleteMicSkit);
  // Every category first, in order, then the members appended to their lists.
  randomMoves.clear();
  for (const MoveCategory& category : MoveCatalogue()) randomMoves.emplace_back(category.first, std::vector<std::string>{});
  // Index i means the same category in both tables only because the list was cleared and then
  // given one entry per category in catalogue order. The clearing also lets a second Awake rebuild
  // the lists instead of doubling them.
  for (std::size_t i = 0; i < MoveCatalogue().size(); ++i)
    for (const std::string& move : MoveCatalogue()[i].second) randomMoves[i].second.push_back(move);
}

// The manager of a closed scene answers nothing: the next scene's sets itself again.
void WAniationManager::OnDestroy() {
  // If the next scene's manager wakes before this one is destroyed, the instance is already the
  // new one and must not be wiped.
  if (instance == this) instance = nullptr;
}

// The result points into randomMoves, so it stays good only while that list is not rebuilt or
// resized. Callers must test for null before drawing a move.
const std::vector<std::string>* WAniationManager::RandomMoves(std::string_view category) const {
  for (const MoveCategory& entry : randomMoves)
    if (entry.first == category) return &entry.second;
  return nullptr;
}

// Compares the current move with the front of the queue, which is the one to be played next.
// Horizontal scales of 1 and -1 with equal sequence types give true; equal scales, different
// types, or either move missing give false.
bool WAniationManager::IsReverse() const {
  const WAnimationItem* current = currentAnimation_.Get();
  const WAnimationItem* next = sequenceItems.empty() ? nullptr : sequenceItems.front().Get();
  if (!current || !next) return false;
  if (current->HorizontalScale() == next->HorizontalScale()) return false;
  return current->sequenceType == next->sequenceType;
}

// Direction::NONE also lands on the right side, so a caller wanting no wobble must not call this.
// A side without an animator is passed over.
void WAniationManager::PlayRopes(Direction direction) {
  platform::Animator* side = direction == Direction::LEFT ? leftRopes.Get() : rightRopes.Get();
  if (side) side->Play("MOVE");
}

// While the group is on, nothing outside it can be drawn between two of the ring's pieces; it has
// to be off for a sprite to be sorted in among them.
void WAniationManager::SwitchRingSorting(bool enabled) {
  if (platform::SortingGroup* group = ring.Get()) group->SetEnabled(enabled);
}

}  // namespace tuvex
