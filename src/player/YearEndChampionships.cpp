/*
 * Answers the championship setup's request once, then deletes the stored reassignment key of each
 * title type.
 */
#include "player/YearEndChampionships.h"

#include "data/seams/UIChampSelectSeam.h"
#include "data/show/Segment.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"

namespace tuvex {

bool YearEndChampionships::TakeTurn() {
  if (!UIChampSelectSeam::isShow.Ask()) return false;
  // Taken back before the clearing, so the next call returns false until the setup asks again.
  UIChampSelectSeam::setShow.Call(false);
  DeleteChampionReassignments();
  return true;
}

void YearEndChampionships::DeleteChampionReassignments() {
  platform::KeyValueStore& store = platform::KeyValueStore::Instance();
  // Stops before NONE, so a title type numbered after it would keep its flag.
  for (int value = 0; value < static_cast<int>(Segment::TitleMatchType::NONE); ++value)
    store.DeleteKey(PlayerController::ChangedChampionKey(static_cast<Segment::TitleMatchType>(value)));
}

}  // namespace tuvex
